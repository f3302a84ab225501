#pragma once

#include "platform/PictureCache.h"
#include "platform/PictureSlot.h"

#include <QImage>
#include <QWidget>

namespace bp {

// A picture box painted by its PictureSlot: no background of its own, the image drawn with its alpha over
// whatever lies beneath (window colour, background picture, lower controls).
class BoundPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit BoundPictureBox(QWidget* parent = nullptr);

    void setPicture(Picture picture);
    void setBackType(BackType type);
    bool hasImage() const { return !picture_.isNull(); }
    // The image's own size; invalid without an image.
    QSize imageSize() const { return picture_.size(); }
    // The image as the box draws it now, scaled or cut; null when nothing is drawn.
    QImage image() const;
    BackType backType() const { return type_; }
    // How the box places an image under a back type.
    Placement placement(BackType type) const;
    // Where the image lands inside the box under the current back type; empty when nothing is drawn.
    QRect drawnRect() const;

signals:
    // A new image (or none) was given; for tests that follow the order in which a handler writes.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    BackType type_ = BackType::NaturalSize;
    mutable QImage fitted_; // the image cut and scaled once, smoothly, to the way it is drawn
    mutable PictureFit fittedFor_;
};

} // namespace bp
