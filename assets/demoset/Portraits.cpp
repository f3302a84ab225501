/*
 * Draws portrait cards for survivors and hunters in four uses: Ban, Preview, Half and Big. The
 * index picks a palette hue, from a cold range for survivors and a hot range for hunters, and it
 * picks the silhouette variant. Each silhouette is built in a unit square and mapped onto a square
 * figure box placed on the card. characterPortrait works out the margin, corner radius, band
 * height and figure size for the use. It then paints the background, the figure, and either the
 * name across the whole card (Ban) or a band with the name, and finally strokes the card rim
 * outside the clip. Nothing here is random, so the same arguments always give the same picture.
 */
#include "Portraits.h"

#include "Card.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace demoset {
namespace {

// Every colour of one card, all derived from a single hue. `eyes` is set and read only for hunters
// and stays a default QColor for survivors.
struct Palette {
    QColor light, deep; // background
    QColor figure, figureLow; // silhouette, top to bottom
    QColor rim; // outlines and accents
    QColor band; // behind the name
    QColor outline; // around the name's letters
    QColor eyes; // hunters only
};

// Survivors in cold tones from teal to violet.
Palette survivorPalette(int index)
{
    // Hues are spread over 172 to 272 degrees. The saturation cycles 0.42, 0.54, 0.66 with index %
    // 3, so neighbours also differ in strength.
    const double hue = spreadHue(index, 172.0 / 360, 100.0 / 360);
    const double sat = 0.42 + 0.12 * (index % 3);
    Palette p;
    p.light = QColor::fromHslF(hue, sat, 0.66);
    p.deep = QColor::fromHslF(hue, sat, 0.27);
    p.figure = QColor::fromHslF(hue, 0.30, 0.20);
    p.figureLow = QColor::fromHslF(hue, 0.40, 0.09);
    p.rim = QColor::fromHslF(hue, 0.75, 0.85);
    // The fourth argument gives the band 86% opacity, so the figure shows faintly through it.
    p.band = QColor::fromHslF(hue, 0.45, 0.13, 0.86);
    p.outline = QColor::fromHslF(hue, 0.55, 0.10);
    return p;
}

// Hunters in hot tones from crimson to amber, darker overall.
Palette hunterPalette(int index)
{
    // The range 342 + 62 degrees passes 360. spreadHue wraps it, so hunter hues run from crimson
    // through red to amber at 44 degrees.
    const double hue = spreadHue(index, 342.0 / 360, 62.0 / 360);
    Palette p;
    p.light = QColor::fromHslF(hue, 0.78, 0.40);
    p.deep = QColor::fromHslF(hue, 0.65, 0.09);
    p.figure = QColor::fromHslF(hue, 0.35, 0.09);
    p.figureLow = QColor::fromHslF(hue, 0.30, 0.03);
    p.rim = QColor::fromHslF(hue, 0.95, 0.58);
    p.band = QColor::fromHslF(hue, 0.60, 0.07, 0.90);
    p.outline = QColor::fromHslF(hue, 0.85, 0.14);
    // The eyes are 36 degrees further round the wheel than the card hue, at full saturation, so
    // they stand out against the figure.
    p.eyes = QColor::fromHslF(std::fmod(hue + 0.10, 1.0), 1.0, 0.70);
    return p;
}

// Maps x to 1 - x, mirroring a unit-square shape across its vertical centre line x = 0.5.
QPainterPath mirrored(const QPainterPath& path)
{
    return QTransform(-1, 0, 0, 1, 1, 0).map(path);
}

// Silhouettes are drawn in a unit square whose bottom edge cuts the figure at the chest.

QPainterPath survivorFigure(int variant)
{
    QPainterPath path;
    // Winding fill keeps overlapping parts such as the neck, head and hair filled as one area
    // instead of cancelling where they overlap.
    path.setFillRule(Qt::WindingFill);
    // The shoulders start at 1.02, just below the square, so the bottom edge cuts through the
    // chest with no gap.
    path.moveTo(0.06, 1.02);
    path.cubicTo(0.08, 0.80, 0.22, 0.69, 0.40, 0.665);
    path.lineTo(0.60, 0.665);
    path.cubicTo(0.78, 0.69, 0.92, 0.80, 0.94, 1.02);
    path.closeSubpath();
    path.addRect(0.43, 0.50, 0.14, 0.20);
    path.addEllipse(QPointF(0.5, 0.39), 0.145, 0.175);

    // The headwear cycles every four variants: index 5 gets the brimmed hat and index 7 the peaked
    // cap.
    switch (variant % 4) {
    case 0: // short hair
        path.addEllipse(QPointF(0.5, 0.335), 0.158, 0.13);
        break;
    case 1: // brimmed hat
        path.addEllipse(QPointF(0.5, 0.245), 0.27, 0.045);
        path.addRoundedRect(QRectF(0.36, 0.08, 0.28, 0.17), 0.04, 0.04);
        break;
    case 2: { // long hair down to the shoulders
        QPainterPath hair;
        hair.moveTo(0.345, 0.38);
        hair.cubicTo(0.32, 0.17, 0.68, 0.17, 0.655, 0.38);
        hair.lineTo(0.69, 0.69);
        hair.lineTo(0.31, 0.69);
        hair.closeSubpath();
        path.addPath(hair);
        break;
    }
    default: // peaked cap
        path.addEllipse(QPointF(0.5, 0.31), 0.155, 0.11);
        path.addEllipse(QPointF(0.63, 0.315), 0.14, 0.028);
        break;
    }
    return path;
}

QPainterPath hunterFigure(int variant)
{
    // The shoulder guard spikes follow variant % 2 and the head style follows (variant / 2) % 4,
    // which gives eight looks. For example, index 3 has spikes and horns.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The angular shoulders reach past both sides of the square, from -0.02 to 1.02.
    path.moveTo(-0.02, 1.02);
    path.lineTo(0.04, 0.82);
    path.lineTo(0.20, 0.66);
    path.lineTo(0.36, 0.60);
    path.lineTo(0.64, 0.60);
    path.lineTo(0.80, 0.66);
    path.lineTo(0.96, 0.82);
    path.lineTo(1.02, 1.02);
    path.closeSubpath();
    path.addRect(0.42, 0.50, 0.16, 0.16);

    // Spiked shoulder guards on every other hunter.
    if (variant % 2 == 1) {
        QPainterPath spike;
        spike.moveTo(0.12, 0.74);
        spike.lineTo(0.06, 0.55);
        spike.lineTo(0.26, 0.65);
        spike.closeSubpath();
        path.addPath(spike);
        path.addPath(mirrored(spike));
    }

    switch ((variant / 2) % 4) {
    // The hood has no head ellipse, because the hood itself forms the head.
    case 0: { // pointed hood
        QPainterPath hood;
        hood.moveTo(0.5, 0.05);
        hood.cubicTo(0.63, 0.13, 0.71, 0.36, 0.70, 0.64);
        hood.lineTo(0.30, 0.64);
        hood.cubicTo(0.29, 0.36, 0.37, 0.13, 0.5, 0.05);
        path.addPath(hood);
        break;
    }
    case 1: { // horns
        path.addEllipse(QPointF(0.5, 0.38), 0.15, 0.19);
        QPainterPath horn;
        horn.moveTo(0.40, 0.27);
        horn.cubicTo(0.30, 0.21, 0.23, 0.13, 0.25, 0.02);
        horn.cubicTo(0.32, 0.12, 0.40, 0.16, 0.47, 0.22);
        horn.closeSubpath();
        path.addPath(horn);
        path.addPath(mirrored(horn));
        break;
    }
    case 2: { // tall hat
        path.addEllipse(QPointF(0.5, 0.38), 0.15, 0.19);
        path.addEllipse(QPointF(0.5, 0.255), 0.30, 0.04);
        QPainterPath crown;
        crown.moveTo(0.37, 0.26);
        crown.lineTo(0.40, 0.04);
        crown.lineTo(0.60, 0.04);
        crown.lineTo(0.63, 0.26);
        crown.closeSubpath();
        path.addPath(crown);
        break;
    }
    default: { // spiked crown
        path.addEllipse(QPointF(0.5, 0.38), 0.15, 0.19);
        // Five spikes between x = 0.36 and 0.64. Their tips are at 0.07 + |k - 2| * 0.045, so the
        // middle one is tallest and the outer ones reach only 0.16.
        for (int k = 0; k < 5; ++k) {
            const double x = 0.36 + k * 0.07;
            QPainterPath spike;
            spike.moveTo(x - 0.035, 0.27);
            spike.lineTo(x, 0.07 + std::abs(k - 2) * 0.045);
            spike.lineTo(x + 0.035, 0.27);
            spike.closeSubpath();
            path.addPath(spike);
        }
        break;
    }
    }
    return path;
}

// Places the unit square on `box`.
QTransform unitTo(const QRectF& box)
{
    // Sends (0, 0) to the box's top-left corner and (1, 1) to its bottom-right corner, scaling
    // without rotating. A square box keeps the shapes in proportion.
    return QTransform(box.width(), 0, 0, box.height(), box.left(), box.top());
}

void drawSurvivorBackground(QPainter& painter, const QRectF& card, const QRectF& figure, const Palette& pal)
{
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0, pal.light);
    fill.setColorAt(1, pal.deep);
    painter.fillRect(card, fill);

