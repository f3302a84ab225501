// The side swap exchanges the roles and moves every side-bound display with its team; counters stay with teams.
#include "ConsoleHarness.h"
#include "ScoreSteps.h"
#include "TestMain.h"

#include "platform/Controls.h"
#include "platform/Windows.h"

#include <QFile>
#include <QMap>

using namespace bp;
using enum WindowId;

namespace {

// Two flat, clearly different colours, so a single centre pixel is enough to tell which team's
// logo a box is showing.
const QColor kHomeLogo(220, 40, 40);
const QColor kAwayLogo(40, 70, 220);

// One text control to snapshot, named by its window and its control name as the window defines it.
struct Control {
    WindowId window;
    const char* name;
};

// Every text the swap may write, and the ones it must leave alone.
// clang-format off
const Control kTexts[] = {
    {Backstage, "nowm"}, {Backstage, "nowk"}, {Backstage, "mtn"}, {Backstage, "ktn"},
    {Backstage, "ms1"}, {Backstage, "ms2"}, {Backstage, "ms3"}, {Backstage, "ms4"}, {Backstage, "mh"},
    {Backstage, "ks1"}, {Backstage, "ks2"}, {Backstage, "ks3"}, {Backstage, "ks4"}, {Backstage, "kh"},
    {Backstage, "sn1"}, {Backstage, "sn2"}, {Backstage, "sn3"}, {Backstage, "sn4"}, {Backstage, "hn"},
    {Overlay, "sur"}, {Overlay, "hun"}, {Overlay, "wlds"}, {Overlay, "wldh"}, {Overlay, "sx"}, {Overlay, "hx"},
    {Overlay, "snt1"}, {Overlay, "snt2"}, {Overlay, "snt3"}, {Overlay, "snt4"},
    {Overlay, "sn1"}, {Overlay, "sn2"}, {Overlay, "sn3"}, {Overlay, "sn4"}, {Overlay, "hn"},
    {Interlude, "ts"}, {Interlude, "th"},
    {Nameboard, "sn1"}, {Nameboard, "sn2"}, {Nameboard, "sn3"}, {Nameboard, "sn4"}, {Nameboard, "hn"},
    {SurvivorCard, "teamsn"}, {SurvivorCard, "w"}, {SurvivorCard, "d"}, {SurvivorCard, "l"}, {SurvivorCard, "s"},
    {SurvivorCard, "透明标签1"}, {SurvivorCard, "透明标签2"}, {SurvivorCard, "透明标签3"},
    {HunterCard, "teamsn"}, {HunterCard, "w"}, {HunterCard, "d"}, {HunterCard, "l"}, {HunterCard, "s"},
    {HunterCard, "透明标签1"}, {HunterCard, "透明标签2"}, {HunterCard, "透明标签3"},
    {ScorePanel, "后台比分情况主场"}, {ScorePanel, "后台比分情况客场"},
};
// clang-format on

QString keyOf(WindowId window, const QString& name)
{
    // The array is indexed by the WindowId's integer value, so its order must follow the enum's.
    // The key joins the window word and the control name with a slash, which keeps same-named
    // controls in different windows apart. For example, sn1 appears on Backstage, Overlay and
    // Nameboard as three separate keys.
    static const char* const windows[] = {"backstage", "overlay", "interlude", "nameboard", "scorepanel", "manual",
                                          "survivorcard", "huntercard", "confirm", "about", "banslots"};
    return QString::fromLatin1(windows[static_cast<int>(window)]) + u'/' + name;
}

using Texts = QMap<QString, QString>;

// Through the platform, so a window that is not loaded reads as empty texts.
Texts allTexts()
{
    // Builds a snapshot with one entry per kTexts row. A later snapshot can then be compared key
    // by key against a modified copy of an earlier one.
    Texts texts;
    for (const Control& c : kTexts)
        texts[keyOf(c.window, c.name)] = text(c.window, c.name);
    return texts;
}

// Checks only the keys of `expected`. A key absent from `actual` reads as an empty QString through
// value(). The result is empty when every key matches; otherwise it has one line per mismatch,
// which QVERIFY2 prints in full.
QString differences(const Texts& actual, const Texts& expected)
{
    QStringList lines;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (actual.value(it.key()) != it.value())
            lines << QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(it.key(), actual.value(it.key()), it.value());
    }
    return lines.join(u'\n');
}

