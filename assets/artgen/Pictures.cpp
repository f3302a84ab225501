#include "Pictures.h"

#include "Canvas.h"
#include "Scenes.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace artgen {
namespace {

// Places below are window pixels of the 1440x810 screens, taken from their layouts.
struct WindowBox {
    int left, top, width, height;
};

// clang-format off
// No-ban marks; each ban box sits centred under its mark, so the disc goes behind the mark's centre.
constexpr WindowBox kNoBanMarks[] = {
    {1384, 520, 50, 50}, {1328, 520, 50, 50}, {1274, 520, 50, 50}, {1221, 520, 50, 50},
    {1167, 520, 50, 50}, {1111, 520, 50, 50}, {1057, 521, 50, 50},
    {   7, 520, 50, 50}, {  60, 520, 50, 50}, { 112, 520, 50, 50},
};

// Survivor panels, first and last window column.
constexpr int kSurvivorPanels[][2] = {{1, 141}, {145, 285}, {290, 430}, {434, 574}};

// Name-screen labels with the tone of the plate behind each.
struct PlateRow {
    WindowBox label;
    PlateTone tone;
};
constexpr PlateRow kPlates[] = {
    {{ 112, 480, 152, 32}, PlateTone::Yellow},
    {{ 376, 440, 152, 32}, PlateTone::Yellow},
    {{ 648, 376, 160, 32}, PlateTone::OrangeRed},
    {{ 942, 442, 152, 32}, PlateTone::Yellow},
    {{1171, 480, 152, 32}, PlateTone::Yellow},
};
// clang-format on

constexpr int kTopBandLast = 81;
constexpr int kBottomBandFirst = 573;
constexpr int kWindowLast = 809;
constexpr int kWindowRight = 1439;
constexpr int kSurvivorStripTop = 722;
constexpr int kCentreFirst = 575;
constexpr int kCentreLast = 865;
constexpr int kEmblemTop = 626;
constexpr int kEmblemBottom = 690;
constexpr int kMapTop = 691;
constexpr int kHunterFirst = 866;
constexpr int kHunterStripTop = 764;
constexpr int kInterludeBandFirst = 728;
constexpr double kDiscRadius = 24.5; // keeps the disc inside the 50 px mark's rows

// Rounds a plate edge outwards to a multiple of three window pixels, where the 4:3 reduction keeps it sharpest.
constexpr int downToThree(int v)
{
    return v / 3 * 3;
}
constexpr int upToThree(int v)
{
    return (v + 2) / 3 * 3;
}

} // namespace

QImage overlayBackground()
{
    Layers layers;
    QPainter art(&layers.art);
    QPainter cover(&layers.coverage);

    const QRect top = sourceRect(0, 0, kWindowRight, kTopBandLast);
    paintForestBand(art, top, AccentEdge::Bottom);
    cover.fillRect(top, Qt::black);

    // The discs are the only thing between the bands; their surroundings only colour the discs' soft edges.
    art.fillRect(QRect(0, top.bottom() + 1, kSourceWidth, sourceStart(Axis::Y, kBottomBandFirst) - top.bottom() - 1),
        QColor(34, 34, 38));
    cover.setRenderHint(QPainter::Antialiasing);
    cover.setPen(Qt::NoPen);
    cover.setBrush(QColor(0, 0, 0, 230));
    for (const WindowBox& mark : kNoBanMarks) {
        const double cx = toSource(mark.left + mark.width / 2.0);
        const double cy = toSource(mark.top + mark.height / 2.0);
        const double r = toSource(kDiscRadius);
        paintBanDisc(art, cx, cy, r);
        cover.drawEllipse(QPointF(cx, cy), r, r);
    }

    const QRect bottom = sourceRect(0, kBottomBandFirst, kWindowRight, kWindowLast);
    art.fillRect(bottom, Qt::black);
    cover.fillRect(bottom, Qt::black);
    const int panelTop = bottom.top() + 3; // a black rule along the band's top edge
    const int panelBottom = bottom.bottom();

    unsigned seed = 0x5eed0100;
    for (const auto& columns : kSurvivorPanels) {
        const int left = sourceStart(Axis::X, columns[0]);
        paintMistyPanel(art, QRect(left, panelTop, sourceEnd(Axis::X, columns[1]) - left, panelBottom - panelTop + 1),
            sourceStart(Axis::Y, kSurvivorStripTop), seed++);
    }
    const int centreLeft = sourceEnd(Axis::X, kSurvivorPanels[3][1]);
    const int hunterLeft = sourceStart(Axis::X, kHunterFirst);
    paintCreamPanel(art, QRect(centreLeft, panelTop, hunterLeft - centreLeft, panelBottom - panelTop + 1),
        int(std::lround(toSource((kEmblemTop + kEmblemBottom + 1) / 2.0))), sourceStart(Axis::Y, kMapTop));
    paintHunterPanel(art, QRect(hunterLeft, panelTop, kSourceWidth - hunterLeft, panelBottom - panelTop + 1),
        sourceStart(Axis::Y, kHunterStripTop));
    static_assert(kCentreFirst == kSurvivorPanels[3][1] + 1 && kHunterFirst == kCentreLast + 1);

    art.end();
    cover.end();
    return layers.joined();
}

