#pragma once

#include "app/ConsoleState.h"

#include <memory>

namespace bp {

// The 25 picture slots, each unbound, with the rest of the globals at their starting values.
std::unique_ptr<ConsoleState> createPictureSlots();
void releasePictureSlots(std::unique_ptr<ConsoleState>& state);

// Binds every handler of the console to its control, then opens the backstage window, whose creation opens
// the display screens and binds the slots. Returns once start-up is complete.
void startConsole(ConsoleState& state);

// The process entry: start-up, the event loop until the backstage window is gone, and the clean-up.
int runConsole(int argc, char** argv);

// Must run before the application object exists: display windows are drawn 1:1 in device pixels.
void preparePixelExactDisplay();

void initBackstage(ConsoleState& state);
void attachDisplaySlots(ConsoleState& state);
void attachInterludePortraits(ConsoleState& state);

} // namespace bp