    // A halo and two rings behind the head: a calm emblem look.
    const QPointF head = unitTo(figure).map(QPointF(0.5, 0.39));
    // All sizes are fractions of the figure width: the halo reaches 0.55 of it, and the rings sit
    // at 0.33 and 0.45.
    const double s = figure.width();
    QRadialGradient halo(head, s * 0.55);
    QColor glow = pal.rim;
    glow.setAlphaF(0.55);
    halo.setColorAt(0, glow);
    glow.setAlphaF(0);
    halo.setColorAt(1, glow);
    painter.fillRect(card, halo);

    QColor ring = pal.rim;
    ring.setAlphaF(0.22);
    painter.setPen(QPen(ring, std::max(1.0, s * 0.012)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(head, s * 0.33, s * 0.33);
    painter.drawEllipse(head, s * 0.45, s * 0.45);
}

void drawHunterBackground(QPainter& painter, const QRectF& card, const QRectF& figure, const Palette& pal)
{
    // The flat deep colour is a base, and the radial glow painted over it then fades from light at
    // the head to deep at its edge.
    painter.fillRect(card, pal.deep);

    const QPointF head = unitTo(figure).map(QPointF(0.5, 0.38));
    // The card's diagonal, long enough for the glow and the rays to run off the card.
    const double reach = std::hypot(card.width(), card.height());
    QRadialGradient glow(head, reach * 0.6);
    glow.setColorAt(0, pal.light);
    glow.setColorAt(0.45, pal.light.darker(250));
    glow.setColorAt(1, pal.deep);
    painter.fillRect(card, glow);

    // Sharp rays from behind the head, unlike the survivors' rings.
    QColor ray = pal.rim;
    ray.setAlphaF(0.16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ray);
    // 14 rays, one per 2π/14 step, offset by a quarter step. Each ray is a thin wedge 0.45 × π/14
    // (about 0.1 radian) wide.
    constexpr int kRays = 14;
    for (int k = 0; k < kRays; ++k) {
        const double a = (k + 0.25) * 2 * std::numbers::pi / kRays;
        const double b = a + std::numbers::pi / kRays * 0.45;
        const QPointF tips[] = {
            head,
            head + QPointF(std::cos(a), std::sin(a)) * reach,
            head + QPointF(std::cos(b), std::sin(b)) * reach,
        };
        painter.drawPolygon(tips, 3);
    }
}

void drawFigure(QPainter& painter, Role role, int index, const QRectF& box, const Palette& pal, double opacity)
{
    const QTransform place = unitTo(box);
    // Only `index` decides the variant. The unit-square shape is scaled onto the figure box.
    const QPainterPath shape = place.map(role == Role::Hunter ? hunterFigure(index) : survivorFigure(index));
    // Simplifying merges the overlapping subpaths into one outline, so the rim stroke follows only
    // the outer edge and not the seams where the head meets the hair or hat.
    const QPainterPath outline = shape.simplified();

    painter.save();
    // The opacity fades the whole figure, including its rim and eyes. Ban cards pass 0.5 so the
    // name on top stays readable.
    painter.setOpacity(opacity);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, pal.figure);
    fill.setColorAt(1, pal.figureLow);
    painter.fillPath(outline, fill);

    QColor rim = pal.rim;
    rim.setAlphaF(0.6);
    // The rim is 1.1% of the box width and at least 1 px.
    const double width = std::max(1.0, box.width() * 0.011);
    painter.strokePath(outline, QPen(rim, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    if (role == Role::Survivor) {
        // Collar.
        QPainterPath collar;
        // The collar is built in unit-square coordinates and mapped with the same transform as the
        // figure: a V from the neckline down to 0.80.
        collar.moveTo(0.41, 0.675);
        collar.lineTo(0.5, 0.80);
        collar.lineTo(0.59, 0.675);
        rim.setAlphaF(0.45);
        painter.strokePath(place.map(collar), QPen(rim, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        // Glowing eyes.
        const double y = (index / 2) % 4 == 0 ? 0.43 : 0.40;
        for (const double x : { 0.445, 0.555 }) {
            const QPointF eye = place.map(QPointF(x, y));
            // A soft glow, 6% of the box wide, stays solid at the core, drops to 35% opacity at
            // 0.3 of its radius and is clear at its edge. A small bright almond shape is drawn
            // over it.
            QRadialGradient glow(eye, box.width() * 0.06);
            QColor c = pal.eyes;
            glow.setColorAt(0, c);
            c.setAlphaF(0.35);
            glow.setColorAt(0.3, c);
            c.setAlphaF(0);
            glow.setColorAt(1, c);
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawEllipse(eye, box.width() * 0.06, box.width() * 0.06);
            painter.setBrush(QColor(255, 250, 235));
            painter.drawEllipse(eye, box.width() * 0.022, box.width() * 0.011);
        }
    }
    painter.restore();
}

void drawBand(QPainter& painter, const QRectF& band, const Palette& pal, Role role)
{
    QLinearGradient fill(band.topLeft(), band.bottomLeft());
    QColor top = pal.band;
    // The top of the band is more see-through, at 80% of the band's opacity: a survivor's 0.86
    // becomes 0.688.
    top.setAlphaF(pal.band.alphaF() * 0.8);
    fill.setColorAt(0, top);
    fill.setColorAt(1, pal.band);
    painter.fillRect(band, fill);

    // Hunters get a heavier accent line, 7% of the band height against 4%, and always at least 1
    // px.
    const double line = std::max(1.0, band.height() * (role == Role::Hunter ? 0.07 : 0.04));
    painter.fillRect(QRectF(band.left(), band.top(), band.width(), line), pal.rim);
}

} // namespace

QImage characterPortrait(Role role, Use use, QSize size, int index, const QString& name)
{
    const Palette pal = role == Role::Hunter ? hunterPalette(index) : survivorPalette(index);
    const double shortSide = std::min(size.width(), size.height());

    // Ban and Preview cards use fixed 2 px and 3 px margins; Half and Big scale theirs with the
    // card. A 400x300 Half card gets round(10.5) = 11 px and a 21 px corner radius.
    double margin = 0;
    double radius = 0;
    switch (use) {
    case Use::Ban:
        margin = 2;
        radius = shortSide * 0.16;
        break;
    case Use::Preview:
        margin = 3;
        radius = shortSide * 0.13;
        break;
    case Use::Half:
        margin = std::round(shortSide * 0.035);
        radius = shortSide * 0.07;
        break;
    case Use::Big:
        margin = std::round(shortSide * 0.026);
        radius = shortSide * 0.05;
        break;
    }
    Card card(size, margin, radius);
    const QRectF r = card.rect;

    double bandHeight = 0;
    double side = 0;
    switch (use) {
    case Use::Ban:
        // Ban cards have no band, and the figure is 105% of the card height so it fills the small
        // card.
        side = r.height() * 1.05;
        break;
    case Use::Preview:
        bandHeight = std::round(r.height() * 0.30);
        side = r.height() * 0.98;
        break;
    case Use::Half:
        bandHeight = std::round(r.height() * 0.22);
        side = std::min(r.width(), r.height() * 1.02);
        break;
    case Use::Big:
        bandHeight = std::round(r.height() * 0.15);
        side = std::min(r.width() * 1.12, r.height() * 0.9); // shoulders may run past the card's sides
        break;
    }
    if (role == Role::Hunter)
        side = std::min(side * 1.06, std::max(side, r.width()));
    // The figure box is centred across the card with its bottom on the card's bottom edge. On Ban
    // cards it is pushed down by 12% of its side, so more of the chest is cut off.
    const QRectF figure(r.center().x() - side / 2, r.bottom() - side + (use == Use::Ban ? side * 0.12 : 0), side, side);

    QPainter painter(&card.image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip lets the figure and rays run past the rounded corners without painting the margin.
    painter.setClipPath(card.shape);
    if (role == Role::Hunter)
        drawHunterBackground(painter, r, figure, pal);
    else
        drawSurvivorBackground(painter, r, figure, pal);
    drawFigure(painter, role, index, figure, pal, use == Use::Ban ? 0.5 : 1.0);

    if (use == Use::Ban) {
        const double pad = std::max(2.0, r.width() * 0.06);
        // On Ban cards the name may take two lines and fill the padded card, up to 62% of the card
        // height.
        drawName(painter, r.adjusted(pad, pad, -pad, -pad), name, int(r.height() * 0.62), true, pal.outline);
    } else {
        const QRectF band(r.left(), r.bottom() - bandHeight, r.width(), bandHeight);
        drawBand(painter, band, pal, role);
        // The padding is 14% of the band and at least 2 px. The name box is nudged down like the
        // band's accent line, and the text is capped at 64% of the band height on one line.
        const double pad = std::max(2.0, bandHeight * 0.14);
        drawName(
            painter, band.adjusted(pad, pad * 1.2, -pad, -pad * 0.8), name, int(bandHeight * 0.64), false, pal.outline);
    }

    // Clipping is turned off so the rim stroke, which is centred on the outline, shows in full.
    painter.setClipping(false);
    QColor edge = pal.rim;
    edge.setAlphaF(role == Role::Hunter ? 0.75 : 0.6);
    // The rim width is 0.8% of the short side and at least 1 px. Hunters get the more opaque rim.
    painter.strokePath(card.shape, QPen(edge, std::max(1.0, shortSide * 0.008)));
    painter.end();
    // Converted to straight (non-premultiplied) ARGB32 for the caller.
    return card.image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace demoset
