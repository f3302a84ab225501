// The window registry and the event bindings: which windows are loaded, which handler answers which event.
#include "platform/Events.h"
#include "platform/FormWindow.h"
#include "platform/Registry.h"
#include "platform/Windows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

#include <map>
#include <optional>
#include <tuple>

namespace bp {

namespace {

struct LoadedWindow {
    QPointer<QWidget> window;
    QHash<QString, QPointer<QObject>> controls;
    QPointer<QEventLoop> modalLoop;
};

using HandlerKey = std::tuple<WindowId, QString, EventKind>;

struct Desktop {
    WindowFactory factory;
    std::map<WindowId, LoadedWindow> loaded; // present from the start of creation until destruction
    std::map<HandlerKey, Handler> handlers;
    std::map<HandlerKey, KeyHandler> keyHandlers;
    std::optional<WindowId> mainWindow;
    std::function<void()> onMainDestroyed;
};

Desktop& desktop()
{
    static Desktop d;
    return d;
}

// Return and keypad Enter are the one key the handlers look for; other keys keep Qt's code, which matches the
// usual virtual-key codes for letters and digits.
int keyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return kEnterKey;
    return key;
}

// Passes every key press of an edit box to its onKeyPress and lets the key go on to the box.
class KeyPressForwarder : public QObject {
public:
    KeyPressForwarder(WindowId id, QString control, QObject* parent)
        : QObject(parent), id_(id), control_(std::move(control))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            raiseEvent(id_, control_, EventKind::KeyPress, keyCodeOf(static_cast<QKeyEvent*>(event)));
        return false;
    }

private:
    WindowId id_;
    QString control_;
};

bool isCurrentControl(WindowId id, const QString& name, const QObject* object)
{
    return object && findControl(id, name) == object;
}

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Qt reports Enter in a combo box's own field, and leaving the field, as a choice when the text there equals an
// item. Only the list chooses: while the box handles those two events, its choice signal is not relayed.
class ComboChoiceRelay : public QObject {
public:
    ComboChoiceRelay(WindowId id, QString control, QComboBox* combo)
        : QObject(combo), id_(id), control_(std::move(control))
    {
        combo->installEventFilter(this);
        connect(combo, &QComboBox::activated, this, [this, combo] {
            if (!inFieldCommit_ && isCurrentControl(id_, control_, combo))
                raiseEvent(id_, control_, EventKind::Select);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (inFieldCommit_ || (!isEnter(event) && event->type() != QEvent::FocusOut))
            return false;
        // Delivered here, so that the guard spans the box's whole handling of the event.
        const QScopedValueRollback guard(inFieldCommit_, true);
        watched->event(event);
        return true;
    }

private:
    WindowId id_;
    QString control_;
    bool inFieldCommit_ = false;
};

// Each dispatch first checks that the sender still is the live control: a window pending deletion is silent.
template <typename Sender, typename Signal>
void relay(Sender* sender, Signal signal, WindowId id, const QString& name, EventKind kind)
{
    QObject::connect(sender, signal, sender, [sender, id, name, kind] {
        if (isCurrentControl(id, name, sender))
            raiseEvent(id, name, kind);
    });
}

void connectEvents(WindowId id, const QString& name, QObject* object)
{
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        relay(button, &QAbstractButton::clicked, id, name, EventKind::Click);
    } else if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        relay(edit, &QLineEdit::textChanged, id, name, EventKind::TextChange);
        edit->installEventFilter(new KeyPressForwarder(id, name, edit));
    } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
        // activated is the operator's choice only; current-index changes made by code never raise it.
        new ComboChoiceRelay(id, name, combo);
    } else if (auto* timer = qobject_cast<QTimer*>(object)) {
        relay(timer, &QTimer::timeout, id, name, EventKind::Tick);
    }
}

void bind(WindowId id, QAnyStringView control, EventKind kind, Handler handler)
{
    desktop().handlers[{id, control.toString(), kind}] = std::move(handler);
}

} // namespace

void raiseEvent(WindowId id, QAnyStringView control, EventKind kind, int keyCode)
{
    auto& d = desktop();
    const HandlerKey key{id, control.toString(), kind};
    if (kind == EventKind::KeyPress) {
        const auto it = d.keyHandlers.find(key);
        if (it != d.keyHandlers.end() && it->second) {
            const KeyHandler handler = it->second; // a copy: the handler may rebind itself
            handler(keyCode);
        }
        return;
    }
    const auto it = d.handlers.find(key);
    if (it != d.handlers.end() && it->second) {
        const Handler handler = it->second;
        handler();
    }
}

void onCreate(WindowId id, Handler handler)
{
    bind(id, {}, EventKind::Create, std::move(handler));
}

