// The built-in pictures as the display windows show them: stretched from 1920x1080 to 1440x810.
#include "windows/BuiltinPictures.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QTest>

#include <cmath>
#include <map>

namespace {

// The only two pixel values the no-ban mark may contain; pixels are compared with these exactly,
// so a blended edge pixel fails.
constexpr QRgb kKeyGreen = 0xff00ff00;
constexpr QRgb kSignRed = 0xffff0000;

// Scales by 0.75 both ways, so each shown pixel spans 4/3 of a source pixel and smooth filtering
// blends any sharp edge that lands inside one. Example: shown row 82 spans source rows 109.3 to
// 110.7. The row-by-row alpha tests skip such rows at band edges.
QImage shown(const QString& resource)
{
    return QImage(resource).scaled(1440, 810, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Disc is the partly transparent round patch behind a no-ban mark: alpha strictly between 200 and
// 255.
enum class Expect { Opaque, Transparent, Disc };

// clang-format off
// Centres of the ten no-ban marks on the overlay (each 50x50), with the ban box under each.
const QPointF kDiscCentres[] = {
    {1409, 545}, {1353, 545}, {1299, 545}, {1246, 545}, {1192, 545}, {1136, 545}, {1082, 546}, // sb1..sb7
    {  32, 545}, {  85, 545}, { 137, 545},                                                     // hb1..hb3
};

// Name-screen labels: survivors 1 to 4 on yellow plates, the hunter on an orange-red one.
struct Label {
    const char* name;
    // The label's rectangle in shown 1440x810 coordinates; plate checks add margins to it.
    QRect box;
    // Chooses the orange-red plate test instead of the yellow one.
    bool hunter;
};
// The hunter's box is 160 px wide, against 152 for each survivor.
const Label kNameLabels[] = {
    {"sn1", { 112, 480, 152, 32}, false},
    {"sn2", { 376, 440, 152, 32}, false},
    {"hn",  { 648, 376, 160, 32}, true},
    {"sn3", { 942, 442, 152, 32}, false},
    {"sn4", {1171, 480, 152, 32}, false},
};
// clang-format on

double luminance(QRgb c)
{
    // Converts an 8-bit channel to linear light with the sRGB curve: 0 gives 0, 255 gives 1, and
    // values up to 10 lie on the straight segment.
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // Relative luminance with Rec. 709 weights, so white gives 1.0, black 0 and pure green 0.7152.
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

} // namespace

class BuiltinPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void sizes_data();
    void sizes();

    void noBanMarkHasOnlyKeyGreenAndSignRed();
    void noBanMarkShape_data();
    void noBanMarkShape();

    void regionAlpha_data();
    void regionAlpha();

    void overlayBandsSolidAndGapClear();
    void interludeBandSolidAndAboveClear();
    void nameboardOnlyPlatesOpaque();
    void nameboardPlateTonesKeepWhiteTextReadable();

    void windowsGetTheSameStretchBuiltIn_data();
    void windowsGetTheSameStretchBuiltIn();

private:
    // Each full picture stretched once by initTestCase, keyed overlay, interlude and nameboard;
    // tests read it with at, which throws on a missing key.
    std::map<QString, QImage> m_shown;
};

void BuiltinPictures::initTestCase()
{
    // A failure in initTestCase stops every test in the class, and all later row-by-row checks
    // need these three images.
    for (const char* name : { "overlay", "interlude", "nameboard" }) {
        const QString resource = QStringLiteral(":/builtin/%1.png").arg(QLatin1String(name));
        // operator[] inserts the key before the null check, so a picture that fails to load still
        // has an entry.
        m_shown[QLatin1String(name)] = shown(resource);
        QVERIFY2(!m_shown[QLatin1String(name)].isNull(), qPrintable(resource + " does not load"));
    }
}

void BuiltinPictures::sizes_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("overlay") << ":/builtin/overlay.png" << QSize(1920, 1080) << true;
    QTest::newRow("interlude") << ":/builtin/interlude.png" << QSize(1920, 1080) << true;
    QTest::newRow("nameboard") << ":/builtin/nameboard.png" << QSize(1920, 1080) << true;
    // alpha is only a demand: false leaves the no-ban mark's alpha unchecked instead of requiring
    // it absent.
    QTest::newRow("noban") << ":/builtin/noban.png" << QSize(440, 440) << false;
    QTest::newRow("icon16") << ":/builtin/icon16.png" << QSize(16, 16) << true;
}

void BuiltinPictures::sizes()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    const QImage image(resource);
    QVERIFY2(!image.isNull(), qPrintable(resource + " does not load"));
    QCOMPARE(image.size(), size);
    if (alpha)
        QVERIFY(image.hasAlphaChannel());
}

