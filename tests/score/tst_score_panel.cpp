// The score panel: its summary lines, its opening, and a score that outlives the panel and the cards.
#include "ConsoleHarness.h"
#include "ScoreSteps.h"
#include "TestMain.h"

using namespace bp;
using namespace scoretest;

namespace {
// Three distinct solid colours, so centrePixel and containsColour can tell each picture apart in a
// grab.
const QColor kHomeLogo(200, 30, 30);
const QColor kAwayLogo(30, 30, 200);
const QColor kMarkupPicture(255, 0, 255);
} // namespace

class ScorePanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The files are written once for all tests. The logo bytes are kept to compare with the
        // logo text the cards hold.
        homeLogo = writeLogo(files.filePath("home.png"), kHomeLogo);
        awayLogo = writeLogo(files.filePath("away.png"), kAwayLogo);
        // Its bytes aren't kept; the file only has to exist so that an <img> tag naming it would
        // show its colour if the markup were rendered.
        writeLogo(files.filePath("markup.png"), kMarkupPicture);
    }
    // A bare harness rather than startMatch, so each test types names, picks logos and opens the
    // panel itself.
    void init() { harness = std::make_unique<ConsoleHarness>(); }
    void cleanup() { harness.reset(); }

    void summaryLineShowsTheNameAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("home");
        QTest::addColumn<Counters>("score");
        QTest::addColumn<QString>("line");

        // home fills only the first five counters and away only the last five, so each line must
        // be built from its own team's half.
        const Counters home = { 1, 0, 2, 3, 10, 0, 0, 0, 0, 0 };
        const Counters away = { 0, 0, 0, 0, 0, 1, 0, 2, 3, 10 };
        const Counters negative = { -1, -2, -3, -4, -5, -6, -7, -8, -9, -10 };
        const QString image = QStringLiteral("<img src=\"%1\">").arg(files.filePath("markup.png"));
        // clang-format off
        QTest::newRow("home")          << "红队"     << true  << home     << "红队 W:1 D:0 L:2 小比分:3 总小比分:10";
        // The same name on the away field with the away counters gives the same line, so only the
        // counters of the chosen half feed it.
        QTest::newRow("away")          << "红队"     << false << away     << "红队 W:1 D:0 L:2 小比分:3 总小比分:10";
        // An empty name leaves the line starting with the space before W.
        QTest::newRow("empty name")    << ""         << true  << home     << " W:1 D:0 L:2 小比分:3 总小比分:10";
        // The name isn't trimmed: its blanks stay, and the separating space follows the last one,
        // giving two spaces before W.
        QTest::newRow("blanks kept")   << " A  B "   << false << away     << " A  B  W:1 D:0 L:2 小比分:3 总小比分:10";
        // Every counter is negative, and the away line takes -6 to -10 only.
        QTest::newRow("below zero")    << "蓝队"     << false << negative
                                                              << "蓝队 W:-6 D:-7 L:-8 小比分:-9 总小比分:-10";
        QTest::newRow("strike markup") << "<S>quad"  << true  << home     << "<S>quad W:1 D:0 L:2 小比分:3 总小比分:10";
        QTest::newRow("image markup")  << image      << true  << home
                                                              << image + " W:1 D:0 L:2 小比分:3 总小比分:10";
        // clang-format on
    }
    void summaryLineShowsTheNameAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(bool, home);
        QFETCH(Counters, score);
        QFETCH(QString, line);

        // Typed, never committed with Enter.
        harness->type(WindowId::Backstage, home ? "mtn" : "ktn", name);
        setCounters(harness->state().score, score);
        press(*harness, "打开比分面板");

        const char* label = home ? "后台比分情况主场" : "后台比分情况客场";
        QCOMPARE(harness->text(WindowId::ScorePanel, label), line);
        // Markup is not rendered anywhere the name goes: no picture loaded from the tag.
        for (WindowId id : { WindowId::ScorePanel, WindowId::Overlay, WindowId::SurvivorCard, WindowId::HunterCard })
            QVERIFY2(!containsColour(harness->grab(id), kMarkupPicture), qPrintable(QString::number(int(id))));
    }

    void uncommittedNameShowsInTheNextSummary()
    {
        harness->type(WindowId::Backstage, "mtn", "红队");
        // Enter commits the home name before the panel opens.
        harness->pressEnter(WindowId::Backstage, "mtn");
        press(*harness, "打开比分面板");
        harness->type(WindowId::Backstage, "ktn", "蓝");
        // Committing the away name alone is enough for the open panel's away line to show it.
        harness->pressEnter(WindowId::Backstage, "ktn"); // a commit refreshes the open panel at once
        QCOMPARE(awayLine(*harness), QString("蓝 W:0 D:0 L:0 小比分:0 总小比分:0"));
        // "二" is typed after the committed 红队 and left uncommitted.
        harness->type(WindowId::Backstage, "mtn", "二");
        // A result press rebuilds both summary lines, so the home line picks up the uncommitted
        // field text along with the 5 from 四跑.
        press(*harness, "四跑");
        QCOMPARE(homeLine(*harness), QString("红队二 W:0 D:0 L:0 小比分:5 总小比分:5"));
        QCOMPARE(awayLine(*harness), QString("蓝 W:0 D:0 L:0 小比分:0 总小比分:0"));
        QCOMPARE(harness->text(WindowId::Overlay, "sur"), QString("红队")); // a result writes no name
    }

    void firstOpeningPlacesNamesAndLogosByRole_data()
    {
        QTest::addColumn<bool>("homeOnHunter");
        QTest::newRow("home on survivor") << false;
        QTest::newRow("home on hunter") << true;
    }
    void firstOpeningPlacesNamesAndLogosByRole()
    {
        QFETCH(bool, homeOnHunter);
        harness->type(WindowId::Backstage, "mtn", "Alpha");
        harness->type(WindowId::Backstage, "ktn", "Beta");
        chooseLogo(*harness, true, files.filePath("home.png"));
        chooseLogo(*harness, false, files.filePath("away.png"));
        if (homeOnHunter)
            press(*harness, "swap");
        // Before the first opening the panel isn't loaded and all ten counters are 0.
        QVERIFY(!isWindowLoaded(WindowId::ScorePanel));
        QCOMPARE(counters(harness->state().score), Counters(10, 0));

        press(*harness, "打开比分面板");
        // One press loads the panel and both cards.
        for (WindowId id : { WindowId::ScorePanel, WindowId::SurvivorCard, WindowId::HunterCard })
            QVERIFY(isWindowLoaded(id));
        QCOMPARE(homeLine(*harness), QString("Alpha W:0 D:0 L:0 小比分:0 总小比分:0"));
        QCOMPARE(awayLine(*harness), QString("Beta W:0 D:0 L:0 小比分:0 总小比分:0"));
        const WindowId homeCard = homeOnHunter ? WindowId::HunterCard : WindowId::SurvivorCard;
        const WindowId awayCard = homeOnHunter ? WindowId::SurvivorCard : WindowId::HunterCard;
        // The overlay's name labels follow the roles, sur for the survivor side and hun for the
        // hunter side, so home's label depends on the swap.
        QCOMPARE(harness->text(WindowId::Overlay, homeOnHunter ? "hun" : "sur"), QString("Alpha"));
        QCOMPARE(harness->text(WindowId::Overlay, homeOnHunter ? "sur" : "hun"), QString("Beta"));
        // The card's logo text must be the base64 of the file bytes that writeLogo returned.
        const QString logoHome = QString::fromLatin1(homeLogo.toBase64());
        const QString logoAway = QString::fromLatin1(awayLogo.toBase64());
        // Both cards hold their team's name, four zero counts and the logo text.
        QCOMPARE(cardTexts(*harness, homeCard), QStringList({ "Alpha", "0", "0", "0", "0", logoHome }));
        QCOMPARE(cardTexts(*harness, awayCard), QStringList({ "Beta", "0", "0", "0", "0", logoAway }));
        // The centre pixel shows the logo is actually drawn, not only named.
        QCOMPARE(harness->centrePixel(homeCard, "logo"), kHomeLogo);
        QCOMPARE(harness->centrePixel(awayCard, "logo"), kAwayLogo);
        // Opening the panel changes no counter.
        QCOMPARE(counters(harness->state().score), Counters(10, 0));
    }

    // Closing the panel, and the cards with it or not, loses nothing: opening it again shows the kept score.
    void reopeningKeepsTheScore_data()
    {
        QTest::addColumn<bool>("homeOnHunter");
        QTest::addColumn<QList<int>>("closed"); // windows closed by their close boxes, in this order
        const QList<int> panel = { int(WindowId::ScorePanel) };
        // In each list the cards close before the panel.
        const QList<int> survivorCard = { int(WindowId::SurvivorCard), int(WindowId::ScorePanel) };
        const QList<int> hunterCard = { int(WindowId::HunterCard), int(WindowId::ScorePanel) };
        const QList<int> all = { int(WindowId::HunterCard), int(WindowId::SurvivorCard), int(WindowId::ScorePanel) };
        for (bool homeOnHunter : { false, true }) {
            const char* role = homeOnHunter ? "home on hunter" : "home on survivor";
            QTest::addRow("panel, %s", role) << homeOnHunter << panel;
            QTest::addRow("panel and survivor card, %s", role) << homeOnHunter << survivorCard;
            QTest::addRow("panel and hunter card, %s", role) << homeOnHunter << hunterCard;
            QTest::addRow("panel and both cards, %s", role) << homeOnHunter << all;
        }
    }
    void reopeningKeepsTheScore()
    {
        QFETCH(bool, homeOnHunter);
        QFETCH(QList<int>, closed);
        playAGameAndAHalf(homeOnHunter);
        const Counters score = counters(harness->state().score);
        // The played game leaves the counters non-zero, so a reset on reopening would fail the
        // comparisons.
        QVERIFY(score != Counters(10, 0));
        const QStringList survivorCard = cardTexts(*harness, WindowId::SurvivorCard);
        const QStringList hunterCard = cardTexts(*harness, WindowId::HunterCard);
        const QImage survivorCardShot = harness->grab(WindowId::SurvivorCard);
        const QImage hunterCardShot = harness->grab(WindowId::HunterCard);
        const QString home = homeLine(*harness);
        const QString away = awayLine(*harness);
        // The home small score of 5 comes from 四跑 in the unsettled second game.
        QVERIFY(home.contains("小比分:5"));

        for (int id : closed) {
            harness->window(WindowId(id))->close();
            // Each close box must unload its window, not just hide it.
            QVERIFY(!isWindowLoaded(WindowId(id)));
        }
        QCOMPARE(counters(harness->state().score), score);
        press(*harness, "打开比分面板");

        QCOMPARE(counters(harness->state().score), score);
        QCOMPARE(homeLine(*harness), home);
        QCOMPARE(awayLine(*harness), away);
        QCOMPARE(cardTexts(*harness, WindowId::SurvivorCard), survivorCard);
        QCOMPARE(cardTexts(*harness, WindowId::HunterCard), hunterCard);
        // Whole images are compared, so any change in how a card draws, its logo included, fails.
        QCOMPARE(harness->grab(WindowId::SurvivorCard), survivorCardShot);
        QCOMPARE(harness->grab(WindowId::HunterCard), hunterCardShot);

        // And the kept score carries on.
        press(*harness, "大比分结算");
        // The home small of 5 against the away small of 0 wins the second game, taking the home
        // wins from 1 to 2 on whichever card home sits.
        QCOMPARE(harness->text(homeOnHunter ? WindowId::HunterCard : WindowId::SurvivorCard, "w"), QString("2"));
    }

    // "打开比分面板" on an open panel only brings back a card the operator closed, as that card was.
    void openingAnOpenPanelOnlyBringsBackClosedCards_data()
    {
        QTest::addColumn<bool>("homeOnHunter");
        QTest::addColumn<QList<int>>("closed");
        for (bool homeOnHunter : { false, true }) {
            const char* role = homeOnHunter ? "home on hunter" : "home on survivor";
            QTest::addRow("no card closed, %s", role) << homeOnHunter << QList<int> {};
            QTest::addRow("survivor card closed, %s", role)
                << homeOnHunter << QList<int> { int(WindowId::SurvivorCard) };
            QTest::addRow("hunter card closed, %s", role) << homeOnHunter << QList<int> { int(WindowId::HunterCard) };
            QTest::addRow("both cards closed, %s", role)
                << homeOnHunter << QList<int> { int(WindowId::SurvivorCard), int(WindowId::HunterCard) };
        }
    }
    void openingAnOpenPanelOnlyBringsBackClosedCards()
    {
        QFETCH(bool, homeOnHunter);
        QFETCH(QList<int>, closed);
        playAGameAndAHalf(homeOnHunter);
        const Counters score = counters(harness->state().score);
        // Every window the match shows is pictured before the press, so any redraw it causes would
        // show in the comparison.
        const WindowId shown[] = { WindowId::Overlay, WindowId::Interlude, WindowId::Nameboard, WindowId::ScorePanel,
            WindowId::SurvivorCard, WindowId::HunterCard };
        QList<QImage> shots;
        for (WindowId id : shown)
            shots << harness->grab(id);
        const QStringList survivorCard = cardTexts(*harness, WindowId::SurvivorCard);
        const QStringList hunterCard = cardTexts(*harness, WindowId::HunterCard);

        for (int id : closed)
            harness->window(WindowId(id))->close();
        // A name being typed is not committed by the button.
        harness->type(WindowId::Backstage, "mtn", "!");
        press(*harness, "打开比分面板");

        QCOMPARE(counters(harness->state().score), score);
        // Each window must still be loaded and draw exactly as before. Since the panel's picture
        // is unchanged, the typed "!" does not reach it.
        for (int i = 0; i < int(std::size(shown)); ++i) {
            QVERIFY(isWindowLoaded(shown[i]));
            QVERIFY2(harness->grab(shown[i]) == shots[i], qPrintable(QString::number(int(shown[i]))));
        }
        QCOMPARE(cardTexts(*harness, WindowId::SurvivorCard), survivorCard);
        QCOMPARE(cardTexts(*harness, WindowId::HunterCard), hunterCard);
    }

private:
    // Names and logos, the panel opened, one game settled and the next under way; then the sides swapped or not.
    void playAGameAndAHalf(bool swapAfterwards)
    {
        harness->type(WindowId::Backstage, "mtn", "红队");
        harness->pressEnter(WindowId::Backstage, "mtn");
        harness->type(WindowId::Backstage, "ktn", "蓝队");
        harness->pressEnter(WindowId::Backstage, "ktn");
        chooseLogo(*harness, true, files.filePath("home.png"));
        chooseLogo(*harness, false, files.filePath("away.png"));
        // 三跑 with home on survivor is settled as a 3:1 home win. 四跑 then opens the next game with
        // home small 5, 客场平1 adds an away draw, and 主场负负1 takes home losses to -1.
        pressAll(*harness, { "打开比分面板", "三跑", "大比分结算", "四跑", "客场平1", "主场负负1" });
        // The swap comes last, so the home counters were earned on the survivor side in both
        // cases.
        if (swapAfterwards)
            press(*harness, "swap");
    }

    // Lives as long as the test object, so the files written in initTestCase stay for every test.
    QTemporaryDir files;
    QByteArray homeLogo;
    QByteArray awayLogo;
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(ScorePanelTest)
#include "tst_score_panel.moc"
