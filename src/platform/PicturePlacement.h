#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace bp {

// The part of a picture that a box draws (`source`, in picture pixels) and the size it is drawn at. Every
// fit is at most the size of its box, so a fitted picture costs little to keep whatever the file's size.
struct PictureFit {
    QRect source;
    QSize size;
    bool isEmpty() const { return source.isEmpty() || size.isEmpty(); }
    bool operator==(const PictureFit&) const = default;
};

// How a box places a picture in itself.
enum class PlacementRule {
    NaturalSize, // own size at the top left corner, cut by the box
    Stretch, // scaled to the whole box
    FitCentred, // the fitCentred rule
    Centred, // own size, centred, cut by the box
};

struct Placed {
    PictureFit fit; // empty when nothing is drawn
    QPoint at; // where the fitted picture's top left corner lands in the box
};

struct Placement {
    QSize box;
    PlacementRule rule = PlacementRule::NaturalSize;

    Placed place(QSize picture) const;
};

} // namespace bp
