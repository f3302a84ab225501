// A score card the operator closed misses nothing: every score button does to the counters, the overlay and the
// summary exactly what it does with both cards open, and the card brought back shows what it would have shown.
#include "ConsoleHarness.h"
#include "ScoreSteps.h"
#include "TestMain.h"

using namespace bp;
using namespace scoretest;

namespace {

// Results, settlements, corrections and both resets, in the order of a match.
// clang-format off
const QStringList kActions = {"四跑",     "三抓",          "大比分结算", "总清零", "主场胜1",  "客场小比分负1",
                              "平局",     "小比分清零",    "主场平负1",  "三跑",   "大比分结算", "四跑",
                              "客场负1",  "主场小比分1"};
// clang-format on

} // namespace

class ClosedCardsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        writeLogo(files.filePath("home.png"), QColor(200, 30, 30));
        writeLogo(files.filePath("away.png"), QColor(30, 30, 200));
    }
    void cleanup() { harness.reset(); }

    void everyButtonWorksWithACardClosed_data()
    {
        QTest::addColumn<bool>("homeOnHunter");
        QTest::addColumn<QList<int>>("closed");
        for (bool homeOnHunter : { false, true }) {
            const char* role = homeOnHunter ? "home on hunter" : "home on survivor";
            QTest::addRow("survivor card closed, %s", role)
                << homeOnHunter << QList<int> { int(WindowId::SurvivorCard) };
            QTest::addRow("hunter card closed, %s", role) << homeOnHunter << QList<int> { int(WindowId::HunterCard) };
            QTest::addRow("both cards closed, %s", role)
                << homeOnHunter << QList<int> { int(WindowId::SurvivorCard), int(WindowId::HunterCard) };
        }
    }
    void everyButtonWorksWithACardClosed()
    {
        QFETCH(bool, homeOnHunter);
        QFETCH(QList<int>, closed);

        // The same match twice: once with both cards open throughout, once with the card(s) closed by the operator.
        const QList<QStringList> withBothOpen = playMatch(homeOnHunter, closed, false);
        QVERIFY(!QTest::currentTestFailed());
        const QImage survivorCard = harness->grab(WindowId::SurvivorCard);
        const QImage hunterCard = harness->grab(WindowId::HunterCard);
        harness.reset();

        const QList<QStringList> withCardClosed = playMatch(homeOnHunter, closed, true);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(withCardClosed.size(), withBothOpen.size());
        for (int step = 0; step < withBothOpen.size(); ++step)
            QCOMPARE(withCardClosed[step], withBothOpen[step]);
        QCOMPARE(harness->grab(WindowId::SurvivorCard), survivorCard);
        QCOMPARE(harness->grab(WindowId::HunterCard), hunterCard);
    }

private:
    // Plays the match, closing the cards `closed` or not, and returns what shows after each action (the cards
    // only where they stay open in both runs); last, after "打开比分面板" brings the cards back, both cards.
    QList<QStringList> playMatch(bool homeOnHunter, const QList<int>& closed, bool closeThem)
    {
        harness = std::make_unique<ConsoleHarness>();
        harness->type(WindowId::Backstage, "mtn", "红队");
        harness->pressEnter(WindowId::Backstage, "mtn");
        harness->type(WindowId::Backstage, "ktn", "蓝队");
        harness->pressEnter(WindowId::Backstage, "ktn");
        chooseLogo(*harness, true, files.filePath("home.png"));
        chooseLogo(*harness, false, files.filePath("away.png"));
        pressAll(*harness, { "打开比分面板", "三跑", "大比分结算", "平局" });
        if (homeOnHunter)
            press(*harness, "swap");
        if (closeThem) {
            for (int id : closed)
                harness->window(WindowId(id))->close();
        }

        QList<QStringList> seen;
        for (const QString& action : kActions) {
            press(*harness, action);
            QStringList now = { action };
            for (int c : counters(harness->state().score))
                now << QString::number(c);
            for (const char* label : { "sur", "hun", "wlds", "wldh", "sx", "hx" })
                now << harness->text(WindowId::Overlay, label);
            now << homeLine(*harness) << awayLine(*harness);
            // The card left open, in both runs.
            for (WindowId card : { WindowId::SurvivorCard, WindowId::HunterCard }) {
                if (!closed.contains(int(card)))
                    now << cardTexts(*harness, card);
            }
            seen << now;
        }
        press(*harness, "打开比分面板");
        QStringList cards;
        for (WindowId card : { WindowId::SurvivorCard, WindowId::HunterCard }) {
            if (!isWindowLoaded(card))
                cards << QStringLiteral("card %1 not loaded").arg(int(card));
            else
                cards << cardTexts(*harness, card);
        }
        seen << cards;
        return seen;
    }

    QTemporaryDir files;
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(ClosedCardsTest)
#include "tst_closed_cards.moc"
