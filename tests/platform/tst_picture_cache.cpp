// Fitted pictures are kept by content and fit: where a wrong key or a stale entry would show the wrong picture.
#include "ConsoleHarness.h"
#include "FixturePictures.h"
#include "TestMain.h"

#include "platform/BoundPictureBox.h"
#include "platform/Controls.h"
#include "platform/FileDialog.h"
#include "platform/FitCentred.h"
#include "platform/PictureCache.h"
#include "platform/PlainPictureBox.h"
#include "platform/Windows.h"

#include <QBuffer>
#include <QEvent>
#include <QFile>
#include <QPainter>

#include <algorithm>

using namespace bp;
using fixture::encoded;
using fixture::colourOf;

namespace {

// Four quadrants of four colours: which part of the picture a box shows, and how it was scaled, is visible.
const QColor kTopLeft(200, 30, 30), kTopRight(30, 200, 30), kBottomLeft(30, 30, 200), kBottomRight(200, 200, 30);

QImage quadrants(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(0, 0, w, h, kTopLeft);
    painter.fillRect(w, 0, size.width() - w, h, kTopRight);
    painter.fillRect(0, h, w, size.height() - h, kBottomLeft);
    painter.fillRect(w, h, size.width() - w, size.height() - h, kBottomRight);
    return image;
}

bool near(QColor a, QColor b)
{
    // JPEG shifts colours a little; a quadrant's colour is still far from every other quadrant's.
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString picturePathIn(const QString& runDir, ImageKind kind, const QString& item)
{
    return runDir + QStringLiteral("/pic/") + kindDirectory(kind) + u'/' + item + QStringLiteral(".png");
}

// A frame of one colour around four quadrants of four others. Fitted to a box, the frame lines the edges of what is
// drawn; a centre cut shows the quadrants meeting in the middle and no frame; a wrong size puts the frame elsewhere.
struct Palette {
    QColor frame, topLeft, topRight, bottomLeft, bottomRight;
};
const Palette kPalettes[] = {
    { QColor(220, 40, 40), QColor(40, 40, 200), QColor(240, 160, 20), QColor(140, 40, 180), QColor(40, 180, 180) },
    { QColor(250, 250, 80), QColor(120, 60, 20), QColor(20, 100, 60), QColor(250, 120, 200), QColor(90, 90, 90) },
    { QColor(20, 20, 120), QColor(200, 220, 250), QColor(160, 160, 40), QColor(250, 190, 140), QColor(120, 0, 60) },
};

struct Framed {
    QSize size;
    const Palette* palette;

    int frameWidth() const { return std::max(2, std::min(size.width(), size.height()) / 8); }
    QColor colourAt(int x, int y) const
    {
        x = std::clamp(x, 0, size.width() - 1);
        y = std::clamp(y, 0, size.height() - 1);
        const int f = frameWidth();
        if (x < f || y < f || x >= size.width() - f || y >= size.height() - f)
            return palette->frame;
        const bool left = x < size.width() / 2;
        if (y < size.height() / 2)
            return left ? palette->topLeft : palette->topRight;
        return left ? palette->bottomLeft : palette->bottomRight;
    }
    QImage image() const
    {
        QImage image(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = colourAt(x, y).rgba();
        }
        return image;
    }
};

// Compares a box, every third pixel, with the picture drawn at `drawn` (box coordinates, scaled to that size) over
// what lay there before. Pixels where two parts of the picture meet are skipped: scaling blends them. Returns the
// first few mismatches, or nothing.
QString drawnMismatches(
    const QImage& shot, const QImage& before, const QRect& box, const QRect& drawn, const Framed& picture)
{
    const double sx = double(picture.size.width()) / drawn.width();
    const double sy = double(picture.size.height()) / drawn.height();
    QStringList wrong;
    int count = 0;
    for (int y = 1; y < box.height(); y += 3) {
        for (int x = 1; x < box.width(); x += 3) {
            const QPoint at = box.topLeft() + QPoint(x, y);
            QColor expected = before.pixelColor(at);
            QString part = QStringLiteral("what lay beneath");
            if (drawn.contains(x, y)) {
                const double px = (x - drawn.x() + 0.5) * sx;
                const double py = (y - drawn.y() + 0.5) * sy;
                expected = picture.colourAt(int(px), int(py));
                bool inside = true;
                for (const double dx : { -2.0, 0.0, 2.0 }) {
                    for (const double dy : { -2.0, 0.0, 2.0 })
                        inside = inside && picture.colourAt(int(px + dx * sx), int(py + dy * sy)) == expected;
                }
                if (!inside)
                    continue;
                part = QStringLiteral("picture (%1,%2)").arg(int(px)).arg(int(py));
            }
            const QColor shown = shot.pixelColor(at);
            if (shown != expected && ++count <= 4)
                wrong << QStringLiteral("(%1,%2) shows %3, expected %4 of the %5")
                             .arg(x)
                             .arg(y)
                             .arg(shown.name(), expected.name(), part);
        }
    }
    if (count > 4)
        wrong << QStringLiteral("and %1 more").arg(count - 4);
    return wrong.join(QStringLiteral("; "));
}

// The three boxes of a pick and the kind of file each one shows.
struct PickBoxes {
    const char* combo;
    const char* item;
    ImageKind overlayKind;
    const char* overlay;
    ImageKind previewKind;
    const char* preview;
    ImageKind interludeKind;
    const char* interlude;
};
// clang-format off
const PickBoxes kPicks[] = {
    {"picks2z", "fxj飞行家", ImageKind::SurHalf, "sp2", ImageKind::SurHalf, "s2", ImageKind::SurBig, "sur2"},
    {"picks1z", "mn盲女",    ImageKind::SurHalf, "sp1", ImageKind::Sur,     "s1", ImageKind::SurBig, "sur1"},
    {"pickhz",  "ys隐士",    ImageKind::HunHalf, "hp",  ImageKind::Hun,     "h",  ImageKind::HunBig, "hun"},
};
// clang-format on

// Records, in order, every picture given to a box and every box shown, as the handler writes them.
class WriteRecorder : public QObject {
public:
    void follow(QWidget* box, const QString& name)
    {
        box->installEventFilter(this);
        names_[box] = name;
        if (auto* bound = qobject_cast<BoundPictureBox*>(box))
            connect(bound, &BoundPictureBox::pictureChanged, this, [this, name] { writes << name + " picture"; });
        if (auto* plain = qobject_cast<PlainPictureBox*>(box))
            connect(plain, &PlainPictureBox::pictureChanged, this, [this, name] { writes << name + " picture"; });
    }
    QStringList writes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent && names_.contains(watched))
            writes << names_[watched] + " shown";
        return false;
    }

private:
    QHash<QObject*, QString> names_;
};

} // namespace

class PictureCacheTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fixture::writePictureSet(pictures.path()); }
    void init()
    {
        clearPictureCache();
        harness = std::make_unique<ConsoleHarness>(pictures.path());
    }
    void cleanup()
    {
        harness.reset();
        setFileDialogResponder({});
        fixture::writePictureSet(pictures.path()); // undo what a test changed on disk
    }

    void sameBytesInBoxesOfTwoSizesAndRules()
    {
        // One 160x120 picture in a 41x41 ban box, a 140x144 pick box (both fitted), an 80x80 preview (centred at
        // its own size) and the 80x80 logo box before it has a back type (own size at the top left). Twice over,
        // so the second round comes from the cache.
        const QByteArray bytes = encoded(quadrants({ 160, 120 }), "png");
        ConsoleState& s = harness->state();
        for (int round = 0; round < 2; ++round) {
            s.overlaySb1.setBackImage(bytes);
            s.overlaySb1.setBackType(BackType::FitCentred);
            s.overlaySp1.setBackImage(bytes);
            s.overlaySp1.setBackType(BackType::FitCentred);
            s.overlayLogos.setBackImage(bytes);
            setPicture(WindowId::Backstage, "s1", bytes);
            QCOMPARE(s.overlaySb1.box()->image().size(), QSize(41, 30));
            QCOMPARE(s.overlaySp1.box()->image().size(), QSize(140, 105));
            QCOMPARE(s.overlayLogos.box()->image().size(), QSize(80, 80));
            for (const char* box : { "sb1", "sp1", "logos" })
                setVisible(WindowId::Overlay, box, true);

            const QRect sb1 = harness->widget(WindowId::Overlay, "sb1")->geometry();
            const QRect sp1 = harness->widget(WindowId::Overlay, "sp1")->geometry();
            const QRect logos = harness->widget(WindowId::Overlay, "logos")->geometry();
            const QImage overlay = harness->grab(WindowId::Overlay);
            QCOMPARE(overlay.pixelColor(sb1.topLeft() + QPoint(5, 10)), kTopLeft);
            QCOMPARE(overlay.pixelColor(sb1.topLeft() + QPoint(35, 30)), kBottomRight); // drawn 41x30 at (0,5)
            QCOMPARE(overlay.pixelColor(sp1.topLeft() + QPoint(130, 25)), kTopRight);
            QCOMPARE(overlay.pixelColor(sp1.topLeft() + QPoint(10, 115)), kBottomLeft);
            // Own size from the top left corner: the top left quadrant alone fills the box.
            QCOMPARE(overlay.pixelColor(logos.topLeft() + QPoint(2, 2)), kTopLeft);
            QCOMPARE(overlay.pixelColor(logos.topLeft() + QPoint(77, 57)), kTopLeft);
            // The preview shows the middle 80x80 of the picture: all four quadrants meet at its centre.
            const QRect s1 = harness->widget(WindowId::Backstage, "s1")->geometry();
            const QImage backstage = harness->grab(WindowId::Backstage);
            QCOMPARE(backstage.pixelColor(s1.topLeft() + QPoint(5, 5)), kTopLeft);
            QCOMPARE(backstage.pixelColor(s1.topLeft() + QPoint(75, 5)), kTopRight);
            QCOMPARE(backstage.pixelColor(s1.topLeft() + QPoint(5, 75)), kBottomLeft);
            QCOMPARE(backstage.pixelColor(s1.topLeft() + QPoint(75, 75)), kBottomRight);
        }
    }

    void fileChangedOnDiskShowsItsNewContentAndBackAgain()
    {
        // Same size, same dimensions, another colour: only the content tells the files apart.
        const QString item = QStringLiteral("fxj飞行家");
        harness->choose(WindowId::Backstage, "picks2z", item);
        QCOMPARE(harness->centrePixel(WindowId::Interlude, "sur2"), colourOf(ImageKind::SurBig, item));
        const QByteArray original = readAll(picturePathIn(pictures.path(), ImageKind::SurBig, item));
        QVERIFY(!original.isEmpty());
        const QColor half = fixture::repaint(pictures.path(), ImageKind::SurHalf, item);
        const QColor big = fixture::repaint(pictures.path(), ImageKind::SurBig, item);
        harness->pressEnter(WindowId::Backstage, "picks22");
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp2"), half);
        QCOMPARE(harness->centrePixel(WindowId::Backstage, "s2"), half);
        QCOMPARE(harness->centrePixel(WindowId::Interlude, "sur2"), big);

        // The earlier content again: shown from the cache, not confused with the content just before.
        writeFile(picturePathIn(pictures.path(), ImageKind::SurBig, item), original);
        harness->pressEnter(WindowId::Backstage, "picks22");
        QCOMPARE(harness->centrePixel(WindowId::Interlude, "sur2"), colourOf(ImageKind::SurBig, item));
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp2"), half);
    }

    void differentFilesNeverShareAResult_data()
    {
        QTest::addColumn<QString>("format");
        // BMP files of one size are byte for byte the same length: only a comparison of every byte tells them apart.
        QTest::newRow("bmp, same length") << "bmp";
        QTest::newRow("png") << "png";
    }
    void differentFilesNeverShareAResult()
    {
        QFETCH(QString, format);
        QImage a(64, 64, QImage::Format_RGB32);
        a.fill(QColor(10, 120, 200));
        QImage b = a;
        b.setPixelColor(63, 63, QColor(250, 0, 0)); // the last pixel alone differs
        const QByteArray bytesA = encoded(a, qPrintable(format));
        const QByteArray bytesB = encoded(b, qPrintable(format));
        if (format == QLatin1String("bmp"))
            QCOMPARE(bytesA.size(), bytesB.size());
        QVERIFY(contentKey(bytesA) != contentKey(bytesB));
        QCOMPARE(contentKey(QByteArray(bytesA.constData(), bytesA.size())), contentKey(bytesA));

        // Through the console: the same item's file replaced by the other, one load after the other.
        const QString item = QStringLiteral("mn盲女");
        const QString path = picturePathIn(pictures.path(), ImageKind::SurBig, item);
        for (const QByteArray* bytes : { &bytesA, &bytesB, &bytesA, &bytesB }) {
            writeFile(path, *bytes);
            harness->choose(WindowId::Backstage, "picks3z", item);
            BoundPictureBox* box = harness->state().interludeSur3.box();
            QCOMPARE(box->imageSize(), QSize(64, 64));
            const QColor corner = box->image().pixelColor(63, 63);
            QCOMPARE(corner, bytes == &bytesB ? QColor(250, 0, 0) : QColor(10, 120, 200));
        }
    }

    // A picture replaced on disk by one whose file begins with the same bytes, further than a digest of some first
    // part would reach, and differs after that: the next load shows the new picture, and the old one again after it.
    void replacedPictureAlikeInItsFirstBytesShowsAnew_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("enterBox");
        QTest::addColumn<int>("kind");
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("alikeAtLeast");
        using enum ImageKind;
        constexpr int kib = 1024;
        constexpr int mib = 1024 * 1024;
        // Uncompressed, the top half of a picture is about the first half of its file.
        // clang-format off
        QTest::newRow("pick, alike past 64 KiB") << "picks2z" << "picks22" << int(SurBig) << WindowId::Interlude << "sur2" << 256  << 64 * kib;
        QTest::newRow("pick, alike past 1 MiB")  << "picks2z" << "picks22" << int(SurBig) << WindowId::Interlude << "sur2" << 900  << 1 * mib;
        QTest::newRow("pick, alike past 4 MiB")  << "picks2z" << "picks22" << int(SurBig) << WindowId::Interlude << "sur2" << 1800 << 4 * mib;
        QTest::newRow("ban, alike past 1 MiB")   << "bans1z"  << "bans11"  << int(SurBan) << WindowId::Overlay   << "sb1"  << 900  << 1 * mib;
        // clang-format on
    }
    void replacedPictureAlikeInItsFirstBytesShowsAnew()
    {
        QFETCH(QString, combo);
        QFETCH(QString, enterBox);
        QFETCH(int, kind);
        QFETCH(WindowId, window);
        QFETCH(QString, box);
        QFETCH(int, side);
        QFETCH(int, alikeAtLeast);
        // Same size and top half; only the colour of the bottom half differs.
        auto file = [side](QColor bottom) {
            QImage image(side, side, QImage::Format_RGB32);
            image.fill(kTopLeft);
            QPainter(&image).fillRect(0, side / 2, side, side - side / 2, bottom);
            return encoded(image, "png", 100);
        };
        const QByteArray first = file(kBottomLeft);
        const QByteArray second = file(kBottomRight);
        const qsizetype alike
            = std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first - first.begin();
        QVERIFY2(alike >= alikeAtLeast && alike < first.size(),
            qPrintable(
                QStringLiteral("the files are alike in their first %1 of %2 bytes").arg(alike).arg(first.size())));

        const QString item = QStringLiteral("fxj飞行家");
        const QString path = picturePathIn(pictures.path(), ImageKind(kind), item);
        auto bottomShown = [&] {
            QWidget* target = harness->widget(window, box);
            const FitRect fit = fitCentred(target->width(), target->height(), side, side);
            const QPoint middle = target->mapTo(harness->window(window), QPoint(fit.x + fit.width / 2, fit.y));
            const QImage shot = harness->grab(window);
            if (shot.pixelColor(middle + QPoint(0, fit.height / 4)) != kTopLeft)
                return QColor();
            return shot.pixelColor(middle + QPoint(0, fit.height * 3 / 4));
        };
        // Chosen from the list, then the file replaced at its path and loaded again with Enter, as the operator does.
        writeFile(path, first);
        harness->choose(WindowId::Backstage, combo, item);
        QCOMPARE(bottomShown(), kBottomLeft);
        writeFile(path, second);
        harness->pressEnter(WindowId::Backstage, enterBox);
        QCOMPARE(bottomShown(), kBottomRight);
        writeFile(path, first);
        harness->pressEnter(WindowId::Backstage, enterBox);
        QCOMPARE(bottomShown(), kBottomLeft);
    }

    // The three files of a pick are fitted side by side, each for its own box: overlay and interlude fitted and
    // centred (shrunk keeping the aspect when larger, own size when smaller), the backstage preview at its own
    // size centred in its 80x80 box and cut by it. Sizes are even, so no box has an odd pixel to place.
    void pickFitsEachPictureToItsOwnBox_data()
    {
        QTest::addColumn<int>("pick");
        QTest::addColumn<QSize>("overlaySize");
        QTest::addColumn<QSize>("previewSize"); // none when the preview shows the overlay's file
        QTest::addColumn<QSize>("interludeSize");
        QTest::addColumn<bool>("oneFile"); // the overlay's file copied to the other kinds
        // clang-format off
        QTest::newRow("survivor 2, larger than its boxes")   << 0 << QSize(600, 400)  << QSize()         << QSize(900, 1200) << false;
        QTest::newRow("survivor 2, smaller than its boxes")  << 0 << QSize(120, 130)  << QSize()         << QSize(300, 400)  << false;
        QTest::newRow("survivor 2, one file for all")        << 0 << QSize(800, 800)  << QSize()         << QSize()          << true;
        QTest::newRow("survivor 1, preview of its own")      << 1 << QSize(700, 900)  << QSize(60, 40)   << QSize(1000, 800) << false;
        QTest::newRow("hunter, larger than its boxes")       << 2 << QSize(1000, 500) << QSize(240, 200) << QSize(1100, 1500) << false;
        QTest::newRow("hunter, smaller than its boxes")      << 2 << QSize(250, 150)  << QSize(60, 50)   << QSize(400, 500)  << false;
        QTest::newRow("hunter, one file for all")            << 2 << QSize(900, 600)  << QSize()         << QSize()          << true;
        // clang-format on
    }
    void pickFitsEachPictureToItsOwnBox()
    {
        QFETCH(int, pick);
        QFETCH(QSize, overlaySize);
        QFETCH(QSize, previewSize);
        QFETCH(QSize, interludeSize);
        QFETCH(bool, oneFile);
        const PickBoxes& boxes = kPicks[pick];
        const QString item = QString::fromUtf8(boxes.item);
        const Framed overlay { overlaySize, &kPalettes[0] };
        const Framed preview = oneFile || !previewSize.isValid() ? overlay : Framed { previewSize, &kPalettes[1] };
        const Framed interlude = oneFile ? overlay : Framed { interludeSize, &kPalettes[2] };
        for (const auto& [kind, picture] : { std::pair { boxes.overlayKind, overlay },
                 std::pair { boxes.interludeKind, interlude }, std::pair { boxes.previewKind, preview } })
            writeFile(picturePathIn(pictures.path(), kind, item), encoded(picture.image(), "png"));

        const QImage overlayBefore = harness->grab(WindowId::Overlay);
        const QImage interludeBefore = harness->grab(WindowId::Interlude);
        const QImage backstageBefore = harness->grab(WindowId::Backstage);
        harness->choose(WindowId::Backstage, QString::fromUtf8(boxes.combo), item);

        auto fitted = [](QSize box, QSize picture) {
            const FitRect r = fitCentred(box.width(), box.height(), picture.width(), picture.height());
            return QRect(r.x, r.y, r.width, r.height);
        };
        auto centred = [](QSize box, QSize picture) {
            return QRect(QPoint((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2), picture);
        };
        struct Shown {
            WindowId window;
            const char* where;
            const char* box;
            const QImage& before;
            const Framed& picture;
            bool fit;
        };
        for (const Shown& s : { Shown { WindowId::Overlay, "overlay", boxes.overlay, overlayBefore, overlay, true },
                 Shown { WindowId::Interlude, "interlude", boxes.interlude, interludeBefore, interlude, true },
                 Shown { WindowId::Backstage, "backstage", boxes.preview, backstageBefore, preview, false } }) {
            QWidget* target = harness->widget(s.window, s.box);
            QVERIFY(target && target->isVisible());
            const QRect box(target->mapTo(harness->window(s.window), QPoint(0, 0)), target->size());
            const QRect drawn = s.fit ? fitted(box.size(), s.picture.size) : centred(box.size(), s.picture.size);
            const QString wrong = drawnMismatches(harness->grab(s.window), s.before, box, drawn, s.picture);
            QVERIFY2(wrong.isEmpty(),
                qPrintable(QStringLiteral("%1 %2, %3x%4 box, %5x%6 picture: %7")
                               .arg(QString::fromUtf8(s.where), QString::fromUtf8(s.box))
                               .arg(box.width())
                               .arg(box.height())
                               .arg(s.picture.size.width())
                               .arg(s.picture.size.height())
                               .arg(wrong)));
        }
    }

    void decodeFailureIsNotKeptAsAPicture_data()
    {
        QTest::addColumn<QByteArray>("bad");
        const QByteArray good = encoded(quadrants({ 40, 40 }), "png");
        QTest::newRow("not a picture") << QByteArray("no picture here, only text");
        QTest::newRow("the good file truncated") << good.left(good.size() / 2);
    }
    void decodeFailureIsNotKeptAsAPicture()
    {
        QFETCH(QByteArray, bad);
        const QByteArray good = encoded(quadrants({ 40, 40 }), "png");
        PictureSlot& slot = harness->state().overlaySp4;
        for (int round = 0; round < 2; ++round) {
            slot.setBackImage(bad);
            QVERIFY(!slot.box()->hasImage());
            QVERIFY(slot.box()->image().isNull());
            setPicture(WindowId::Backstage, "s4", bad);
            QCOMPARE(picture(WindowId::Backstage, "s4"), bad);
            QVERIFY(!qobject_cast<PlainPictureBox*>(harness->widget(WindowId::Backstage, "s4"))->hasImage());
            slot.setBackImage(good);
            QCOMPARE(slot.box()->imageSize(), QSize(40, 40));
        }
        // The same through a pick, whose files are decoded ahead of its steps.
        const QString item = QStringLiteral("ys医生");
        for (ImageKind kind : { ImageKind::SurHalf, ImageKind::SurBig })
            writeFile(picturePathIn(pictures.path(), kind, item), bad);
        harness->choose(WindowId::Backstage, "picks4z", item);
        QVERIFY(!harness->state().overlaySp4.box()->hasImage());
        QVERIFY(!harness->state().interludeSur4.box()->hasImage());
        fixture::writePictureSet(pictures.path());
        harness->pressEnter(WindowId::Backstage, "picks44");
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp4"), colourOf(ImageKind::SurHalf, item));
        QCOMPARE(harness->centrePixel(WindowId::Interlude, "sur4"), colourOf(ImageKind::SurBig, item));
    }

    void pickAppliesItsPicturesInTheHandlersOrder()
    {
        // Shown once and reset, so that every box of the slot is hidden and the next load shows each of them.
        harness->choose(WindowId::Backstage, "picks2z", "lldy拉拉队员");
        harness->click(WindowId::Backstage, "重置");
        WriteRecorder recorder;
        recorder.follow(harness->widget(WindowId::Overlay, "sp2"), "overlay sp2");
        recorder.follow(harness->widget(WindowId::Backstage, "s2"), "preview s2");
        recorder.follow(harness->widget(WindowId::Interlude, "sur2"), "interlude sur2");
        for (const char* other : { "sp1", "sp3", "sp4", "hp" })
            recorder.follow(harness->widget(WindowId::Overlay, other), other);

        for (const char* item : { "fxj飞行家", "lldy拉拉队员" }) { // new content, then content seen before
            harness->click(WindowId::Backstage, "重置");
            recorder.writes.clear();
            harness->choose(WindowId::Backstage, "picks2z", item);
            const QStringList expected = { "overlay sp2 picture", "preview s2 picture", "overlay sp2 shown",
                "preview s2 shown", "interlude sur2 picture", "interlude sur2 shown" };
            QCOMPARE(recorder.writes, expected);
            QCOMPARE(harness->centrePixel(WindowId::Overlay, "sp2"), colourOf(ImageKind::SurHalf, item));
            QCOMPARE(harness->centrePixel(WindowId::Backstage, "s2"), colourOf(ImageKind::SurHalf, item));
            QCOMPARE(harness->centrePixel(WindowId::Interlude, "sur2"), colourOf(ImageKind::SurBig, item));
        }
    }

    void logosOfAnySizeFitTheirBoxes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("format");
        QTest::newRow("512x512 png logo") << QSize(512, 512) << "png";
        QTest::newRow("4000x3000 jpeg photograph") << QSize(4000, 3000) << "jpeg";
        QTest::newRow("30x20 png, smaller than every box") << QSize(30, 20) << "png";
    }
    void logosOfAnySizeFitTheirBoxes()
    {
        QFETCH(QSize, size);
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString path = dir.filePath("logo." + format);
        writeFile(path, encoded(quadrants(size).convertToFormat(QImage::Format_RGB32), qPrintable(format)));
        loadWindow(WindowId::SurvivorCard, Modality::Modeless);
        loadWindow(WindowId::HunterCard, Modality::Modeless);
        setFileDialogResponder([path](const FileDialogSettings&) { return std::optional<QString>(path); });
        // Points a quarter of the way in from the picture's centre, in the top left and bottom right quadrants.
        const int d = std::min({ size.width(), size.height(), 210 }) / 4;
        for (int round = 0; round < 2; ++round) { // the second choice comes from the cache
            harness->click(WindowId::Backstage, "换主场队伍LOGO");
            // Overlay and interlude: fitted and centred.
            for (const auto& [window, slot] : { std::pair { WindowId::Overlay, &harness->state().overlayLogos },
                     std::pair { WindowId::Interlude, &harness->state().interludeLogos } }) {
                const QSize box = slot->box()->size();
                const FitRect fit = fitCentred(box.width(), box.height(), size.width(), size.height());
                const QRect drawn(fit.x, fit.y, fit.width, fit.height);
                QCOMPARE(slot->box()->drawnRect(), drawn);
                QCOMPARE(slot->box()->image().size(), drawn.size());
                const QImage shown = harness->grab(window);
                const QPoint at = slot->box()->geometry().topLeft() + drawn.topLeft();
                QVERIFY(near(shown.pixelColor(at + QPoint(drawn.width() / 4, drawn.height() / 4)), kTopLeft));
                QVERIFY(
                    near(shown.pixelColor(at + QPoint(drawn.width() * 3 / 4, drawn.height() * 3 / 4)), kBottomRight));
            }
            // Backstage: stretched to the 64x64 box.
            const QRect logo1 = harness->widget(WindowId::Backstage, "logo1")->geometry();
            const QImage backstage = harness->grab(WindowId::Backstage);
            QVERIFY(near(backstage.pixelColor(logo1.topLeft() + QPoint(16, 16)), kTopLeft));
            QVERIFY(near(backstage.pixelColor(logo1.topLeft() + QPoint(48, 48)), kBottomRight));
            // Card: own size, centred on the 210x210 box and cut by it.
            const QRect card = harness->widget(WindowId::SurvivorCard, "logo")->geometry();
            const QPoint middle = card.topLeft() + QPoint(105, 105);
            const QImage cardShot = harness->grab(WindowId::SurvivorCard);
            QVERIFY(near(cardShot.pixelColor(middle + QPoint(-d, -d)), kTopLeft));
            QVERIFY(near(cardShot.pixelColor(middle + QPoint(d - 1, d - 1)), kBottomRight));
        }
    }

private:
    QTemporaryDir pictures;
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(PictureCacheTest)
#include "tst_picture_cache.moc"
