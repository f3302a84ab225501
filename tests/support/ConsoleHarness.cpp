/*
 * Drives the running console from tests. The constructor points the app at a run directory,
 * creates the picture slots and starts the console, then stops every timer so that time moves only
 * through tick. Controls are found by window id and control name through findWindow and
 * findControl, and the running test fails when one is missing; input goes in as QTest key and
 * mouse events, and reads come back through bp::text and bp::isVisible. File dialogs are answered
 * either by a responder that answerFileDialog installs or by a 5 ms poll that drives the real
 * QFileDialog. The destructor removes both before it releases the slots made at start.
 */
#include "ConsoleHarness.h"

#include "app/Startup.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/Windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace bp;

// ownRunDir_ is declared before runDirPath_, so the temporary directory already exists when its
// path is read here.
ConsoleHarness::ConsoleHarness(const QString& runDir) : runDirPath_(runDir.isEmpty() ? ownRunDir_.path() : runDir)
{
    setRunDirectory(runDirPath_);
    state_ = createPictureSlots();
    // The callback sets backstageGone_, which backstageGone() then reports to the test.
    setMainWindow(WindowId::Backstage, [this] { backstageGone_ = true; });
    startConsole(*state_);
    // A timer's name is recorded only when it is both active and named, but every timer on every
    // top-level widget is stopped, whether active or not.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QTimer* timer : top->findChildren<QTimer*>()) {
            if (timer->isActive() && !timer->objectName().isEmpty())
                timersRunningAtStart_ << timer->objectName();
            timer->stop();
        }
    }
    // Lets events posted during start-up run before the test's first step.
    QCoreApplication::processEvents();
}

ConsoleHarness::~ConsoleHarness()
{
    // realDialogPoll_ is a QPointer, so once a poll has fired and deleted itself it reads null and
    // this delete does nothing.
    delete realDialogPoll_; // an answer for an opening that never came
    setFileDialogResponder({});
    resetDesktop();
    // Runs pending deleteLater calls, such as those of finished polls, before the run directory
    // and the picture slots are taken away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setRunDirectory({});
    releasePictureSlots(state_);
}

// qFail records the failure but does not leave this function, so a null window is still returned
// and callers must check for it.
QWidget* ConsoleHarness::window(WindowId id) const
{
    QWidget* w = findWindow(id);
    if (!w)
        QTest::qFail(qPrintable(QStringLiteral("window %1 is not loaded").arg(static_cast<int>(id))), __FILE__, __LINE__);
    return w;
}

QWidget* ConsoleHarness::widget(WindowId id, const QString& control) const
{
    auto* w = qobject_cast<QWidget*>(findControl(id, control));
    if (!w) {
        QTest::qFail(qPrintable(QStringLiteral("no control %1 on window %2").arg(control).arg(static_cast<int>(id))),
                     __FILE__, __LINE__);
    }
    return w;
}

void ConsoleHarness::type(WindowId id, const QString& control, const QString& text)
{
    QWidget* w = widget(id, control);
    if (!w)
        return;
    w->setFocus();
    // For example, 'a' goes through keyClick with its key code, while '红' goes as a Key_unknown
    // event that carries the character as text.
    for (const QChar ch : text) {
        // ASCII goes through QTest's key table so letters carry their key codes; other characters as plain text.
        if (ch.unicode() < 0x80)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void ConsoleHarness::pressKey(WindowId id, const QString& control, int key, Qt::KeyboardModifiers modifiers)
{
    if (QWidget* w = widget(id, control))
        QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers);
}

void ConsoleHarness::choose(WindowId id, const QString& combo, const QString& item)
{
    auto* box = qobject_cast<QComboBox*>(widget(id, combo));
    if (!box)
        return;
    // With no exact match, the test fails and the box is left closed and unchanged.
    const int row = box->findText(item, Qt::MatchExactly);
    if (row < 0) {
        QTest::qFail(qPrintable(QStringLiteral("no item %1 in %2").arg(item, combo)), __FILE__, __LINE__);
        return;
    }
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex index = view->model()->index(row, box->modelColumn(), view->rootIndex());
    // The item is scrolled into view first, so that the centre of its visual rect lies inside the
    // viewport that receives the click.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    // The click's queued effects are handled before choose returns.
    QCoreApplication::processEvents();
}

void ConsoleHarness::click(WindowId id, const QString& control)
{
    QWidget* w = widget(id, control);
    if (!w)
        return;
    // A wide check box has its indicator at the left; a click there toggles it as the operator's would.
    const QPoint at = w->inherits("QCheckBox") ? QPoint(5, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
}

void ConsoleHarness::tick(WindowId id, const QString& timer)
{
    // The QTimer itself is never fired, because the constructor stopped it; a Tick event is raised
    // for it instead.
    if (qobject_cast<QTimer*>(findControl(id, timer)))
        raiseEvent(id, timer, EventKind::Tick);
    else
        QTest::qFail(qPrintable(QStringLiteral("no timer %1").arg(timer)), __FILE__, __LINE__);
}

QString ConsoleHarness::text(WindowId id, const QString& control) const
{
    // When the control is missing, the test has already failed, and an empty string is returned
    // without calling bp::text.
    return widget(id, control) ? bp::text(id, control) : QString();
}

bool ConsoleHarness::isShown(WindowId id, const QString& control) const
{
    return widget(id, control) && bp::isVisible(id, control);
}

QImage ConsoleHarness::grab(WindowId id) const
{
    QWidget* w = window(id);
    return w ? w->grab().toImage() : QImage();
}

QColor ConsoleHarness::pixel(WindowId id, int x, int y) const
{
    return grab(id).pixelColor(x, y);
}

QColor ConsoleHarness::centrePixel(WindowId id, const QString& control) const
{
    QWidget* w = widget(id, control);
    if (!w)
        return {};
    // The point is mapped into window coordinates because grab captures the whole window, so
    // whatever is painted there is read, even another control lying on top.
    const QPoint at = w->mapTo(window(id), w->rect().center());
    return pixel(id, at.x(), at.y());
}

void ConsoleHarness::whenLoaded(WindowId id, std::function<void()> action)
{
    // The timer has no parent, so it outlives this call and runs until the window is loaded, found
    // and visible.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, id, action = std::move(action)] {
        if (!isWindowLoaded(id) || !findWindow(id) || !findWindow(id)->isVisible())
            return;
        // deleteLater rather than delete, because the lambda now running belongs to a connection
        // on poll. Stopping before action means a nested event loop opened by a modal window
        // cannot fire it again.
        poll->deleteLater();
        poll->stop();
        action();
    });
    poll->start(5);
}