// The first pixel that matches neither colour fails the test with its coordinates and hex value.
void BuiltinPictures::noBanMarkHasOnlyKeyGreenAndSignRed()
{
    const QImage mark(QStringLiteral(":/builtin/noban.png"));
    int red = 0;
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            const QRgb c = mark.pixel(x, y);
            if (c != kKeyGreen && c != kSignRed)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(c, 8, 16, QLatin1Char('0'))));
            red += c == kSignRed;
        }
    }
    // A sign with a ring and a bar, not a speck and not a filled square.
    QVERIFY2(red > mark.width() * mark.height() / 8 && red < mark.width() * mark.height() / 2,
        qPrintable(QString::number(red)));
}

// Points on the 440x440 mark: three on the diagonal from lower left to upper right must be red,
// the off-diagonal points inside the ring green, the ring must reach within one pixel of each edge
// at the midlines, and both corners stay green.
void BuiltinPictures::noBanMarkShape_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("red");
    QTest::newRow("centre of the bar") << QPoint(220, 220) << true;
    QTest::newRow("bar towards lower left") << QPoint(140, 300) << true;
    QTest::newRow("bar towards upper right") << QPoint(300, 140) << true;
    QTest::newRow("inside, upper left") << QPoint(140, 140) << false;
    QTest::newRow("inside, lower right") << QPoint(300, 300) << false;
    QTest::newRow("ring touches top") << QPoint(220, 1) << true;
    QTest::newRow("ring touches left") << QPoint(1, 220) << true;
    QTest::newRow("ring touches right") << QPoint(438, 220) << true;
    QTest::newRow("ring touches bottom") << QPoint(220, 438) << true;
    QTest::newRow("corner upper left") << QPoint(0, 0) << false;
    QTest::newRow("corner lower right") << QPoint(439, 439) << false;
}

void BuiltinPictures::noBanMarkShape()
{
    QFETCH(QPoint, at);
    QFETCH(bool, red);
    const QImage mark(QStringLiteral(":/builtin/noban.png"));
    QCOMPARE(mark.pixel(at), red ? kSignRed : kKeyGreen);
}

// Points in the shown 1440x810 pictures. The overlay is opaque through row 81 and from 573, clear
// between except at the discs; the interlude is clear through 726 and opaque from 728; the
// nameboard is opaque at plate centres, e.g. sn1's 152x32 box at 112,480 centres on 188,496.
void BuiltinPictures::regionAlpha_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Expect>("expect");
    const QString o = QStringLiteral("overlay");
    const QString i = QStringLiteral("interlude");
    const QString n = QStringLiteral("nameboard");
    // clang-format off
    QTest::newRow("overlay top band, left")        << o << QPoint(0, 40)     << Expect::Opaque;
    QTest::newRow("overlay top band, VS")          << o << QPoint(727, 40)   << Expect::Opaque;
    QTest::newRow("overlay top band, right")       << o << QPoint(1439, 40)  << Expect::Opaque;
    QTest::newRow("overlay top band, last row")    << o << QPoint(300, 81)   << Expect::Opaque;
    QTest::newRow("overlay top band, last corner") << o << QPoint(1439, 81)  << Expect::Opaque;
    QTest::newRow("overlay gap, first clear row")  << o << QPoint(720, 83)   << Expect::Transparent;
    QTest::newRow("overlay gap, middle")           << o << QPoint(720, 300)  << Expect::Transparent;
    QTest::newRow("overlay gap, above a disc")     << o << QPoint(1409, 517) << Expect::Transparent;
    QTest::newRow("overlay gap between discs")     << o << QPoint(600, 545)  << Expect::Transparent;
    QTest::newRow("overlay gap, row 571 left")     << o << QPoint(300, 571)  << Expect::Transparent;
    QTest::newRow("overlay gap, row 571 centre")   << o << QPoint(720, 571)  << Expect::Transparent;
    QTest::newRow("overlay disc behind sb1")       << o << QPoint(1409, 545) << Expect::Disc;
    QTest::newRow("overlay disc behind sb7")       << o << QPoint(1082, 546) << Expect::Disc;
    QTest::newRow("overlay disc behind hb1")       << o << QPoint(32, 545)   << Expect::Disc;
    QTest::newRow("overlay disc behind hb3")       << o << QPoint(137, 545)  << Expect::Disc;
    QTest::newRow("overlay bottom band, left")     << o << QPoint(0, 573)    << Expect::Opaque;
    QTest::newRow("overlay bottom band, divider")  << o << QPoint(143, 573)  << Expect::Opaque;
    QTest::newRow("overlay bottom band, centre")   << o << QPoint(720, 573)  << Expect::Opaque;
    QTest::newRow("overlay bottom band, right")    << o << QPoint(1439, 573) << Expect::Opaque;
    QTest::newRow("overlay last row, left")        << o << QPoint(0, 809)    << Expect::Opaque;
    QTest::newRow("overlay last row, centre")      << o << QPoint(720, 809)  << Expect::Opaque;
    QTest::newRow("overlay last row, right")       << o << QPoint(1439, 809) << Expect::Opaque;
    QTest::newRow("interlude top")                 << i << QPoint(720, 0)    << Expect::Transparent;
    QTest::newRow("interlude behind portraits")    << i << QPoint(720, 400)  << Expect::Transparent;
    QTest::newRow("interlude just above band")     << i << QPoint(720, 726)  << Expect::Transparent;
    QTest::newRow("interlude band, first row L")   << i << QPoint(0, 728)    << Expect::Opaque;
    QTest::newRow("interlude band, first row C")   << i << QPoint(720, 728)  << Expect::Opaque;
    QTest::newRow("interlude band, first row R")   << i << QPoint(1439, 728) << Expect::Opaque;
    QTest::newRow("interlude band, last row")      << i << QPoint(720, 809)  << Expect::Opaque;
    QTest::newRow("nameboard corner")              << n << QPoint(20, 20)    << Expect::Transparent;
    QTest::newRow("nameboard between plates")      << n << QPoint(320, 460)  << Expect::Transparent;
    QTest::newRow("nameboard below plates")        << n << QPoint(720, 600)  << Expect::Transparent;
    QTest::newRow("nameboard plate sn1")           << n << QPoint(188, 496)  << Expect::Opaque;
    QTest::newRow("nameboard plate sn2")           << n << QPoint(452, 456)  << Expect::Opaque;
    QTest::newRow("nameboard plate hn")            << n << QPoint(728, 392)  << Expect::Opaque;
    QTest::newRow("nameboard plate sn3")           << n << QPoint(1018, 458) << Expect::Opaque;
    QTest::newRow("nameboard plate sn4")           << n << QPoint(1247, 496) << Expect::Opaque;
    // clang-format on
}

