/*
 * Generates, stores and prints random operator sessions for the console's tests. Generator draws
 * weighted actions over the backstage, score panel, manual-control, ban-slot and confirm-close
 * windows. After each action it updates a model::ScoreModel, so later draws know which windows are
 * open and which counters sit near the 32-bit limits. generateSession wraps the generator; toJson
 * and fromJson turn a Session into compact JSON and back, and describe prints it as a numbered
 * listing with modal contents indented. logoPath names the files that writeLogoFiles creates under
 * the same run directory.
 */
#include "SessionEvents.h"

#include "banpick/Catalogue.h"
#include "windows/Layout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <random>

using bp::WindowId;

namespace session {

namespace {

// Pairs a window with the short name that describe prints for it.
struct WindowName {
    WindowId id;
    const char* name;
};

// Read only by windowName; a window missing from this table prints as "?".
constexpr WindowName kWindowNames[] = {
    { WindowId::Backstage, "backstage" },
    { WindowId::Overlay, "overlay" },
    { WindowId::Interlude, "interlude" },
    { WindowId::Nameboard, "nameboard" },
    { WindowId::ScorePanel, "scorepanel" },
    { WindowId::ManualScore, "manualscore" },
    { WindowId::SurvivorCard, "survivorcard" },
    { WindowId::HunterCard, "huntercard" },
    { WindowId::ConfirmClose, "confirmclose" },
    { WindowId::About, "about" },
    { WindowId::BanSlots, "banslots" },
};

// Indexed by an Event's value for Key actions; someEditKey draws Key values 0 to 9, one for each
// of these ten names.
const char* const kKeyNames[]
    = { "Return", "keypad Enter", "Backspace", "Delete", "Home", "End", "Up", "Down", "Escape", "Ctrl+A" };
// Indexed by an Logo event's value, which logo() draws from 0 to 7; kLogoFiles uses the same
// order.
const char* const kLogoNames[] = { "a logo", "a large logo", "a missing file", "a file that is no picture",
    "an empty file", "a directory", "a FIFO", "cancel" };
// File names under logos/; "missing.png" is never written, and the last entry is empty because
// logoPath returns no path for a cancelled dialog.
const char* const kLogoFiles[]
    = { "good.png", "large.png", "missing.png", "garbage.png", "empty.png", "folder.png", "fifo.png", "" };
// Indexed by the ModalEnd stored in a Modal event's value.
const char* const kModalEndNames[] = { "its close box", "取消", "确定" };

// Maps each result caption on the score panel to the game result that pressOnPanel applies to the
// model.
constexpr ResultButton kResultButtons[] = {
    { "四跑", model::GameResult::FourEscape },
    { "三跑", model::GameResult::ThreeEscape },
    { "平局", model::GameResult::Draw },
    { "三抓", model::GameResult::ThreeCatch },
    { "四抓", model::GameResult::FourCatch },
};

using model::Counter;
using model::Team;
// The sixteen manual corrections, eight for each team, each moving one counter by +1 or -1 in the
// model when pressCorrection sees its caption.
constexpr CorrectionButton kCorrections[] = {
    { "主场胜1", Team::Home, Counter::Wins, 1 },
    { "主场平1", Team::Home, Counter::Draws, 1 },
    { "主场负1", Team::Home, Counter::Losses, 1 },
    { "主场胜负1", Team::Home, Counter::Wins, -1 },
    { "主场平负1", Team::Home, Counter::Draws, -1 },
    { "主场负负1", Team::Home, Counter::Losses, -1 },
    { "主场小比分1", Team::Home, Counter::Small, 1 },
    { "主场小比分负1", Team::Home, Counter::Small, -1 },
    { "客场胜1", Team::Away, Counter::Wins, 1 },
    { "客场平1", Team::Away, Counter::Draws, 1 },
    { "客场负1", Team::Away, Counter::Losses, 1 },
    { "客场胜负1", Team::Away, Counter::Wins, -1 },
    { "客场平负1", Team::Away, Counter::Draws, -1 },
    { "客场负负1", Team::Away, Counter::Losses, -1 },
    { "客场小比分1", Team::Away, Counter::Small, 1 },
    { "客场小比分负1", Team::Away, Counter::Small, -1 },
};

// A counter this many presses or fewer from a limit is worth a run of presses past it.
constexpr std::int64_t kReach = 40;

// Buttons that open something of their own; every other button of a window is an ordinary click.
struct Opener {
    // The window that holds the button, the button's caption and the modal window the button
    // opens.
    WindowId window;
    const char* button;
    WindowId modal;
};
// Clicks on these buttons are emitted only as Modal events, by banSlots, about, cancelClose, run,
// manual and pushPastLimit.
constexpr Opener kModalOpeners[] = {
    { WindowId::Backstage, "按钮1", WindowId::BanSlots },
    { WindowId::Backstage, "版权信息", WindowId::About },
    { WindowId::Backstage, "一键关闭", WindowId::ConfirmClose },
    { WindowId::ScorePanel, "打开手动控制面板", WindowId::ManualScore },
};
// Emitted only as Logo events, never as plain clicks.
const char* const kLogoButtons[] = { "换主场队伍LOGO", "换客场队伍LOGO" };

// True for a modal opener on its own window or for a logo button on the backstage; controlsOf
// drops these from the button lists.
bool isSpecialButton(WindowId window, const QString& name)
{
    for (const Opener& o : kModalOpeners) {
        if (o.window == window && name == QString::fromUtf8(o.button))
            return true;
    }
    for (const char* logo : kLogoButtons) {
        if (window == WindowId::Backstage && name == QString::fromUtf8(logo))
            return true;
    }
    return false;
}

// Reads the window's layout rows in their order and keeps the names of one kind; button lists
// leave out the special buttons, so a plain Click event never opens a modal or a file dialog.
QStringList controlsOf(WindowId window, bp::Kind kind)
{
    QStringList names;
    for (const bp::ControlRow& row : bp::layoutOf(window).controls) {
        const QString name = QString::fromUtf8(row.name);
        if (row.kind == kind && !(kind == bp::Kind::Button && isSpecialButton(window, name)))
            names << name;
    }
    return names;
}

// Looks up a backstage combo box by name and returns the catalogue items of its list; an unknown
// name gives an empty list.
QStringList comboItems(const QString& combo)
{
    for (const bp::ControlRow& row : bp::layoutOf(WindowId::Backstage).controls) {
        if (QString::fromUtf8(row.name) == combo)
            return bp::catalogueItems(row.extra.list);
    }
    return {};
}

// The letters in front of an item's name: what the operator types to pick it.
QString abbreviationOf(const QString& item)
{
    // Counts leading characters while they are ASCII and not a space: "ab 中" gives "ab", and an
    // item that starts with a Chinese character gives "".
    int n = 0;
    while (n < item.size() && item[n].unicode() < 0x80 && item[n] != u' ')
        ++n;
    return item.left(n);
}

// Builds one session: step() appends events and mirrors their effect in match_, and run() trims
// the list and ends it with a confirmed close.
class Generator {
public:
    explicit Generator(std::uint64_t seed)
        : seed_(seed)
        , rng_(seed)
    {
        editBoxes_ = controlsOf(WindowId::Backstage, bp::Kind::EditBox);
        combos_ = controlsOf(WindowId::Backstage, bp::Kind::ComboBox);
        backstageButtons_ = controlsOf(WindowId::Backstage, bp::Kind::Button);
        // The small-score reset is left out here because manual() emits it by itself, and only
        // when no limit is pending.
        manualButtons_ = controlsOf(WindowId::ManualScore, bp::Kind::Button);
        manualButtons_.removeAll(QStringLiteral("小比分清零"));
        // Every other button of the panel is a result; its two resets and settlement get weights of their own.
        resultButtons_ = controlsOf(WindowId::ScorePanel, bp::Kind::Button);
        resultButtons_.removeAll(QStringLiteral("总清零"));
        resultButtons_.removeAll(QStringLiteral("大比分结算"));
        // The check boxes of the ban-slot window, clicked while that modal is open.
        banSlotBoxes_ = controlsOf(WindowId::BanSlots, bp::Kind::CheckBox);
        timers_ = controlsOf(WindowId::Backstage, bp::Kind::Timer);
        // Both ban lists feed someText: abbreviations_ gets each non-empty leading ASCII run, and
        // chineseNames_ gets the rest of each item.
        for (const QString& list : { QStringLiteral("bans1z"), QStringLiteral("banh1z") }) {
            for (const QString& item : comboItems(list)) {
                if (!abbreviationOf(item).isEmpty())
                    abbreviations_ << abbreviationOf(item);
                chineseNames_ << item.mid(abbreviationOf(item).size());
            }
        }
    }

