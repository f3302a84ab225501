#pragma once

#include "platform/WindowId.h"

#include <QAnyStringView>

class QObject;

namespace bp {

enum class EventKind { Create, Click, TextChange, KeyPress, Select, Tick };

// Runs the handler bound to (window, control, event), if any; key handlers get the key code.
void raiseEvent(WindowId id, QAnyStringView control, EventKind kind, int keyCode = 0);

} // namespace bp
