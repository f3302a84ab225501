#pragma once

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
    // Decoded at the first paint, so a box that stays hidden costs nothing.
    const QImage& image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Mode mode_;
    QColor background_;
    QByteArray bytes_;
    mutable QImage image_;
    mutable bool decoded_ = true;
    QImage scaled_;
};

} // namespace bp