    // Returns exactly eventCount events for any eventCount of 1 or more; with 0 or less, only the
    // closing event is returned.
    Session run(int eventCount)
    {
        Session s;
        s.seed = seed_;
        // One session in four plays a match from nothing. In the others every counter starts a few steps from one
        // of its limits, the top or the bottom by turns from one such session to the next, so that any two of them
        // in a row bring every counter near both.
        if (seed_ % 4 != 0) {
            // Counters 0–4 are home and 5–9 are away, so each counter's parity in nearLimit
            // decides its side of the range.
            s.startHome = nearLimits(0);
            s.startAway = nearLimits(5);
            match_.home = s.startHome;
            match_.away = s.startAway;
        }
        // One step can add several events (runs of presses, ticks, a whole modal), so the list may
        // overshoot before the resize.
        while (events_.size() < eventCount - 1)
            step();
        events_.resize(qMax(eventCount - 1, 0)); // a cut modal still closes: its window ends after its last event
        // Every session ends by confirming the close dialog.
        events_ << modal(WindowId::Backstage, "一键关闭", WindowId::ConfirmClose, ModalEnd::Confirm);
        s.events = events_;
        return s;
    }

private:
    // Kept for nearLimit and for the session record; rng_ is seeded with the same value, so one
    // seed always gives the same events.
    std::uint64_t seed_;
    std::mt19937_64 rng_;
    // The windows that are open and the score, as the runner's model will have them after the events so far.
    model::ScoreModel match_;
    // The events so far; run() may cut the tail, which can leave a modal's contents incomplete.
    QList<Event> events_;
    QStringList editBoxes_, combos_, backstageButtons_, resultButtons_, manualButtons_, banSlotBoxes_, timers_;
    QStringList abbreviations_, chineseNames_;

