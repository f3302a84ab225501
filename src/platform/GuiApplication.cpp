#include "platform/GuiApplication.h"

#include <QApplication>

namespace bp {

void preparePixelExactDisplay()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
}

GuiApplication::GuiApplication(int& argc, char** argv)
{
    preparePixelExactDisplay();
    // Qt's GLib loop reads X events only after its posted-event source has noted a wake-up; the plain Unix loop
    // reads them on every pass, so a window manager's close request never waits for some later event.
    qputenv("QT_NO_GLIB", "1");
    app_ = std::make_unique<QApplication>(argc, argv);
    // The process ends when the backstage window goes, not when some window happens to be the last one.
    QApplication::setQuitOnLastWindowClosed(false);
}

GuiApplication::~GuiApplication() = default;

void GuiApplication::run()
{
    QApplication::exec();
}

void quitEventLoop()
{
    QCoreApplication::exit(0);
}

} // namespace bp
