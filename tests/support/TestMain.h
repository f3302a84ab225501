#pragma once

#include "platform/GuiApplication.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// Like QTEST_MAIN, but the display is prepared the way the console prepares it before the application exists.
#define BP_TEST_MAIN(TestClass)                                                                                       \
    int main(int argc, char** argv)                                                                                   \
    {                                                                                                                 \
        bp::preparePixelExactDisplay();                                                                               \
        QTemporaryDir runtimeDir;                                                                                     \
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))                                                           \
            qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());                                              \
        QApplication app(argc, argv);                                                                                 \
        QApplication::setQuitOnLastWindowClosed(false);                                                               \
        TestClass test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                       \
    }
