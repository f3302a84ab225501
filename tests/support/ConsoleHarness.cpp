#include "ConsoleHarness.h"

#include "app/Startup.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/Windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace bp;

ConsoleHarness::ConsoleHarness(const QString& runDir) : runDirPath_(runDir.isEmpty() ? ownRunDir_.path() : runDir)
{
    setRunDirectory(runDirPath_);
    state_ = createPictureSlots();
    setMainWindow(WindowId::Backstage, [this] { backstageGone_ = true; });
    startConsole(*state_);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QTimer* timer : top->findChildren<QTimer*>()) {
            if (timer->isActive() && !timer->objectName().isEmpty())
                timersRunningAtStart_ << timer->objectName();
            timer->stop();
        }
    }
    QCoreApplication::processEvents();
}

ConsoleHarness::~ConsoleHarness()
{
    setFileDialogResponder({});
    resetDesktop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setRunDirectory({});
    releasePictureSlots(state_);
}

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
    const int row = box->findText(item, Qt::MatchExactly);
    if (row < 0) {
        QTest::qFail(qPrintable(QStringLiteral("no item %1 in %2").arg(item, combo)), __FILE__, __LINE__);
        return;
    }
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex index = view->model()->index(row, box->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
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
    if (qobject_cast<QTimer*>(findControl(id, timer)))
        raiseEvent(id, timer, EventKind::Tick);
    else
        QTest::qFail(qPrintable(QStringLiteral("no timer %1").arg(timer)), __FILE__, __LINE__);
}

QString ConsoleHarness::text(WindowId id, const QString& control) const
{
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
    const QPoint at = w->mapTo(window(id), w->rect().center());
    return pixel(id, at.x(), at.y());
}

void ConsoleHarness::whenLoaded(WindowId id, std::function<void()> action)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, id, action = std::move(action)] {
        if (!isWindowLoaded(id) || !findWindow(id) || !findWindow(id)->isVisible())
            return;
        poll->deleteLater();
        poll->stop();
        action();
    });
    poll->start(5);
}

void ConsoleHarness::retype(WindowId id, const QString& control, const QString& text)
{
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
    setFileDialogResponder([this, path](const FileDialogSettings& settings) {
        fileDialogOpenings_.append(settings);
        return path;
    });
}
