#pragma once

#include "platform/PictureCache.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QWidget>

namespace bp {

// A picture box that keeps the bytes given to it and shows them over its own background colour, either
// stretched to the box or centred at the picture's own size and cut by the box.
class PlainPictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Stretch, Centre };
    // An invalid background colour means the system window colour.
    PlainPictureBox(Mode mode, QColor background, QWidget* parent = nullptr);

    void setBytes(const QByteArray& bytes);
    const QByteArray& bytes() const { return bytes_; }
    bool hasImage() const { return !picture_.isNull(); }
    Placement placement() const;

signals:
    // New bytes were given; for tests that follow the order in which a handler writes.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Mode mode_;
    QColor background_;
    QByteArray bytes_;
    Picture picture_;
    QImage fitted_;
    PictureFit fittedFor_;
};

} // namespace bp
