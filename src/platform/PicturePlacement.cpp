/*
 * Turns a box size, a placement rule and a picture size into the part of the picture to draw, its
 * drawn size and its position in the box. An empty picture or box gives an empty fit.
 */
#include "platform/PicturePlacement.h"

#include "platform/FitCentred.h"

namespace bp {

Placed Placement::place(QSize picture) const
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    const QRect whole(QPoint(0, 0), picture);
    const QRect inBox(QPoint(0, 0), box);
    switch (rule) {
    case PlacementRule::Stretch:
        return { { whole, box }, { 0, 0 } };
    case PlacementRule::FitCentred: {
        const FitRect r = fitCentred(box.width(), box.height(), picture.width(), picture.height());
        return { { whole, QSize(r.width, r.height) }, { r.x, r.y } };
    }
    case PlacementRule::Centred: {
        // Integer halves as the box has always drawn them: an odd leftover goes right or down.
        const QPoint offset((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2);
        const QRect shown = whole.translated(offset).intersected(inBox);
        // With a 100x100 box and a 150x50 picture, the offset is (-25,25) and shown is
        // (0,25,100x50). So source (25,0,100x50) is drawn at (0,25).
        return { { shown.translated(-offset), shown.size() }, shown.topLeft() };
    }
    case PlacementRule::NaturalSize:
        break;
    }
    const QRect shown = whole.intersected(inBox);
    return { { shown, shown.size() }, { 0, 0 } };
}

} // namespace bp
