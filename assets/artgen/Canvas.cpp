/*
 * Finds which source pixels of a 1920x1080 background fall fully inside given window pixels after
 * QImage's smooth reduction to 1440x810, by reducing a test strip for each candidate edge and
 * reading its alpha back. Layers joins separate colour and coverage images, and Random is a 32-bit
 * linear congruential generator.
 */
#include "Canvas.h"

#include <algorithm>

namespace artgen {
namespace {

constexpr int kWindowWidth = 1440;
constexpr int kWindowHeight = 810;

// Alpha of one window pixel when only the source span [begin, end) along `axis` is opaque.
int reducedAlpha(Axis axis, int begin, int end, int windowPixel)
{
    const bool x = axis == Axis::X;
    QImage strip(x ? kSourceWidth : 4, x ? 4 : kSourceHeight, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    // The span is clamped to the strip, so a begin below 0 or an end past the axis length is
    // allowed.
    for (int i = std::max(begin, 0); i < std::min(end, x ? kSourceWidth : kSourceHeight); ++i) {
        for (int k = 0; k < 4; ++k)
            strip.setPixel(x ? i : k, x ? k : i, 0xff000000);
    }
    const QImage shown
        = strip.scaled(x ? kWindowWidth : 3, x ? 3 : kWindowHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return qAlpha(x ? shown.pixel(windowPixel, 1) : shown.pixel(1, windowPixel));
}

int axisLength(Axis axis)
{
    return axis == Axis::X ? kSourceWidth : kSourceHeight;
}

} // namespace

int sourceStart(Axis axis, int first)
{
    // The exact 4:3 place first, then one pixel earlier if the drift leaves the window pixel short of opaque.
    const int exact = (4 * first) / 3;
    const int earliest = std::max(exact - 2, 0);
    // Only exact and exact-1 are tried. If neither reaches 255, exact-2 is returned unchecked,
    // clamped at 0. For example, first=145 gives exact 193, tries 193 and 192, and otherwise gives
    // 191.
    for (int s = exact; s > earliest; --s) {
        if (reducedAlpha(axis, s, axisLength(axis), first) == 255)
            return s;
    }
    return earliest;
}

int sourceEnd(Axis axis, int last)
{
    // This rounds 4*(last+1)/3 up. For example, last=141 gives 568/3, so 190; then 190 and 191 are
    // tried, else 192, capped at the axis length.
    const int exact = (4 * (last + 1) + 2) / 3;
    const int latest = std::min(exact + 2, axisLength(axis));
    for (int e = exact; e < latest; ++e) {
        if (reducedAlpha(axis, 0, e, last) == 255)
            return e;
    }
    return latest;
}

QRect sourceRect(int left, int top, int right, int bottom)
{
    const int x0 = sourceStart(Axis::X, left);
    const int y0 = sourceStart(Axis::Y, top);
    return { x0, y0, sourceEnd(Axis::X, right) - x0, sourceEnd(Axis::Y, bottom) - y0 };
}

Layers::Layers()
    : art(kSourceWidth, kSourceHeight, QImage::Format_RGB32)
    , coverage(kSourceWidth, kSourceHeight, QImage::Format_ARGB32_Premultiplied)
{
    art.fill(Qt::black);
    coverage.fill(Qt::transparent);
}

QImage Layers::joined() const
{
    QImage out(art.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* colour = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        const auto* cover = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Only the coverage's alpha is read. The output is not premultiplied, so the art
            // colour keeps full strength under partial alpha.
            const int alpha = qAlpha(cover[x]);
            line[x] = alpha == 0 ? 0u : qRgba(qRed(colour[x]), qGreen(colour[x]), qBlue(colour[x]), alpha);
        }
    }
    return out;
}

double Random::next()
{
    // Unsigned overflow makes this a step modulo 2^32. The top 24 bits divided by 2^24 give a
    // value in [0, 1).
    m_state = m_state * 1664525u + 1013904223u;
    return double(m_state >> 8) / double(1u << 24);
}

} // namespace artgen
