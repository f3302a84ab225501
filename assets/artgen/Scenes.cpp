/*
 * Paints the scenery the pictures are built from: a wide forest band with slanted V S letters,
 * misty survivor panels, a moonlit hunter panel, a cream panel with seal, shield and gridded
 * field, ban discs and name plates. Band and panel painters save the painter state, clip to their
 * rectangle and restore the state at the end, so one QPainter can be reused across calls. Trees,
 * ridges, mist and glows all draw from one Random per painter, so adding a draw anywhere changes
 * every shape after it. Later draws cover earlier ones.
 */
#include "Scenes.h"

#include "Canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace artgen {
namespace {

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Spruce outline: stacked jagged tiers on a short trunk.
QPainterPath conifer(double x, double baseY, double height, double width, Random& rng)
{
    // next() is below 1, so this gives 4 to 6 tiers.
    const int tiers = 4 + int(rng.next() * 3);
    const double top = baseY - height;
    const double crownBottom = baseY - height * 0.05;
    std::vector<QPointF> left;
    std::vector<QPointF> right;
    for (int i = 0; i < tiers; ++i) {
        // t runs from 1/tiers up to 1, so the last tier sits on crownBottom. Half widths grow from
        // 22% to 100% of half the crown width; with 4 tiers the first is 41.5%.
        const double t = double(i + 1) / tiers;
        const double y = top + (crownBottom - top) * t;
        const double half = width / 2 * (0.22 + 0.78 * t);
        const double notch = height * 0.05;
        // Each tier takes two draws, so the tier count shifts every later draw from this rng.
        left.emplace_back(x - half * rng.between(0.85, 1.1), y);
        right.emplace_back(x + half * rng.between(0.85, 1.1), y);
        // Notch points at 45% of the half width, slightly higher, make the jagged sides. The last
        // tier has none, so its outer points lead straight to the trunk.
        if (i + 1 < tiers) {
            left.emplace_back(x - half * 0.45, y - notch);
            right.emplace_back(x + half * 0.45, y - notch);
        }
    }
    const double trunk = std::max(1.0, width * 0.06);
    QPolygonF outline;
    outline << QPointF(x, top);
    for (const QPointF& pt : left)
        outline << pt;
    // The trunk reaches 6 below baseY so it sinks into sloping ground without a gap.
    outline << QPointF(x - trunk, crownBottom) << QPointF(x - trunk, baseY + 6) << QPointF(x + trunk, baseY + 6)
            << QPointF(x + trunk, crownBottom);
    // The right side is added in reverse so the outline runs apex, down the left, across the trunk
    // foot and up the right without crossing itself.
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        outline << *it;
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// Gently rolling ground line; trees stand on it.
class Ridge {
public:
    // Four draws, in member order, fix both frequencies and both phases for the ridge's lifetime.
    Ridge(double baseY, double amplitude, Random& rng)
        : m_baseY(baseY)
        , m_amplitude(amplitude)
        , m_f1(rng.between(0.006, 0.012))
        , m_f2(rng.between(0.02, 0.035))
        , m_p1(rng.between(0, 6.28))
        , m_p2(rng.between(0, 6.28))
    {
    }
    double at(double x) const
    {
        // The weights sum to 1, so the line stays within baseY plus or minus the amplitude.
        return m_baseY + m_amplitude * (0.65 * std::sin(x * m_f1 + m_p1) + 0.35 * std::sin(x * m_f2 + m_p2));
    }
    QPainterPath area(double left, double right, double bottom) const
    {
        // The path samples every 4 units from 8 before left to at most 8 past right, then closes
        // down to bottom, so the fill overhangs both ends.
        QPainterPath path;
        path.moveTo(left - 8, bottom);
        for (double x = left - 8; x <= right + 8; x += 4)
            path.lineTo(x, at(x));
        path.lineTo(right + 8, bottom);
        path.closeSubpath();
        return path;
    }

private:
    double m_baseY, m_amplitude, m_f1, m_f2, m_p1, m_p2;
};

struct TreeRow {
    double left, right;
    double baseY;
    double minHeight, maxHeight;
    double spacing;
    double widthRatio; // crown width over height
    double clearLeft = 0, clearRight = 0; // no trees in this stretch
};

void paintTreeRow(QPainter& p, const TreeRow& row, const QColor& colour, Random& rng)
{
    // The ground swell is 8% of the tallest tree, and its fill runs 400 below the baseline.
    const Ridge ground(row.baseY, row.maxHeight * 0.08, rng);
    QPainterPath trees = ground.area(row.left, row.right, row.baseY + 400);
    // Winding fill merges overlapping trees and ground. The default odd-even rule would punch
    // holes where they overlap.
    trees.setFillRule(Qt::WindingFill);
    // Each step is 0.5 to 1.4 spacings. The loop starts half a spacing early and ends a spacing
    // late, so trees reach past both ends.
    for (double x = row.left - row.spacing / 2; x < row.right + row.spacing; x += row.spacing * rng.between(0.5, 1.4)) {
        // clearLeft and clearRight default to 0, so the gap is empty and no tree is skipped.
        if (x > row.clearLeft && x < row.clearRight)
            continue;
        const double h = rng.between(row.minHeight, row.maxHeight);
        // Each tree shifts up to 0.3 spacing sideways and stands 2 below the ground line, so its
        // base is buried.
        const double at = x + rng.between(-0.3, 0.3) * row.spacing;
        trees.addPath(conifer(at, ground.at(at) + 2, h, h * row.widthRatio * rng.between(0.8, 1.15), rng));
    }
    // One fill for the ground and all trees gives a single silhouette with no seams.
    p.fillPath(trees, colour);
}

// Horizontal veil of mist: clear at both edges, densest at `peak` (0..1 of the height).
void paintMist(QPainter& p, const QRectF& area, const QColor& colour, int peakAlpha, double peak)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, withAlpha(colour, 0));
    g.setColorAt(peak, withAlpha(colour, peakAlpha));
    // With a peak above 0.95 the bottom stays at peakAlpha instead of clearing, so a veil with
    // peak 1.0 is densest right at its bottom edge.
    g.setColorAt(1, withAlpha(colour, peak > 0.95 ? peakAlpha : 0));
    p.fillRect(area, g);
}

