#pragma once

#include "platform/Windows.h"

namespace bp {

// Makes the Qt widgets of a window from its layout table; the registry calls it at every load.
BuiltWindow buildWindow(WindowId id);

// Hands the builder to the window registry and sets the console's default GUI font.
void installWindows();

// What a window with a title bar loses to its frame: the laid-out sizes of console windows are outer sizes.
inline constexpr int kFrameWidth = 6;
inline constexpr int kFrameHeight = 25;

} // namespace bp
