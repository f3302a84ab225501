#include "platform/TransparentLabel.h"

namespace bp {

TransparentLabel::TransparentLabel(const QString& text, const QFont& font, QColor colour, Qt::Alignment horizontal,
                                   QWidget* parent)
    : QLabel(text, parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
    // Text is centred vertically in its box; a text wider than the box is cut, never wrapped.
    setAlignment(horizontal | Qt::AlignVCenter);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

} // namespace bp
