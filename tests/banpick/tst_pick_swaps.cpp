// Exchanging two survivor picks moves their items and reloads both slots everywhere.
#include "ConsoleHarness.h"
#include "FixturePictures.h"
#include "TestMain.h"

#include "platform/Controls.h"

using namespace bp;
using fixture::colourOf;

class PickSwapsTest : public QObject {
    Q_OBJECT
private slots:
    // The picture set is written once for the class, and each test's harness loads from it.
    void initTestCase() { fixture::writePictureSet(pictures.path()); }
    // Each test starts with fxj in survivor slot 1 and lldy in slot 3, and slots 2, 4 and the
    // hunter pick left unchosen.
    void init()
    {
        harness = std::make_unique<ConsoleHarness>(pictures.path());
        harness->choose(WindowId::Backstage, "picks1z", "fxj飞行家");
        harness->choose(WindowId::Backstage, "picks3z", "lldy拉拉队员");
    }
    void cleanup() { harness.reset(); }

    // Both buttons exchange slots 1 and 3, so they must have the same effect.
    void exchangesTheTwoSlots_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("swap1w3") << "swap1w3";
        QTest::newRow("swap3w1") << "swap3w1";
    }
    void exchangesTheTwoSlots()
    {
        QFETCH(QString, button);
        harness->choose(WindowId::Backstage, "picks2z", "mn盲女");
        harness->choose(WindowId::Backstage, "pickhz", "hd红蝶");
        // A 100×456 strip of the interlude starting at (404, 160) is taken as slot 2's area. It is
        // captured before the swap and compared with a capture after it to show slot 2 was not
        // redrawn differently.
        const QImage interludeSlot2 = harness->grab(WindowId::Interlude).copy(304 + 100, 160, 100, 456);
        harness->click(WindowId::Backstage, button);

        // The combo texts trade places, and both the overlay half portraits and the interlude big
        // portraits reload to match.
        QCOMPARE(harness->text(WindowId::Backstage, "picks1z"), QStringLiteral("lldy拉拉队员"));
        QCOMPARE(harness->text(WindowId::Backstage, "picks3z"), QStringLiteral("fxj飞行家"));
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp1"), colourOf(ImageKind::SurHalf, "lldy拉拉队员"));
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp3"), colourOf(ImageKind::SurHalf, "fxj飞行家"));
        QCOMPARE(harness->centrePixel(WindowId::Interlude, "sur1"), colourOf(ImageKind::SurBig, "lldy拉拉队员"));
        QCOMPARE(harness->centrePixel(WindowId::Interlude, "sur3"), colourOf(ImageKind::SurBig, "fxj飞行家"));
        // Slot 1's preview still comes from "sur", slot 3's from "surhalf".
        QCOMPARE(harness->centrePixel(WindowId::Backstage, "s1"), colourOf(ImageKind::Sur, "lldy拉拉队员"));
        QCOMPARE(harness->centrePixel(WindowId::Backstage, "s3"), colourOf(ImageKind::SurHalf, "fxj飞行家"));
        // The other slots are untouched.
        QCOMPARE(harness->text(WindowId::Backstage, "picks2z"), QStringLiteral("mn盲女"));
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp2"), colourOf(ImageKind::SurHalf, "mn盲女"));
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "hp"), colourOf(ImageKind::HunHalf, "hd红蝶"));
        QVERIFY(!harness->isShown(WindowId::Overlay, "sp4"));
        QCOMPARE(harness->grab(WindowId::Interlude).copy(304 + 100, 160, 100, 456), interludeSlot2);
    }

    // One swap must change the overlay, and a second must bring back the combo texts and both
    // screens pixel for pixel.
    void twiceRestoresTheOrder()
    {
        const QImage overlay = harness->grab(WindowId::Overlay);
        const QImage interlude = harness->grab(WindowId::Interlude);
        harness->click(WindowId::Backstage, "swap1w3");
        QVERIFY(harness->grab(WindowId::Overlay) != overlay);
        harness->click(WindowId::Backstage, "swap1w3");
        QCOMPARE(harness->text(WindowId::Backstage, "picks1z"), QStringLiteral("fxj飞行家"));
        QCOMPARE(harness->text(WindowId::Backstage, "picks3z"), QStringLiteral("lldy拉拉队员"));
        QCOMPARE(harness->grab(WindowId::Overlay), overlay);
        QCOMPARE(harness->grab(WindowId::Interlude), interlude);
    }

    // Typing "ys" into picks22 without pressing Enter still put "ys医生" in slot 2's combo, as its
    // arrival in picks1z shows. The swap moves only the combo items: picks22 keeps its typed "ys".
    void abbreviationBoxesKeepTheirText()
    {
        harness->type(WindowId::Backstage, "picks22", "ys");
        harness->click(WindowId::Backstage, "swap1w2");
        QCOMPARE(harness->text(WindowId::Backstage, "picks22"), QStringLiteral("ys"));
        QCOMPARE(harness->text(WindowId::Backstage, "picks2z"), QStringLiteral("fxj飞行家"));
        QCOMPARE(harness->text(WindowId::Backstage, "picks1z"), QStringLiteral("ys医生"));
        // Enter loads what the combo box shows, not what the box's text abbreviates.
        harness->pressEnter(WindowId::Backstage, "picks22");
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp2"), colourOf(ImageKind::SurHalf, "fxj飞行家"));
    }

    // Slot 4 has never been chosen, so swapping 1 with 4 moves fxj into slot 4 and leaves slot 1
    // on the blank item " ". sp1 stays visible, but slot 1's backstage preview has no picture.
    void withASlotNeverChosenTheCharacterMovesOver()
    {
        harness->click(WindowId::Backstage, "swap1w4");
        QCOMPARE(harness->text(WindowId::Backstage, "picks4z"), QStringLiteral("fxj飞行家"));
        QCOMPARE(harness->text(WindowId::Backstage, "picks1z"), QStringLiteral(" "));
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp4"), colourOf(ImageKind::SurHalf, "fxj飞行家"));
        QVERIFY(harness->isShown(WindowId::Overlay, "sp1"));
        QVERIFY(picture(WindowId::Backstage, "s1").isEmpty());
    }

private:
    // The directory is shared by all tests in the class and removed with the test object.
    QTemporaryDir pictures;
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(PickSwapsTest)
#include "tst_pick_swaps.moc"
