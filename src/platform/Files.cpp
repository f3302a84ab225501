#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bp {

namespace {
QString& runDirectoryOverride()
{
    static QString path;
    return path;
}
} // namespace

QByteArray readFileBytes(const QString& path)
{
    // Only regular files: a FIFO or device would block the GUI thread forever.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > kMaxReadBytes)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Read for the size the file has: the bytes are kept by the boxes, and a read sized for the cap would keep
    // that much memory reserved with them.
    const qint64 expected = info.size();
    QByteArray bytes = file.read(expected + 1);
    // The file may have grown since its size was taken: read on, at most to one byte past the cap.
    if (bytes.size() > expected && !file.atEnd() && bytes.size() <= kMaxReadBytes)
        bytes += file.read(kMaxReadBytes + 1 - bytes.size());
    if (bytes.size() > kMaxReadBytes || file.error() != QFileDevice::NoError)
        return {};
    return bytes;
}

QString runDirectory()
{
    QString dir = runDirectoryOverride().isEmpty() ? QCoreApplication::applicationDirPath() : runDirectoryOverride();
    while (dir.size() > 1 && (dir.endsWith(u'/') || dir.endsWith(u'\\')))
        dir.chop(1);
    return dir;
}

void setRunDirectory(const QString& path)
{
    runDirectoryOverride() = path;
}

} // namespace bp