// Soft elliptical glow.
void paintGlow(QPainter& p, const QPointF& centre, double rx, double ry, const QColor& colour, int alpha)
{
    p.save();
    p.translate(centre);
    // Scaling y by ry/rx turns the circular gradient of radius rx into an rx by ry ellipse, for
    // example 330 by 95 in the forest band.
    p.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0, withAlpha(colour, alpha));
    g.setColorAt(0.45, withAlpha(colour, alpha / 3));
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

// Leafless tree drawn as tapering strokes.
void paintBranch(QPainter& p, QPointF from, double angle, double length, double width, int depth, Random& rng)
{
    const QPointF to(from.x() + std::cos(angle) * length, from.y() + std::sin(angle) * length);
    p.setPen(QPen(p.brush().color(), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // Recursion ends at depth 0 or below width 0.7. Each level multiplies width by 0.66 and length
    // by 0.62 to 0.8.
    if (depth == 0 || width < 0.7)
        return;
    const int children = rng.next() < 0.3 ? 3 : 2;
    for (int i = 0; i < children; ++i) {
        // Offsets are centred on the parent's angle. Two children get -0.5 and +0.5 times a 0.45
        // to 0.75 radian spread; three get -1, 0 and +1 times it.
        const double spread = (i - (children - 1) / 2.0) * rng.between(0.45, 0.75);
        paintBranch(p, to, angle + spread + rng.between(-0.15, 0.15), length * rng.between(0.62, 0.8), width * 0.66,
            depth - 1, rng);
    }
}

void paintBareTree(QPainter& p, QPointF root, double height, double trunkWidth, const QColor& colour, Random& rng)
{
    p.save();
    p.setBrush(colour);
    // -pi/2 points straight up in y-down coordinates, and the trunk is 42% of the given height.
    const double half = std::numbers::pi / 2;
    paintBranch(p, root, -half + rng.between(-0.08, 0.08), height * 0.42, trunkWidth, 6, rng);
    p.restore();
}

// Letters V and S, leaning forward, fitted into `box`.
QPainterPath versusLetters(const QRectF& box)
{
    QPainterPath v;
    v.addPolygon(QPolygonF { { 0, 0 }, { 19, 0 }, { 28, 46 }, { 37, 0 }, { 56, 0 }, { 37, 72 }, { 19, 72 } });
    v.closeSubpath();

    QPainterPath spine;
    spine.moveTo(45, 16);
    spine.cubicTo(41, 2, 14, 1, 12, 18);
    spine.cubicTo(10, 34, 44, 34, 44, 53);
    spine.cubicTo(44, 71, 12, 73, 6, 57);
    QPainterPathStroker stroker;
    stroker.setWidth(14);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The S is a 14-wide, flat-capped stroke around the spine, moved 60 to the right of the V.
    const QPainterPath s = stroker.createStroke(spine).translated(60, 0);

    // simplified() removes the stroke's inner overlaps, so the outline pen later draws only the
    // outer edge.
    QPainterPath letters = v.united(s).simplified();
    // x gains -0.22 times y, so lower points move left and the letters lean forward.
    letters = QTransform().shear(-0.22, 0).map(letters);
    const QRectF bounds = letters.boundingRect();
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform fit;
    // QTransform applies these steps last first: move the bounds centre to the origin, scale, then
    // move it to the box centre.
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(letters);
}

void paintVersus(QPainter& p, const QRectF& box)
{
    const QPainterPath letters = versusLetters(box);
    // The order is shadow, outline, then fill. The fill covers the inner half of the 4.5 pen,
    // leaving a 2.25 dark rim.
    p.fillPath(letters.translated(2.5, 3), QColor(0, 0, 0, 170));
    p.strokePath(letters, QPen(QColor(28, 12, 2), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(255, 196, 84));
    fill.setColorAt(0.5, QColor(255, 138, 24));
    fill.setColorAt(1, QColor(226, 88, 0));
    p.fillPath(letters, fill);
}

// Orange hairline that fades out towards both ends.
void paintAccentLine(QPainter& p, const QRectF& line)
{
    QLinearGradient g(line.topLeft(), line.topRight());
    g.setColorAt(0, QColor(48, 24, 8));
    g.setColorAt(0.3, QColor(170, 76, 16));
    g.setColorAt(0.5, QColor(255, 140, 36));
    g.setColorAt(0.7, QColor(170, 76, 16));
    g.setColorAt(1, QColor(48, 24, 8));
    p.fillRect(line, g);
}

} // namespace

void paintForestBand(QPainter& p, const QRect& band, AccentEdge accent)
{
    p.save();
    // Clipping, then translating, puts all drawing below in band-local coordinates and keeps it
    // inside the band.
    p.setClipRect(band);
    p.translate(band.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    const double w = band.width();
    const double h = band.height();
    // The seed is fixed, so every call draws the same trees for a band of the same size.
    Random rng(0x5eed0001);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(5, 8, 16));
    sky.setColorAt(0.55, QColor(13, 22, 33));
    sky.setColorAt(1, QColor(30, 44, 54));
    p.fillRect(QRectF(0, 0, w, h), sky);
    paintGlow(p, QPointF(w / 2, h * 0.6), 330, 95, QColor(255, 118, 30), 70);
    paintGlow(p, QPointF(w * 0.2, h * 0.75), 420, 60, QColor(90, 130, 150), 40);
    paintGlow(p, QPointF(w * 0.8, h * 0.75), 420, 60, QColor(90, 130, 150), 40);

    p.fillPath(Ridge(h * 0.5, h * 0.14, rng).area(0, w, h + 10), QColor(20, 32, 42));
    paintMist(p, QRectF(0, h * 0.3, w, h * 0.7), QColor(110, 140, 155), 45, 0.7);
    // Three rows are painted back to front, each lower, darker and taller than the last. The
    // fields are left, right, baseline, min and max height, spacing and width ratio.
    paintTreeRow(p, { 0, w, h * 0.86, h * 0.22, h * 0.56, 15, 0.42 }, QColor(30, 45, 54), rng);
    paintMist(p, QRectF(0, h * 0.45, w, h * 0.55), QColor(120, 150, 160), 80, 0.65);
    paintTreeRow(p, { 0, w, h * 0.97, h * 0.2, h * 0.5, 26, 0.45 }, QColor(13, 21, 27), rng);
    paintMist(p, QRectF(0, h * 0.72, w, h * 0.28), QColor(95, 120, 130), 55, 0.75);
    // The nearest row leaves 360 units on each side of the centre free for the letters.
    paintTreeRow(p, { 0, w, h + 4, h * 0.45, h * 0.85, 64, 0.4, w / 2 - 360, w / 2 + 360 }, QColor(4, 6, 9), rng);
    // A 7-unit base in the nearest colour closes any gap under the last row.
    p.fillRect(QRectF(0, h - 7, w, 7), QColor(4, 6, 9));

    const double lineHeight = 3;
    paintAccentLine(p, QRectF(0, accent == AccentEdge::Top ? 0 : h - lineHeight, w, lineHeight));

    // Window x 683..772 is reserved for the letters; keep their ink (outline and shadow included) inside.
    const double inkLeft = toSource(683) + 4;
    const double inkRight = toSource(773) - 7;
    paintVersus(p, QRectF(inkLeft, h * 0.16, inkRight - inkLeft, h * 0.66));
    p.restore();
}

void paintMistyPanel(QPainter& p, const QRect& panel, int stripTop, unsigned seed)
{
    p.save();
    p.setClipRect(panel);
    p.setRenderHint(QPainter::Antialiasing);
    Random rng(seed);
    // The scene is the part above stripTop. The strip is painted last, over anything that reaches
    // down into it.
    const QRectF scene(panel.left(), panel.top(), panel.width(), stripTop - panel.top());
    const double h = scene.height();

    QLinearGradient sky(scene.topLeft(), scene.bottomLeft());
    sky.setColorAt(0, QColor(22, 29, 35));
    sky.setColorAt(0.5, QColor(80, 96, 103));
    sky.setColorAt(0.78, QColor(66, 80, 85));
    sky.setColorAt(1, QColor(36, 44, 47));
    p.fillRect(scene, sky);
    paintGlow(p, QPointF(scene.left() + scene.width() * rng.between(0.3, 0.7), scene.top() + h * 0.42),
        scene.width() * 0.7, h * 0.3, QColor(196, 210, 210), 70);

    paintTreeRow(
        p, { scene.left(), scene.right(), scene.top() + h * 0.74, h * 0.2, h * 0.4, 11, 0.4 }, QColor(70, 84, 90), rng);
    paintMist(p, QRectF(scene.left(), scene.top() + h * 0.45, scene.width(), h * 0.55), QColor(170, 186, 188), 95, 0.6);
    paintTreeRow(p, { scene.left(), scene.right(), scene.top() + h * 0.9, h * 0.22, h * 0.48, 24, 0.42 },
        QColor(42, 52, 56), rng);
    // Two dark trees frame the portrait from the panel's sides.
    QPainterPath frame;
    frame.setFillRule(Qt::WindingFill);
    // Frame trees stand 4 below the scene's bottom, so their trunks run into the strip and are
    // covered by it.
    frame.addPath(conifer(scene.left() + rng.between(4, 16), scene.bottom() + 4, h * rng.between(0.7, 0.85), 48, rng));
    frame.addPath(conifer(scene.right() - rng.between(4, 16), scene.bottom() + 4, h * rng.between(0.6, 0.8), 44, rng));
    p.fillPath(frame, QColor(16, 21, 24));
    // A peak of 1.0 keeps this veil densest down to the scene's foot.
    paintMist(p, QRectF(scene.left(), scene.top() + h * 0.7, scene.width(), h * 0.3), QColor(150, 166, 170), 110, 1.0);

    // panel.bottom() is inclusive, so the +1 makes the strip reach the panel's last row.
    const QRectF strip(panel.left(), stripTop, panel.width(), panel.bottom() + 1 - stripTop);
    p.fillRect(strip, QColor(58, 68, 78));
    p.fillRect(QRectF(strip.left(), strip.top(), strip.width(), 2), QColor(96, 110, 122));
    p.restore();
}

void paintHunterPanel(QPainter& p, const QRect& panel, int stripTop)
{
    p.save();
    p.setClipRect(panel);
    p.setRenderHint(QPainter::Antialiasing);
    Random rng(0x5eed0300);
    const QRectF scene(panel.left(), panel.top(), panel.width(), stripTop - panel.top());
    const double h = scene.height();
    const double w = scene.width();

    QLinearGradient sky(scene.topLeft(), scene.bottomLeft());
    sky.setColorAt(0, QColor(4, 8, 24));
    sky.setColorAt(0.55, QColor(12, 26, 58));
    sky.setColorAt(0.85, QColor(26, 46, 86));
    sky.setColorAt(1, QColor(18, 34, 68));
    p.fillRect(scene, sky);

    const QPointF moon(scene.left() + w * 0.84, scene.top() + h * 0.3);
    paintGlow(p, moon, 170, 150, QColor(150, 180, 230), 90);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 218, 236));
    p.drawEllipse(moon, 34, 34);
    p.setBrush(QColor(186, 200, 222));
    p.drawEllipse(moon + QPointF(-9, 6), 8, 7);
    p.drawEllipse(moon + QPointF(12, -10), 5, 5);

    p.fillPath(Ridge(scene.top() + h * 0.62, 16, rng).area(scene.left(), scene.right(), scene.bottom() + 10),
        QColor(14, 28, 58));
    paintMist(p, QRectF(scene.left(), scene.top() + h * 0.5, w, h * 0.5), QColor(70, 100, 150), 90, 0.7);
    paintTreeRow(p, { scene.left(), scene.right(), scene.top() + h * 0.88, h * 0.15, h * 0.3, 26, 0.4 },
        QColor(10, 20, 44), rng);

    const QColor ink(3, 6, 16);
    // The bare trees draw from the rng after the tree row, so their shapes depend on every earlier
    // draw.
    paintBareTree(p, QPointF(scene.left() + 40, scene.bottom()), h * 1.05, 13, ink, rng);
    paintBareTree(p, QPointF(scene.left() + 118, scene.bottom()), h * 0.7, 7, ink, rng);
    paintBareTree(p, QPointF(scene.right() - 50, scene.bottom()), h * 0.95, 11, ink, rng);

    // Iron railing along the foot of the scene.
    QPainterPath railing;
    // Winding fill makes overlapping posts, rails and spear tips fill as one shape.
    railing.setFillRule(Qt::WindingFill);
    // The railing is 38 tall. Its rails sit 8 below its top and 10 above the scene's foot, and
    // posts every 15 carry tips rising 8 above the top.
    const double railTop = scene.bottom() - 38;
    railing.addRect(QRectF(scene.left(), railTop + 8, w, 3));
    railing.addRect(QRectF(scene.left(), scene.bottom() - 10, w, 3));
    for (double x = scene.left() + 6; x < scene.right(); x += 15) {
        railing.addRect(QRectF(x - 1.5, railTop, 3, scene.bottom() - railTop));
        railing.addPolygon(QPolygonF { { x - 4, railTop + 1 }, { x, railTop - 8 }, { x + 4, railTop + 1 } });
        railing.closeSubpath();
    }
    p.fillPath(railing, ink);
    paintMist(p, QRectF(scene.left(), scene.bottom() - 30, w, 30), QColor(60, 90, 130), 90, 1.0);

    const QRectF strip(panel.left(), stripTop, panel.width(), panel.bottom() + 1 - stripTop);
    QLinearGradient teal(strip.topLeft(), strip.bottomLeft());
    teal.setColorAt(0, QColor(16, 70, 74));
    teal.setColorAt(1, QColor(9, 44, 48));
    p.fillRect(strip, teal);
    p.fillRect(QRectF(strip.left(), strip.top(), strip.width(), 2), QColor(40, 120, 122));
    p.restore();
}