void BuiltinPictures::regionAlpha()
{
    QFETCH(QString, picture);
    QFETCH(QPoint, at);
    QFETCH(Expect, expect);
    // Reads the stretched copy from initTestCase, so the expectations hold at display size.
    const int alpha = qAlpha(m_shown.at(picture).pixel(at));
    switch (expect) {
    case Expect::Opaque:
        QCOMPARE(alpha, 255);
        break;
    case Expect::Transparent:
        QCOMPARE(alpha, 0);
        break;
    case Expect::Disc:
        QVERIFY2(alpha > 200 && alpha < 255, qPrintable(QString::number(alpha)));
        break;
    }
}

// Every row, not just sample points: a faint veil anywhere in a clear area would tint the keyed broadcast.
void BuiltinPictures::overlayBandsSolidAndGapClear()
{
    const QImage& overlay = m_shown.at(QStringLiteral("overlay"));
    for (int y = 0; y < 810; ++y) {
        // Rows 82 and 572 lie across a band edge that does not fall on a source pixel; they may blend.
        if (y == 82 || y == 572)
            continue;
        // Rows 0 to 81 and 573 to 809 are the bands, where every pixel must be fully opaque.
        const bool band = y <= 81 || y >= 573;
        for (int x = 0; x < 1440; ++x) {
            const int alpha = qAlpha(overlay.pixel(x, y));
            if (band) {
                if (alpha != 255)
                    QFAIL(qPrintable(QStringLiteral("band pixel %1,%2 has alpha %3").arg(x).arg(y).arg(alpha)));
                continue;
            }
            bool inDisc = false;
            // A pixel is in a disc when its centre lies within 26 of a mark's centre, one more
            // than the 25 radius of a 50x50 mark; such pixels go unchecked here. Example: pixel
            // 1409,520 has its centre 24.5 from sb1's 1409,545, so it is skipped.
            for (const QPointF& c : kDiscCentres)
                inDisc = inDisc || std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y()) < 26;
            if (!inDisc && alpha != 0)
                QFAIL(qPrintable(QStringLiteral("clear pixel %1,%2 has alpha %3").arg(x).arg(y).arg(alpha)));
        }
    }
}

