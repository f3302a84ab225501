#pragma once

#include <memory>

class QApplication;

namespace bp {

// The process's one GUI application object. Display windows are drawn 1:1 in device pixels whatever the desktop
// scale, because the broadcast captures them pixel for pixel.
class GuiApplication {
public:
    GuiApplication(int& argc, char** argv);
    ~GuiApplication();
    GuiApplication(const GuiApplication&) = delete;
    GuiApplication& operator=(const GuiApplication&) = delete;

    // Runs the GUI message loop until quitEventLoop is called.
    void run();

private:
    std::unique_ptr<QApplication> app_;
};

// Must run before any application object exists (the tests call it too).
void preparePixelExactDisplay();

void quitEventLoop();

} // namespace bp
