#pragma once

#include "app/ConsoleState.h"
#include "platform/FileDialog.h"
#include "platform/WindowId.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Starts the real console against a temporary run directory and drives it by (window, control) as the operator
// would: typing, keys, list choices, clicks. Reads go through the widgets, so a test sees what is on screen.
class ConsoleHarness {
public:
    // Starts against `runDir` when given (a fixture picture set), else against an empty temporary directory.
    explicit ConsoleHarness(const QString& runDir = {});
    ~ConsoleHarness();

    bp::ConsoleState& state() { return *state_; }
    QString runDir() const { return runDirPath_; }
    bool backstageGone() const { return backstageGone_; }

    // The widget of a control; fails the running test with the control's name when there is none.
    QWidget* widget(bp::WindowId window, const QString& control) const;
    QWidget* window(bp::WindowId window) const;

    void type(bp::WindowId window, const QString& control, const QString& text);
    void pressKey(bp::WindowId window, const QString& control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void pressEnter(bp::WindowId window, const QString& control) { pressKey(window, control, Qt::Key_Return); }
    // Opens the list and clicks the item, as the operator does.
    void choose(bp::WindowId window, const QString& combo, const QString& item);
    void click(bp::WindowId window, const QString& control);
    // A timer's period elapsing, at once; the harness stops the real timers so that only these ticks count.
    void tick(bp::WindowId window, const QString& timer);
    // The timers that were running when start-up had finished, by object name.
    QStringList timersRunningAtStart() const { return timersRunningAtStart_; }

    QString text(bp::WindowId window, const QString& control) const;
    bool isShown(bp::WindowId window, const QString& control) const;
    // What the window shows, as the broadcast would capture it.
    QImage grab(bp::WindowId window) const;
    QColor pixel(bp::WindowId window, int x, int y) const;
    // The pixel of the window at the centre of a control, whatever lies there on screen.
    QColor centrePixel(bp::WindowId window, const QString& control) const;

    // Runs `action` as soon as a window is loaded: the way to act inside a modal window, whose opening blocks.
    void whenLoaded(bp::WindowId window, std::function<void()> action);

    // Selects the box's whole text and types over it, as the operator does; an empty text clears the box.
    void retype(bp::WindowId window, const QString& control, const QString& text);
    // Closes a window with its own close box.
    void closeWithCloseBox(bp::WindowId window);
    // The operator's answer to every open-file dialog from now on: a path, or a cancel when there is none.
    void answerFileDialog(std::optional<QString> path);

    // What the operator met in the real open-file dialog when it came up.
    struct FileDialogSeen {
        bool shown = false;
        bool opensAFile = false;
        QString title;
        QString filter; // the filter list's text
        QString fileName; // the file name box's text
        QStringList listed; // what it listed in `folder`, files and folders by name
    };
    // Answers the next opening with the real dialog, as the operator does: pastes `folder` into the file name box and
    // presses Enter, waits until the folder is listed, then types `file` and presses Enter, or clicks Cancel when
    // there is none. Returns where what the dialog showed is written once it has come up.
    std::shared_ptr<FileDialogSeen> answerWithRealFileDialog(const QString& folder, std::optional<QString> file);

private:
    QTemporaryDir ownRunDir_;
    QString runDirPath_;
    std::unique_ptr<bp::ConsoleState> state_;
    bool backstageGone_ = false;
    QStringList timersRunningAtStart_;
    QPointer<QTimer> realDialogPoll_;
};