    // Draws a value in [0, n); n must be positive, so pick needs a non-empty list.
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    // Draws a uniform element; the list must not be empty.
    template <typename T> const T& pick(const QList<T>& list) { return list[below(static_cast<int>(list.size()))]; }

    // Puts counter number `counter` 0 to 5 steps from INT32_MAX or INT32_MIN.
    std::int32_t nearLimit(int counter)
    {
        const std::uint64_t turn = seed_ - seed_ / 4; // counts the sessions that start near the limits
        // Parity alternates across counters and across consecutive sessions: for seed 1, turn is
        // 1, so counter 0 starts near the bottom and counter 1 near the top; for seed 2 it is the
        // other way round. Seed 5 gives turn 4, because seed 4 is skipped.
        const bool top = (turn + static_cast<std::uint64_t>(counter)) % 2 == 0;
        return top ? std::numeric_limits<std::int32_t>::max() - below(6)
                   : std::numeric_limits<std::int32_t>::min() + below(6);
    }
    // The five counters of a team, numbered from `first` in the order of the score record.
    model::TeamScore nearLimits(int first)
    {
        return { nearLimit(first), nearLimit(first + 1), nearLimit(first + 2), nearLimit(first + 3),
            nearLimit(first + 4) };
    }

    // Builds an event. `value` holds a key, logo choice or modal end, depending on the action, and
    // is 0 otherwise.
    static Event event(Action action, WindowId window, const QString& control, const QString& text = {}, int value = 0)
    {
        Event e;
        e.action = action;
        e.window = window;
        e.control = control;
        e.text = text;
        e.value = value;
        return e;
    }
    // A Modal event stores the opener as its control and the way the modal ends as its value; the
    // clicks and ticks that follow it run inside that modal.
    static Event modal(WindowId window, const char* opener, WindowId modal, ModalEnd end)
    {
        Event e = event(Action::Modal, window, QString::fromUtf8(opener), {}, static_cast<int>(end));
        e.modal = modal;
        return e;
    }

