#include "platform/BoundPictureBox.h"

#include "platform/FitCentred.h"
#include "platform/PictureCache.h"

#include <QPaintEvent>
#include <QPainter>

namespace bp {

BoundPictureBox::BoundPictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BoundPictureBox::setImage(QImage image)
{
    image_ = std::move(image);
    scaled_ = QImage();
    update();
}

void BoundPictureBox::setBackType(BackType type)
{
    // Stored only; the next paint uses it.
    type_ = type;
}

QRect BoundPictureBox::drawnRect() const
{
    if (image_.isNull())
        return {};
    switch (type_) {
    case BackType::Stretch:
        return rect();
    case BackType::FitCentred: {
        const FitRect fit = fitCentred(width(), height(), image_.width(), image_.height());
        return {fit.x, fit.y, fit.width, fit.height};
    }
    default:
        return QRect(0, 0, image_.width(), image_.height()).intersected(rect());
    }
}

void BoundPictureBox::paintEvent(QPaintEvent*)
{
    const QRect target = drawnRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    if (type_ != BackType::Stretch && type_ != BackType::FitCentred) {
        painter.drawImage(QPoint(0, 0), image_);
        return;
    }
    if (scaled_.size() != target.size())
        scaled_ = cachedScale(image_, target.size());
    painter.drawImage(target.topLeft(), scaled_);
}

} // namespace bp
