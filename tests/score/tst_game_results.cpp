// The five result buttons and "大比分结算" on the score panel, with the home team on either side.
#include "ConsoleHarness.h"
#include "ScoreSteps.h"
#include "TestMain.h"

using namespace bp;
using namespace scoretest;

// Starts from startMatch(true) and presses "swap" for the rows with the home team on the hunter
// side. Each test checks both the counters and the displays of whichever team sits on each side.
class GameResultsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        harness = startMatch(true);
    }
    void cleanup() { harness.reset(); }

    void resultAddsToTheTeamOnEachSide_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("homeOnHunter");
        // homeGain and awayGain are what one press adds to that team's small score and total. The
        // survivor and hunter sides gain 5/0, 3/1, 2/2, 1/3 and 0/5 for 四跑, 三跑, 平局, 三抓 and 四抓.
        QTest::addColumn<int>("homeGain");
        QTest::addColumn<int>("awayGain");
        // Whose small score each side's two displays show afterwards; empty: both left alone.
        QTest::addColumn<QString>("survivorSideShows");
        QTest::addColumn<QString>("hunterSideShows");

        // clang-format off
        QTest::newRow("四跑, home on survivor")        << "四跑" << false << 5 << 0 << "home" << "";
        // With home on hunter the 5 goes to the away team. The hunter side gains nothing, so its
        // displays stay as they were.
        QTest::newRow("四跑, home on hunter")          << "四跑" << true  << 0 << 5 << "away" << "";
        QTest::newRow("三跑, home on survivor")        << "三跑" << false << 3 << 1 << "home" << "away";
        QTest::newRow("三跑, home on hunter")          << "三跑" << true  << 1 << 3 << "away" << "home";
        QTest::newRow("平局, home on survivor")        << "平局" << false << 2 << 2 << "home" << "away";
        QTest::newRow("平局, home on hunter")          << "平局" << true  << 2 << 2 << "away" << "home";
        QTest::newRow("三抓, home on survivor")        << "三抓" << false << 1 << 3 << "home" << "away";
        QTest::newRow("三抓, home on hunter")          << "三抓" << true  << 3 << 1 << "away" << "home";
        // A side that gains 0 is left alone, so 四抓 writes only the hunter side's two displays.
        QTest::newRow("四抓, home on survivor")        << "四抓" << false << 0 << 5 << ""     << "away";
        QTest::newRow("四抓, home on hunter")          << "四抓" << true  << 5 << 0 << ""     << "home";
        // clang-format on
    }
    void resultAddsToTheTeamOnEachSide()
    {
        QFETCH(QString, button);
        QFETCH(bool, homeOnHunter);
        QFETCH(int, homeGain);
        QFETCH(int, awayGain);
        QFETCH(QString, survivorSideShows);
        QFETCH(QString, hunterSideShows);

        // swap moves the home team to the hunter side before any counter is set.
        if (homeOnHunter)
            press(*harness, "swap");
        // Distinct numbers everywhere, so that a count on the wrong team or a record rewritten shows.
        const Counters start = { 1, 2, 3, 10, 100, 4, 5, 6, 20, 200 };
        setCounters(harness->state().score, start);
        // The displays are marked after the swap and setCounters, so the check below concerns what
        // the result presses write.
        markDisplays();

        // A second press checks that each result adds to the previous one instead of replacing it.
        for (int presses = 1; presses <= 2; ++presses) {
            press(*harness, button);
            // Only small and total move. For example, 三跑 with home on hunter, second press: home
            // small 10 + 2 × 1 = 12 and total 102; away small 20 + 2 × 3 = 26 and total 206. Every
            // record count keeps its start.
            const Counters expected = with(start,
                { { HomeSmall, 10 + presses * homeGain }, { HomeTotal, 100 + presses * homeGain },
                    { AwaySmall, 20 + presses * awayGain }, { AwayTotal, 200 + presses * awayGain } });
            QCOMPARE(counters(harness->state().score), expected);

            // written maps each display label expected to change to its text. displayMismatches
            // returns a message for any difference, and an empty one when all match.
            QHash<QString, QString> written;
            // Turns "home" or "away" into that team's expected small score as text, so a row names
            // the team and not the number.
            const auto smallOfTeam = [&](const QString& team) {
                return QString::number(expected[team == "home" ? HomeSmall : AwaySmall]);
            };
            if (!survivorSideShows.isEmpty()) {
                written["survivorcard.s"] = smallOfTeam(survivorSideShows);
                written["overlay.sx"] = smallOfTeam(survivorSideShows);
            }
            if (!hunterSideShows.isEmpty()) {
                written["huntercard.s"] = smallOfTeam(hunterSideShows);
                written["overlay.hx"] = smallOfTeam(hunterSideShows);
            }
            const QString wrong = displayMismatches(*harness, written);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            QCOMPARE(homeLine(*harness), summary("红队", expected, true));
            QCOMPARE(awayLine(*harness), summary("蓝队", expected, false));
        }
        // A result never moves the roles.
        QCOMPARE(harness->text(WindowId::Backstage, "nowm"), homeOnHunter ? QString("监管者") : QString("求生者"));
    }

    // Each game is settled from home W2 D0 L1 and away W0 D1 L4, both small scores 0, after the
    // presses listed in before.
    void settlementMovesRecordsAndClearsSmallScores_data()
    {
        QTest::addColumn<bool>("homeOnHunter");
        QTest::addColumn<QStringList>("before"); // what the operator pressed in the game being settled
        QTest::addColumn<int>("settlements");
        QTest::addColumn<Counters>("expected");

        // Records before: home W2 D0 L1, away W0 D1 L4.
        const Counters homeWon = { 3, 0, 1, 0, 3, 0, 1, 5, 0, 1 };
        // Two settlements of 0 against 0 give each team two more draws, and the small scores and
        // totals stay 0.
        const Counters drawn = { 2, 2, 1, 0, 0, 0, 3, 4, 0, 0 };
        // 主场小比分负1 leaves home at -1 against 0, so away wins: home L2, away W1, and the home total
        // stays at -1.
        const Counters homeLost = { 2, 0, 2, 0, -1, 1, 1, 4, 0, 0 };
        // clang-format off
        QTest::newRow("3:1, home on survivor")       << false << QStringList{"三跑"}          << 1 << homeWon;
        // 三抓 with home on hunter gives home 3 and away 1, the same game as 三跑 seen from the other
        // side.
        QTest::newRow("3:1, home on hunter")         << true  << QStringList{"三抓"}          << 1 << homeWon;
        QTest::newRow("0:0 twice, home on survivor") << false << QStringList{}                << 2 << drawn;
        QTest::newRow("0:0 twice, home on hunter")   << true  << QStringList{}                << 2 << drawn;
        QTest::newRow("-1:0, home on survivor")      << false << QStringList{"主场小比分负1"} << 1 << homeLost;
        QTest::newRow("-1:0, home on hunter")        << true  << QStringList{"主场小比分负1"} << 1 << homeLost;
        // clang-format on
    }
    void settlementMovesRecordsAndClearsSmallScores()
    {
        QFETCH(bool, homeOnHunter);
        QFETCH(QStringList, before);
        QFETCH(int, settlements);
        QFETCH(Counters, expected);

        if (homeOnHunter)
            press(*harness, "swap");
        setCounters(harness->state().score, { 2, 0, 1, 0, 0, 0, 1, 4, 0, 0 });
        // The game's own presses come before markDisplays, so their writes are not what the check
        // below covers.
        pressAll(*harness, before);
        markDisplays();
        for (int i = 0; i < settlements; ++i)
            press(*harness, "大比分结算");

        QCOMPARE(counters(harness->state().score), expected);
        const bool homeOnSurvivor = !homeOnHunter;
        // cardOf and recordOf take whether the team is on the survivor side, so the home labels
        // follow the swap.
        const QString home = cardOf(homeOnSurvivor);
        const QString away = cardOf(!homeOnSurvivor);
        const QHash<QString, QString> written = {
            { home + ".w", QString::number(expected[HomeWins]) },
            { home + ".d", QString::number(expected[HomeDraws]) },
            { home + ".l", QString::number(expected[HomeLosses]) },
            { recordOf(homeOnSurvivor), record(expected[HomeWins], expected[HomeDraws], expected[HomeLosses]) },
            { away + ".w", QString::number(expected[AwayWins]) },
            { away + ".d", QString::number(expected[AwayDraws]) },
            { away + ".l", QString::number(expected[AwayLosses]) },
            { recordOf(!homeOnSurvivor), record(expected[AwayWins], expected[AwayDraws], expected[AwayLosses]) },
            { "survivorcard.s", "0" },
            { "huntercard.s", "0" },
            { "overlay.sx", "0" },
            { "overlay.hx", "0" },
        };
        const QString wrong = displayMismatches(*harness, written);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(homeLine(*harness), summary("红队", expected, true));
        QCOMPARE(awayLine(*harness), summary("蓝队", expected, false));
        // Settling leaves names and roles where they were.
        QCOMPARE(harness->text(WindowId::Backstage, "nowm"), homeOnHunter ? QString("监管者") : QString("求生者"));
        // Each card's team name stays with its team's side after settling.
        QCOMPARE(
            harness->text(homeOnHunter ? WindowId::HunterCard : WindowId::SurvivorCard, "teamsn"), QString("红队"));
        QCOMPARE(
            harness->text(homeOnHunter ? WindowId::SurvivorCard : WindowId::HunterCard, "teamsn"), QString("蓝队"));
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(GameResultsTest)
#include "tst_game_results.moc"
