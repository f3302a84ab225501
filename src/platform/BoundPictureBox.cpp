/*
 * Widget that draws a Picture at natural size, stretched, or fitted and centred, depending on the
 * stored back type. The scaled image is cached per fit and rebuilt only when a new picture arrives
 * or the fit changes.
 */
#include "platform/BoundPictureBox.h"

#include <QPaintEvent>
#include <QPainter>

namespace bp {

BoundPictureBox::BoundPictureBox(QWidget* parent)
    : QWidget(parent)
{
    // Mouse events pass through to whatever lies beneath the box.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BoundPictureBox::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    // Dropping the cached fit forces image() to rescale the new picture on its next call.
    fitted_ = QImage();
    fittedFor_ = {};
    update();
    emit pictureChanged();
}

void BoundPictureBox::setBackType(BackType type)
{
    // Stored only; the next paint uses it.
    type_ = type;
}

Placement BoundPictureBox::placement(BackType type) const
{
    switch (type) {
    case BackType::Stretch:
        return { size(), PlacementRule::Stretch };
    case BackType::FitCentred:
        return { size(), PlacementRule::FitCentred };
    default:
        // Any back type other than Stretch and FitCentred draws at the image's natural size.
        return { size(), PlacementRule::NaturalSize };
    }
}

QRect BoundPictureBox::drawnRect() const
{
    const Placed placed = placement(type_).place(picture_.size());
    return placed.fit.isEmpty() ? QRect() : QRect(placed.at, placed.fit.size);
}

QImage BoundPictureBox::image() const
{
    const PictureFit fit = placement(type_).place(picture_.size()).fit;
    if (fit.isEmpty())
        return {};
    // A resize that changes the fit, such as a new box size under FitCentred, misses the cache and
    // rescales.
    if (fitted_.isNull() || !(fittedFor_ == fit)) {
        fitted_ = picture_.fitted(fit);
        fittedFor_ = fit;
    }
    return fitted_;
}

void BoundPictureBox::paintEvent(QPaintEvent*)
{
    const Placed placed = placement(type_).place(picture_.size());
    if (placed.fit.isEmpty())
        return;
    const QImage drawn = image();
    // Drawn once: the whole decode, if this box was the one that needed it, is no longer needed.
    picture_.releaseDecode();
    if (drawn.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(placed.at, drawn);
}

} // namespace bp
