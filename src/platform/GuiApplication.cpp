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
