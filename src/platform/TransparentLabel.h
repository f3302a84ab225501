#pragma once

#include <QLabel>

namespace bp {

// One line of text in its own font and colour, with no background: what lies beneath shows around the glyphs.
class TransparentLabel : public QLabel {
    Q_OBJECT
public:
    TransparentLabel(const QString& text, const QFont& font, QColor colour, Qt::Alignment horizontal,
                     QWidget* parent = nullptr);
};

} // namespace bp
