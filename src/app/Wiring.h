#pragma once

#include "app/ConsoleState.h"

namespace bp {

// Binds the handlers of every subsystem to their controls, in one place.
void wireConsole(ConsoleState& state);

} // namespace bp
