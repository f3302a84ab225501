#include "Logos.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace demoset {
namespace {

// Both logos sit on the broadcast's green key and over dark scenes: a dark rim and a light inner line keep the
// shape readable on either, and no colour comes near the key green.
const QColor kRim(18, 20, 34);
const QColor kGold(242, 193, 78);
const QColor kLetters(255, 255, 255);

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// `text` as outlines, sheared by `shear` and scaled to fill `box` as far as its aspect allows, centred in it.
QPainterPath lettering(const QString& text, const QRectF& box, double shear)
{
    QFont font;
    font.setFamilies({ QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans") });
    font.setPixelSize(200);
    font.setWeight(QFont::Black);
    QPainterPath path;
    path.addText(0, 0, font, text);
    path = QTransform().shear(shear, 0).map(path);
    const QRectF drawn = path.boundingRect();
    const double scale = std::min(box.width() / drawn.width(), box.height() / drawn.height());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-drawn.center().x(), -drawn.center().y());
    return fit.map(path);
}

QPainterPath star(QPointF centre, double outer, double inner)
{
    QPolygonF points;
    for (int k = 0; k < 10; ++k) {
        const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const double radius = k % 2 == 0 ? outer : inner;
        points << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// The body of a logo: its shape filled with a top-to-bottom gradient, a dark rim outside and a gold line inside.
void drawBody(QPainter& painter, const QPainterPath& shape, const QPainterPath& inner, const QColor& top,
    const QColor& bottom, double rim)
{
    painter.setPen(QPen(kRim, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient fill(shape.boundingRect().topLeft(), shape.boundingRect().bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.setBrush(fill);
    painter.drawPath(shape);
    painter.setPen(QPen(kGold, rim * 0.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(inner);
}

void drawLetters(QPainter& painter, const QPainterPath& letters, double outline)
{
    painter.strokePath(letters, QPen(kRim, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(letters, kLetters);
}

QPainterPath shield(double left, double top, double right, double bottom)
{
    const double middle = (left + right) / 2;
    const double height = bottom - top;
    QPainterPath path;
    path.moveTo(left, top + height * 0.06);
    path.quadTo(middle, top - height * 0.04, right, top + height * 0.06);
    path.lineTo(right, top + height * 0.45);
    path.cubicTo(right, top + height * 0.74, middle + (right - left) * 0.26, top + height * 0.9, middle, bottom);
    path.cubicTo(
        middle - (right - left) * 0.26, top + height * 0.9, left, top + height * 0.74, left, top + height * 0.45);
    path.closeSubpath();
    return path;
}

} // namespace

QImage homeLogo(QSize size)
{
    QImage image = blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 100x100 grid.
    painter.scale(size.width() / 100.0, size.height() / 100.0);
    drawBody(painter, shield(12, 6, 88, 95), shield(19, 13, 81, 86), QColor(226, 72, 60), QColor(140, 28, 26), 5);
    painter.setPen(QPen(kRim, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kGold);
    painter.drawPath(star(QPointF(50, 25), 8.5, 3.6));
    drawLetters(painter, lettering(QStringLiteral("H"), QRectF(31, 36, 38, 40), 0), 4);
    return image;
}

QImage awayLogo(QSize size)
{
    QImage image = blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 200x100 grid: a banner slanted forward, the word slanted with it.
    painter.scale(size.width() / 200.0, size.height() / 100.0);
    QPainterPath banner;
    banner.addPolygon(QPolygonF({ QPointF(22, 8), QPointF(195, 8), QPointF(178, 92), QPointF(5, 92) }));
    banner.closeSubpath();
    QPainterPath inner;
    inner.addPolygon(QPolygonF({ QPointF(29, 16), QPointF(185, 16), QPointF(171, 84), QPointF(15, 84) }));
    inner.closeSubpath();
    drawBody(painter, banner, inner, QColor(64, 124, 220), QColor(22, 58, 132), 5);
    drawLetters(painter, lettering(QStringLiteral("AWAY"), QRectF(34, 26, 132, 48), -0.2), 4);
    return image;
}

} // namespace demoset
