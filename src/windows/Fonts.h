#pragma once

#include "windows/Layout.h"

#include <QFont>

namespace bp {

// The font of a layout row. Faces that are not installed fall back to one fixed CJK face, so that Han glyphs
// never depend on the machine's locale.
QFont fontOf(FontId id);

} // namespace bp
