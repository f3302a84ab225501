/*
 * Draws one map card: a rounded Card with a sky gradient, a sun or moon, two wavy hill layers, a
 * ground strip with a skyline of pieces, and the name on a shaded band along the bottom. The index
 * picks the theme from a fixed table and the hue, and it seeds the one Random that every helper
 * draws from in a fixed order. The same index, size and name therefore always give the same
 * picture, but adding, removing or reordering any random draw shifts every later detail of that
 * card. Painting stays clipped to the card shape until the final rim stroke.
 */
#include "Portraits.h"

#include "Card.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace demoset {
namespace {

// What stands on a map's skyline. Each map gets a theme of a few of these, so the nine cards differ at a glance.
enum class Piece { House, Spire, Chimney, Block, Pagoda, Wheel, Pine, Tree, Lake };

// A skyline read left to right, one piece per equal-width slot, and whether the card is a dark
// night scene with stars.
struct Theme {
    std::vector<Piece> pieces;
    bool night;
};

// The index wraps modulo the nine themes, so index 9 gets the first theme again and index 10 the
// second.
Theme themeOf(int index)
{
    // clang-format off
    static const Theme kThemes[] = {
        {{Piece::Chimney, Piece::Block, Piece::Chimney, Piece::House, Piece::Chimney}, false},
        {{Piece::Tree, Piece::House, Piece::Spire, Piece::House, Piece::Tree}, true},
        {{Piece::House, Piece::House, Piece::Spire, Piece::House, Piece::House, Piece::House}, true},
        {{Piece::Pine, Piece::Block, Piece::Chimney, Piece::House, Piece::Pine}, false},
        {{Piece::Pagoda, Piece::House, Piece::Pagoda, Piece::House, Piece::Pagoda}, true},
        {{Piece::Tree, Piece::Block, Piece::Spire, Piece::Block, Piece::Tree}, false},
        {{Piece::House, Piece::Lake, Piece::House, Piece::Pine}, false},
        {{Piece::Tree, Piece::Wheel, Piece::Tree, Piece::House, Piece::Tree}, true},
        {{Piece::Pine, Piece::Pine, Piece::Pine, Piece::Pine, Piece::Pine, Piece::Pine, Piece::Pine}, true},
    };
    // clang-format on
    return kThemes[index % std::size(kThemes)];
}

// Fills a sine-shaped ridge down to the card's bottom edge. The sine term spans 0.10 to 1.00 of
// `height`, so the ridge lies between baseline - height and baseline - 0.1 * height.
void drawHills(QPainter& painter, const QRectF& r, double baseline, double height, const QColor& colour, Random& rnd)
{
    // Each call takes exactly two random numbers, the phase and then the number of waves, which is
    // 1.5 to 3.5 across the full width.
    const double phase = rnd.between(0, 2 * std::numbers::pi);
    const double waves = rnd.between(1.5, 3.5);
    QPolygonF hill;
    // The polygon starts and ends at the bottom corners, so everything below the ridge is filled.
    hill << QPointF(r.left(), r.bottom());
    // 49 samples from the left edge to the right edge, at t = 0, 1/48, ..., 1.
    for (int k = 0; k <= 48; ++k) {
        const double t = k / 48.0;
        const double y = baseline - height * (0.55 + 0.45 * std::sin(phase + t * waves * 2 * std::numbers::pi));
        hill << QPointF(r.left() + t * r.width(), y);
    }
    hill << QPointF(r.right(), r.bottom());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(hill);
}

// Colours shared by every piece on one card, worked out once from the card's hue.
struct Inks {
    QColor ink; // silhouettes
    QColor windows; // lit windows and lamps
    QColor water; // the sky's light on water
};

// Draws one piece standing on `ground` within [left, left + width], scaled by `unit` (a tenth of the card height).
void drawPiece(QPainter& painter, Piece piece, double left, double width, double ground, double unit, const Inks& inks,
    Random& rnd)
{
    const QColor& ink = inks.ink;
    const QColor& windows = inks.windows;
    const double mid = left + width / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // Each call takes one random number whether or not it paints, so each window slot uses up a
    // draw. About 55% of the slots are lit.
    auto lit = [&](double x, double y, double w, double h) {
        if (rnd.next() < 0.55)
            painter.fillRect(QRectF(x, y, w, h), windows);
    };

    switch (piece) {
    case Piece::House: {
        // The body is 80% of the slot wide and 2 to 3 units tall. The roof overhangs each wall by
        // 0.3 unit and peaks 1.6 units above the body.
        const double w = width * 0.8, h = unit * rnd.between(2.0, 3.0);
        const double x = mid - w / 2;
        painter.drawRect(QRectF(x, ground - h, w, h));
        const QPointF roof[]
            = { { x - unit * 0.3, ground - h }, { mid, ground - h - unit * 1.6 }, { x + w + unit * 0.3, ground - h } };
        painter.drawPolygon(roof, 3);
        // Windows sit every 1.2 units in a single row, and only while a 0.6-unit window still fits
        // before the right wall, so a narrow house may have none.
        for (double wx = x + unit * 0.5; wx + unit * 0.6 < x + w; wx += unit * 1.2)
            lit(wx, ground - h + unit * 0.6, unit * 0.55, unit * 0.7);
        break;
    }
    case Piece::Spire: {
        const double w = unit * 2.0, h = unit * 3.6;
        painter.drawRect(QRectF(mid - w / 2, ground - h, w, h));
        const QPointF roof[] = { { mid - w / 2 - unit * 0.2, ground - h }, { mid, ground - h - unit * 3.2 },
            { mid + w / 2 + unit * 0.2, ground - h } };
        painter.drawPolygon(roof, 3);
        painter.setBrush(windows);
        painter.drawEllipse(QPointF(mid, ground - h + unit * 0.9), unit * 0.45, unit * 0.45);
        break;
    }
    case Piece::Chimney: {
        const double w = width * 0.75, h = unit * rnd.between(1.8, 2.6);
        painter.drawRect(QRectF(mid - w / 2, ground - h, w, h));
        // The stack stands near the right end of the body and is 3.5 to 5 units tall above it.
        const double stack = unit * rnd.between(3.5, 5.0);
        painter.drawRect(QRectF(mid + w / 2 - unit * 1.1, ground - h - stack, unit * 0.7, stack));
        // Sawtooth roof of a workshop.
        for (double x = mid - w / 2; x + unit < mid + w / 2 - unit * 1.2; x += unit * 1.2) {
            const QPointF tooth[]
                = { { x, ground - h }, { x + unit * 1.2, ground - h - unit * 0.8 }, { x + unit * 1.2, ground - h } };
            painter.drawPolygon(tooth, 3);
        }
        break;
    }
    case Piece::Block: {
        // A tall block, 3.8 to 5 units high, with a grid of windows each given its own lit-or-dark
        // draw.
        const double w = width * 0.85, h = unit * rnd.between(3.8, 5.0);
        const double x = mid - w / 2;
        painter.drawRect(QRectF(x, ground - h, w, h));
        // Rows are 1.1 units apart and columns 0.9 units apart. A row is placed only if it ends
        // above the ground.
        for (double wy = ground - h + unit * 0.6; wy + unit * 0.6 < ground; wy += unit * 1.1) {
            for (double wx = x + unit * 0.4; wx + unit * 0.5 < x + w; wx += unit * 0.9)
                lit(wx, wy, unit * 0.45, unit * 0.55);
        }
        break;
    }
    case Piece::Pagoda: {
        double w = width * 0.8;
        double y = ground;
        // Three storeys, each 1.3 units tall with an eave wider than the storey. After each storey
        // the base moves up by 1.8 units and the width shrinks to 75%, giving 0.8, 0.6 and 0.45 of
        // the slot.
        for (int level = 0; level < 3; ++level) {
            const double h = unit * 1.3;
            painter.drawRect(QRectF(mid - w * 0.35, y - h, w * 0.7, h));
            const QPointF eave[]
                = { { mid - w / 2 - unit * 0.4, y - h + unit * 0.2 }, { mid - w * 0.3, y - h - unit * 0.5 },
                      { mid + w * 0.3, y - h - unit * 0.5 }, { mid + w / 2 + unit * 0.4, y - h + unit * 0.2 } };
            painter.drawPolygon(eave, 4);
            lit(mid - unit * 0.25, y - h + unit * 0.45, unit * 0.5, unit * 0.6);
            y -= h + unit * 0.5;
            w *= 0.75;
        }
        break;
    }
    case Piece::Wheel: {
        // The radius is capped at 3.2 units or 45% of the slot. The hub is raised so that the rim
        // clears the ground by 0.6 unit.
        const double radius = std::min(width * 0.45, unit * 3.2);
        const QPointF hub(mid, ground - radius - unit * 0.6);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, std::max(1.0, unit * 0.22)));
        painter.drawEllipse(hub, radius, radius);
        // Twelve spokes, 30 degrees apart.
        for (int k = 0; k < 12; ++k) {
            const double a = k * std::numbers::pi / 6;
            painter.drawLine(hub, hub + QPointF(std::cos(a), std::sin(a)) * radius);
        }
        // Two legs run from the hub to the ground, splayed to ±0.6 of the radius.
        painter.drawLine(hub, QPointF(mid - radius * 0.6, ground));
        painter.drawLine(hub, QPointF(mid + radius * 0.6, ground));
        painter.setPen(Qt::NoPen);
        painter.setBrush(windows);
        for (int k = 0; k < 12; ++k) {
            // The lamps are turned by 0.26 radian from the spokes, so they sit between the spoke
            // ends.
            const double a = k * std::numbers::pi / 6 + 0.26;
            painter.drawEllipse(hub + QPointF(std::cos(a), std::sin(a)) * radius, unit * 0.25, unit * 0.25);
        }
        break;
    }
    case Piece::Pine: {
        // Three stacked triangles. Each tier's base is a quarter of h higher, and its width
        // shrinks by 25%, giving w, 0.75w and 0.5w. A short trunk shows below them.
        const double h = unit * rnd.between(3.0, 4.5);
        const double w = std::min(width * 0.9, h * 0.6);
        for (int tier = 0; tier < 3; ++tier) {
            const double base = ground - unit * 0.5 - tier * h * 0.25;
            const double tw = w * (1.0 - tier * 0.25);
            const QPointF tri[] = { { mid - tw / 2, base }, { mid, base - h * 0.45 }, { mid + tw / 2, base } };
            painter.drawPolygon(tri, 3);
        }
        painter.drawRect(QRectF(mid - unit * 0.2, ground - unit * 0.6, unit * 0.4, unit * 0.6));
        break;
    }
    case Piece::Tree: {
        // The trunk is 2.2 to 3.2 units tall, and three overlapping ellipses at its top make the
        // crown.
        const double h = unit * rnd.between(2.2, 3.2);
        painter.drawRect(QRectF(mid - unit * 0.2, ground - h, unit * 0.4, h));
        painter.drawEllipse(QPointF(mid, ground - h), unit * 1.3, unit * 1.1);
        painter.drawEllipse(QPointF(mid - unit * 0.8, ground - h + unit * 0.5), unit * 0.9, unit * 0.8);
        painter.drawEllipse(QPointF(mid + unit * 0.8, ground - h + unit * 0.5), unit * 0.9, unit * 0.8);
        break;
    }
    case Piece::Lake: {
        // Still water reaching past its slot, with the light's shimmer on it; drawn before the other pieces.
        painter.setBrush(inks.water);
        // The horizontal radius is 0.95 of the slot width, so the water is nearly twice as wide as
        // its slot and spills into the neighbouring slots.
        painter.drawEllipse(QPointF(mid, ground - unit * 0.1), width * 0.95, unit * 0.9);
        painter.setPen(QPen(inks.windows, std::max(1.0, unit * 0.12), Qt::SolidLine, Qt::RoundCap));
        // Three shimmer lines. They run from 0.55 down to 0.11 units above the ground, each
        // shorter than the last (0.30, 0.22, 0.14 of the slot) and shifted one unit further right.
        for (int k = 0; k < 3; ++k) {
            const double y = ground - unit * (0.55 - 0.22 * k);
            const double half = width * (0.30 - 0.08 * k);
            painter.drawLine(QPointF(mid - half + k * unit, y), QPointF(mid + half + k * unit, y));
        }
        break;
    }
    }
}

} // namespace

