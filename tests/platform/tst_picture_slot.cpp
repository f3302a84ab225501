// What a picture slot draws into its bound box, seen in the window that the broadcast captures.
#include "ConsoleHarness.h"
#include "TestMain.h"

#include "platform/BoundPictureBox.h"
#include "platform/Controls.h"

#include <QBuffer>
#include <QPainter>

using namespace bp;

namespace {

const QColor kKeyGreen(0, 255, 0);

// Encodes the image as PNG into an in-memory buffer and returns the bytes, so the tests can hand
// slots the same kind of encoded data they get elsewhere.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// Builds a PNG of one solid colour; for ARGB32 a colour such as Qt::transparent keeps its alpha.
QByteArray flat(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return png(image);
}

// Two 4x4 frames, red then blue.
const unsigned char kTwoFrameGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x04, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45,
    0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02,
    0x04, 0x84, 0x8f, 0x09, 0x05, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
    0x04, 0x00, 0x04, 0x00, 0x80, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x02, 0x04, 0x84, 0x8f, 0x09, 0x05, 0x00, 0x3b,
};

} // namespace

class PictureSlotTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh harness, and cleanup destroys it, so no slot image or visibility
    // carries over between tests.
    void init() { harness = std::make_unique<ConsoleHarness>(); }
    void cleanup() { harness.reset(); }

    void drawsFitCentredWithAlphaOverWhatLiesBeneath()
    {
        // A 200x100 picture, left half opaque red, right half fully transparent, in the 41x41 ban box sb1.
        QImage half(200, 100, QImage::Format_ARGB32);
        half.fill(Qt::transparent);
        QPainter(&half).fillRect(0, 0, 100, 100, Qt::red);
        PictureSlot& slot = harness->state().overlaySb1;
        slot.setBackImage(png(half));
        slot.setBackType(BackType::FitCentred);
        setVisible(WindowId::Overlay, "sb1", true);
        const QRect box = harness->widget(WindowId::Overlay, "sb1")->geometry();
        // Fit-centred scales 200x100 by 41/200 to 41x20.5, kept as 20 rows, and centres it
        // vertically at (41-20)/2 = 10.5, giving 10, hence 0,10,41,20 within the box.
        QCOMPARE(slot.box()->drawnRect(), QRect(0, 10, 41, 20));
        const QImage overlay = harness->grab(WindowId::Overlay);
        // The overlay is grabbed with sb1 shown before the lambda hides it, so the same window is
        // captured with and without the box.
        const QImage bare = [&] {
            setVisible(WindowId::Overlay, "sb1", false);
            return harness->grab(WindowId::Overlay);
        }();
        // Box x 5 at row 20 lies inside the drawn rows 10 to 29 and in the left half of the scaled
        // picture, which ends near x 20, so it must be opaque red.
        QCOMPARE(overlay.pixelColor(box.left() + 5, box.top() + 20), QColor(Qt::red));
        // The transparent half and the rows above and below the picture show the disc behind the box.
        QCOMPARE(overlay.pixelColor(box.left() + 35, box.top() + 20), bare.pixelColor(box.left() + 35, box.top() + 20));
        // Row 3 lies above the drawn rect, which starts at row 10, so the box must leave it as it
        // was without sb1.
        QCOMPARE(overlay.pixelColor(box.left() + 20, box.top() + 3), bare.pixelColor(box.left() + 20, box.top() + 3));
    }

    void overlappingPortraitShowsThroughTransparentPixels()
    {
        // sur1 lies over sur2 where they overlap (x 304 to 367 on the interlude).
        QImage leftOnly(344, 456, QImage::Format_ARGB32);
        leftOnly.fill(Qt::transparent);
        QPainter(&leftOnly).fillRect(0, 0, 200, 456, Qt::red);
        harness->state().interludeSur2.setBackImage(flat({344, 456}, Qt::blue));
        harness->state().interludeSur1.setBackImage(png(leftOnly));
        setVisible(WindowId::Interlude, "sur1", true);
        setVisible(WindowId::Interlude, "sur2", true);
        QCOMPARE(harness->pixel(WindowId::Interlude, 100, 400), QColor(Qt::red));
        QCOMPARE(harness->pixel(WindowId::Interlude, 340, 400), QColor(Qt::blue)); // through sur1's clear part
        // Pixel 10,400 must show kKeyGreen, the colour expected where neither portrait draws.
        QCOMPARE(harness->pixel(WindowId::Interlude, 10, 400), kKeyGreen);
    }

    void unusableBytesLeaveNoImage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("this is not a picture");
        // The first 60 bytes of a valid PNG keep its signature but lose the image data.
        QTest::newRow("truncated png") << flat({40, 40}, Qt::red).left(60);
    }
    void unusableBytesLeaveNoImage()
    {
        QFETCH(QByteArray, bytes);
        PictureSlot& slot = harness->state().overlayMap;
        // A valid red picture is loaded first, so the test shows that bad bytes drop the image
        // already held rather than merely failing to add one.
        slot.setBackImage(flat({40, 40}, Qt::red));
        setVisible(WindowId::Overlay, "map", true);
        slot.setBackImage(bytes);
        QVERIFY(slot.box()->image().isNull());
        // Unusable bytes clear the image but leave the box shown.
        QVERIFY(harness->isShown(WindowId::Overlay, "map"));
        QVERIFY(harness->centrePixel(WindowId::Overlay, "map") != QColor(Qt::red));
    }

    void hiddenBoxDrawsNothingUntilShown()
    {
        // Captured before any change, so equality afterwards shows that giving a hidden box a
        // picture changes nothing on screen.
        const QImage before = harness->grab(WindowId::Overlay);
        harness->state().overlayHp.setBackImage(flat({297, 179}, Qt::red));
        harness->state().overlayHp.setBackType(BackType::FitCentred);
        QCOMPARE(harness->grab(WindowId::Overlay), before);
        setVisible(WindowId::Overlay, "hp", true);
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "hp"), QColor(Qt::red));
    }

    void multiFramePictureShowsItsFirstFrame()
    {
        // sizeof covers the whole array, so every byte of the table is passed.
        const QByteArray gif(reinterpret_cast<const char*>(kTwoFrameGif), sizeof kTwoFrameGif);
        PictureSlot& slot = harness->state().overlaySp1;
        slot.setBackImage(gif);
        // Only the first frame is kept, at the GIF's 4x4 size.
        QCOMPARE(slot.box()->image().size(), QSize(4, 4));
        QCOMPARE(slot.box()->image().pixelColor(1, 1), QColor(Qt::red));
        setPicture(WindowId::Backstage, "s1", gif); // and a plain picture box gives back exactly what it holds
        // The picture box returns the bytes it was given unchanged, not a re-encoding of its
        // decoded image.
        QCOMPARE(picture(WindowId::Backstage, "s1"), gif);
        QCOMPARE(harness->centrePixel(WindowId::Backstage, "s1"), QColor(Qt::red));
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(PictureSlotTest)
#include "tst_picture_slot.moc"
