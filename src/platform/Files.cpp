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
    // The file may grow between the size check and the read.
    QByteArray bytes = file.read(kMaxReadBytes + 1);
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
