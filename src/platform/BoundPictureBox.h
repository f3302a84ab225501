#pragma once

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

    void setImage(QImage image);
    void setBackType(BackType type);
    const QImage& image() const { return image_; }
    BackType backType() const { return type_; }
    // Where the image lands inside the box under the current back type; empty when nothing is drawn.
    QRect drawnRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    BackType type_ = BackType::NaturalSize;
    QImage scaled_; // the image scaled once, smoothly, to the size it is drawn at
};

} // namespace bp
