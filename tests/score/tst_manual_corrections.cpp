// The sixteen plus and minus buttons of the manual-control window, with either team on either side.
#include "ConsoleHarness.h"
#include "ScoreSteps.h"
#include "TestMain.h"

using namespace bp;
using namespace scoretest;

namespace {
// Home W1 D2 L3, away W4 D5 L6: every record shows whose counters it was built from.
const Counters kStart = { 1, 2, 3, 7, 70, 4, 5, 6, 8, 80 };
} // namespace

// Each button is pressed once from kStart in both side layouts. The test checks that only its own
// counter moved and that the card and overlay labels on its team's side show the new value.
class ManualCorrectionsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        harness = startMatch(false);
    }
    void cleanup() { harness.reset(); }

    void eachButtonCorrectsOneCounterOnItsTeamsSide_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("homeOnHunter");
        QTest::addColumn<Counters>("expected");
        QTest::addColumn<QString>("cardLabel");
        QTest::addColumn<QString>("cardText");
        QTest::addColumn<bool>("record"); // the overlay's record label is written, else its small-score label
        QTest::addColumn<QString>("overlayText");

        // One row per button, laid out once and added twice by the loop below, once for each side
        // layout, which gives 32 cases.
        struct Row {
            const char* button;
            bool home;
            Counters expected;
            const char* cardLabel;
            const char* cardText;
            bool record;
            const char* overlayText;
        };
        // clang-format off
        const Row rows[] = {
            {"主场胜1",       true,  with(kStart, {{HomeWins, 2}}),                    "w", "2",  true,  "W2 D2 L3"},
            {"主场平1",       true,  with(kStart, {{HomeDraws, 3}}),                   "d", "3",  true,  "W1 D3 L3"},
            {"主场负1",       true,  with(kStart, {{HomeLosses, 4}}),                  "l", "4",  true,  "W1 D2 L4"},
            {"主场胜负1",     true,  with(kStart, {{HomeWins, 0}}),                    "w", "0",  true,  "W0 D2 L3"},
            {"主场平负1",     true,  with(kStart, {{HomeDraws, 1}}),                   "d", "1",  true,  "W1 D1 L3"},
            {"主场负负1",     true,  with(kStart, {{HomeLosses, 2}}),                  "l", "2",  true,  "W1 D2 L2"},
            {"主场小比分1",   true,  with(kStart, {{HomeSmall, 8}, {HomeTotal, 71}}),  "s", "8",  false, "8"},
            {"主场小比分负1", true,  with(kStart, {{HomeSmall, 6}, {HomeTotal, 69}}),  "s", "6",  false, "6"},
            {"客场胜1",       false, with(kStart, {{AwayWins, 5}}),                    "w", "5",  true,  "W5 D5 L6"},
            {"客场平1",       false, with(kStart, {{AwayDraws, 6}}),                   "d", "6",  true,  "W4 D6 L6"},
            {"客场负1",       false, with(kStart, {{AwayLosses, 7}}),                  "l", "7",  true,  "W4 D5 L7"},
            {"客场胜负1",     false, with(kStart, {{AwayWins, 3}}),                    "w", "3",  true,  "W3 D5 L6"},
            {"客场平负1",     false, with(kStart, {{AwayDraws, 4}}),                   "d", "4",  true,  "W4 D4 L6"},
            {"客场负负1",     false, with(kStart, {{AwayLosses, 5}}),                  "l", "5",  true,  "W4 D5 L5"},
            {"客场小比分1",   false, with(kStart, {{AwaySmall, 9}, {AwayTotal, 81}}),  "s", "9",  false, "9"},
            {"客场小比分负1", false, with(kStart, {{AwaySmall, 7}, {AwayTotal, 79}}),  "s", "7",  false, "7"},
        };
        // clang-format on
        for (bool homeOnHunter : { false, true }) {
            for (const Row& r : rows) {
                // A team sits on survivor unless it is the team on hunter. With homeOnHunter true,
                // home rows land on hunter and away rows on survivor.
                const bool onSurvivor = r.home != homeOnHunter;
                QTest::addRow("%s, %s on %s", r.button, r.home ? "home" : "away", onSurvivor ? "survivor" : "hunter")
                    << QString(r.button) << homeOnHunter << r.expected << QString(r.cardLabel) << QString(r.cardText)
                    << r.record << QString(r.overlayText);
            }
        }
    }
    void eachButtonCorrectsOneCounterOnItsTeamsSide()
    {
        QFETCH(QString, button);
        QFETCH(bool, homeOnHunter);
        QFETCH(Counters, expected);
        QFETCH(QString, cardLabel);
        QFETCH(QString, cardText);
        QFETCH(bool, record);
        QFETCH(QString, overlayText);

        if (homeOnHunter)
            press(*harness, "swap");
        // The start is set after the swap, so every row begins from the same counters whichever
        // side home is on.
        setCounters(harness->state().score, kStart);
        markDisplays();
        press(*harness, button);

        QCOMPARE(counters(harness->state().score), expected);
        // Home buttons begin with 主 and away ones with 客, so the team, and with it the side, comes
        // from the button name.
        const bool home = button.startsWith(u'主');
        const bool onSurvivor = home != homeOnHunter;
        // Two labels are expected: the card label of the changed counter, and on the overlay
        // either the team's record line or its small score.
        const QHash<QString, QString> written = {
            { cardOf(onSurvivor) + '.' + cardLabel, cardText },
            { record ? recordOf(onSurvivor) : smallOf(onSurvivor), overlayText },
        };
        const QString wrong = displayMismatches(*harness, written);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(homeLine(*harness), summary("红队", expected, true));
        QCOMPARE(awayLine(*harness), summary("蓝队", expected, false));
        // A correction moves neither role: nowm keeps the home role and nowk the away one.
        QCOMPARE(harness->text(WindowId::Backstage, "nowm"), homeOnHunter ? QString("监管者") : QString("求生者"));
        QCOMPARE(harness->text(WindowId::Backstage, "nowk"), homeOnHunter ? QString("求生者") : QString("监管者"));
    }

    void minusAtZeroShowsTheMinusSign_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("homeOnHunter");
        QTest::addColumn<QString>("cardLabel");
        QTest::addColumn<QString>("cardText");
        QTest::addColumn<bool>("record");
        QTest::addColumn<QString>("overlayText");
        QTest::addColumn<QString>("homeSummary");
        QTest::addColumn<QString>("awaySummary");

        // Apart from the home total, set to 7 below, every counter is expected at 0 as startMatch
        // leaves it, since no setCounters is called here.
        const QString homeZero = "红队 W:0 D:0 L:0 小比分:0 总小比分:7";
        const QString awayZero = "蓝队 W:0 D:0 L:0 小比分:0 总小比分:0";
        // clang-format off
        for (bool homeOnHunter : {false, true}) {
            const char* role = homeOnHunter ? "home on hunter" : "home on survivor";
            // A minus at 0 gives -1, shown with its sign on the card, in the overlay's record line
            // and in the summary.
            QTest::addRow("主场胜-1, %s", role) << "主场胜负1" << homeOnHunter << "w" << "-1" << true << "W-1 D0 L0"
                                                << "红队 W:-1 D:0 L:0 小比分:0 总小比分:7" << awayZero;
            QTest::addRow("主场平-1, %s", role) << "主场平负1" << homeOnHunter << "d" << "-1" << true << "W0 D-1 L0"
                                                << "红队 W:0 D:-1 L:0 小比分:0 总小比分:7" << awayZero;
            // The away row checks the home line too, because an away correction must leave the
            // home total of 7 alone.
            QTest::addRow("客场负-1, %s", role) << "客场负负1" << homeOnHunter << "l" << "-1" << true << "W0 D0 L-1"
                                                << homeZero << "蓝队 W:0 D:0 L:-1 小比分:0 总小比分:0";
            // The total was kept by a settlement that cleared the small score.
            QTest::addRow("主场小比分-1, %s", role) << "主场小比分负1" << homeOnHunter << "s" << "-1" << false << "-1"
                                                    << "红队 W:0 D:0 L:0 小比分:-1 总小比分:6" << awayZero;
        }
        // clang-format on
    }
    void minusAtZeroShowsTheMinusSign()
    {
        QFETCH(QString, button);
        QFETCH(bool, homeOnHunter);
        QFETCH(QString, cardLabel);
        QFETCH(QString, cardText);
        QFETCH(bool, record);
        QFETCH(QString, overlayText);
        QFETCH(QString, homeSummary);
        QFETCH(QString, awaySummary);

        if (homeOnHunter)
            press(*harness, "swap");
        // Written straight into the score, so the small score is 0 while the total is not. 主场小比分负1
        // then takes both down by 1, to -1 and 6.
        harness->state().score.homeTotalSmall = 7;
        markDisplays();
        press(*harness, button);

        const bool onSurvivor = button.startsWith(u'主') != homeOnHunter;
        const QHash<QString, QString> written = {
            { cardOf(onSurvivor) + '.' + cardLabel, cardText },
            { record ? recordOf(onSurvivor) : smallOf(onSurvivor), overlayText },
        };
        const QString wrong = displayMismatches(*harness, written);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The summaries are spelled out rather than built by summary(), so the text of each minus
        // sign is checked literally.
        QCOMPARE(homeLine(*harness), homeSummary);
        QCOMPARE(awayLine(*harness), awaySummary);
    }

    void buttonsWorkAgainAndAgainInOneOpening()
    {
        // All five presses happen in one opening of the manual window. With no swap, home is on
        // survivor and the away small score shows on the hunter card.
        pressInManualWindow(*harness, { "主场胜1", "主场胜1", "主场胜1", "客场小比分负1", "客场小比分负1" });
        // From all zeros: three home wins, and -2 on both the away small score and total.
        QCOMPARE(counters(harness->state().score), Counters({ 3, 0, 0, 0, 0, 0, 0, 0, -2, -2 }));
        QCOMPARE(harness->text(WindowId::SurvivorCard, "w"), QString("3"));
        QCOMPARE(harness->text(WindowId::Overlay, "wlds"), QString("W3 D0 L0"));
        QCOMPARE(harness->text(WindowId::HunterCard, "s"), QString("-2"));
        QCOMPARE(harness->text(WindowId::Overlay, "hx"), QString("-2"));
        // The window opens anew each time and the counters carry on.
        press(*harness, "主场胜1");
        QCOMPARE(harness->text(WindowId::Overlay, "wlds"), QString("W4 D0 L0"));
        QCOMPARE(homeLine(*harness), QString("红队 W:4 D:0 L:0 小比分:0 总小比分:0"));
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(ManualCorrectionsTest)
#include "tst_manual_corrections.moc"
