#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

namespace artgen {

// The backgrounds are drawn at 1920x1080 and shown at 1440x810, so three window pixels are four source pixels.
inline constexpr int kSourceWidth = 1920;
inline constexpr int kSourceHeight = 1080;

enum class Axis { X, Y };

// The window shows a background through QImage's smooth reduction, whose fixed-point steps drift by a fraction of
// a source pixel across the picture. Region edges are therefore tried through that same reduction: the first and
// last window pixel of a region come out exactly opaque, and only the window pixel just outside may blend.

// First source pixel of a region whose first window pixel is `first`.
int sourceStart(Axis axis, int first);
// One past the last source pixel of a region whose last window pixel is `last`.
int sourceEnd(Axis axis, int last);
// Source rectangle of the window region [left..right] x [top..bottom], all inclusive.
QRect sourceRect(int left, int top, int right, int bottom);

// Window coordinate (continuous) to source coordinate.
constexpr double toSource(double window)
{
    return window * 4.0 / 3.0;
}

// Artwork and coverage are painted separately and joined at the end, so that every pixel outside the
// coverage is exactly transparent and every pixel inside it exactly opaque, whatever the brushes did.
struct Layers {
    QImage art; // RGB32, what the opaque parts look like
    QImage coverage; // ARGB32 premultiplied; only its alpha counts

    Layers();
    QImage joined() const; // ARGB32, colour zeroed where alpha is 0
};

// Small fixed-seed generator so that every build draws the same trees.
class Random {
public:
    explicit Random(std::uint32_t seed)
        : m_state(seed)
    {
    }
    double next(); // [0, 1)
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t m_state;
};

} // namespace artgen
