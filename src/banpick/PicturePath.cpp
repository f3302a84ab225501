#include "banpick/PicturePath.h"

#include "platform/Files.h"

namespace bp {

QString kindDirectory(ImageKind kind)
{
    switch (kind) {
    case ImageKind::Map:
        return QStringLiteral("map");
    case ImageKind::Sur:
        return QStringLiteral("sur");
    case ImageKind::SurBan:
        return QStringLiteral("surban");
    case ImageKind::SurHalf:
        return QStringLiteral("surhalf");
    case ImageKind::SurBig:
        return QStringLiteral("surBig");
    case ImageKind::Hun:
        return QStringLiteral("hun");
    case ImageKind::HunBan:
        return QStringLiteral("hunban");
    case ImageKind::HunHalf:
        return QStringLiteral("hunhalf");
    case ImageKind::HunBig:
        return QStringLiteral("hunBig");
    }
    return {};
}

QString picturePath(ImageKind kind, const QString& itemText)
{
    return runDirectory() + QStringLiteral("/pic/") + kindDirectory(kind) + u'/' + itemText + QStringLiteral(".png");
}

} // namespace bp
