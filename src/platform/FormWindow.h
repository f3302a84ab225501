#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

namespace bp {

// A top-level window of the console: fixed client size, a background colour and an optional background
// picture stretched once to the client area. Closing it by any means goes through the registry.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(QSize clientSize, QColor background, const QImage& backgroundPicture, Qt::WindowFlags flags);

    void setCloseRequest(std::function<void()> onClose) { onClose_ = std::move(onClose); }
    // A window that refuses close requests (a desktop shortcut, a window manager) stays up until destroyed.
    void setClosable(bool closable) { closable_ = closable; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QColor background_;
    QImage picture_; // already at the client size
    std::function<void()> onClose_;
    bool closable_ = true;
};

} // namespace bp