void ConsoleHarness::retype(WindowId id, const QString& control, const QString& text)
{
    // Ctrl+A selects the whole text, so the typed text replaces it; an empty text is cleared with
    // a single Backspace.
    pressKey(id, control, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        pressKey(id, control, Qt::Key_Backspace);
    else
        type(id, control, text);
}

void ConsoleHarness::closeWithCloseBox(WindowId id)
{
    if (QWidget* w = window(id))
        w->close();
}

void ConsoleHarness::answerFileDialog(std::optional<QString> path)
{
    // The destructor takes the responder away again, so it never outlives this harness.
    setFileDialogResponder([path](const FileDialogSettings&) { return path; });
}

namespace {

QFileDialog* shownFileDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// How many entries of `folder` the dialog lists once it has read the folder: the folders, and the files its chosen
// filter lets through.
qsizetype entriesToList(const QFileDialog& dialog, const QString& folder)
{
    const QString filter = dialog.selectedNameFilter();
    const qsizetype open = filter.indexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    // For example, "Images (*.png *.jpg)" gives the patterns *.png and *.jpg; a filter without
    // parentheses lets every file through.
    const QStringList patterns = open >= 0 && close > open
        ? filter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts)
        : QStringList { QStringLiteral("*") };
    const QDir dir(folder);
    // Counts the folders other than . and .., plus the files that match the patterns.
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() + dir.entryList(patterns, QDir::Files).size();
}

QStringList listedIn(const QFileSystemModel& model, const QString& folder)
{
    QStringList names;
    const QModelIndex parent = model.index(folder);
    // rowCount is read again on every pass, so the list is whatever the model holds at that moment
    // and may still grow while it loads.
    for (int row = 0; row < model.rowCount(parent); ++row)
        names << model.index(row, 0, parent).data(QFileSystemModel::FileNameRole).toString();
    return names;
}

} // namespace

std::shared_ptr<ConsoleHarness::FileDialogSeen> ConsoleHarness::answerWithRealFileDialog(
    const QString& folder, std::optional<QString> file)
{
    // The dialog keeps its history in the user's settings when it closes: a test's openings leave the real ones be.
    static QTemporaryDir settings;
    // The directory is static, so every opening in the process shares it, and it is removed only
    // when the process ends.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    setFileDialogResponder({});
    auto seen = std::make_shared<FileDialogSeen>();
    // Only one real-dialog poll is kept: an earlier one that is still waiting is deleted, along
    // with its answer.
    delete realDialogPoll_;
    auto* poll = new QTimer;
    realDialogPoll_ = poll;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, seen, folder, file] {
        QFileDialog* dialog = shownFileDialog();
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr;
        // Keeps polling every 5 ms until a visible dialog with its name box and its model has come
        // up.
        if (!name || !model)
            return;
        // Stopped before the long wait below, so that the event processing inside qWaitFor cannot
        // run this lambda a second time; seen is shared, so the test can still read it after the
        // poll is gone.
        poll->stop();
        poll->deleteLater();
        seen->shown = true;
        seen->opensAFile = dialog->acceptMode() == QFileDialog::AcceptOpen;
        seen->title = dialog->windowTitle();
        if (auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            seen->filter = filters->currentText();
        seen->fileName = name->text();

        // The listing fills in from another thread: done when the model says so, or, for the folder the dialog
        // opened in, once every entry is there.
        const QString path = QDir(folder).canonicalPath();
        bool loaded = false;
        // loaded is a local captured by reference, which is why the connection is removed as soon
        // as the wait ends.
        const QMetaObject::Connection listing = QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog,
            [&loaded, path](const QString& done) { loaded = loaded || QDir(done).canonicalPath() == path; });
        name->setFocus();
        name->setText(folder); // pasted: typed letter by letter, the completer's list takes the Enter
        QTest::keyClick(name, Qt::Key_Return);
        const qsizetype entries = entriesToList(*dialog, folder);
        // Waits up to 30000 ms. A timeout only warns, and listed then records whatever had been
        // listed by then.
        if (!QTest::qWaitFor([&] { return loaded || listedIn(*model, path).size() >= entries; }, 30000))
            qWarning("the dialog did not finish listing %s", qPrintable(folder));
        QObject::disconnect(listing);
        seen->listed = listedIn(*model, path);

        // The file name is typed key by key and Enter accepts it; with no file, Cancel closes the
        // dialog.
        if (file) {
            QTest::keyClicks(name, *file);
            QTest::keyClick(name, Qt::Key_Return);
        } else if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        }
    });
    poll->start(5);
    return seen;
}