namespace {

void paintSeal(QPainter& p, const QPointF& c, double radius, const QColor& ink, const QColor& paper)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 3.5));
    p.drawEllipse(c, radius - 2, radius - 2);
    p.setPen(QPen(ink, 1.5));
    p.drawEllipse(c, radius - 8, radius - 8);

    const double star = radius - 12;
    QPolygonF points;
    for (int i = 0; i < 16; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 8;
        // There are 16 vertices, 22.5° apart starting straight up. Every fourth is a full point,
        // the other even ones reach 0.6, and the odd ones reach 0.2; at radius 40 that is 28, 16.8
        // and 5.6.
        const double r = i % 2 == 1 ? star * 0.2 : (i % 4 == 0 ? star : star * 0.6);
        points << QPointF(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(points);
    p.setBrush(paper);
    p.drawEllipse(c, star * 0.12, star * 0.12);
}

void paintShield(QPainter& p, const QPointF& c, double height, const QColor& ink, const QColor& paper)
{
    const double w = height * 0.8;
    const double top = c.y() - height / 2;
    const double left = c.x() - w / 2;
    QPainterPath shield;
    shield.moveTo(left, top + 4);
    // The top edge sits 4 below top at both corners and curves up to top at the centre.
    shield.quadTo(c.x() - w * 0.25, top + 9, c.x(), top);
    shield.quadTo(c.x() + w * 0.25, top + 9, left + w, top + 4);
    shield.lineTo(left + w, top + height * 0.45);
    // The sides drop straight to 45% of the height, then curve in to the tip at the bottom.
    shield.cubicTo(left + w, top + height * 0.75, c.x() + w * 0.2, top + height * 0.9, c.x(), top + height);
    shield.cubicTo(c.x() - w * 0.2, top + height * 0.9, left, top + height * 0.75, left, top + height * 0.45);
    shield.closeSubpath();
    p.fillPath(shield, ink);

    // Read right to left: shrink about c to 84% by 86% and shift down 1, giving a line inside the
    // shield.
    const QTransform inset = QTransform().translate(c.x(), c.y() + 1).scale(0.84, 0.86).translate(-c.x(), -c.y());
    p.strokePath(inset.map(shield), QPen(paper, 1.5));
    p.setPen(QPen(paper, 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF { { left + w * 0.2, c.y() + height * 0.12 }, { c.x(), c.y() - height * 0.1 },
        { left + w * 0.8, c.y() + height * 0.12 } });
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawEllipse(QPointF(c.x() - w * 0.2, c.y() - height * 0.24), 4, 4);
    p.drawEllipse(QPointF(c.x() + w * 0.2, c.y() - height * 0.24), 4, 4);
    p.drawEllipse(QPointF(c.x(), c.y() + height * 0.25), 4.5, 4.5);
}

} // namespace

void paintCreamPanel(QPainter& p, const QRect& panel, int emblemCentreY, int fieldTop)
{
    p.save();
    p.setClipRect(panel);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor paper(241, 233, 214);
    QLinearGradient base(panel.topLeft(), panel.bottomLeft());
    base.setColorAt(0, paper);
    base.setColorAt(1, QColor(230, 219, 195));
    p.fillRect(panel, base);
    // Soft shade along the sides so the panel reads as set between its neighbours.
    for (const bool leftSide : { true, false }) {
        // On the right, starting 10 before right()+1 makes the shade end on the panel's last
        // column.
        const double x = leftSide ? panel.left() : panel.right() + 1 - 10;
        QLinearGradient shade(x, 0, x + 10, 0);
        shade.setColorAt(leftSide ? 0 : 1, QColor(70, 50, 20, 70));
        shade.setColorAt(leftSide ? 1 : 0, QColor(70, 50, 20, 0));
        p.fillRect(QRectF(x, panel.top(), 10, panel.height()), shade);
    }

    const double mid = panel.left() + panel.width() / 2.0;
    paintSeal(p, QPointF(mid - 56, emblemCentreY), 40, QColor(138, 44, 28), paper);
    paintShield(p, QPointF(mid + 56, emblemCentreY), 80, QColor(38, 53, 79), paper);

    // The field is inset 10 at the sides, starts 6 below fieldTop and ends 6 above the panel's
    // bottom.
    const QRectF field(panel.left() + 10, fieldTop + 6, panel.width() - 20, panel.bottom() - fieldTop - 12);
    p.setPen(QPen(QColor(150, 128, 92), 1.5));
    p.setBrush(QColor(228, 216, 190));
    p.drawRect(field);
    // Faint survey grid: the map picture, when one is chosen, lies over it.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(214, 200, 170), 1));
    const QRect inside = field.toRect().adjusted(2, 2, -2, -2);
    for (int x = inside.left() + 18; x < inside.right(); x += 24)
        p.drawLine(x, inside.top(), x, inside.bottom());
    for (int y = inside.top() + 18; y < inside.bottom(); y += 24)
        p.drawLine(inside.left(), y, inside.right(), y);
    p.restore();
}

void paintBanDisc(QPainter& p, double cx, double cy, double radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(cx, cy - radius * 0.35), radius * 1.3);
    g.setColorAt(0, QColor(68, 68, 74));
    g.setColorAt(1, QColor(34, 34, 38));
    p.setBrush(g);
    p.setPen(QPen(QColor(96, 96, 104), 1.5));
    // The 1.5 pen is centred on radius - 0.75, so the rim's outer edge lies exactly at radius.
    p.drawEllipse(QPointF(cx, cy), radius - 0.75, radius - 0.75);
    p.restore();
}

