#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>

class QPainter;

namespace demoset {

// A blank transparent picture with a soft shadow and a rounded card inside a transparent margin.
struct Card {
    QImage image; // ARGB32 premultiplied, transparent outside the card and its shadow
    QRectF rect; // the card itself
    QPainterPath shape; // its rounded outline, for clipping the content

    Card(QSize size, double margin, double radius);
};

// The Chinese name of an item: the item text without its pinyin letters and, for the two abbreviations that
// carry one, the digit after them ("js1祭司" -> "祭司", "bb26号守卫" -> "26号守卫", "军工厂" unchanged).
QString displayName(const QString& item);

// Draws `name` centred in `box`, as large as fits up to `maxPixel`, in bold white with a dark outline.
// With `twoLines` a longer name may break into two lines when that makes it larger.
void drawName(
    QPainter& painter, const QRectF& box, const QString& name, int maxPixel, bool twoLines, const QColor& outline);

// Hue in [0, 1) for the item at `index`, spread evenly over [from, from + span) so neighbours differ clearly.
double spreadHue(int index, double from, double span);

// Small fixed-seed generator so that every build draws the same scenes.
class Random {
public:
    explicit Random(std::uint32_t seed)
        : m_state(seed * 2654435761u + 12345u)
    {
    }
    double next(); // [0, 1)
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t m_state;
};

} // namespace demoset
