// "重置": every ban and pick back to the blank item and hidden; nothing else changes.
#include "ConsoleHarness.h"
#include "FixturePictures.h"
#include "TestMain.h"

#include "platform/Controls.h"

using namespace bp;

namespace {
// The two tables are parallel, 15 entries each: hunter bans 1–3, survivor bans 1–7, the hunter
// pick and survivor picks 1–4. Abbreviation box i and combo i always belong to the same slot.
const char* const kAbbreviationBoxes[] = {"banh11", "banh22", "banh33", "bans11", "bans22", "bans33", "bans44",
                                          "bans55", "bans66", "bans77", "pickh", "picks11", "picks22", "picks33",
                                          "picks44"};
const char* const kCombos[] = {"banh1z", "banh2z", "banh3z", "bans1z", "bans2z", "bans3z", "bans4z", "bans5z",
                               "bans6z", "bans7z", "pickhz", "picks1z", "picks2z", "picks3z", "picks4z"};
} // namespace

class BanPickResetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fixture::writePictureSet(pictures.path()); }
    // Every slot is filled by typing abbreviations[i] into box i and pressing Enter; for example,
    // index 3 puts "fxj" into bans11. The map and the overlay team name are set too, so the tests
    // can check that a reset leaves them alone.
    void init()
    {
        harness = std::make_unique<ConsoleHarness>(pictures.path());
        // A full ban/pick: every slot chosen, by abbreviation or from the list.
        const QStringList abbreviations = {"hd", "jk", "em", "fxj", "lldy", "jz", "zqj", "csj", "js1", "jxs",
                                           "bb", "kj", "mn", "df", "yb"};
        for (int i = 0; i < 15; ++i) {
            harness->type(WindowId::Backstage, kAbbreviationBoxes[i], abbreviations[i]);
            harness->pressEnter(WindowId::Backstage, kAbbreviationBoxes[i]);
        }
        harness->choose(WindowId::Backstage, "地图选择", "红教堂");
        setText(WindowId::Overlay, "sur", "Alpha");
    }
    void cleanup() { harness.reset(); }

    // After the reset, every abbreviation box and combo reads a single space, which is the blank
    // item, not an empty string. Every ban and pick box on all three windows is hidden.
    void hidesEveryBanAndPickAndBlanksEverySlot()
    {
        harness->click(WindowId::Backstage, "重置");
        for (int i = 0; i < 15; ++i) {
            QCOMPARE(harness->text(WindowId::Backstage, kAbbreviationBoxes[i]), QStringLiteral(" "));
            QCOMPARE(harness->text(WindowId::Backstage, kCombos[i]), QStringLiteral(" "));
        }
        for (const char* box : {"sp1", "sp2", "sp3", "sp4", "sb1", "sb2", "sb3", "sb4", "sb5", "sb6", "sb7", "hb1",
                                "hb2", "hb3", "hp"})
            QVERIFY2(!harness->isShown(WindowId::Overlay, box), box);
        for (const char* box : {"sur1", "sur2", "sur3", "sur4", "hun"})
            QVERIFY2(!harness->isShown(WindowId::Interlude, box), box);
        for (const char* box : {"h", "s1", "s2", "s3", "s4", "sb1", "sb2", "sb3", "sb4", "sb5", "sb6", "sb7", "hb1",
                                "hb2", "hb3"})
            QVERIFY2(!harness->isShown(WindowId::Backstage, box), box);
    }

    // The map keeps its picture and its chooser keeps its text. The team name stays as set and the
    // countdown text stays 60.
    void leavesMapNamesAndCountdownAlone()
    {
        harness->click(WindowId::Backstage, "重置");
        QVERIFY(harness->isShown(WindowId::Overlay, "map"));
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "map"), fixture::colourOf(ImageKind::Map, "红教堂"));
        QCOMPARE(harness->text(WindowId::Backstage, "地图选择"), QStringLiteral("红教堂"));
        QCOMPARE(harness->text(WindowId::Overlay, "sur"), QStringLiteral("Alpha"));
        QCOMPARE(harness->text(WindowId::Overlay, "cd"), QStringLiteral("60"));
    }

    // The screens are grabbed after one reset and again after a second; equal images mean the
    // second reset leaves all three windows unchanged.
    void secondResetChangesNothingThatShows()
    {
        harness->click(WindowId::Backstage, "重置");
        const QImage overlay = harness->grab(WindowId::Overlay);
        const QImage interlude = harness->grab(WindowId::Interlude);
        const QImage backstage = harness->grab(WindowId::Backstage);
        harness->click(WindowId::Backstage, "重置");
        QCOMPARE(harness->grab(WindowId::Overlay), overlay);
        QCOMPARE(harness->grab(WindowId::Interlude), interlude);
        QCOMPARE(harness->grab(WindowId::Backstage), backstage);
    }

    // Pressing Enter on a cleared box loads the blank item: sb1 becomes visible on both windows,
    // but the backstage preview has no picture and the overlay does not show that character's
    // colour.
    void afterResetEnterLoadsTheBlankAndAChoiceLoadsAsUsual()
    {
        harness->click(WindowId::Backstage, "重置");
        harness->pressEnter(WindowId::Backstage, "bans11");
        QVERIFY(harness->isShown(WindowId::Overlay, "sb1"));
        QVERIFY(harness->isShown(WindowId::Backstage, "sb1"));
        QVERIFY(picture(WindowId::Backstage, "sb1").isEmpty());
        QVERIFY(harness->centrePixel(WindowId::Overlay, "sb1") != fixture::colourOf(ImageKind::SurBan, "lldy拉拉队员"));

        // Choosing from the list after a reset loads sur3 as usual, while the neighbouring slots
        // that were reset (sur2 and sb2) stay hidden.
        harness->choose(WindowId::Backstage, "picks3z", "yb佣兵");
        QCOMPARE(harness->centrePixel(WindowId::Interlude, "sur3"), fixture::colourOf(ImageKind::SurBig, "yb佣兵"));
        QVERIFY(!harness->isShown(WindowId::Interlude, "sur2"));
        QVERIFY(!harness->isShown(WindowId::Overlay, "sb2"));
    }

private:
    QTemporaryDir pictures;
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(BanPickResetTest)
#include "tst_banpick_reset.moc"
