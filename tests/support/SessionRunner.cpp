/*
 * Plays a recorded session on a fresh ConsoleHarness while a ScoreModel follows the same actions,
 * and after every event compares the windows, the modal state, the captions and the score labels
 * with that model. run resets the counters and the model, loads any start scores, and installs a
 * file-dialog responder that answers from pendingLogo_. It then walks the events through
 * runTopLevel. A Modal event goes to runModal, which clicks its opener and drives the enclosed
 * events from a zero-interval timer inside the modal's own loop through runInside. perform turns
 * each event into a harness call and, through followClick, into the matching model update; fail
 * keeps only the first broken rule, and check does nothing once one is recorded.
 */
#include "SessionRunner.h"

#include "ConsoleHarness.h"

#include "platform/Controls.h"
#include "platform/FileDialog.h"
#include "platform/Windows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

using bp::WindowId;

namespace session {

namespace {

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Indexed by the Key enum's value, so its order must match that enum exactly: value 1
// (KeypadEnter) gives Key_Enter with KeypadModifier, and value 9 (SelectAll) gives Ctrl+A.
constexpr KeyStroke kKeys[] = {
    { Qt::Key_Return, Qt::NoModifier },
    { Qt::Key_Enter, Qt::KeypadModifier },
    { Qt::Key_Backspace, Qt::NoModifier },
    { Qt::Key_Delete, Qt::NoModifier },
    { Qt::Key_Home, Qt::NoModifier },
    { Qt::Key_End, Qt::NoModifier },
    { Qt::Key_Up, Qt::NoModifier },
    { Qt::Key_Down, Qt::NoModifier },
    { Qt::Key_Escape, Qt::NoModifier },
    { Qt::Key_A, Qt::ControlModifier },
};

// These windows are expected loaded only while they are openModal_, not through the panel and card
// flags of the model.
bool isModalWindow(WindowId id)
{
    return id == WindowId::ManualScore || id == WindowId::BanSlots || id == WindowId::ConfirmClose
        || id == WindowId::About;
}

} // namespace

SessionRunner::SessionRunner(QString runDir, std::function<void(int)> beforeEvent)
    : runDir_(std::move(runDir))
    , beforeEvent_(std::move(beforeEvent))
{
}

SessionRunner::~SessionRunner() = default;

Outcome SessionRunner::run(const Session& session)
{
    // Everything a run touches is reset here, so one runner can play many sessions, for example
    // each cut of a failing one.
    outcome_ = {};
    performed_ = skipped_ = modals_ = scoreChecks_ = 0;
    openModal_.reset();
    model_ = {};
    model_.home = session.startHome;
    model_.away = session.startAway;
    harness_ = std::make_unique<ConsoleHarness>(runDir_);
    // The responder reads pendingLogo_ when the dialog asks, and a Logo event sets it just before
    // its click; Cancel answers with no file.
    bp::setFileDialogResponder([this](const bp::FileDialogSettings&) -> std::optional<QString> {
        if (pendingLogo_ == LogoFile::Cancel)
            return std::nullopt;
        return logoPath(runDir_, pendingLogo_);
    });

    // A default TeamScore is the all-zero start, so the state and labels are written directly only
    // when a session starts elsewhere.
    const model::TeamScore zero;
    if (!(session.startHome == zero) || !(session.startAway == zero)) {
        // A match far beyond what clicks could reach: the counters and the labels that show them.
        bp::ScoreState& score = harness_->state().score;
        // Home's five counters come first and away's five after them, in the order of the
        // ScoreState aggregate.
        score = { session.startHome.wins, session.startHome.draws, session.startHome.losses, session.startHome.small,
            session.startHome.totalSmall, session.startAway.wins, session.startAway.draws, session.startAway.losses,
            session.startAway.small, session.startAway.totalSmall };
        // check(-1) compares these labels with onSide(true) and onSide(false) straight after, so
        // home's values go into the survivor labels wlds and sx.
        bp::setText(WindowId::Overlay, "wlds", model::ScoreModel::recordText(model_.home));
        bp::setText(WindowId::Overlay, "wldh", model::ScoreModel::recordText(model_.away));
        bp::setText(WindowId::Overlay, "sx", QString::number(model_.home.small));
        bp::setText(WindowId::Overlay, "hx", QString::number(model_.away.small));
    }

    check(-1);
    // The loop stops at the first failure; runTopLevel returns the next index to play, which is
    // past a modal's whole block.
    for (int i = 0; i < session.events.size() && outcome_.ok;)
        i = runTopLevel(session.events, i);

    // The responder captures this, so it is cleared before the harness goes and the runner may be
    // destroyed.
    bp::setFileDialogResponder({});
    harness_.reset();
    return outcome_;
}

int SessionRunner::runTopLevel(const QList<Event>& events, int index)
{
    if (beforeEvent_)
        beforeEvent_(index);
    // A modal opener also consumes the events that run inside it, so it does not take the
    // settle-and-check path below.
    if (events[index].action == Action::Modal)
        return runModal(events, index);
    perform(events[index]);
    settle();
    check(index);
    return index + 1;
}

int SessionRunner::runModal(const QList<Event>& events, int index)
{
    const Event& opener = events[index];
    // For an opener at 5 whose window holds events 6 and 7 while event 8 runs outside it, end
    // becomes 8.
    int end = index + 1;
    while (end < events.size() && runsInside(events[end], opener.modal))
        ++end;
    // Without its opener the window's events play outside, where they find no window.
    if (!bp::isWindowLoaded(opener.window) || !bp::findControl(opener.window, opener.control)) {
        ++skipped_;
        return index + 1;
    }
    ++modals_;

    // The opening click blocks in the window's own event loop: its events run from a timer inside that loop.
    bool opened = false;
    // The timer fires from the modal's nested loop; it waits until the window exists and is
    // visible, then plays the enclosed events there.
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget* window = bp::findWindow(opener.modal);
        if (!window || !window->isVisible())
            return;
        poll.stop();
        opened = true;
        runInside(events, index, end);
    });
    poll.start();
    // This click returns only after the modal's loop has ended, so the stop that follows it
    // removes a poll that never found the window.
    harness_->click(opener.window, opener.control);
    poll.stop();
    // If the window never showed, the enclosed events are skipped by returning end, and the
    // failure names the opener.
    if (!opened) {
        fail(index, QStringLiteral("modal"),
            QStringLiteral("%1 did not open %2").arg(describe(opener), QString::fromUtf8(windowName(opener.modal))));
        return end;
    }
    // The window has closed, so check must now expect no modal at all.
    openModal_.reset();
    settle();
    // This is the last enclosed event, or the opener itself when the block was empty.
    check(end - 1);
    return end;
}

