#pragma once

#include "windows/Layout.h"

#include <QByteArray>
#include <QImage>

namespace bp {

// The artwork carried inside the executable.
QByteArray builtinBytes(Builtin picture);
QImage builtinImage(Builtin picture);
// A window background as the window shows it: already stretched to the window's 1440x810 at build time.
QImage windowBackground(Builtin picture);

} // namespace bp