void paintNamePlate(QPainter& p, const QRect& plate, const QRect& field, PlateTone tone)
{
    const bool yellow = tone == PlateTone::Yellow;
    p.save();
    QLinearGradient rim(plate.topLeft(), plate.bottomLeft());
    rim.setColorAt(0, yellow ? QColor(255, 228, 96) : QColor(255, 124, 72));
    rim.setColorAt(1, yellow ? QColor(232, 172, 16) : QColor(214, 56, 18));
    // The rim gradient fills the whole plate, and the field is painted over it.
    p.fillRect(plate, rim);

    QLinearGradient inner(field.topLeft(), field.bottomLeft());
    inner.setColorAt(0, yellow ? QColor(178, 118, 0) : QColor(196, 56, 14));
    inner.setColorAt(0.5, yellow ? QColor(158, 100, 0) : QColor(170, 40, 8));
    inner.setColorAt(1, yellow ? QColor(170, 112, 0) : QColor(184, 48, 12));
    p.fillRect(field, inner);
    // A dark line goes on the field's top row and a light line on its bottom row, which QRect
    // counts inclusively.
    p.fillRect(QRect(field.left(), field.top(), field.width(), 1), yellow ? QColor(120, 76, 0) : QColor(120, 24, 4));
    p.fillRect(
        QRect(field.left(), field.bottom(), field.width(), 1), yellow ? QColor(255, 214, 90) : QColor(255, 120, 80));
    p.restore();
}

} // namespace artgen
