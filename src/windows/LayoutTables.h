#pragma once

#include "windows/Layout.h"

#include <span>

// The control tables of the eleven windows; layoutOf() pairs them with the window records.
namespace bp::layouts {

extern const std::span<const ControlRow> overlay;
extern const std::span<const ControlRow> interlude;
extern const std::span<const ControlRow> nameboard;
extern const std::span<const ControlRow> survivorCard;
extern const std::span<const ControlRow> hunterCard;

extern const std::span<const ControlRow> backstage;
extern const std::span<const ControlRow> scorePanel;
extern const std::span<const ControlRow> manualScore;
extern const std::span<const ControlRow> banSlots;
extern const std::span<const ControlRow> confirmClose;
extern const std::span<const ControlRow> about;

} // namespace bp::layouts
