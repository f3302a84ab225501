// What the operator meets right after start-up.
#include "ConsoleHarness.h"
#include "TestMain.h"

#include "platform/BoundPictureBox.h"
#include "platform/Controls.h"
#include "platform/PlainPictureBox.h"
#include "platform/Windows.h"

#include <QTimer>

using namespace bp;

// Each test function gets a new ConsoleHarness from init and loses it in cleanup, so every check
// here sees the console exactly as it is straight after start-up.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // A new harness per test keeps clicks, ticks and typed text in one test from reaching the next
    // one; cleanup resets the pointer so that harness is destroyed before the next init.
    void init() { harness = std::make_unique<ConsoleHarness>(); }
    void cleanup() { harness.reset(); }

    // Walks every id in kAllWindows and requires exactly four of them to be loaded and visible:
    // Backstage, Overlay, Interlude and Nameboard. Any other loaded window fails, and so does any
    // of these four left unloaded.
    void opensTheBackstageAndTheThreeScreens()
    {
        for (WindowId id : kAllWindows) {
            const bool expected = id == WindowId::Backstage || id == WindowId::Overlay || id == WindowId::Interlude
                || id == WindowId::Nameboard;
            // WindowId is printed as its integer value, so a failure message names the window that
            // broke the rule.
            QVERIFY2(isWindowLoaded(id) == expected, qPrintable(QString::number(int(id))));
            if (expected)
                QVERIFY(findWindow(id)->isVisible());
        }
        // Titles are compared exactly, Chinese text included.
        QCOMPARE(findWindow(WindowId::Backstage)->windowTitle(), QStringLiteral("后台"));
        QCOMPARE(findWindow(WindowId::Overlay)->windowTitle(), QStringLiteral("bp前台"));
        QCOMPARE(findWindow(WindowId::Interlude)->windowTitle(), QStringLiteral("过场画面"));
        QCOMPARE(findWindow(WindowId::Nameboard)->windowTitle(), QStringLiteral("name"));
    }

    // One row per broadcast screen; the backstage window is an operator window and is not held to
    // the broadcast size.
    void screensAreFramelessAndExactlyBroadcastSize_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::newRow("overlay") << WindowId::Overlay;
        QTest::newRow("interlude") << WindowId::Interlude;
        QTest::newRow("nameboard") << WindowId::Nameboard;
    }
    void screensAreFramelessAndExactlyBroadcastSize()
    {
        QFETCH(WindowId, window);
        QWidget* w = harness->window(window);
        // 1440×810 is a 16:9 frame; the widget must be exactly this size, not merely at least this
        // size.
        QCOMPARE(w->size(), QSize(1440, 810));
        QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(harness->grab(window).size(), QSize(1440, 810)); // one device pixel per window pixel
    }

    // The 25 expected bindings are 18 on the overlay and 7 on the interlude. The overlay and the
    // interlude each have their own "logos" and "logoh" boxes, so the window column is what tells
    // those pairs apart.
    void allTwentyFiveSlotsBoundWithoutImage()
    {
        struct Expect {
            // A pointer to a ConsoleState member lets one table row name a slot, and the loop
            // reads it from the single state object as s.*e.slot.
            PictureSlot ConsoleState::*slot;
            WindowId window;
            const char* box;
        };
        ConsoleState& s = harness->state();
        const Expect bindings[] = {
            {&ConsoleState::overlaySb1, WindowId::Overlay, "sb1"},       {&ConsoleState::overlaySb2, WindowId::Overlay, "sb2"},
            {&ConsoleState::overlaySb3, WindowId::Overlay, "sb3"},       {&ConsoleState::overlaySb4, WindowId::Overlay, "sb4"},
            {&ConsoleState::overlaySb5, WindowId::Overlay, "sb5"},       {&ConsoleState::overlaySb6, WindowId::Overlay, "sb6"},
            {&ConsoleState::overlaySb7, WindowId::Overlay, "sb7"},       {&ConsoleState::overlayHb1, WindowId::Overlay, "hb1"},
            {&ConsoleState::overlayHb2, WindowId::Overlay, "hb2"},       {&ConsoleState::overlayHb3, WindowId::Overlay, "hb3"},
            {&ConsoleState::overlaySp1, WindowId::Overlay, "sp1"},       {&ConsoleState::overlaySp2, WindowId::Overlay, "sp2"},
            {&ConsoleState::overlaySp3, WindowId::Overlay, "sp3"},       {&ConsoleState::overlaySp4, WindowId::Overlay, "sp4"},
            {&ConsoleState::overlayHp, WindowId::Overlay, "hp"},         {&ConsoleState::overlayMap, WindowId::Overlay, "map"},
            {&ConsoleState::overlayLogos, WindowId::Overlay, "logos"},   {&ConsoleState::overlayLogoh, WindowId::Overlay, "logoh"},
            {&ConsoleState::interludeLogos, WindowId::Interlude, "logos"}, {&ConsoleState::interludeLogoh, WindowId::Interlude, "logoh"},
            {&ConsoleState::interludeSur1, WindowId::Interlude, "sur1"}, {&ConsoleState::interludeSur2, WindowId::Interlude, "sur2"},
            {&ConsoleState::interludeSur3, WindowId::Interlude, "sur3"}, {&ConsoleState::interludeSur4, WindowId::Interlude, "sur4"},
            {&ConsoleState::interludeHun, WindowId::Interlude, "hun"},
        };
        for (const Expect& e : bindings) {
            const PictureSlot& slot = s.*e.slot;
            // Binding is checked by pointer identity against the widget found by name, so a slot
            // bound to a look-alike box in another window fails.
            QVERIFY2(slot.box() == harness->widget(e.window, e.box), e.box);
            // At start-up every slot has a box but no image in it, and the box is hidden.
            QVERIFY2(slot.box()->image().isNull(), e.box);
            QVERIFY2(!harness->isShown(e.window, e.box), e.box);
        }
        // Only the interlude portraits get their back type at start-up.
        QCOMPARE(s.interludeHun.box()->backType(), BackType::FitCentred);
        // sur3 stands in for the four survivor portraits, and hun is checked beside it; an overlay
        // slot is checked as well to show it has not been given the interlude back type.
        QCOMPARE(s.interludeSur3.box()->backType(), BackType::FitCentred);
        QCOMPARE(s.overlaySp1.box()->backType(), BackType::NaturalSize);
    }

    // All ten ban slots start in play, with each flag equal to 1. Each of the ten no-ban marks is
    // hidden but already holds its picture, so switching a slot off later only has to show the
    // mark.
    void everyBanSlotInPlay()
    {
        const BanSlotFlags& f = harness->state().banSlots;
        // The flags are ints and are compared with exactly 1, so any other non-zero value also
        // fails.
        for (int flag : {f.survivorSlot1, f.survivorSlot2, f.survivorSlot3, f.survivorSlot4, f.survivorSlot5,
                         f.survivorSlot6, f.survivorSlot7, f.hunterSlot1, f.hunterSlot2, f.hunterSlot3})
            QCOMPARE(flag, 1);
        for (const char* mark : {"nobans1", "nobans2", "nobans3", "nobans4", "nobans5", "nobans6", "nobans7",
                                 "nobanh1", "nobanh2", "nobanh3"}) {
            QVERIFY2(!harness->isShown(WindowId::Overlay, mark), mark);
            QVERIFY2(!picture(WindowId::Overlay, mark).isEmpty(), mark); // loaded with the mark, only hidden
        }
    }

    // Each row gives a window, a label name, the label's exact start text and whether it is
    // visible. "cd" is the only row that is hidden, though it already reads "60".
    void displayLabelsShowTheirStartTexts_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("shown");
        // clang-format off
        QTest::newRow("overlay survivor record") << WindowId::Overlay   << "wlds" << "W0 D0 L0" << true;
        QTest::newRow("overlay hunter record")   << WindowId::Overlay   << "wldh" << "W0 D0 L0" << true;
        QTest::newRow("overlay small scores")    << WindowId::Overlay   << "sx"   << "0"        << true;
        QTest::newRow("overlay hunter small")    << WindowId::Overlay   << "hx"   << "0"        << true;
        // The team-name labels start with an empty string, not a blank, but they are still
        // visible.
        QTest::newRow("overlay team name")       << WindowId::Overlay   << "sur"  << ""         << true;
        QTest::newRow("countdown hidden at 60")  << WindowId::Overlay   << "cd"   << "60"       << false;
        QTest::newRow("interlude hunter team")   << WindowId::Interlude << "th"   << ""         << true;
        QTest::newRow("name screen hunter")      << WindowId::Nameboard << "hn"   << ""         << true;
        // clang-format on
    }
    // Text and visibility are checked separately, because a hidden label can still carry text, as
    // the "cd" row shows.
    void displayLabelsShowTheirStartTexts()
    {
        QFETCH(WindowId, window);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QFETCH(bool, shown);
        QCOMPARE(harness->text(window, label), expected);
        QCOMPARE(harness->isShown(window, label), shown);
    }

    // The backstage starts with its current-side labels on survivors and hunters, a countdown
    // entry of 60, an empty match name and empty choosers. Its previews are visible but empty, its
    // group boxes carry their captions, and one 1-second clock is running.
    void backstageStartsEmptyWithHomeOnSurvivors()
    {
        QCOMPARE(harness->text(WindowId::Backstage, "nowm"), QStringLiteral("求生者"));
        QCOMPARE(harness->text(WindowId::Backstage, "nowk"), QStringLiteral("监管者"));
        QCOMPARE(harness->text(WindowId::Backstage, "cd"), QStringLiteral("60"));
        QCOMPARE(harness->text(WindowId::Backstage, "mtn"), QString());
        // The map chooser "地图选择" is checked here along with the ban and pick combos.
        for (const char* combo : {"bans1z", "banh3z", "picks4z", "pickhz", "地图选择"})
            QCOMPARE(harness->text(WindowId::Backstage, combo), QString());
        // Unlike the overlay slots, the backstage previews are visible from the start; they just
        // have no picture.
        for (const char* preview : {"sb1", "sb7", "hb1", "hb3", "s1", "s4", "h", "logo1", "logo2"}) {
            QVERIFY2(harness->isShown(WindowId::Backstage, preview), preview);
            QVERIFY2(picture(WindowId::Backstage, preview).isEmpty(), preview);
        }
        // Each pair maps a group box name to the exact caption it must show.
        const std::pair<const char*, const char*> groups[] = {
            {"分组框1", "当前选手"}, {"分组框2", "主场队伍选手id"}, {"分组框3", "客场队伍选手id"},
            {"分组框4", "地图"},     {"分组框5", "ban求生者"},      {"分组框6", "ban监管者"},
            {"分组框7", "pick求生者"}, {"分组框8", "pick监管者"},   {"分组框9", "计时器"},
        };
        for (const auto& [group, caption] : groups)
            QCOMPARE(harness->text(WindowId::Backstage, group), QString::fromUtf8(caption));
        // qobject_cast returns null if the control is missing or is not a QTimer, and the QVERIFY
        // after it catches both cases.
        auto* timer = qobject_cast<QTimer*>(findControl(WindowId::Backstage, "时钟1"));
        QVERIFY(timer);
        // The list must hold exactly one name, so any other timer started at start-up fails this
        // check.
        QCOMPARE(harness->timersRunningAtStart(), QStringList{"时钟1"});
        // A 1000 ms interval means one countdown tick per second.
        QCOMPARE(timer->interval(), 1000);
    }

    // On the interlude, hun must come first among the siblings and sur1 last. That puts the
    // hunter's portrait under all four survivors and sur1 on top of sur2, sur3 and sur4.
    void huntersPortraitLiesUnderTheFourSurvivors()
    {
        // Later siblings are drawn over earlier ones.
        const QObjectList children = harness->window(WindowId::Interlude)->children();
        // place gives a widget's index in the interlude's direct child list, which is also its
        // stacking order.
        auto place = [&](const char* name) { return children.indexOf(harness->widget(WindowId::Interlude, name)); };
        QVERIFY(place("hun") < place("sur4"));
        QVERIFY(place("sur4") < place("sur3"));
        QVERIFY(place("sur3") < place("sur2"));
        QVERIFY(place("sur2") < place("sur1"));
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
