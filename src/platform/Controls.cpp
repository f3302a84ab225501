// Reading and writing control properties by (window, name).
#include "platform/Controls.h"

#include "platform/PlainPictureBox.h"
#include "platform/Registry.h"
#include "platform/Windows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace bp {

// Tries the control's types in turn and answers from the first that matches. A check box reads its
// caption through the button case, and an unknown name or any other type gives an empty string.
QString text(WindowId id, QAnyStringView control)
{
    QObject* object = findControl(id, control);
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(object))
        return group->title();
    return {};
}

// Each type is written through its own setter, matching what text() reads back; other control
// types are left unchanged.
void setText(WindowId id, QAnyStringView control, const QString& value)
{
    QObject* object = findControl(id, control);
    if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        // Qt is silent when the text does not change; handlers rely on hearing every write.
        if (edit->text() == value)
            raiseEvent(id, control, EventKind::TextChange);
        else
            edit->setText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
        combo->setEditText(value);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
        group->setTitle(value);
    }
}

QString comboText(WindowId id, QAnyStringView combo)
{
    // A control that is missing or is not a combo box gives an empty string rather than falling
    // back to text().
    auto* box = qobject_cast<QComboBox*>(findControl(id, combo));
    return box ? box->currentText() : QString();
}

// Scans items from index 0 and stops at the first case-insensitive prefix match. A prefix "js"
// lands on an item starting "js1" before one starting "js2" further down, so the caller must pass
// enough of the text to single out the item.
bool selectComboItem(WindowId id, QAnyStringView combo, const QString& prefix)
{
    auto* box = qobject_cast<QComboBox*>(findControl(id, combo));
    if (!box)
        return false;
    // An empty prefix begins every item, so it lands on the first one: the blank item.
    for (int i = 0; i < box->count(); ++i) {
        const QString item = box->itemText(i);
        if (item.startsWith(prefix, Qt::CaseInsensitive)) {
            box->setCurrentIndex(i);
            // Typing in the combo's own field leaves the index alone; the text must read the item all the same.
            box->setEditText(item);
            return true;
        }
    }
    return false;
}

// Answers only for a plain picture box; any other control, or none, gives empty bytes.
QByteArray picture(WindowId id, QAnyStringView control)
{
    auto* box = qobject_cast<PlainPictureBox*>(findControl(id, control));
    return box ? box->bytes() : QByteArray();
}

void setPicture(WindowId id, QAnyStringView control, const QByteArray& bytes)
{
    if (auto* box = qobject_cast<PlainPictureBox*>(findControl(id, control)))
        box->setBytes(bytes);
}

// Reads the control's own hidden flag rather than isVisible(), so the answer does not depend on
// whether its window is shown.
bool isVisible(WindowId id, QAnyStringView control)
{
    auto* widget = qobject_cast<QWidget*>(findControl(id, control));
    return widget && !widget->isHidden();
}

void setVisible(WindowId id, QAnyStringView control, bool visible)
{
    if (auto* widget = qobject_cast<QWidget*>(findControl(id, control)))
        widget->setVisible(visible);
}

// Any button type can be read; a missing control reads as unchecked.
bool isChecked(WindowId id, QAnyStringView control)
{
    auto* box = qobject_cast<QAbstractButton*>(findControl(id, control));
    return box && box->isChecked();
}

void setChecked(WindowId id, QAnyStringView control, bool checked)
{
    if (auto* box = qobject_cast<QAbstractButton*>(findControl(id, control)))
        box->setChecked(checked);
}

} // namespace bp