// Swaps two entries of an expected snapshot in place. Because operator[] inserts an empty value
// for an absent key, exchanging with an unknown control moves the other text out and leaves it
// empty.
void exchange(Texts& texts, WindowId windowA, const QString& a, WindowId windowB, const QString& b)
{
    std::swap(texts[keyOf(windowA, a)], texts[keyOf(windowB, b)]);
}

// A 16x16 single-colour PNG, so every pixel, including the centre one that centrePixel reads,
// equals `colour`.
QString writeFlat(const QString& dir, const QString& name, QColor colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir + u'/' + name;
    image.save(path, "png");
    return path;
}

// What a score card must show of one team.
struct TeamView {
    QString name;
    QColor logo;
    QString wins, draws, losses, small;
};

} // namespace

// init builds a new ConsoleHarness for each test and cleanup destroys it, so no test sees
// another's state. The logo files are written once per run into `files`, which lives as long as
// the test object.
class SideSwapTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Written once here rather than in init, because every test uses the same two paths.
        homeLogo = writeFlat(files.path(), "home.png", kHomeLogo);
        awayLogo = writeFlat(files.path(), "away.png", kAwayLogo);
    }
    void init()
    {
        harness = std::make_unique<ConsoleHarness>();
        // These grabs are taken before any input, while every logo box is still hidden.
        // showsNothing compares against them.
        overlayAtStart = harness->grab(Overlay);
        interludeAtStart = harness->grab(Interlude);
    }
    void cleanup() { harness.reset(); }

    void firstSwapWithNothingEntered()
    {
        // A swap on a fresh console with no names, rosters, logos or results. The role labels
        // exchange, the counters read zero, and both logo boxes become visible yet still show the
        // start image.
        harness->click(Backstage, "swap");
        QCOMPARE(harness->text(Backstage, "nowm"), QStringLiteral("监管者"));
        QCOMPARE(harness->text(Backstage, "nowk"), QStringLiteral("求生者"));
        QCOMPARE(harness->text(Overlay, "wlds"), QStringLiteral("W0 D0 L0"));
        QCOMPARE(harness->text(Overlay, "wldh"), QStringLiteral("W0 D0 L0"));
        QCOMPARE(harness->text(Overlay, "sx"), QStringLiteral("0"));
        QCOMPARE(harness->text(Overlay, "hx"), QStringLiteral("0"));
        for (WindowId window : {Overlay, Interlude}) {
            for (const char* box : {"logos", "logoh"}) {
                QVERIFY(harness->isShown(window, box));
                QVERIFY2(showsNothing(window, box), box);
            }
        }
        for (const char* box : {"sn1", "sn2", "sn3", "sn4"}) {
            QCOMPARE(harness->text(Backstage, box), QString());
            QCOMPARE(harness->text(Overlay, box), QString());
            // The empty id was written all the same, so the name screen shows the join of two empty parts.
            QCOMPARE(harness->text(Nameboard, box), QStringLiteral("_"));
        }
        QCOMPARE(harness->text(Backstage, "hn"), QString());
        // The overlay hunter box shows the joined form like the name screen, while the backstage
        // box stays empty.
        QCOMPARE(harness->text(Overlay, "hn"), QStringLiteral("_"));
        QCOMPARE(harness->text(Nameboard, "hn"), QStringLiteral("_"));
    }

    void oneSwapExchangesTextsNotCounters()
    {
        // playOut leaves every counter non-zero and distinct, and the snapshot is taken after it.
        // Any text or counter that fails to follow its team therefore shows up as a mismatch.
        playOut();
        const Texts before = allTexts();
        // This is a copy, so the later comparison sees the counters as they were before the swap.
        const ScoreState score = harness->state().score;
        harness->click(Backstage, "swap");

        // The expected texts start from the pre-swap snapshot. The side-bound pairs are exchanged,
        // and every other listed text, such as team names, rosters and the score panel's texts,
        // must stay exactly as before.
        Texts expected = before;
        exchange(expected, Backstage, "nowm", Backstage, "nowk");
        exchange(expected, Overlay, "wlds", Overlay, "wldh");
        exchange(expected, Overlay, "sx", Overlay, "hx");
        exchange(expected, Overlay, "sur", Overlay, "hun");
        exchange(expected, Interlude, "ts", Interlude, "th");
        for (const char* field : {"teamsn", "w", "d", "l", "s"})
            exchange(expected, SurvivorCard, field, HunterCard, field);
        // Player boxes are not exchanged. They are rebuilt from the roster of the team now on each
        // side: the away Beta roster b1..b4 fills the survivor boxes and tags, and the home hunter
        // ah goes to hn.
        for (int n = 1; n <= 4; ++n) {
            const QString box = QStringLiteral("sn%1").arg(n);
            const QString id = QStringLiteral("b%1").arg(n);
            expected[keyOf(Backstage, box)] = id;
            expected[keyOf(Overlay, box)] = id;
            expected[keyOf(Nameboard, box)] = QStringLiteral("Beta_") + id;
            expected[keyOf(Overlay, QStringLiteral("snt%1").arg(n))] = QStringLiteral("Beta");
        }
        expected[keyOf(Backstage, "hn")] = QStringLiteral("ah");
        expected[keyOf(Overlay, "hn")] = QStringLiteral("Alpha_ah");
        expected[keyOf(Nameboard, "hn")] = QStringLiteral("Alpha_ah");
        const QString wrong = differences(allTexts(), expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        // Side-bound logo boxes move: the survivor side (logos and the survivor card) now shows
        // the away colour. Backstage logo1 and logo2 stay with their teams, so they keep the home
        // and away file bytes.
        QCOMPARE(harness->centrePixel(Overlay, "logos"), kAwayLogo);
        QCOMPARE(harness->centrePixel(Overlay, "logoh"), kHomeLogo);
        QCOMPARE(harness->centrePixel(Interlude, "logos"), kAwayLogo);
        QCOMPARE(harness->centrePixel(Interlude, "logoh"), kHomeLogo);
        QCOMPARE(harness->centrePixel(SurvivorCard, "logo"), kAwayLogo);
        QCOMPARE(harness->centrePixel(HunterCard, "logo"), kHomeLogo);
        QCOMPARE(picture(Backstage, "logo1"), fileBytes(homeLogo));
        QCOMPARE(picture(Backstage, "logo2"), fileBytes(awayLogo));
        // All ten counters, totals included, compared as one ordered list, so a mismatch points at
        // its position.
        QCOMPARE(countersOf(harness->state().score), countersOf(score));

        // The next result goes by the new roles: three escaped gives the away team, now the survivors, 3.
        harness->click(ScorePanel, "三跑");
        // playOut left away small 9 and home small 4, so after this click the overlay should read
        // 12 for survivors and 5 for hunters.
        QCOMPARE(harness->text(Overlay, "sx"), QString::number(score.awaySmall + 3));
        QCOMPARE(harness->text(Overlay, "hx"), QString::number(score.homeSmall + 1));
        QCOMPARE(harness->text(SurvivorCard, "s"), QString::number(score.awaySmall + 3));
    }

    void twoSwapsRestoreEverything()
    {
        playOut();
        const Texts before = allTexts();
        const ScoreState score = harness->state().score;
        // Grabs of every display window before the swaps. Each one must come back pixel for pixel
        // after the second swap.
        QMap<WindowId, QImage> shown;
        for (WindowId window : {Overlay, Interlude, Nameboard, SurvivorCard, HunterCard})
            shown[window] = harness->grab(window);

        harness->click(Backstage, "swap");
        // Confirms the first swap really changed the overlay, so that the restore check below
        // cannot pass just because nothing moved.
        QVERIFY(harness->grab(Overlay) != shown[Overlay]);
        harness->click(Backstage, "swap");

        const QString wrong = differences(allTexts(), before);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QVERIFY2(harness->grab(it.key()) == it.value(), qPrintable(keyOf(it.key(), "")));
        QCOMPARE(countersOf(harness->state().score), countersOf(score));
    }

    void onlyTheHomeLogoMoves()
    {
        // Only the home logo is set. Home starts on the survivor side, so after one swap it is in
        // logoh, and the now-visible logos box must still look as it did at start.
        harness->answerFileDialog(homeLogo);
        harness->click(Backstage, "换主场队伍LOGO");
        harness->click(Backstage, "swap");
        for (WindowId window : {Overlay, Interlude}) {
            QCOMPARE(harness->centrePixel(window, "logoh"), kHomeLogo);
            QVERIFY(harness->isShown(window, "logos"));
            QVERIFY(showsNothing(window, "logos"));
        }
        // The second swap returns home to the survivor side, and the hunter box is left visible
        // but empty.
        harness->click(Backstage, "swap");
        for (WindowId window : {Overlay, Interlude}) {
            QCOMPARE(harness->centrePixel(window, "logos"), kHomeLogo);
            QVERIFY(harness->isShown(window, "logoh"));
            QVERIFY(showsNothing(window, "logoh"));
        }
    }

    void handTypedPlayersAreReplacedByTheRoster()
    {
        enterNamesAndRosters();
        // These typed entries are never committed. The swap must overwrite them from the roster of
        // the team now playing each side.
        harness->type(Backstage, "sn2", "x9");
        harness->type(Backstage, "sn3", "手打");
        harness->type(Backstage, "hn", "猎人");
        harness->retype(Backstage, "ks3", QString()); // an empty roster box empties its player too
        harness->click(Backstage, "swap");
        QCOMPARE(harness->text(Backstage, "sn2"), QStringLiteral("b2"));
        QCOMPARE(harness->text(Overlay, "sn2"), QStringLiteral("b2"));
        QCOMPARE(harness->text(Nameboard, "sn2"), QStringLiteral("Beta_b2"));
        QCOMPARE(harness->text(Backstage, "sn3"), QString());
        QCOMPARE(harness->text(Overlay, "sn3"), QString());
        // The name screen still joins the team name and an underscore, even though the emptied
        // roster slot gives an empty id.
        QCOMPARE(harness->text(Nameboard, "sn3"), QStringLiteral("Beta_"));
        QCOMPARE(harness->text(Backstage, "hn"), QStringLiteral("ah"));
        QCOMPARE(harness->text(Overlay, "hn"), QStringLiteral("Alpha_ah"));
        QCOMPARE(harness->text(Nameboard, "hn"), QStringLiteral("Alpha_ah"));
    }

    void uncommittedNameInTheAwayBox()
    {
        enterNamesAndRosters();
        // The panel is opened so both score cards exist and their team labels can be read after
        // the swap.
        harness->click(Backstage, "打开比分面板");
        // Retyped without Enter, so the box reads Gamma while the committed away name stays Beta.
        harness->retype(Backstage, "ktn", "Gamma");
        harness->click(Backstage, "swap");
        // The tags and the players take the box as it reads; the name labels move the committed name over.
        for (const char* tag : {"snt1", "snt2", "snt3", "snt4"})
            QCOMPARE(harness->text(Overlay, tag), QStringLiteral("Gamma"));
        QCOMPARE(harness->text(Nameboard, "sn1"), QStringLiteral("Gamma_b1"));
        QCOMPARE(harness->text(Overlay, "sur"), QStringLiteral("Beta"));
        QCOMPARE(harness->text(Interlude, "ts"), QStringLiteral("Beta"));
        QCOMPARE(harness->text(SurvivorCard, "teamsn"), QStringLiteral("Beta"));
        QCOMPARE(harness->text(Overlay, "hun"), QStringLiteral("Alpha"));
        QCOMPARE(harness->text(Interlude, "th"), QStringLiteral("Alpha"));
        QCOMPARE(harness->text(HunterCard, "teamsn"), QStringLiteral("Alpha"));
    }

    // No card to write: the swap skips them, and cards opened afterwards show the team now on their side.
    void withNoCardOpen_data()
    {
        // Cards never created versus created by playOut and then closed with their close boxes. In
        // both cases the swap must leave them unloaded.
        QTest::addColumn<bool>("panelOpened");
        QTest::newRow("panel never opened") << false;
        QTest::newRow("both cards closed") << true;
    }
    void withNoCardOpen()
    {
        QFETCH(bool, panelOpened);
        if (panelOpened) {
            // Only this branch opens the panel (inside playOut). The other row enters names and
            // logos without ever loading a card.
            playOut();
            harness->closeWithCloseBox(SurvivorCard);
            harness->closeWithCloseBox(HunterCard);
        } else {
            enterNamesAndRosters();
            enterLogos();
        }
        const Texts before = allTexts();
        harness->click(Backstage, "swap");
        QVERIFY(!isWindowLoaded(SurvivorCard));
        QVERIFY(!isWindowLoaded(HunterCard));
        // The survivor label now holds what the hunter label held before the swap.
        QCOMPARE(harness->text(Overlay, "sur"), before[keyOf(Overlay, "hun")]);

        harness->click(Backstage, "打开比分面板");
        // This is a reference to live state, so the views read the counters as they are now. In
        // the never-opened row they are all zero.
        const ScoreState& score = harness->state().score;
        checkCard(SurvivorCard, awayView(score));
        checkCard(HunterCard, homeView(score));
    }

    // With one card open, the swap fills it from the team that now plays its side, and later results stay with it.
    void withOneCardOpen_data()
    {
        // Each row keeps one card open and closes the other, covering both sides.
        QTest::addColumn<WindowId>("open");
        QTest::addColumn<WindowId>("closed");
        QTest::newRow("survivor card open") << SurvivorCard << HunterCard;
        QTest::newRow("hunter card open") << HunterCard << SurvivorCard;
    }
    void withOneCardOpen()
    {
        QFETCH(WindowId, open);
        QFETCH(WindowId, closed);
        playOut();
        harness->closeWithCloseBox(closed);
        // Bound by reference, so every later view is built from the counters current at that
        // check, including the result clicked below.
        const ScoreState& score = harness->state().score;

        harness->click(Backstage, "swap");
        QVERIFY(!isWindowLoaded(closed));
        // The open survivor card must now show Beta's name, logo and counters; the open hunter
        // card must show Alpha's.
        checkCard(open, open == SurvivorCard ? awayView(score) : homeView(score));

        harness->click(ScorePanel, "四跑"); // five for the away team, now the survivors
        checkCard(open, open == SurvivorCard ? awayView(score) : homeView(score));

        harness->click(Backstage, "swap");
        // After the second swap, home is back on the survivor side, so each open card shows the
        // other team again.
        checkCard(open, open == SurvivorCard ? homeView(score) : awayView(score));
    }

private:
    // Sets home as Alpha with players a1..a4 and hunter ah, and away as Beta with b1..b4 and bh.
    // The expected texts in the tests rely on these values.
    void enterNamesAndRosters()
    {
        harness->type(Backstage, "mtn", "Alpha");
        harness->pressEnter(Backstage, "mtn");
        harness->type(Backstage, "ktn", "Beta");
        harness->pressEnter(Backstage, "ktn");
        for (int n = 1; n <= 4; ++n) {
            harness->type(Backstage, QStringLiteral("ms%1").arg(n), QStringLiteral("a%1").arg(n));
            harness->type(Backstage, QStringLiteral("ks%1").arg(n), QStringLiteral("b%1").arg(n));
            harness->pressEnter(Backstage, QStringLiteral("ms%1").arg(n));
        }
        harness->type(Backstage, "mh", "ah");
        harness->type(Backstage, "kh", "bh");
        harness->pressEnter(Backstage, "kh");
    }

    void enterLogos()
    {
        // Each answer is queued before its click, so the file dialog that click opens returns that
        // path.
        harness->answerFileDialog(homeLogo);
        harness->click(Backstage, "换主场队伍LOGO");
        harness->answerFileDialog(awayLogo);
        harness->click(Backstage, "换客场队伍LOGO");
    }

    // Names, rosters and players on stage, both logos, and a match: three games settled (home won, drew and lost
    // one), corrections, and a game under way. Every counter of both teams is then above 0 and differs from every
    // other, so a swap that leaves any one of them behind shows: home W1 D2 L3 and a small score of 4, away W5 D6 L7
    // and 9.
    void playOut()
    {
        enterNamesAndRosters();
        enterLogos();
        harness->click(Backstage, "打开比分面板");
        // Three settled games. Per the comment above, home won, drew and lost one, and away
        // likewise.
        for (const char* result : {"四跑", "平局", "四抓"}) {
            harness->click(ScorePanel, result);
            harness->click(ScorePanel, "大比分结算");
        }
        QStringList corrections;
        // Manual corrections on top of the settled games. Home draws 1+1=2 and losses 1+2=3; away
        // wins 1+4=5, draws 1+5=6 and losses 1+6=7. That gives the W1 D2 L3 and W5 D6 L7 asserted
        // below.
        for (const auto& [button, times] : {std::pair{"主场平1", 1}, std::pair{"主场负1", 2}, std::pair{"客场胜1", 4},
                                            std::pair{"客场平1", 5}, std::pair{"客场负1", 6}}) {
            for (int n = 0; n < times; ++n)
                corrections << QString::fromUtf8(button);
        }
        scoretest::pressInManualWindow(*harness, corrections);
        // Three results with no settlement, which produce the small scores 4 and 9.
        for (const char* result : {"三抓", "三跑", "四抓"})
            harness->click(ScorePanel, result);
        // These guard the starting point that the swap tests build on: every counter distinct and
        // above zero.
        QCOMPARE(harness->text(Overlay, "wlds"), QStringLiteral("W1 D2 L3"));
        QCOMPARE(harness->text(Overlay, "wldh"), QStringLiteral("W5 D6 L7"));
        QCOMPARE(harness->text(Overlay, "sx"), QStringLiteral("4"));
        QCOMPARE(harness->text(Overlay, "hx"), QStringLiteral("9"));
    }

    // A fixed order covering all ten counters, so two states compare as one list.
    static QList<std::int32_t> countersOf(const ScoreState& s)
    {
        return {s.homeWins, s.homeDraws, s.homeLosses, s.homeSmall, s.homeTotalSmall,
                s.awayWins, s.awayDraws, s.awayLosses, s.awaySmall, s.awayTotalSmall};
    }

    static TeamView homeView(const ScoreState& s)
    {
        // The name and logo colour are fixed to what enterNamesAndRosters and enterLogos set; only
        // the counters come from `s`.
        return {"Alpha", kHomeLogo, QString::number(s.homeWins), QString::number(s.homeDraws),
                QString::number(s.homeLosses), QString::number(s.homeSmall)};
    }
    static TeamView awayView(const ScoreState& s)
    {
        return {"Beta", kAwayLogo, QString::number(s.awayWins), QString::number(s.awayDraws),
                QString::number(s.awayLosses), QString::number(s.awaySmall)};
    }

    void checkCard(WindowId card, const TeamView& team) const
    {
        // Compares each field of the card in turn; the logo is checked by its centre pixel only.
        QCOMPARE(harness->text(card, "teamsn"), team.name);
        QCOMPARE(harness->centrePixel(card, "logo"), team.logo);
        QCOMPARE(harness->text(card, "w"), team.wins);
        QCOMPARE(harness->text(card, "d"), team.draws);
        QCOMPARE(harness->text(card, "l"), team.losses);
        QCOMPARE(harness->text(card, "s"), team.small);
    }

    // The box area looks as it did at start, when every logo box was hidden.
    bool showsNothing(WindowId window, const char* box) const
    {
        // Maps the box to window coordinates and compares just that rectangle of the current grab
        // with the start grab. Any window other than Overlay is compared against the interlude
        // start image.
        QWidget* w = harness->widget(window, box);
        const QRect place(w->mapTo(harness->window(window), QPoint(0, 0)), w->size());
        const QImage& atStart = window == Overlay ? overlayAtStart : interludeAtStart;
        return harness->grab(window).copy(place) == atStart.copy(place);
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A QTemporaryDir removes its folder when destroyed, so the logo files last exactly as long as
    // the test object.
    QTemporaryDir files;
    QString homeLogo;
    QString awayLogo;
    QImage overlayAtStart;
    QImage interludeAtStart;
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(SideSwapTest)
#include "tst_side_swap.moc"
