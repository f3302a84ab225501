#pragma once

#include "platform/WindowId.h"

#include <QAnyStringView>

#include <functional>

namespace bp {

using Handler = std::function<void()>;
using KeyHandler = std::function<void(int keyCode)>;

// Return and keypad Enter both arrive as this key code.
inline constexpr int kEnterKey = 13;

// Handlers are bound to (window, control) and outlive window instances: a window created anew gets them again.
void onCreate(WindowId id, Handler handler);
void onClick(WindowId id, QAnyStringView control, Handler handler);
// Raised on every change of an edit box's text, typed or written, and on every write even of the same text.
void onTextChange(WindowId id, QAnyStringView control, Handler handler);
// Raised before the key reaches the box; the key still reaches it.
void onKeyPress(WindowId id, QAnyStringView control, KeyHandler handler);
// Raised only for the operator's choice from the list, also when the chosen item is already current.
void onSelect(WindowId id, QAnyStringView control, Handler handler);
void onTick(WindowId id, QAnyStringView control, Handler handler);

} // namespace bp