QImage interludeBackground()
{
    Layers layers;
    QPainter art(&layers.art);
    QPainter cover(&layers.coverage);
    const QRect band = sourceRect(0, kInterludeBandFirst, kWindowRight, kWindowLast);
    paintForestBand(art, band, AccentEdge::Top);
    cover.fillRect(band, Qt::black);
    art.end();
    cover.end();
    return layers.joined();
}

QImage nameboardBackground()
{
    Layers layers;
    QPainter art(&layers.art);
    QPainter cover(&layers.coverage);
    for (const PlateRow& row : kPlates) {
        const WindowBox& l = row.label;
        const int left = downToThree(l.left - 3);
        const int top = downToThree(l.top - 3);
        const int right = upToThree(l.left + l.width + 3); // exclusive
        const int bottom = upToThree(l.top + l.height + 3);
        const QRect plate = sourceRect(left, top, right - 1, bottom - 1);
        // The field lies under the whole label, wherever the label puts its text.
        const QRect field
            = sourceRect(l.left, l.top, l.left + l.width - 1, l.top + l.height - 1).adjusted(-1, -1, 1, 1);
        paintNamePlate(art, plate, field, row.tone);
        cover.fillRect(plate, Qt::black);
    }
    art.end();
    cover.end();
    return layers.joined();
}

QImage noBanMark()
{
    // Worked out per pixel rather than painted: the window keys out this exact green, so no edge may blend.
    constexpr int size = 440;
    constexpr double centre = size / 2.0;
    constexpr double outer = size / 2.0;
    constexpr double inner = outer - 46;
    constexpr double halfBar = 23;
    QImage out(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - centre;
            const double dy = y + 0.5 - centre;
            const double d = std::hypot(dx, dy);
            const bool ring = d <= outer && d >= inner;
            // Lower left to upper right runs along dx == -dy.
            const bool bar = d < inner && std::abs(dx + dy) / std::sqrt(2.0) <= halfBar;
            line[x] = ring || bar ? qRgb(255, 0, 0) : qRgb(0, 255, 0);
        }
    }
    return out;
}

QImage backstageIcon()
{
    // Drawn large and reduced once, which keeps the small shapes clean.
    constexpr int big = 64;
    QImage large(big, big, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter p(&large);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient red(0, 0, 0, big);
    red.setColorAt(0, QColor(226, 52, 40));
    red.setColorAt(1, QColor(150, 20, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRoundedRect(QRectF(1, 1, big - 2, big - 2), 12, 12);
    p.setPen(QPen(Qt::white, 7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(big / 2.0, big / 2.0), 20, 20);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(18, 46), QPointF(46, 18));
    p.end();
    return large.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

} // namespace artgen