    // Draws a text from one of six equally likely sources: fixed ASCII edge cases, Chinese words,
    // catalogue names, typed abbreviations, random strings or a Chinese word glued to an ASCII
    // case.
    QString someText()
    {
        static const char* const ascii[] = {
            "Alpha",
            "Beta",
            "p5",
            "x1",
            "60",
            "0",
            "-3",
            "2147483647",
            "-2147483648",
            "99999999999",
            "1.5",
            " ",
            " fxj",
            "<b>B</b>",
            "<img src=x>",
            "&amp;",
            "%1",
            "%2 W:",
            "a_b",
            "TeamA",
            "  ",
            "求",
            "W0 D0 L0",
        };
        static const char* const chinese[] = { "红队", "蓝队", "求生者", "监管者", "队伍", "小比分", "选手一" };
        switch (below(6)) {
        case 0:
            return QString::fromUtf8(ascii[below(std::size(ascii))]);
        case 1:
            return QString::fromUtf8(chinese[below(std::size(chinese))]);
        case 2:
            return pick(chineseNames_);
        case 3: {
            const QString abbreviation = pick(abbreviations_);
            // 30% of the time only a prefix is typed, 1 to the full length: "abc" may become "a",
            // "ab" or "abc".
            return chance(70) ? abbreviation : abbreviation.left(1 + below(abbreviation.size()));
        }
        case 4: {
            QString random;
            // 1 to 6 characters from the 37 in the literal: letters, digits and a space.
            for (int n = 1 + below(6); n > 0; --n)
                random += QChar(u"abcdefghijklmnopqrstuvwxyz0123456789 "[below(37)]);
            return random;
        }
        default:
            return QString::fromUtf8(chinese[below(std::size(chinese))])
                + QString::fromUtf8(ascii[below(std::size(ascii))]);
        }
    }

    // Each of the two name boxes gets a 12.5% share, on top of its normal share from the full
    // list.
    QString someEditBox()
    {
        // Names and rosters carry the score and the sides; give them more of the operator's attention.
        if (chance(25))
            return chance(50) ? QStringLiteral("mtn") : QStringLiteral("ktn");
        return pick(editBoxes_);
    }

    // Return 60%, keypad Enter 10%, Backspace 18%, and the last 12% is spread evenly over all ten
    // keys, Return included.
    Key someEditKey()
    {
        const int roll = below(100);
        if (roll < 60)
            return Key::Return;
        if (roll < 70)
            return Key::KeypadEnter;
        if (roll < 88)
            return Key::Backspace;
        // Relies on Key values 0 to 9 matching kKeyNames.
        return static_cast<Key>(below(10));
    }

    // Picks one action by weight; actions whose window is closed get weight 0 and can't be drawn.
    void step()
    {
        struct Choice {
            int weight;
            void (Generator::*make)();
        };
        // Panel and card weights come from the model, so they depend on the events already
        // appended.
        const bool panel = match_.panelLoaded;
        const bool card = match_.survivorCardLoaded || match_.hunterCardLoaded;
        const Choice choices[] = {
            { panel ? pushWeight() : 0, &Generator::pushPastLimit },
            { 140, &Generator::typeEdit },
            { 110, &Generator::keyEdit },
            { 80, &Generator::chooseCombo },
            { 12, &Generator::typeCombo },
            { 10, &Generator::keyCombo },
            { 50, &Generator::swapSides },
            { 35, &Generator::backstageButton },
            { 30, &Generator::tick },
            { 20, &Generator::logo },
            { 30, &Generator::openPanel },
            { 3, &Generator::strayClose },
            { 10, &Generator::banSlots },
            { 5, &Generator::cancelClose },
            { 3, &Generator::about },
            { panel ? 110 : 0, &Generator::panelButton },
            { panel ? 30 : 0, &Generator::manual },
            { panel ? 8 : 0, &Generator::closePanel },
            { card ? 12 : 0, &Generator::closeCard },
        };
        // With no panel and no card open, the total is 538.
        int total = 0;
        for (const Choice& c : choices)
            total += c.weight;
        int roll = below(total);
        // Walks the weights, subtracting each one. With the panel closed and roll 260: the push
        // weight is 0, 260 − 140 leaves 120, 120 − 110 leaves 10, and 10 is below 80, so
        // chooseCombo runs.
        for (const Choice& c : choices) {
            if (roll < c.weight) {
                (this->*c.make)();
                return;
            }
            roll -= c.weight;
        }
    }

