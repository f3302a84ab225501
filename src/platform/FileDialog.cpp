/*
 * Keeps each file dialog's settings on its FileDialogControl and opens the dialog on request. A
 * responder, when set, answers in place of Qt's open-file dialog, and a chosen path is stored back
 * as the settings' file name.
 */
#include "platform/FileDialog.h"

#include "platform/FileDialogControl.h"
#include "platform/Windows.h"

#include <QFileDialog>
#include <QPointer>

namespace bp {

namespace {
FileDialogResponder& responder()
{
    static FileDialogResponder r;
    return r;
}

FileDialogControl* dialogControl(WindowId id, QAnyStringView dialog)
{
    return qobject_cast<FileDialogControl*>(findControl(id, dialog));
}
} // namespace

void setFileDialogSettings(WindowId id, QAnyStringView dialog, const FileDialogSettings& settings)
{
    if (auto* control = dialogControl(id, dialog))
        control->settings = settings;
}

FileDialogSettings fileDialogSettings(WindowId id, QAnyStringView dialog)
{
    auto* control = dialogControl(id, dialog);
    return control ? control->settings : FileDialogSettings{};
}

void setFileDialogResponder(FileDialogResponder r)
{
    responder() = std::move(r);
}

void openFileDialog(WindowId id, QAnyStringView dialog)
{
    // Held as a QPointer because the dialog runs its own event loop, during which the control's
    // window may be destroyed; the later check then skips the write.
    QPointer<FileDialogControl> control = dialogControl(id, dialog);
    if (!control)
        return;
    const FileDialogSettings settings = control->settings;
    std::optional<QString> chosen;
    if (responder()) {
        chosen = responder()(settings);
    } else {
        // A filter entry with no pattern of its own matches every file.
        const QString filter = settings.filter.contains(u'(') ? settings.filter : settings.filter + QStringLiteral(" (*)");
        const QString path = QFileDialog::getOpenFileName(findWindow(id), settings.title, QString(), filter);
        // An empty path means the operator cancelled, leaving the stored file name as it was.
        if (!path.isEmpty())
            chosen = path;
    }
    if (control && chosen)
        control->settings.fileName = *chosen;
}

} // namespace bp
