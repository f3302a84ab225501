// Counters at the 32-bit limits stay there: a press never wraps a score round to the other end.
#include "ConsoleHarness.h"
#include "ScoreSteps.h"
#include "TestMain.h"

using namespace bp;
using namespace scoretest;

// Each row sets all ten counters, presses one button a few times, then checks the counters, some
// display labels and both summary lines. No swap is pressed, so the rows expect the home team on
// the survivor side.
class CounterLimitsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        harness = startMatch(false);
    }
    void cleanup() { harness.reset(); }

    void countersStopAtTheLimits_data()
    {
        QTest::addColumn<Counters>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("presses");
        QTest::addColumn<Counters>("expected");
        QTest::addColumn<QStringList>("shows"); // display, text, display, text, ...

        // Ten counters at 0. with() overrides only the ones a row names, so a counter changed by
        // mistake shows as a mismatch in the full comparison.
        const Counters zero(10, 0);
        const QString max = QString::number(kMax);
        // In the first row 四跑 adds 5 to the home small and total. kMax - 2 + 5 would pass the top,
        // so both stop at kMax, and the second press leaves them there.
        const QString min = QString::number(kMin);
        // clang-format off
        QTest::newRow("四跑, small and total near the top")
            << with(zero, {{HomeSmall, kMax - 2}, {HomeTotal, kMax - 2}}) << "四跑" << 2
            << with(zero, {{HomeSmall, kMax}, {HomeTotal, kMax}})
            << QStringList{"overlay.sx", max, "survivorcard.s", max};
        // Small and total are held apart: the small score goes 0, 5, 10 while the total, already
        // at kMax, stays put.
        QTest::newRow("四跑, total at the top, small not")
            << with(zero, {{HomeTotal, kMax}}) << "四跑" << 2
            << with(zero, {{HomeSmall, 10}, {HomeTotal, kMax}})
            << QStringList{"overlay.sx", "10"};
        // 四抓 adds 5 to the away side's small and total, so both are pressed at the top twice.
        QTest::newRow("四抓, away at the top")
            << with(zero, {{AwaySmall, kMax}, {AwayTotal, kMax}}) << "四抓" << 2
            << with(zero, {{AwaySmall, kMax}, {AwayTotal, kMax}})
            << QStringList{"overlay.hx", max, "huntercard.s", max};
        // 平局 adds 2 to each counter. kMax - 3 reaches kMax - 1 on the first press and stops at
        // kMax on the second, while the kMax - 1 counters stop at the top on the first.
        QTest::newRow("平局, both near the top")
            << with(zero, {{HomeSmall, kMax - 1}, {HomeTotal, kMax - 3}, {AwaySmall, kMax - 3}, {AwayTotal, kMax - 1}})
            << "平局" << 2
            << with(zero, {{HomeSmall, kMax}, {HomeTotal, kMax}, {AwaySmall, kMax}, {AwayTotal, kMax}})
            << QStringList{"overlay.sx", max, "overlay.hx", max};
        // The record buttons clamp the same way, and the overlay's record line repeats the clamped
        // count.
        QTest::newRow("主场胜+1 at the top")
            << with(zero, {{HomeWins, kMax}}) << "主场胜1" << 2
            << with(zero, {{HomeWins, kMax}})
            << QStringList{"survivorcard.w", max, "overlay.wlds", "W" + max + " D0 L0"};
        // 主场胜负1 takes 1 off the home wins. At kMin it stays kMin, with its minus sign in both
        // labels.
        QTest::newRow("主场胜-1 at the bottom")
            << with(zero, {{HomeWins, kMin}}) << "主场胜负1" << 2
            << with(zero, {{HomeWins, kMin}})
            << QStringList{"survivorcard.w", min, "overlay.wlds", "W" + min + " D0 L0"};
        // kMax - 1 reaches kMax on the first press, and the second press leaves it there.
        QTest::newRow("客场负+1 at the top")
            << with(zero, {{AwayLosses, kMax - 1}}) << "客场负1" << 2
            << with(zero, {{AwayLosses, kMax}})
            << QStringList{"huntercard.l", max, "overlay.wldh", "W0 D0 L" + max};
        // The small score stays at kMin, while the total, one above it, joins it on the first
        // press.
        QTest::newRow("客场小比分-1 near the bottom")
            << with(zero, {{AwaySmall, kMin}, {AwayTotal, kMin + 1}}) << "客场小比分负1" << 2
            << with(zero, {{AwaySmall, kMin}, {AwayTotal, kMin}})
            << QStringList{"huntercard.s", min, "overlay.hx", min};
        // The small scores compare as they are, never through a difference that could overflow.
        QTest::newRow("大比分结算, top against bottom")
            << with(zero, {{HomeWins, kMax}, {HomeSmall, kMax}, {AwayLosses, kMax}, {AwaySmall, kMin}})
            << "大比分结算" << 1
            << with(zero, {{HomeWins, kMax}, {AwayLosses, kMax}})
            << QStringList{"overlay.wlds", "W" + max + " D0 L0", "overlay.wldh", "W0 D0 L" + max, "overlay.sx", "0"};
        // With home small at kMin and away small at kMax, away wins. Its wins go from kMax - 1 to
        // kMax, the home losses stay at kMax, and both small scores are cleared to 0.
        QTest::newRow("大比分结算, bottom against top")
            << with(zero, {{HomeLosses, kMax}, {HomeSmall, kMin}, {AwayWins, kMax - 1}, {AwaySmall, kMax}})
            << "大比分结算" << 1
            << with(zero, {{HomeLosses, kMax}, {AwayWins, kMax}})
            << QStringList{"overlay.wlds", "W0 D0 L" + max, "overlay.wldh", "W" + max + " D0 L0"};
        // Both small scores at 0 make a draw, and two settlements keep both draw counts at kMax.
        QTest::newRow("大比分结算, draws at the top")
            << with(zero, {{HomeDraws, kMax}, {AwayDraws, kMax}}) << "大比分结算" << 2
            << with(zero, {{HomeDraws, kMax}, {AwayDraws, kMax}})
            << QStringList{"survivorcard.d", max, "huntercard.d", max};
        // clang-format on
    }
    void countersStopAtTheLimits()
    {
        QFETCH(Counters, start);
        QFETCH(QString, button);
        QFETCH(int, presses);
        QFETCH(Counters, expected);
        QFETCH(QStringList, shows);

        // setCounters writes the row's start straight into the harness's score state, without any
        // button.
        setCounters(harness->state().score, start);
        for (int i = 0; i < presses; ++i)
            press(*harness, button);
        QCOMPARE(counters(harness->state().score), expected);
        // shows holds label, text pairs. The i + 1 < size test steps over them two at a time, so a
        // trailing unpaired entry would be skipped.
        for (int i = 0; i + 1 < shows.size(); i += 2)
            QCOMPARE(displayText(*harness, shows[i]), shows[i + 1]);
        // The summary lines are built from the expected counters, so the score panel has to show
        // the clamped values as well.
        QCOMPARE(homeLine(*harness), summary("红队", expected, true));
        QCOMPARE(awayLine(*harness), summary("蓝队", expected, false));
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(CounterLimitsTest)
#include "tst_counter_limits.moc"