void BuiltinPictures::interludeBandSolidAndAboveClear()
{
    const QImage& interlude = m_shown.at(QStringLiteral("interlude"));
    for (int y = 0; y < 810; ++y) {
        if (y == 727) // the band's top edge falls inside a source pixel
            continue;
        // From row 728 down all must be opaque, above 727 all clear, including behind the
        // portraits.
        const int want = y >= 728 ? 255 : 0;
        for (int x = 0; x < 1440; ++x) {
            const int alpha = qAlpha(interlude.pixel(x, y));
            if (alpha != want)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 has alpha %3").arg(x).arg(y).arg(alpha)));
        }
    }
}

void BuiltinPictures::nameboardOnlyPlatesOpaque()
{
    const QImage& board = m_shown.at(QStringLiteral("nameboard"));
    for (int y = 0; y < 810; ++y) {
        for (int x = 0; x < 1440; ++x) {
            const QPoint at(x, y);
            bool onPlate = false; // the label and a little around it
            bool nearPlate = false; // room for the plate's few extra pixels and its edge
            for (const Label& label : kNameLabels) {
                // Pixels within 2 px of a label must be opaque, pixels beyond 7 px clear, and the
                // ring between goes unchecked. For sn1: opaque over x 110 to 265 and y 478 to 513,
                // clear outside x 105 to 270 and y 473 to 518.
                onPlate = onPlate || label.box.adjusted(-2, -2, 2, 2).contains(at);
                nearPlate = nearPlate || label.box.adjusted(-7, -7, 7, 7).contains(at);
            }
            const int alpha = qAlpha(board.pixel(at));
            if (onPlate && alpha != 255)
                QFAIL(qPrintable(QStringLiteral("plate pixel %1,%2 has alpha %3").arg(x).arg(y).arg(alpha)));
            if (!nearPlate && alpha != 0)
                QFAIL(qPrintable(QStringLiteral("clear pixel %1,%2 has alpha %3").arg(x).arg(y).arg(alpha)));
        }
    }
}

void BuiltinPictures::nameboardPlateTonesKeepWhiteTextReadable()
{
    const QImage& board = m_shown.at(QStringLiteral("nameboard"));
    for (const Label& label : kNameLabels) {
        // The rim just outside the label shows the plate's colour.
        const QRgb rim = board.pixel(label.box.center().x(), label.box.top() - 3);
        // The rim lies 3 px above the label, inside the unchecked ring. Both plates need red above
        // 200 and blue under 120; the hunter's green must stay below two thirds of its red, a
        // survivor's must exceed 150.
        if (label.hunter) {
            QVERIFY2(qRed(rim) > 200 && qGreen(rim) < qRed(rim) * 2 / 3 && qBlue(rim) < 120, label.name);
        } else {
            QVERIFY2(qRed(rim) > 200 && qGreen(rim) > 150 && qBlue(rim) < 120, label.name);
        }
        // White text across the label's middle needs a contrast of at least 4:1.
        for (int x = label.box.left() + 4; x < label.box.right() - 4; x += 8) {
            const QRgb field = board.pixel(x, label.box.center().y());
            // White's luminance is 1, so this is (1 + 0.05) / (L + 0.05); reaching 4 needs L at
            // most 0.2125, and a black field would give 21.
            const double contrast = 1.05 / (luminance(field) + 0.05);
            QVERIFY2(
                contrast >= 4.0, qPrintable(QStringLiteral("%1 at x %2: %3").arg(label.name).arg(x).arg(contrast)));
        }
    }
}

void BuiltinPictures::windowsGetTheSameStretchBuiltIn_data()
{
    QTest::addColumn<bp::Builtin>("picture");
    QTest::addColumn<QString>("master");
    QTest::newRow("overlay") << bp::Builtin::OverlayBackground << ":/builtin/overlay.png";
    QTest::newRow("interlude") << bp::Builtin::InterludeBackground << ":/builtin/interlude.png";
    QTest::newRow("nameboard") << bp::Builtin::NameboardBackground << ":/builtin/nameboard.png";
}

void BuiltinPictures::windowsGetTheSameStretchBuiltIn()
{
    // The copy stretched at build time must be exactly what stretching the 1920x1080 picture at start-up gives.
    QFETCH(bp::Builtin, picture);
    QFETCH(QString, master);
    // Both sides go to ARGB32 so pixels, not storage formats, are compared; the size check comes
    // first so a wrong size reports plainly.
    const QImage stretched = bp::windowBackground(picture).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(stretched.size(), QSize(1440, 810));
    QCOMPARE(stretched, shown(master).convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(BuiltinPictures)
#include "tst_builtin_pictures.moc"
