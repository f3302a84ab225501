/*
 * Shows decoded picture bytes over a background colour and caches the image scaled for the last
 * fit, so repaints at the same fit reuse it.
 */
#include "platform/PlainPictureBox.h"

#include <QPainter>

namespace bp {

PlainPictureBox::PlainPictureBox(Mode mode, QColor background, QWidget* parent)
    : QWidget(parent)
    , mode_(mode)
    , background_(background)
{
}

void PlainPictureBox::setBytes(const QByteArray& bytes)
{
    bytes_ = bytes;
    // New bytes drop the cached fitted image and its fit, so the next paint rescales from the new
    // picture.
    picture_ = Picture::fromBytes(bytes);
    fitted_ = QImage();
    fittedFor_ = {};
    update();
    emit pictureChanged();
}

Placement PlainPictureBox::placement() const
{
    return { size(), mode_ == Mode::Stretch ? PlacementRule::Stretch : PlacementRule::Centred };
}

void PlainPictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Window));
    const Placed placed = placement().place(picture_.size());
    // An empty fit leaves only the background painted.
    if (placed.fit.isEmpty())
        return;
    // Rescales only when nothing is cached or the fit has changed, for example after a resize.
    if (fitted_.isNull() || !(fittedFor_ == placed.fit)) {
        fitted_ = picture_.fitted(placed.fit);
        fittedFor_ = placed.fit;
        // Drawn once: the whole decode, if this box was the one that needed it, is no longer needed.
        picture_.releaseDecode();
    }
    if (!fitted_.isNull())
        painter.drawImage(placed.at, fitted_);
}

} // namespace bp