void SessionRunner::runInside(const QList<Event>& events, int index, int end)
{
    const Event& opener = events[index];
    // This is set before the first check, which then expects this window loaded and active as the
    // modal.
    openModal_ = opener.modal;
    check(index);
    for (int i = index + 1; i < end && outcome_.ok; ++i) {
        if (beforeEvent_)
            beforeEvent_(i);
        perform(events[i]);
        // Only processEvents runs here; deferred deletions are flushed by settle once the modal's
        // loop has returned.
        QCoreApplication::processEvents();
        check(i);
    }
    // For a Modal event, value holds how the window ends.
    const auto how = static_cast<ModalEnd>(opener.value);
    if (how == ModalEnd::CloseBox) {
        if (QWidget* window = bp::findWindow(opener.modal))
            window->close();
    } else
        harness_->click(opener.modal, how == ModalEnd::Confirm ? QStringLiteral("确定") : QStringLiteral("取消"));
    // Confirm ends the console, so check then expects every window gone and the backstage closed.
    if (how == ModalEnd::Confirm)
        model_.closeConsole();
    // If the window still stands after its ending, the failure is recorded at the block's last
    // event.
    if (bp::isWindowLoaded(opener.modal)) {
        fail(end - 1, QStringLiteral("modal"),
            QStringLiteral("%1 stayed open after %2")
                .arg(QString::fromUtf8(windowName(opener.modal)), describe(opener)));
        bp::destroyWindow(opener.modal); // the session must go on, not wait in that window's loop for ever
    }
}

