#include "platform/PlainPictureBox.h"

#include "platform/PictureCache.h"

#include <QPainter>

namespace bp {

PlainPictureBox::PlainPictureBox(Mode mode, QColor background, QWidget* parent)
    : QWidget(parent), mode_(mode), background_(background)
{
}

void PlainPictureBox::setBytes(const QByteArray& bytes)
{
    bytes_ = bytes;
    image_ = QImage();
    decoded_ = bytes.isEmpty();
    scaled_ = QImage();
    update();
}

const QImage& PlainPictureBox::image() const
{
    if (!decoded_) {
        image_ = cachedDecode(bytes_);
        decoded_ = true;
    }
    return image_;
}

void PlainPictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Window));
    const QImage& picture = image();
    if (picture.isNull())
        return;
    if (mode_ == Mode::Centre) {
        painter.drawImage(QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2), picture);
        return;
    }
    if (scaled_.size() != size())
        scaled_ = cachedScale(picture, size());
    painter.drawImage(QPoint(0, 0), scaled_);
}

} // namespace bp
