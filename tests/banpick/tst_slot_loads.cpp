// Bans, picks and the map: each load reads the combo box's item and puts its files on every target.
#include "ConsoleHarness.h"
#include "FixturePictures.h"
#include "TestMain.h"

#include "platform/Controls.h"

#include <QFile>

using namespace bp;
using fixture::colourOf;

namespace {
// An empty interlude box is expected to show this colour at its centre, the colour underneath the
// box when no picture is drawn.
const QColor kKeyGreen(0, 255, 0);
}

// Every test loads through the backstage window and then checks the pixels and visibility of each
// target window. init gives each row a new harness over the shared picture set.
class SlotLoadsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fixture::writePictureSet(pictures.path()); }
    void init() { harness = std::make_unique<ConsoleHarness>(pictures.path()); }
    void cleanup() { harness.reset(); }

    // Return and keypad Enter are expected to load the ban. Left arrow, Tab and Escape are
    // expected to leave it unloaded.
    void enterLoadsABanAndOtherKeysDoNot_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("loads");
        QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("left arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << false;
        QTest::newRow("tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << false;
        QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    }
    void enterLoadsABanAndOtherKeysDoNot()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, loads);
        harness->type(WindowId::Backstage, "bans22", "fxj");
        harness->pressKey(WindowId::Backstage, "bans22", key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(harness->isShown(WindowId::Overlay, "sb2"), loads);
        // A key that does not load leaves the backstage preview holding no bytes at all, not just
        // an undrawn picture.
        if (!loads) {
            QVERIFY(picture(WindowId::Backstage, "sb2").isEmpty());
            return;
        }
        const QColor expected = colourOf(ImageKind::SurBan, "fxj飞行家");
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sb2"), expected);
        QCOMPARE(harness->centrePixel(WindowId::Backstage, "sb2"), expected);
        // Only sb2 is expected to show. A load through bans22 must not also show the ban box
        // beside it.
        QVERIFY(!harness->isShown(WindowId::Overlay, "sb1")); // only its own slot
    }

    void listChoiceLoadsAtOnce_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("kind");
        QTest::newRow("hunter ban 2") << "banh2z" << "hd红蝶" << "hb2" << int(ImageKind::HunBan);
        QTest::newRow("survivor ban 7") << "bans7z" << "zss咒术师" << "sb7" << int(ImageKind::SurBan);
        QTest::newRow("survivor ban 1, reordered list") << "bans1z" << "jz记者" << "sb1" << int(ImageKind::SurBan);
    }
    void listChoiceLoadsAtOnce()
    {
        QFETCH(QString, combo);
        QFETCH(QString, item);
        QFETCH(QString, box);
        QFETCH(int, kind);
        harness->choose(WindowId::Backstage, combo, item);
        const QColor expected = colourOf(ImageKind(kind), item);
        QVERIFY(harness->isShown(WindowId::Overlay, box));
        QCOMPARE(harness->centrePixel(WindowId::Overlay, box), expected);
        QCOMPARE(harness->centrePixel(WindowId::Backstage, box), expected);
    }

    // A pick reaches three windows, each with its own kind. The overlay always uses the half
    // picture and the interlude the big one. The backstage preview uses Sur for survivor 1,
    // SurHalf for survivors 2 to 4, and Hun for the hunter.
    void pickGoesToOverlayPreviewAndInterlude_data()
    {
        QTest::addColumn<QString>("box");      // abbreviation box
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<int>("overlayKind");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<int>("previewKind");
        QTest::addColumn<QString>("interlude");
        QTest::addColumn<int>("interludeKind");
        using enum ImageKind;
        // clang-format off
        QTest::newRow("survivor 1 previews from sur") << "picks11" << "lldy" << "lldy拉拉队员"
            << "sp1" << int(SurHalf) << "s1" << int(Sur)     << "sur1" << int(SurBig);
        QTest::newRow("survivor 2")                   << "picks22" << "lldy" << "lldy拉拉队员"
            << "sp2" << int(SurHalf) << "s2" << int(SurHalf) << "sur2" << int(SurBig);
        QTest::newRow("survivor 3")                   << "picks33" << "ys"   << "ys医生"
            << "sp3" << int(SurHalf) << "s3" << int(SurHalf) << "sur3" << int(SurBig);
        QTest::newRow("survivor 4")                   << "picks44" << "xye"  << "xye幸运儿"
            << "sp4" << int(SurHalf) << "s4" << int(SurHalf) << "sur4" << int(SurBig);
        QTest::newRow("hunter")                       << "pickh"   << "ys"   << "ys隐士"
            << "hp"  << int(HunHalf) << "h"  << int(Hun)     << "hun"  << int(HunBig);
        // clang-format on
    }
    void pickGoesToOverlayPreviewAndInterlude()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, item);
        QFETCH(QString, overlay);
        QFETCH(int, overlayKind);
        QFETCH(QString, preview);
        QFETCH(int, previewKind);
        QFETCH(QString, interlude);
        QFETCH(int, interludeKind);
        harness->type(WindowId::Backstage, box, typed);
        harness->pressEnter(WindowId::Backstage, box);
        QCOMPARE(harness->centrePixel(WindowId::Overlay, overlay), colourOf(ImageKind(overlayKind), item));
        QCOMPARE(harness->centrePixel(WindowId::Backstage, preview), colourOf(ImageKind(previewKind), item));
        QCOMPARE(harness->centrePixel(WindowId::Interlude, interlude), colourOf(ImageKind(interludeKind), item));
        // Every overlay pick box except this row's own must stay hidden.
        for (const char* other : {"sp1", "sp2", "sp3", "sp4", "hp"}) {
            if (overlay != QLatin1String(other))
                QVERIFY2(!harness->isShown(WindowId::Overlay, other), other);
        }
    }

    // This test builds its own directory, so removing a file cannot damage the shared set. It
    // deletes only the surBig picture of fxj飞行家, then rebuilds the harness over that directory.
    void missingFileLeavesItsBoxVisibleAndEmpty()
    {
        QTemporaryDir dir;
        fixture::writePictureSet(dir.path());
        QVERIFY(QFile::remove(dir.path() + "/pic/surBig/fxj飞行家.png"));
        harness.reset();
        harness = std::make_unique<ConsoleHarness>(dir.path());
        harness->choose(WindowId::Backstage, "picks2z", "fxj飞行家");
        // The half picture is still present, so the overlay gets it even though the big one is
        // gone.
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp2"), colourOf(ImageKind::SurHalf, "fxj飞行家"));
        QVERIFY(harness->isShown(WindowId::Interlude, "sur2"));
        QCOMPARE(harness->centrePixel(WindowId::Interlude, "sur2"), kKeyGreen); // what lies beneath
    }

    void blankOrNeverChosenLoadsNothingButShows_data()
    {
        QTest::addColumn<bool>("afterChoice");
        QTest::newRow("never chosen: reads \".png\"") << false;
        QTest::newRow("blank item: reads \" .png\"") << true;
    }
    // Both paths end with sb1 loaded from an item that has no picture. Choosing fxj飞行家 first also
    // checks that the blank item clears a picture already shown.
    void blankOrNeverChosenLoadsNothingButShows()
    {
        QFETCH(bool, afterChoice);
        if (afterChoice) {
            harness->choose(WindowId::Backstage, "bans1z", "fxj飞行家");
            harness->choose(WindowId::Backstage, "bans1z", " ");
        } else {
            harness->pressEnter(WindowId::Backstage, "bans11");
        }
        QVERIFY(harness->isShown(WindowId::Overlay, "sb1"));
        QVERIFY(harness->isShown(WindowId::Backstage, "sb1"));
        QVERIFY(picture(WindowId::Backstage, "sb1").isEmpty());
        // The overlay centre must not be the fxj飞行家 colour. This catches a picture left over from
        // the earlier choice.
        QVERIFY(harness->centrePixel(WindowId::Overlay, "sb1") != colourOf(ImageKind::SurBan, "fxj飞行家"));
    }

    // The file is repainted on disk after the first load, and a second Enter must show the new
    // colour in both the overlay and the preview. A load must therefore read the file again.
    void enterReloadsAPictureReplacedOnDisk()
    {
        harness->type(WindowId::Backstage, "picks33", "fxj");
        harness->pressEnter(WindowId::Backstage, "picks33");
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp3"), colourOf(ImageKind::SurHalf, "fxj飞行家"));
        const QColor replaced = fixture::repaint(pictures.path(), ImageKind::SurHalf, "fxj飞行家");
        harness->pressEnter(WindowId::Backstage, "picks33");
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp3"), replaced);
        QCOMPARE(harness->centrePixel(WindowId::Backstage, "s3"), replaced);
        // The set is shared by every test in the run and is written only once, so the repainted
        // file has to be restored here.
        fixture::writePictureSet(pictures.path()); // leave the fixture as it was
    }

    // The overlay pick boxes of both slots use the half picture, so they match. Only the backstage
    // previews differ: s1 uses Sur and s2 uses SurHalf.
    void sameItemInTwoSlotsDiffersOnlyInTheFirstPreview()
    {
        harness->choose(WindowId::Backstage, "picks1z", "mn盲女");
        harness->choose(WindowId::Backstage, "picks2z", "mn盲女");
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp1"), harness->centrePixel(WindowId::Overlay, "sp2"));
        QCOMPARE(harness->centrePixel(WindowId::Backstage, "s1"), colourOf(ImageKind::Sur, "mn盲女"));
        QCOMPARE(harness->centrePixel(WindowId::Backstage, "s2"), colourOf(ImageKind::SurHalf, "mn盲女"));
    }

    void mapChoiceShowsOnTheOverlayOnly()
    {
        const QImage interludeBefore = harness->grab(WindowId::Interlude);
        harness->choose(WindowId::Backstage, "地图选择", "军工厂");
        QVERIFY(harness->isShown(WindowId::Overlay, "map"));
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "map"), colourOf(ImageKind::Map, "军工厂"));
        QCOMPARE(harness->grab(WindowId::Interlude), interludeBefore);

        // The blank map clears the picture; the box stays up.
        harness->choose(WindowId::Backstage, "地图选择", " ");
        QVERIFY(harness->isShown(WindowId::Overlay, "map"));
        QVERIFY(harness->centrePixel(WindowId::Overlay, "map") != colourOf(ImageKind::Map, "军工厂"));
    }

private:
    QTemporaryDir pictures;
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(SlotLoadsTest)
#include "tst_slot_loads.moc"
