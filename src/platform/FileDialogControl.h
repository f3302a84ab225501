#pragma once

#include "platform/FileDialog.h"

#include <QObject>

namespace bp {

// The open-file dialog control of a window: not shown, it only keeps the dialog's settings between openings.
class FileDialogControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    FileDialogSettings settings;
};

} // namespace bp