    void typeEdit()
    {
        const QString box = someEditBox();
        if (chance(30)) // typed over the whole text, as a name is usually replaced
            events_ << event(Action::Key, WindowId::Backstage, box, {}, static_cast<int>(Key::SelectAll));
        events_ << event(Action::Type, WindowId::Backstage, box, someText());
    }
    void keyEdit()
    {
        events_ << event(Action::Key, WindowId::Backstage, someEditBox(), {}, static_cast<int>(someEditKey()));
    }
    void chooseCombo()
    {
        const QString combo = pick(combos_);
        events_ << event(Action::Choose, WindowId::Backstage, combo, pick(comboItems(combo)));
    }
    void typeCombo()
    {
        const QString combo = pick(combos_);
        // Half the time a valid item, otherwise free text, which may match no item.
        const QString text = chance(50) ? pick(comboItems(combo)) : someText();
        events_ << event(Action::Type, WindowId::Backstage, combo, text);
        // The typed text is committed with Return only 60% of the time, so some combo edits stay
        // uncommitted.
        if (chance(60))
            events_ << event(Action::Key, WindowId::Backstage, combo, {}, static_cast<int>(Key::Return));
    }
    void keyCombo()
    {
        const Key keys[] = { Key::Up, Key::Down, Key::Return, Key::Backspace, Key::Home };
        // Emits one navigation or editing key on a random combo box.
        events_ << event(Action::Key, WindowId::Backstage, pick(combos_), {}, static_cast<int>(keys[below(5)]));
    }
    void swapSides()
    {
        events_ << event(Action::Click, WindowId::Backstage, QStringLiteral("swap"));
        // The model must swap too, so later pushes aim at the counters the panel really shows.
        match_.swapSides();
    }
    void backstageButton()
    {
        const QString button = pick(backstageButtons_);
        events_ << event(Action::Click, WindowId::Backstage, button);
        // A backstage button with a side effect must also be applied to the model; others change
        // nothing the generator tracks.
        if (button == QStringLiteral("打开比分面板"))
            match_.openScorePanel();
        else if (button == QStringLiteral("swap"))
            match_.swapSides();
    }
    void tick()
    {
        // Usually a single tick; one time in five, a burst of 1 to 70 ticks of the same timer.
        const int ticks = chance(80) ? 1 : 1 + below(70);
        for (int n = 0; n < ticks; ++n)
            events_ << event(Action::Tick, WindowId::Backstage, pick(timers_));
    }
    void logo()
    {
        // The value 0–7 picks the dialog's answer, indexing kLogoNames and kLogoFiles.
        events_ << event(Action::Logo, WindowId::Backstage, QString::fromUtf8(kLogoButtons[below(2)]), {}, below(8));
    }
    void openPanel()
    {
        events_ << event(Action::Click, WindowId::Backstage, QStringLiteral("打开比分面板"));
        match_.openScorePanel();
    }
    void strayClose()
    {
        const WindowId screens[] = { WindowId::Overlay, WindowId::Interlude, WindowId::Nameboard };
        // Closes one of the three display windows by its close box, which the model does not
        // track.
        events_ << event(Action::CloseBox, screens[below(3)], {});
    }
    void panelButton()
    {
        // Results come often, a settlement now and then, and a full reset seldom: it would wipe what went before,
        // so none comes while a counter is still to be carried past its limit.
        const int roll = below(100);
        // Roll 0–1 resets everything unless a limit is pending, in which case it falls through to
        // a settlement; roll 2–16 settles; roll 17–99 presses a result.
        QString button = roll < 2 && !limitsPending() ? QStringLiteral("总清零")
            : roll < 17                               ? QStringLiteral("大比分结算")
                                                      : pick(resultButtons_);
        // A result pressed again and again, as for a game entered twice by mistake, carries a score to its top.
        const bool result = roll >= 17;
        // One result press in five is repeated 2 to 6 times; resets and settlements are always
        // pressed once.
        for (int n = result && chance(20) ? 2 + below(5) : 1; n > 0; --n)
            pressOnPanel(button);
    }
    void pressOnPanel(const QString& button)
    {
        events_ << event(Action::Click, WindowId::ScorePanel, button);
        if (button == QStringLiteral("总清零"))
            match_.resetScores();
        else if (button == QStringLiteral("大比分结算"))
            match_.settleGame();
        // Results match no reset caption, so a button updates the model at most once.
        for (const ResultButton& b : kResultButtons) {
            if (button == QString::fromUtf8(b.name))
                match_.applyResult(b.result);
        }
    }
    void closePanel()
    {
        events_ << event(Action::CloseBox, WindowId::ScorePanel, {});
        match_.closeScorePanel();
    }
    void closeCard()
    {
        // Draw a side, and switch if that card is closed; this is only reached when at least one
        // card is open.
        bool survivor = chance(50);
        if (!(survivor ? match_.survivorCardLoaded : match_.hunterCardLoaded))
            survivor = !survivor;
        events_ << event(Action::CloseBox, survivor ? WindowId::SurvivorCard : WindowId::HunterCard, {});
        match_.closeCard(survivor);
    }
    void manual()
    {
        // Opens the manual window and runs 1 to 12 actions inside it, then closes it by its close
        // box.
        events_ << modal(WindowId::ScorePanel, "打开手动控制面板", WindowId::ManualScore, ModalEnd::CloseBox);
        for (int n = 1 + below(12); n > 0; --n) {
            const int roll = below(100);
            if (roll < 70) {
                // 70% a single correction, 24% a run of 2 to 8 of the same one, 3% the small-score
                // reset, 3% a backstage tick.
                pressCorrection(pick(manualButtons_));
            } else if (roll < 94) { // the same correction a few times over
                const QString button = pick(manualButtons_);
                for (int run = 2 + below(7); run > 0; --run)
                    pressCorrection(button);
            } else if (roll < 97) { // seldom, as above
                // A skipped reset still uses up one of the actions.
                if (limitsPending())
                    continue;
                events_ << event(Action::Click, WindowId::ManualScore, QStringLiteral("小比分清零"));
                match_.resetSmallScores();
            } else {
                // A tick counts as inside the modal (see runsInside), so the timer fires while the
                // manual window is open.
                events_ << event(Action::Tick, WindowId::Backstage, pick(timers_));
            }
        }
    }
    void pressCorrection(const QString& button)
    {
        events_ << event(Action::Click, WindowId::ManualScore, button);
        for (const CorrectionButton& c : kCorrections) {
            if (button == QString::fromUtf8(c.name))
                match_.adjust(c.team, c.counter, c.delta);
        }
    }

