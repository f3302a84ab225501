#include "Card.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace demoset {
namespace {

// The ideographs of the face fill the em box from 0.88 em above the baseline to 0.12 em below it.
constexpr double kEmAscent = 0.88;
constexpr double kLineGap = 0.08; // em between two lines of one name

QFont nameFont(int pixel)
{
    QFont font;
    font.setFamilies({ QStringLiteral("Noto Sans CJK SC") });
    font.setPixelSize(pixel);
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double widest(const QStringList& lines, const QFont& font)
{
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

// Largest pixel size at which `lines` fit in `box`, or 0.
int fittingPixel(const QStringList& lines, const QSizeF& box, int maxPixel)
{
    const double rows = double(lines.size());
    for (int pixel = maxPixel; pixel >= 6; --pixel) {
        const double height = pixel * (rows + kLineGap * (rows - 1));
        if (height <= box.height() && widest(lines, nameFont(pixel)) <= box.width())
            return pixel;
    }
    return 0;
}

} // namespace

Card::Card(QSize size, double margin, double radius)
    : image(size, QImage::Format_ARGB32_Premultiplied)
    , rect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin))
{
    shape.addRoundedRect(rect, radius, radius);

    // A soft shadow from the distance to the card, dropped a little: cheaper than painting a blur, and the card
    // covers all of it but the margin.
    const QPointF centre = rect.center() + QPointF(0, margin * 0.35);
    const double halfWidth = rect.width() / 2 - radius;
    const double halfHeight = rect.height() / 2 - radius;
    const double reach = std::max(1.0, margin);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double dy = std::max(std::abs(y + 0.5 - centre.y()) - halfHeight, 0.0);
        for (int x = 0; x < size.width(); ++x) {
            const double dx = std::max(std::abs(x + 0.5 - centre.x()) - halfWidth, 0.0);
            const double outside = std::max(std::hypot(dx, dy) - radius, 0.0) / reach;
            const double fade = outside >= 1 ? 0 : (1 - outside) * (1 - outside);
            line[x] = qRgba(0, 0, 0, int(std::lround(110 * fade)));
        }
    }
}

QString displayName(const QString& item)
{
    // Letters, then one digit only when a name follows it: "bb26号守卫" keeps its "26".
    static const QRegularExpression abbreviation(QStringLiteral("^[a-z]+(?:[0-9](?![0-9]))?"));
    QString name = item;
    name.remove(abbreviation);
    return name;
}

void drawName(
    QPainter& painter, const QRectF& box, const QString& name, int maxPixel, bool twoLines, const QColor& outline)
{
    QStringList lines { name };
    int pixel = fittingPixel(lines, box.size(), maxPixel);
    if (twoLines && name.size() >= 3) {
        const qsizetype half = (name.size() + 1) / 2;
        const QStringList split { name.left(half), name.mid(half) };
        const int splitPixel = fittingPixel(split, box.size(), maxPixel);
        if (splitPixel > pixel) {
            lines = split;
            pixel = splitPixel;
        }
    }
    if (pixel == 0)
        return;

    const QFont font = nameFont(pixel);
    const QFontMetricsF metrics(font);
    const double rows = double(lines.size());
    const double blockHeight = pixel * (rows + kLineGap * (rows - 1));
    double top = box.center().y() - blockHeight / 2;

    QPainterPath text;
    for (const QString& line : lines) {
        const double left = box.center().x() - metrics.horizontalAdvance(line) / 2;
        text.addText(QPointF(left, top + pixel * kEmAscent), font, line);
        top += pixel * (1 + kLineGap);
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = std::max(1.6, pixel * 0.14);
    painter.strokePath(text, QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(text, QColor(255, 255, 255));
    painter.restore();
}

double spreadHue(int index, double from, double span)
{
    // Golden-ratio steps: consecutive items land far apart, and no two of a list of this size coincide.
    const double step = std::fmod(index * 0.6180339887498949, 1.0);
    return std::fmod(from + span * step + 1.0, 1.0);
}

double Random::next()
{
    m_state = m_state * 1664525u + 1013904223u;
    return double(m_state >> 8) / double(1u << 24);
}

} // namespace demoset