QImage mapCard(QSize size, int index, const QString& name)
{
    // The margin is 3.5% of the short side, rounded. For 300x200 that gives a 7 px margin and an
    // 11.2 px corner radius.
    const double margin = std::round(std::min(size.width(), size.height()) * 0.035);
    Card card(size, margin, margin * 1.6);
    const QRectF r = card.rect;
    const Theme theme = themeOf(index);
    // The seed is index + 1, so index 0 does not seed with zero.
    Random rnd(std::uint32_t(index) + 1);

    const double hue = spreadHue(index, 0.0, 1.0);
    // Every size on the card is measured in units of one tenth of the card height. The ground line
    // sits at 72% of the height.
    const double unit = r.height() / 10;
    const double ground = r.top() + r.height() * 0.72;

    QPainter painter(&card.image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything up to the rim stroke is clipped to the rounded card, so hills, pieces and the
    // band can run past its edges.
    painter.setClipPath(card.shape);

    // Sky.
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), ground));
    // Night lowers the brightness at the top (0.22 against 0.55) and at the horizon. The horizon
    // hue is shifted by 0.07 and wrapped back into [0, 1).
    sky.setColorAt(0, QColor::fromHsvF(hue, 0.55, theme.night ? 0.22 : 0.55));
    sky.setColorAt(1, QColor::fromHsvF(std::fmod(hue + 0.07, 1.0), 0.40, theme.night ? 0.55 : 0.97));
    painter.fillRect(r, sky);

    // Sun or moon with its glow.
    const QPointF disc(r.left() + r.width() * rnd.between(0.15, 0.85), r.top() + r.height() * 0.26);
    // The disc's x position was the card's first random draw, landing between 15% and 85% of the
    // width. The night moon is a fixed pale colour, and the day sun is a warm pale yellow.
    const QColor light = theme.night ? QColor(250, 246, 225) : QColor::fromHsvF(0.12, 0.35, 1.0);
    // The glow reaches 5 units and fades from 45% opacity at the centre to clear at its edge.
    QRadialGradient glow(disc, unit * 5);
    QColor halo = light;
    halo.setAlphaF(0.45);
    glow.setColorAt(0, halo);
    halo.setAlphaF(0);
    glow.setColorAt(1, halo);
    painter.fillRect(r, glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(disc, unit * 1.3, unit * 1.3);
    if (theme.night) {
        painter.setBrush(Qt::white);
        // 24 stars in the top 45% of the card, two random draws each. Night cards therefore use 48
        // more draws before the hills than day cards do.
        for (int k = 0; k < 24; ++k) {
            const QPointF star(r.left() + rnd.next() * r.width(), r.top() + rnd.next() * r.height() * 0.45);
            painter.drawEllipse(star, unit * 0.08, unit * 0.08);
        }
    }

    // Two hill layers, paler with distance.
    drawHills(painter, r, ground - unit * 0.6, unit * 2.6, QColor::fromHsvF(hue, 0.35, theme.night ? 0.30 : 0.60), rnd);
    // The near layer is drawn second and is darker, so it covers the foot of the far one. Its
    // baseline is the ground line, where the ground fill starts.
    drawHills(painter, r, ground, unit * 1.4, QColor::fromHsvF(hue, 0.40, theme.night ? 0.20 : 0.42), rnd);

    // The ground, then the skyline evenly spread over the width (a lake lies on the ground).
    const Inks inks { QColor::fromHsvF(hue, 0.45, theme.night ? 0.08 : 0.16), QColor::fromHsvF(0.12, 0.55, 1.0),
        QColor::fromHsvF(std::fmod(hue + 0.07, 1.0), 0.35, theme.night ? 0.45 : 0.80) };
    // Each piece gets an equal share of the width. Five pieces on a 200 px card get 40 px each.
    const double slot = r.width() / double(theme.pieces.size());
    // The ground is filled in the silhouette ink, so the pieces blend into it without a seam.
    painter.fillRect(QRectF(r.left(), ground, r.width(), r.bottom() - ground), inks.ink);
    // Two passes: lakes in the first, everything else in the second. Buildings then stand over
    // water that spills past its slot, and the random draws follow this pass order rather than the
    // left-to-right order.
    for (const bool water : { true, false }) {
        for (std::size_t k = 0; k < theme.pieces.size(); ++k) {
            if ((theme.pieces[k] == Piece::Lake) == water)
                drawPiece(painter, theme.pieces[k], r.left() + slot * double(k), slot, ground, unit, inks, rnd);
        }
    }

    // The name on a dark band along the bottom.
    const double bandHeight = std::round(r.height() * 0.27);
    // The band covers the bottom 27% of the card, rounded to whole pixels.
    const QRectF band(r.left(), r.bottom() - bandHeight, r.width(), bandHeight);
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(1, QColor(0, 0, 0, 200));
    painter.fillRect(band, shade);
    // A light accent line, at least 1 px tall, along the top of the band, using the horizon's
    // shifted hue.
    painter.fillRect(QRectF(band.left(), band.top(), band.width(), std::max(1.0, unit * 0.15)),
        QColor::fromHsvF(std::fmod(hue + 0.07, 1.0), 0.35, 1.0));
    // The padding is 14% of the band. The name box is nudged down (1.2 pad above, 0.8 below), the
    // text is capped at 64% of the band height, and it stays on one line.
    const double pad = bandHeight * 0.14;
    drawName(painter, band.adjusted(pad, pad * 1.2, -pad, -pad * 0.8), name, int(bandHeight * 0.64), false,
        QColor(0, 0, 0, 200));

    // Clipping is turned off so that the 1 px rim, which is centred on the outline, shows in full
    // instead of only its inner half.
    painter.setClipping(false);
    painter.strokePath(card.shape, QPen(QColor(255, 255, 255, 140), 1.0));
    painter.end();
    // Converted to straight (non-premultiplied) ARGB32 for the caller.
    return card.image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace demoset
