#pragma once

#include "platform/WindowId.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QString>

namespace bp {

// Properties of a control addressed by window and name. On a window that is not loaded, reads give empty
// values and writes do nothing.

// Caption of a label, button, check box or group box; content of an edit box; combo text of a combo box.
QString text(WindowId id, QAnyStringView control);
// Writing an edit box raises its onTextChange, also when the text does not change.
void setText(WindowId id, QAnyStringView control, const QString& value);

QString comboText(WindowId id, QAnyStringView combo);

// The first item, in list order, whose text begins with `prefix` (letter case ignored) becomes current and the
// combo text reads its whole text. A prefix that begins no item changes nothing and gives false. Raises no event.
bool selectComboItem(WindowId id, QAnyStringView combo, const QString& prefix);

// The bytes of a whole picture file held by a plain picture box; reading gives back exactly what was stored.
QByteArray picture(WindowId id, QAnyStringView control);
void setPicture(WindowId id, QAnyStringView control, const QByteArray& bytes);

bool isVisible(WindowId id, QAnyStringView control);
void setVisible(WindowId id, QAnyStringView control, bool visible);

bool isChecked(WindowId id, QAnyStringView control);
void setChecked(WindowId id, QAnyStringView control, bool checked);

} // namespace bp