void SessionRunner::perform(const Event& e)
{
    // A CloseBox acts on the window itself, so only the other actions need their control to exist.
    if (!bp::isWindowLoaded(e.window) || (e.action != Action::CloseBox && !bp::findControl(e.window, e.control))) {
        ++skipped_;
        return;
    }
    // Every event that reaches the switch is counted, a Modal one included, although that case
    // does nothing.
    ++performed_;
    switch (e.action) {
    case Action::Type:
        harness_->type(e.window, e.control, e.text);
        break;
    case Action::Key: {
        const KeyStroke stroke = kKeys[e.value];
        harness_->pressKey(e.window, e.control, stroke.key, stroke.modifiers);
        // Enter in a team-name box is what makes the model rebuild its summary from the two name
        // texts.
        const bool enter = stroke.key == Qt::Key_Return || stroke.key == Qt::Key_Enter;
        if (enter && e.window == WindowId::Backstage && (e.control == u"mtn" || e.control == u"ktn"))
            rebuildSummary();
        break;
    }
    case Action::Choose:
        harness_->choose(e.window, e.control, e.text);
        break;
    case Action::Click:
        harness_->click(e.window, e.control);
        followClick(e.window, e.control);
        break;
    case Action::Tick:
        harness_->tick(e.window, e.control);
        break;
    case Action::Logo:
        // This must be set before the click, because the dialog opened by that click asks the
        // responder at once.
        pendingLogo_ = static_cast<LogoFile>(e.value);
        harness_->click(e.window, e.control);
        break;
    case Action::CloseBox:
        bp::findWindow(e.window)->close();
        // Only the closing of the score panel and the two cards is followed by the model; other
        // windows closed this way are not.
        if (e.window == WindowId::ScorePanel)
            model_.closeScorePanel();
        else if (e.window == WindowId::SurvivorCard || e.window == WindowId::HunterCard)
            model_.closeCard(e.window == WindowId::SurvivorCard);
        break;
    case Action::Modal:
        break;
    }
}

// What a click does to the score and the roles, as the model has it.
void SessionRunner::followClick(WindowId window, const QString& control)
{
    // Swap flips the sides in the model; the summary is rebuilt only when openScorePanel reports
    // that the panel opened.
    if (window == WindowId::Backstage) {
        if (control == u"swap")
            model_.swapSides();
        else if (control == u"打开比分面板" && model_.openScorePanel())
            rebuildSummary();
        return;
    }
    if (window == WindowId::ScorePanel) {
        for (const ResultButton& b : resultButtons()) {
            if (control == QString::fromUtf8(b.name)) {
                model_.applyResult(b.result);
                rebuildSummary();
            }
        }
        if (control == u"大比分结算") {
            model_.settleGame();
            rebuildSummary();
        } else if (control == u"总清零") {
            model_.resetScores();
            rebuildSummary();
        }
        return;
    }
    // In the manual window, any click that acted rebuilds the summary, whether or not it matched a
    // correction button.
    if (window == WindowId::ManualScore) {
        for (const CorrectionButton& c : correctionButtons()) {
            if (control == QString::fromUtf8(c.name))
                model_.adjust(c.team, c.counter, c.delta);
        }
        if (control == u"小比分清零")
            model_.resetSmallScores();
        rebuildSummary();
    }
}

QString SessionRunner::statistics() const
{
    return QStringLiteral("%1 acted, %2 found no window, %3 modal openings, score checked %4 times")
        .arg(performed_)
        .arg(skipped_)
        .arg(modals_)
        .arg(scoreChecks_);
}

void SessionRunner::rebuildSummary()
{
    // The summary takes the current texts of the two team-name boxes, whatever was last typed
    // there.
    model_.rebuildSummary(bp::text(WindowId::Backstage, "mtn"), bp::text(WindowId::Backstage, "ktn"));
}