    // A correction that would carry a counter within reach past its limit; `fresh` when this session has not
    // reached that limit of that counter yet.
    struct Push {
        const CorrectionButton* button;
        std::int64_t distance;
        bool fresh;
        bool small; // a small score, which the next settlement takes back to 0
    };
    // Lists each correction whose counter is within kReach presses of the limit it moves toward,
    // with the distance and whether that limit was already reached this session.
    QList<Push> pushes() const
    {
        QList<Push> found;
        for (const CorrectionButton& c : kCorrections) {
            // A correction may move more than one counter, and each counter is checked on its own.
            for (std::int32_t model::TeamScore::*counter : model::countersMoved(c.counter)) {
                const std::int64_t distance = match_.distanceToLimit(c.team, counter, c.delta);
                if (distance > kReach)
                    continue;
                // Positive deltas are checked against the top limits already reached, negative
                // ones against the bottom; counterBit selects this team's counter.
                const std::uint32_t reached = c.delta > 0 ? match_.limits.highest : match_.limits.lowest;
                found << Push { &c, distance, !(reached & model::counterBit(c.team, counter)),
                    counter == &model::TeamScore::small };
            }
        }
        return found;
    }
    // Whether a limit within reach is still to be reached in this session.
    bool limitsPending() const
    {
        const QList<Push> all = pushes();
        // True while any push within reach is still fresh.
        return std::any_of(all.begin(), all.end(), [](const Push& p) { return p.fresh; });
    }
    // Most of the operator's actions while a limit is pending, now and then afterwards.
    int pushWeight() const
    {
        // Strongly favours pushes while a limit is pending; afterwards they stay possible at a low
        // weight.
        if (limitsPending())
            return 400;
        // 0 when no counter is within reach, as in a session started from zero.
        return pushes().isEmpty() ? 0 : 5;
    }
    // The operator keeps pressing one correction until its counter has gone past its limit, and a little more.
    void pushPastLimit()
    {
        QList<Push> all = pushes();
        if (all.isEmpty())
            return;
        // Limits not reached yet first, and of those the small scores, which a settlement would take away.
        for (const auto keep : { +[](const Push& p) { return p.fresh; }, +[](const Push& p) { return p.small; } }) {
            // Each filter keeps its subset only when that subset is not empty, so a list with no
            // fresh or no small push is left as it was. The unary plus turns both lambdas into
            // plain function pointers of one type.
            QList<Push> kept;
            std::copy_if(all.begin(), all.end(), std::back_inserter(kept), keep);
            if (!kept.isEmpty())
                all = kept;
        }
        const Push& push = pick(all);
        events_ << modal(WindowId::ScorePanel, "打开手动控制面板", WindowId::ManualScore, ModalEnd::CloseBox);
        // Presses distance + 1 to distance + 3 times: at a distance of 4, 5 to 7 presses carry the
        // counter past its limit.
        for (std::int64_t n = push.distance + 1 + below(3); n > 0; --n)
            pressCorrection(QString::fromUtf8(push.button->name));
    }
    void banSlots()
    {
        events_ << modal(WindowId::Backstage, "按钮1", WindowId::BanSlots, ModalEnd::CloseBox);
        // Clicks 0 to 5 check boxes; with 0 the modal opens and closes at once.
        for (int n = below(6); n > 0; --n)
            events_ << event(Action::Click, WindowId::BanSlots, pick(banSlotBoxes_));
    }
    void cancelClose()
    {
        // Cancels or closes the dialog, never confirms it, so the session goes on.
        events_ << modal(WindowId::Backstage, "一键关闭", WindowId::ConfirmClose,
            chance(50) ? ModalEnd::Cancel : ModalEnd::CloseBox);
    }
    void about() { events_ << modal(WindowId::Backstage, "版权信息", WindowId::About, ModalEnd::CloseBox); }
};

QJsonArray countersJson(const model::TeamScore& s)
{
    // Five numbers in the order wins, draws, losses, small, total small; countersFrom reads the
    // same order.
    return { s.wins, s.draws, s.losses, s.small, s.totalSmall };
}

model::TeamScore countersFrom(const QJsonArray& a)
{
    return { a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt(), a[4].toInt() };
}

} // namespace

std::span<const ResultButton> resultButtons()
{
    return kResultButtons;
}

std::span<const CorrectionButton> correctionButtons()
{
    return kCorrections;
}

Session generateSession(std::uint64_t seed, int eventCount)
{
    // A fresh generator each time, so a session depends only on seed and eventCount.
    return Generator(seed).run(eventCount);
}

QByteArray toJson(const Session& session)
{
    QJsonArray events;
    for (const Event& e : session.events) {
        // Each event is a six-element array: action, window, control, text, value, modal. fromJson
        // reads by the same positions.
        events.append(QJsonArray { static_cast<int>(e.action), static_cast<int>(e.window), e.control, e.text, e.value,
            static_cast<int>(e.modal) });
    }
    QJsonObject root;
    // Stored as a string, because JSON numbers are doubles and a 64-bit seed above 2^53 would lose
    // digits.
    root[QStringLiteral("seed")] = QString::number(session.seed);
    root[QStringLiteral("home")] = countersJson(session.startHome);
    root[QStringLiteral("away")] = countersJson(session.startAway);
    root[QStringLiteral("events")] = events;
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

Session fromJson(const QByteArray& json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    Session s;
    // The seed comes back from its decimal string; startHome and startAway come from the
    // five-element arrays.
    s.seed = root[QStringLiteral("seed")].toString().toULongLong();
    s.startHome = countersFrom(root[QStringLiteral("home")].toArray());
    s.startAway = countersFrom(root[QStringLiteral("away")].toArray());
    for (const QJsonValue& value : root[QStringLiteral("events")].toArray()) {
        const QJsonArray a = value.toArray();
        Event e;
        e.action = static_cast<Action>(a[0].toInt());
        e.window = static_cast<WindowId>(a[1].toInt());
        e.control = a[2].toString();
        e.text = a[3].toString();
        e.value = a[4].toInt();
        e.modal = static_cast<WindowId>(a[5].toInt());
        s.events << e;
    }
    return s;
}

const char* windowName(WindowId id)
{
    for (const WindowName& w : kWindowNames) {
        if (w.id == id)
            return w.name;
    }
    // Windows that are not in kWindowNames.
    return "?";
}

bool runsInside(const Event& event, WindowId modal)
{
    // Ticks of any window and clicks on the modal itself belong to an open modal; any other event
    // closes it in the listing.
    return event.action == Action::Tick || (event.action == Action::Click && event.window == modal);
}

QString describe(const Event& e)
{
    // Builds "window.control", as in "scorepanel.平局".
    const QString target = QStringLiteral("%1.%2").arg(QString::fromUtf8(windowName(e.window)), e.control);
    auto quoted = [](const QString& text) {
        QString escaped = text;
        // Backslashes are escaped first, so the ones added before quotes are not doubled: a"b
        // prints as "a\"b".
        escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        return u'"' + escaped + u'"';
    };
    switch (e.action) {
    case Action::Type:
        return QStringLiteral("type %1 into %2").arg(quoted(e.text), target);
    case Action::Key:
        // Key, Logo and Modal events use their value as an index into the name tables; CloseBox
        // prints only the window, because its control is empty.
        return QStringLiteral("press %1 in %2").arg(QString::fromUtf8(kKeyNames[e.value]), target);
    case Action::Choose:
        return QStringLiteral("choose %1 in %2").arg(quoted(e.text), target);
    case Action::Click:
        return QStringLiteral("click %1").arg(target);
    case Action::Tick:
        return QStringLiteral("tick %1").arg(target);
    case Action::Logo:
        return QStringLiteral("click %1, dialog answers %2").arg(target, QString::fromUtf8(kLogoNames[e.value]));
    case Action::CloseBox:
        return QStringLiteral("close box of %1").arg(QString::fromUtf8(windowName(e.window)));
    case Action::Modal:
        return QStringLiteral("click %1, %2 opens (ends by %3)")
            .arg(target, QString::fromUtf8(windowName(e.modal)), QString::fromUtf8(kModalEndNames[e.value]));
    }
    return {};
}

QString describe(const Session& session)
{
    QString out;
    // The header is printed only when either team starts away from a default TeamScore, which
    // happens in the near-limit sessions.
    const model::TeamScore zero;
    if (!(session.startHome == zero) || !(session.startAway == zero)) {
        auto counters = [](const model::TeamScore& s) {
            return QStringLiteral("W%1 D%2 L%3 small %4 total %5")
                .arg(s.wins)
                .arg(s.draws)
                .arg(s.losses)
                .arg(s.small)
                .arg(s.totalSmall);
        };
        out += QStringLiteral("   counters at start: home %1; away %2 (overlay labels written to match)\n")
                   .arg(counters(session.startHome), counters(session.startAway));
    }
    std::optional<WindowId> inside;
    for (int i = 0; i < session.events.size(); ++i) {
        const Event& e = session.events[i];
        // A Modal event right after another modal ends the first one before it is printed, and
        // then opens its own.
        if (inside && !runsInside(e, *inside))
            inside.reset();
        // Numbers are padded to three characters, and events inside a modal get four spaces: "  7.
        // click manualscore.主场胜1".
        out += QStringLiteral("%1. %2%3\n").arg(i + 1, 3).arg(inside ? QStringLiteral("    ") : QString(), describe(e));
        // The Modal event itself is printed unindented; only what follows it is inside.
        if (e.action == Action::Modal)
            inside = e.modal;
    }
    return out;
}

void writeLogoFiles(const QString& runDir)
{
    const QString dir = runDir + QStringLiteral("/logos/");
    // All logo files live in runDir/logos/; the missing-file case has nothing written there.
    QDir().mkpath(dir);
    QImage good(64, 64, QImage::Format_ARGB32);
    good.fill(QColor(200, 30, 40));
    // A 64×64 opaque picture and a 900×500 half-transparent one cover the normal and the large
    // choice.
    good.save(dir + QString::fromUtf8(kLogoFiles[static_cast<int>(LogoFile::Good)]), "png");
    QImage large(900, 500, QImage::Format_ARGB32);
    large.fill(QColor(30, 40, 200, 128));
    large.save(dir + QString::fromUtf8(kLogoFiles[static_cast<int>(LogoFile::Large)]), "png");
    // 33 bytes written under a .png name that are no valid picture; write errors are ignored.
    QFile garbage(dir + QString::fromUtf8(kLogoFiles[static_cast<int>(LogoFile::NotAPicture)]));
    if (garbage.open(QIODevice::WriteOnly))
        garbage.write(QByteArray("\x89PNG\r\n\x1a\nthis is no picture at all", 33));
    // Opening for writing and closing creates a zero-byte file.
    QFile empty(dir + QString::fromUtf8(kLogoFiles[static_cast<int>(LogoFile::Empty)]));
    if (empty.open(QIODevice::WriteOnly))
        empty.close();
    // A directory and a FIFO under picture names, so the dialog can return paths that are not
    // regular files.
    QDir().mkpath(dir + QString::fromUtf8(kLogoFiles[static_cast<int>(LogoFile::Directory)]));
    ::mkfifo(
        QFile::encodeName(dir + QString::fromUtf8(kLogoFiles[static_cast<int>(LogoFile::Fifo)])).constData(), 0600);
}

// An empty string for Cancel; every other choice maps to its file under logos/, whether or not
// that file exists.
QString logoPath(const QString& runDir, LogoFile file)
{
    if (file == LogoFile::Cancel)
        return {};
    return runDir + QStringLiteral("/logos/") + QString::fromUtf8(kLogoFiles[static_cast<int>(file)]);
}

} // namespace session
