// Enter in a team-name box puts that name on the side its team plays now; other keys put nothing on air.
#include "ConsoleHarness.h"
#include "TestMain.h"

#include "platform/Windows.h"

using namespace bp;
using enum WindowId;

class TeamNamesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { harness = std::make_unique<ConsoleHarness>(); }
    void cleanup() { harness.reset(); }

    // Rows cover both roles of the home team and a commit from either box. swaps counts clicks on
    // swap before anything is typed; 0 and 2 give the same rows, so each click flips the side the
    // home box feeds. With no swap, committing mtn puts Alpha on the survivor labels while the
    // hunter labels keep the a0 committed earlier; committing ktn puts Beta on the hunter labels
    // and leaves h0 on the survivor side.
    void enterPutsTheNameOnItsTeamsSide_data()
    {
        QTest::addColumn<int>("swaps");
        QTest::addColumn<QString>("away"); // the home box reads Alpha
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("survivorName"); // overlay sur and interlude ts
        QTest::addColumn<QString>("hunterName");   // overlay hun and interlude th
        // tags and hunterLine come from both boxes as they read at commit time, whichever box took
        // the Enter: in the first two rows the tags read Alpha and the line reads Beta_p5 for mtn
        // and ktn alike.
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("hunterLine");
        // clang-format off
        QTest::newRow("home survivors, mtn")     << 0 << "Beta" << "mtn" << "Alpha" << "a0"    << "Alpha" << "Beta_p5";
        QTest::newRow("home survivors, ktn")     << 0 << "Beta" << "ktn" << "h0"    << "Beta"  << "Alpha" << "Beta_p5";
        QTest::newRow("home hunter, mtn")        << 1 << "Beta" << "mtn" << "a0"    << "Alpha" << "Beta"  << "Alpha_p5";
        QTest::newRow("home hunter, ktn")        << 1 << "Beta" << "ktn" << "Beta"  << "h0"    << "Beta"  << "Alpha_p5";
        QTest::newRow("roles back, mtn")         << 2 << "Beta" << "mtn" << "Alpha" << "a0"    << "Alpha" << "Beta_p5";
        QTest::newRow("roles back, ktn")         << 2 << "Beta" << "ktn" << "h0"    << "Beta"  << "Alpha" << "Beta_p5";
        // An empty name still commits: the team label goes blank and the hunter line keeps its
        // underscore, giving _p5.
        QTest::newRow("empty name on hunter")    << 0 << ""     << "ktn" << "h0"    << ""      << "Alpha" << "_p5";
        QTest::newRow("empty name on survivors") << 1 << ""     << "ktn" << ""      << "h0"    << ""      << "Alpha_p5";
        QTest::newRow("Chinese name")            << 1 << "龙队" << "ktn" << "龙队"  << "h0"    << "龙队"  << "Alpha_p5";
        // clang-format on
    }
    // Swaps come first so the roles are set before any name is typed. The p5 typed into hn
    // reappears on the overlay's hunter line after the hunter team's name.
    void enterPutsTheNameOnItsTeamsSide()
    {
        QFETCH(int, swaps);
        QFETCH(QString, away);
        QFETCH(QString, box);
        for (int i = 0; i < swaps; ++i)
            harness->click(Backstage, "swap");
        // Captured so the end can show that committing a name leaves the roles as they were.
        const QString homeRole = harness->text(Backstage, "nowm");
        harness->type(Backstage, "hn", "p5");
        // Read before any team name is committed, since the name screen is expected not to follow
        // a team-name commit.
        const QString nameScreenHunter = harness->text(Nameboard, "hn");
        // Both sides carry an older name first, so a label the commit must leave alone has something to keep.
        harness->type(Backstage, "mtn", "h0");
        harness->pressEnter(Backstage, "mtn");
        harness->type(Backstage, "ktn", "a0");
        harness->pressEnter(Backstage, "ktn");
        // After these two lines neither box holds what is on air: mtn reads Alpha and ktn the
        // row's away name, both uncommitted, so only the Enter below can account for a change.
        harness->retype(Backstage, "mtn", "Alpha");
        harness->retype(Backstage, "ktn", away);

        harness->pressEnter(Backstage, box);

        QTEST(harness->text(Overlay, "sur"), "survivorName");
        QTEST(harness->text(Interlude, "ts"), "survivorName");
        QTEST(harness->text(Overlay, "hun"), "hunterName");
        QTEST(harness->text(Interlude, "th"), "hunterName");
        for (const char* tag : {"snt1", "snt2", "snt3", "snt4"})
            QTEST(harness->text(Overlay, tag), "tags");
        QTEST(harness->text(Overlay, "hn"), "hunterLine");
        // The name screen, the players, the roles and the boxes stay as they were.
        QCOMPARE(harness->text(Nameboard, "hn"), nameScreenHunter);
        QCOMPARE(harness->text(Overlay, "sn1"), QString());
        QCOMPARE(harness->text(Backstage, "nowm"), homeRole);
        QCOMPARE(harness->text(Backstage, "mtn"), QStringLiteral("Alpha"));
        QCOMPARE(harness->text(Backstage, "ktn"), away);
        QCOMPARE(harness->text(Backstage, "hn"), QStringLiteral("p5"));
    }

    // Each key goes to a box holding Alpha, and boxAfter is its text afterwards: x appends,
    // Backspace drops the last letter, Escape and Up leave it. Return and the keypad Enter, which
    // carries KeypadModifier, both commit.
    void onlyEnterCommits_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("commits");
        QTest::addColumn<QString>("boxAfter");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << "Alpha";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << "Alpha";
        QTest::newRow("letter") << int(Qt::Key_X) << int(Qt::NoModifier) << false << "Alphax";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false << "Alpha";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false << "Alph";
        QTest::newRow("arrow") << int(Qt::Key_Up) << int(Qt::NoModifier) << false << "Alpha";
    }
    void onlyEnterCommits()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, commits);
        harness->type(Backstage, "hn", "p5");
        // Both boxes run in one test, so in the ktn pass the mtn box still holds whatever the key
        // left there. With no swap clicked, mtn feeds sur and ktn feeds hun, which the ternary
        // below relies on.
        for (const char* box : {"mtn", "ktn"}) {
            harness->retype(Backstage, box, "Alpha");
            // Grabbed after retyping, so the image comparison isolates the key press from the
            // typing before it.
            const QImage overlay = harness->grab(Overlay);
            const QImage interlude = harness->grab(Interlude);
            harness->pressKey(Backstage, box, key, Qt::KeyboardModifiers(modifiers));
            QTEST(harness->text(Backstage, box), "boxAfter");
            if (commits) {
                QCOMPARE(harness->text(Overlay, box == QStringLiteral("mtn") ? "sur" : "hun"), QStringLiteral("Alpha"));
            } else {
                QCOMPARE(harness->grab(Overlay), overlay);
                QCOMPARE(harness->grab(Interlude), interlude);
            }
        }
    }

    // The tags follow the survivor side's box and the hunter line the hunter side's, so Gamma,
    // typed into ktn but never committed, shows in whichever of the two the away team plays once
    // mtn is committed.
    void uncommittedNameInTheOtherBox_data()
    {
        QTest::addColumn<int>("swaps");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("hunterLine");
        // clang-format off
        QTest::newRow("home survivors") << 0 << "Alpha" << "Gamma_p5";
        QTest::newRow("home hunter") << 1 << "Gamma" << "Alpha_p5";
        // clang-format on
    }
    void uncommittedNameInTheOtherBox()
    {
        QFETCH(int, swaps);
        for (int i = 0; i < swaps; ++i)
            harness->click(Backstage, "swap");
        harness->type(Backstage, "hn", "p5");
        harness->type(Backstage, "mtn", "Alpha");
        harness->pressEnter(Backstage, "mtn");
        harness->type(Backstage, "ktn", "Beta");
        harness->pressEnter(Backstage, "ktn");
        // Baseline taken once both names are committed; typing Gamma must leave all three windows
        // pixel for pixel as they are.
        const QImage overlay = harness->grab(Overlay);
        const QImage interlude = harness->grab(Interlude);
        const QImage nameScreen = harness->grab(Nameboard);

        harness->retype(Backstage, "ktn", "Gamma");
        QCOMPARE(harness->grab(Overlay), overlay);
        QCOMPARE(harness->grab(Interlude), interlude);
        QCOMPARE(harness->grab(Nameboard), nameScreen);

        // Enter on mtn with its text unchanged is still a commit, and it rebuilds the tags and
        // hunter line from both boxes, picking up the uncommitted Gamma.
        harness->pressEnter(Backstage, "mtn");
        for (const char* tag : {"snt1", "snt2", "snt3", "snt4"})
            QTEST(harness->text(Overlay, tag), "tags");
        QTEST(harness->text(Overlay, "hn"), "hunterLine");
        // The away team's own name label still carries its last committed name.
        QCOMPARE(harness->text(Overlay, swaps == 0 ? "hun" : "sur"), QStringLiteral("Beta"));
    }

    // The name screen's sn1 and hn read as Team_player, but take a new team name only when the
    // player box, ms1 or kh, is committed; the overlay's tags and hunter line follow a team commit
    // at once.
    void nameScreenKeepsTheOldNameUntilThePlayerChanges()
    {
        harness->type(Backstage, "mtn", "Alpha");
        harness->pressEnter(Backstage, "mtn");
        harness->type(Backstage, "ktn", "Beta");
        harness->pressEnter(Backstage, "ktn");
        harness->type(Backstage, "ms1", "a1");
        harness->pressEnter(Backstage, "ms1");
        harness->type(Backstage, "kh", "bh");
        harness->pressEnter(Backstage, "kh");
        QCOMPARE(harness->text(Nameboard, "sn1"), QStringLiteral("Alpha_a1"));
        QCOMPARE(harness->text(Nameboard, "hn"), QStringLiteral("Beta_bh"));

        // With no swap, Gamma goes to the survivor side and Delta to the hunter side.
        harness->retype(Backstage, "mtn", "Gamma");
        harness->pressEnter(Backstage, "mtn");
        harness->retype(Backstage, "ktn", "Delta");
        harness->pressEnter(Backstage, "ktn");
        QCOMPARE(harness->text(Nameboard, "sn1"), QStringLiteral("Alpha_a1"));
        QCOMPARE(harness->text(Nameboard, "hn"), QStringLiteral("Beta_bh"));
        QCOMPARE(harness->text(Overlay, "snt1"), QStringLiteral("Gamma"));
        QCOMPARE(harness->text(Overlay, "hn"), QStringLiteral("Delta_bh"));

        // The same id written again is a change all the same: the name screen takes the new names.
        harness->pressEnter(Backstage, "ms1");
        harness->pressEnter(Backstage, "kh");
        QCOMPARE(harness->text(Nameboard, "sn1"), QStringLiteral("Gamma_a1"));
        QCOMPARE(harness->text(Nameboard, "hn"), QStringLiteral("Delta_bh"));
    }

    // The panel is opened with h0 and a0 in the boxes; then both boxes are retyped and one is committed.
    void withTheScorePanelOpen_data()
    {
        // survivorTeam and hunterTeam are each card's teamsn after the commit. The card on the
        // committed box's side takes the new name; the other keeps what its box held when the
        // panel opened, such as a0 rather than Beta. A closed card's column is never checked.
        QTest::addColumn<int>("swaps");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("survivorCardOpen");
        QTest::addColumn<bool>("hunterCardOpen");
        QTest::addColumn<QString>("survivorTeam");
        QTest::addColumn<QString>("hunterTeam");
        // clang-format off
        QTest::newRow("home survivors, mtn")          << 0 << "mtn" << true  << true  << "Alpha" << "a0";
        QTest::newRow("home survivors, ktn")          << 0 << "ktn" << true  << true  << "h0"    << "Beta";
        QTest::newRow("home hunter, mtn")             << 1 << "mtn" << true  << true  << "a0"    << "Alpha";
        QTest::newRow("survivor card closed, mtn")    << 0 << "mtn" << false << true  << ""      << "a0";
        QTest::newRow("hunter card closed, ktn")      << 0 << "ktn" << true  << false << "h0"    << "";
        QTest::newRow("hunter card closed, mtn")      << 1 << "mtn" << true  << false << "a0"    << "";
        // clang-format on
    }
    void withTheScorePanelOpen()
    {
        QFETCH(int, swaps);
        QFETCH(QString, box);
        QFETCH(bool, survivorCardOpen);
        QFETCH(bool, hunterCardOpen);
        for (int i = 0; i < swaps; ++i)
            harness->click(Backstage, "swap");
        harness->type(Backstage, "mtn", "h0");
        harness->type(Backstage, "ktn", "a0");
        // The cards open while the boxes hold h0 and a0, neither of them committed.
        harness->click(Backstage, "打开比分面板");
        if (!survivorCardOpen)
            harness->closeWithCloseBox(SurvivorCard);
        if (!hunterCardOpen)
            harness->closeWithCloseBox(HunterCard);
        harness->retype(Backstage, "mtn", "Alpha");
        harness->retype(Backstage, "ktn", "Beta");

        harness->pressEnter(Backstage, box);

        // A card closed above must still be unloaded after the commit, and an open one still
        // loaded.
        QCOMPARE(isWindowLoaded(SurvivorCard), survivorCardOpen);
        QCOMPARE(isWindowLoaded(HunterCard), hunterCardOpen);
        if (survivorCardOpen)
            QTEST(harness->text(SurvivorCard, "teamsn"), "survivorTeam");
        if (hunterCardOpen)
            QTEST(harness->text(HunterCard, "teamsn"), "hunterTeam");
        // Both summary lines read the boxes as they are now, the one not committed too.
        QVERIFY2(harness->text(ScorePanel, "后台比分情况主场").startsWith(QStringLiteral("Alpha W:")),
                 qPrintable(harness->text(ScorePanel, "后台比分情况主场")));
        QVERIFY2(harness->text(ScorePanel, "后台比分情况客场").startsWith(QStringLiteral("Beta W:")),
                 qPrintable(harness->text(ScorePanel, "后台比分情况客场")));
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(TeamNamesTest)
#include "tst_team_names.moc"
