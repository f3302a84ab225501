#include "platform/FormWindow.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace bp {

FormWindow::FormWindow(QSize clientSize, QColor background, const QImage& backgroundPicture, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), background_(background)
{
    setFixedSize(clientSize);
    if (!backgroundPicture.isNull()) {
        // Stretched once with a smooth filter (built-in pictures come already stretched): a repaint only copies.
        picture_ = backgroundPicture.size() == clientSize
            ? backgroundPicture
            : backgroundPicture.scaled(clientSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture_ = picture_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, background_.isValid() ? background_ : palette().color(QPalette::Window));
    if (!picture_.isNull())
        painter.drawImage(area.topLeft(), picture_, area);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The registry decides: it hides the window and deletes it once the current handler has returned.
    event->ignore();
    if (closable_ && onClose_)
        onClose_();
}

} // namespace bp
