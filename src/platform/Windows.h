#pragma once

#include "platform/WindowId.h"

#include <QAnyStringView>

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QObject;
class QWidget;

namespace bp {

enum class Modality { Modeless, Modal };

// Loads a window with the controls of its layout and runs its onCreate before returning. A modeless window
// that is already loaded is brought to the front as it is; a modal load returns when the window is gone.
void loadWindow(WindowId id, Modality modality);

// Safe inside the window's own handlers: the widgets go away once the handler has returned.
void destroyWindow(WindowId id);

// True from the start of the window's creation, its own onCreate included, until it is destroyed.
bool isWindowLoaded(WindowId id);

// Layer 2 sends the control to the bottom of its window's stacking order; any other layer brings it to the top.
void adjustLayer(WindowId id, QAnyStringView control, int layer);

// What the window builder hands back: the top-level widget and its named controls.
struct BuiltWindow {
    QWidget* window = nullptr;
    std::vector<std::pair<QString, QObject*>> controls;
};
using WindowFactory = std::function<BuiltWindow(WindowId)>;
void setWindowFactory(WindowFactory factory);

// Called when the given window is destroyed by any means; the entry ends the event loop there.
void setMainWindow(WindowId id, std::function<void()> onDestroyed);

// Destroys every window at once and forgets every handler: the end of a run, or of a test.
void resetDesktop();

// For tests and the builder: the live object of a control, or nullptr.
QObject* findControl(WindowId id, QAnyStringView control);
QWidget* findWindow(WindowId id);

} // namespace bp