void onClick(WindowId id, QAnyStringView control, Handler handler)
{
    bind(id, control, EventKind::Click, std::move(handler));
}

void onTextChange(WindowId id, QAnyStringView control, Handler handler)
{
    bind(id, control, EventKind::TextChange, std::move(handler));
}

void onKeyPress(WindowId id, QAnyStringView control, KeyHandler handler)
{
    desktop().keyHandlers[{id, control.toString(), EventKind::KeyPress}] = std::move(handler);
}

void onSelect(WindowId id, QAnyStringView control, Handler handler)
{
    bind(id, control, EventKind::Select, std::move(handler));
}

void onTick(WindowId id, QAnyStringView control, Handler handler)
{
    bind(id, control, EventKind::Tick, std::move(handler));
}

void setWindowFactory(WindowFactory factory)
{
    desktop().factory = std::move(factory);
}

void setMainWindow(WindowId id, std::function<void()> onDestroyed)
{
    desktop().mainWindow = id;
    desktop().onMainDestroyed = std::move(onDestroyed);
}

bool isWindowLoaded(WindowId id)
{
    return desktop().loaded.contains(id);
}

QWidget* findWindow(WindowId id)
{
    const auto& loaded = desktop().loaded;
    const auto it = loaded.find(id);
    return it == loaded.end() ? nullptr : it->second.window.data();
}

QObject* findControl(WindowId id, QAnyStringView control)
{
    const auto& loaded = desktop().loaded;
    const auto it = loaded.find(id);
    if (it == loaded.end())
        return nullptr;
    const QString name = control.toString();
    const auto found = it->second.controls.constFind(name);
    if (found == it->second.controls.constEnd()) {
        qWarning("no control named %s on window %d", qUtf8Printable(name), static_cast<int>(id));
        return nullptr;
    }
    return found->data();
}

void loadWindow(WindowId id, Modality modality)
{
    auto& d = desktop();
    if (auto* existing = findWindow(id)) {
        existing->raise();
        existing->activateWindow();
        return;
    }
    if (!d.factory || d.loaded.contains(id))
        return;

    d.loaded[id] = LoadedWindow{}; // loaded from the start of creation
    BuiltWindow built = d.factory(id);
    {
        LoadedWindow& entry = d.loaded[id];
        entry.window = built.window;
        for (auto& [name, object] : built.controls)
            entry.controls.insert(name, object);
    }
    if (auto* form = qobject_cast<FormWindow*>(built.window))
        form->setCloseRequest([id] { destroyWindow(id); });
    for (auto& [name, object] : built.controls)
        connectEvents(id, name, object);

    raiseEvent(id, {}, EventKind::Create);

    // onCreate may have destroyed the window it was creating.
    const auto it = d.loaded.find(id);
    if (it == d.loaded.end() || it->second.window != built.window || !built.window)
        return;
    for (auto& [name, object] : built.controls) {
        if (auto* timer = qobject_cast<QTimer*>(object))
            timer->start();
    }
    if (modality == Modality::Modeless) {
        built.window->show();
        return;
    }
    // The desktop then holds back input and close requests to every other window, "后台" included: the operator
    // finishes the modal window first, and a stray click cannot end the broadcast from under it.
    built.window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    it->second.modalLoop = &loop;
    built.window->show();
    loop.exec();
}

void destroyWindow(WindowId id)
{
    auto& d = desktop();
    const auto it = d.loaded.find(id);
    if (it == d.loaded.end())
        return;
    LoadedWindow entry = std::move(it->second);
    d.loaded.erase(it);
    if (entry.window) {
        for (auto* timer : entry.window->findChildren<QTimer*>())
            timer->stop();
        entry.window->hide();
        // The handler that asked may belong to this very window; the widgets go once it has returned.
        entry.window->deleteLater();
    }
    if (entry.modalLoop)
        entry.modalLoop->quit();
    if (d.mainWindow == id && d.onMainDestroyed)
        d.onMainDestroyed();
}

void adjustLayer(WindowId id, QAnyStringView control, int layer)
{
    auto* widget = qobject_cast<QWidget*>(findControl(id, control));
    if (!widget)
        return;
    if (layer == 2)
        widget->lower();
    else
        widget->raise();
}

void resetDesktop()
{
    auto& d = desktop();
    std::map<WindowId, LoadedWindow> loaded;
    loaded.swap(d.loaded);
    for (auto& [id, entry] : loaded) {
        if (entry.modalLoop)
            entry.modalLoop->quit();
        delete entry.window.data();
    }
    d.handlers.clear();
    d.keyHandlers.clear();
    d.mainWindow.reset();
    d.onMainDestroyed = nullptr;
}

} // namespace bp
