#include "banpick/PicturePath.h"

#include "platform/Files.h"

namespace bp {

namespace {

// In the order of ImageKind. Letter case matters: the files live on a case-sensitive file system.
constexpr const char* kDirectories[kImageKindCount] = {"map",    "sur",    "surban",  "surhalf", "surBig",
                                                       "hun",    "hunban", "hunhalf", "hunBig"};

} // namespace

QString kindDirectory(ImageKind kind)
{
    return QString::fromLatin1(kDirectories[static_cast<int>(kind)]);
}

QString picturePath(ImageKind kind, const QString& itemText)
{
    return runDirectory() + QStringLiteral("/pic/") + kindDirectory(kind) + u'/' + itemText + QStringLiteral(".png");
}

} // namespace bp
