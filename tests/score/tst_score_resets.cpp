// "总清零" on the score panel and "小比分清零" in the manual-control window.
#include "ConsoleHarness.h"
#include "ScoreSteps.h"
#include "TestMain.h"

using namespace bp;
using namespace scoretest;

class ScoreResetsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        harness = startMatch(true);
    }
    void cleanup() { harness.reset(); }

    void resets_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("homeOnHunter");
        QTest::addColumn<Counters>("start");

        const Counters positive = { 2, 0, 1, 3, 12, 4, 5, 6, 8, 80 };
        const Counters negative = { -1, -2, -3, -4, -5, -6, -7, -8, -9, -10 };
        for (const char* button : { "总清零", "小比分清零" }) {
            for (bool homeOnHunter : { false, true }) {
                const char* role = homeOnHunter ? "home on hunter" : "home on survivor";
                QTest::addRow("%s, %s", button, role) << QString(button) << homeOnHunter << positive;
                QTest::addRow("%s, %s, below zero", button, role) << QString(button) << homeOnHunter << negative;
            }
        }
    }
    void resets()
    {
        QFETCH(QString, button);
        QFETCH(bool, homeOnHunter);
        QFETCH(Counters, start);

        if (homeOnHunter)
            press(*harness, "swap");
        setCounters(harness->state().score, start);
        markDisplays();
        press(*harness, button);

        const bool everything = button == "总清零";
        const Counters expected = everything
            ? Counters(10, 0)
            : with(start, { { HomeSmall, 0 }, { HomeTotal, 0 }, { AwaySmall, 0 }, { AwayTotal, 0 } });
        QCOMPARE(counters(harness->state().score), expected);
        QHash<QString, QString> written
            = { { "survivorcard.s", "0" }, { "huntercard.s", "0" }, { "overlay.sx", "0" }, { "overlay.hx", "0" } };
        if (everything) {
            for (const char* field : { "w", "d", "l" }) {
                written[QString("survivorcard.") + field] = "0";
                written[QString("huntercard.") + field] = "0";
            }
            written["overlay.wlds"] = "W0 D0 L0";
            written["overlay.wldh"] = "W0 D0 L0";
        }
        const QString wrong = displayMismatches(*harness, written);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(homeLine(*harness), summary("红队", expected, true));
        QCOMPARE(awayLine(*harness), summary("蓝队", expected, false));

        // Neither reset sets the sides back or touches the names.
        QCOMPARE(harness->text(WindowId::Backstage, "nowm"), homeOnHunter ? QString("监管者") : QString("求生者"));
        QCOMPARE(harness->text(WindowId::Overlay, homeOnHunter ? "hun" : "sur"), QString("红队"));
        QCOMPARE(
            harness->text(homeOnHunter ? WindowId::HunterCard : WindowId::SurvivorCard, "teamsn"), QString("红队"));
        QCOMPARE(
            harness->text(homeOnHunter ? WindowId::SurvivorCard : WindowId::HunterCard, "teamsn"), QString("蓝队"));
    }

    void fullResetLeavesTheStartingTextsAndTheSidesBound()
    {
        QStringList atStart;
        for (const scoretest::Display& d : kScoreDisplays)
            atStart << harness->text(d.window, d.label);
        pressAll(*harness, { "三跑", "大比分结算", "四抓", "主场胜负1", "swap" });
        press(*harness, "总清零");
        QStringList afterReset;
        for (const scoretest::Display& d : kScoreDisplays)
            afterReset << harness->text(d.window, d.label);
        QCOMPARE(afterReset, atStart);

        // The home team still plays hunter: its next win goes to the hunter side.
        press(*harness, "主场胜1");
        QCOMPARE(harness->text(WindowId::HunterCard, "w"), QString("1"));
        QCOMPARE(harness->text(WindowId::Overlay, "wldh"), QString("W1 D0 L0"));
        QCOMPARE(harness->text(WindowId::SurvivorCard, "w"), QString("0"));
        QCOMPARE(harness->text(WindowId::Overlay, "wlds"), QString("W0 D0 L0"));
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(ScoreResetsTest)
#include "tst_score_resets.moc"
