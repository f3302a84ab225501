#pragma once

#include "platform/WindowId.h"

#include <QAnyStringView>
#include <QString>

#include <functional>
#include <optional>

namespace bp {

struct FileDialogSettings {
    QString fileName;
    int kind = 0; // 0: the dialog that opens a file
    QString filter;
    int flags = 0;
    QString title;
};

void setFileDialogSettings(WindowId id, QAnyStringView dialog, const FileDialogSettings& settings);
FileDialogSettings fileDialogSettings(WindowId id, QAnyStringView dialog);

// Shows the dialog; afterwards its file name holds the chosen path, or keeps its text when the operator cancels.
void openFileDialog(WindowId id, QAnyStringView dialog);

// Stands in for the operator in tests: returns a path, or nothing for a cancel.
using FileDialogResponder = std::function<std::optional<QString>(const FileDialogSettings&)>;
void setFileDialogResponder(FileDialogResponder responder);

} // namespace bp