// What the console's own event loop does between two operator actions: deliver what is pending, repaint, and
// delete the windows that went.
void SessionRunner::settle()
{
    QCoreApplication::processEvents();
    // processEvents alone leaves deferred deletions pending, so they are sent here, before check
    // looks at the windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SessionRunner::fail(int index, const QString& check, const QString& message)
{
    // Only the first failure is kept, so a later symptom of the same fault never replaces its
    // cause.
    if (!outcome_.ok)
        return;
    outcome_ = { false, index, check, message };
}

void SessionRunner::expectText(int index, WindowId window, const char* control, const QString& expected)
{
    const QString shown = bp::text(window, control);
    if (shown != expected) {
        const QString where
            = QStringLiteral("%1.%2").arg(QString::fromUtf8(windowName(window)), QString::fromUtf8(control));
        // The rule name has the form window.control, so a cut-down session can be held to the same
        // label.
        fail(index, where, QStringLiteral("%1 reads \"%2\"; the model expects \"%3\"").arg(where, shown, expected));
    }
}

void SessionRunner::check(int index)
{
    if (!outcome_.ok)
        return;
    for (WindowId id : bp::kAllWindows) {
        // Every window follows whether the console is open, except the panel, the two cards and
        // the modal windows.
        bool expected = model_.consoleOpen;
        if (id == WindowId::ScorePanel)
            expected = model_.panelLoaded;
        else if (id == WindowId::SurvivorCard)
            expected = model_.survivorCardLoaded;
        else if (id == WindowId::HunterCard)
            expected = model_.hunterCardLoaded;
        else if (isModalWindow(id))
            expected = openModal_ == id && model_.consoleOpen;
        if (bp::isWindowLoaded(id) != expected) {
            fail(index, QStringLiteral("window %1").arg(QString::fromUtf8(windowName(id))),
                QStringLiteral("%1 is %2; the model expects it %3")
                    .arg(QString::fromUtf8(windowName(id)),
                        expected ? QStringLiteral("not loaded") : QStringLiteral("loaded"),
                        expected ? QStringLiteral("loaded") : QStringLiteral("gone")));
            // The first window mismatch ends the check; the later rules would only report its
            // effects.
            return;
        }
    }
    // A modal window left behind would freeze every other window for the operator.
    QWidget* expectedModal = openModal_ ? bp::findWindow(*openModal_) : nullptr;
    // Outside a modal block this must be null, and inside one it must be that very window.
    if (QApplication::activeModalWidget() != expectedModal) {
        fail(index, QStringLiteral("modal"),
            QStringLiteral("another window than %1 blocks the console")
                .arg(openModal_ ? QString::fromUtf8(windowName(*openModal_)) : QStringLiteral("none")));
        return;
    }
    // Once the console has closed, the only rule left is that the backstage is gone.
    if (!model_.consoleOpen) {
        if (!harness_->backstageGone())
            fail(index, QStringLiteral("closing"), QStringLiteral("the console's loop would not end"));
        return;
    }
    // Each of the three display windows must be visible; only the first failure is kept.
    for (WindowId id : { WindowId::Overlay, WindowId::Interlude, WindowId::Nameboard }) {
        if (!bp::findWindow(id)->isVisible())
            fail(index, QStringLiteral("window %1").arg(QString::fromUtf8(windowName(id))),
                QStringLiteral("%1 is loaded but not shown").arg(QString::fromUtf8(windowName(id))));
    }

    expectText(index, WindowId::Backstage, "nowm", model_.homeCaption());
    expectText(index, WindowId::Backstage, "nowk", model_.awayCaption());

    // The labels follow sides, not teams: after one swap, wlds and sx show the away team's values.
    const model::TeamScore& survivors = model_.onSide(true);
    const model::TeamScore& hunters = model_.onSide(false);
    expectText(index, WindowId::Overlay, "wlds", model::ScoreModel::recordText(survivors));
    expectText(index, WindowId::Overlay, "wldh", model::ScoreModel::recordText(hunters));
    expectText(index, WindowId::Overlay, "sx", QString::number(survivors.small));
    expectText(index, WindowId::Overlay, "hx", QString::number(hunters.small));
    // This counts the comparisons made, whether or not they matched.
    ++scoreChecks_;
    for (const auto& [card, score] :
        { std::pair { WindowId::SurvivorCard, survivors }, std::pair { WindowId::HunterCard, hunters } }) {
        if (!bp::isWindowLoaded(card))
            continue;
        expectText(index, card, "s", QString::number(score.small));
        expectText(index, card, "w", QString::number(score.wins));
        expectText(index, card, "d", QString::number(score.draws));
        expectText(index, card, "l", QString::number(score.losses));
    }
    // The panel's two summary lines are compared per team, not per side.
    if (bp::isWindowLoaded(WindowId::ScorePanel)) {
        expectText(index, WindowId::ScorePanel, "后台比分情况主场", model_.summaryLine(model::Team::Home));
        expectText(index, WindowId::ScorePanel, "后台比分情况客场", model_.summaryLine(model::Team::Away));
    }
}

} // namespace session
