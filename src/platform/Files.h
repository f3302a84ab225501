#pragma once

#include <QByteArray>
#include <QString>

namespace bp {

// Files larger than this count as unreadable: a picture that size is a mistake, and reading it would stall the show.
inline constexpr qint64 kMaxReadBytes = 64LL * 1024 * 1024;

// The whole file as bytes; empty bytes for anything that is not a readable regular file within the cap.
QByteArray readFileBytes(const QString& path);

// Directory of the running executable, without a trailing separator.
QString runDirectory();
// Tests point the console at a fixture directory; an empty path goes back to the executable's directory.
void setRunDirectory(const QString& path);

} // namespace bp
