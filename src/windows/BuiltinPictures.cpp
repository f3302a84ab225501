#include "windows/BuiltinPictures.h"

#include <QFile>

namespace bp {

namespace {
QString resourceOf(Builtin picture)
{
    switch (picture) {
    case Builtin::OverlayBackground:
        return QStringLiteral(":/builtin/overlay.png");
    case Builtin::InterludeBackground:
        return QStringLiteral(":/builtin/interlude.png");
    case Builtin::NameboardBackground:
        return QStringLiteral(":/builtin/nameboard.png");
    case Builtin::NoBanMark:
        return QStringLiteral(":/builtin/noban.png");
    case Builtin::Icon:
        return QStringLiteral(":/builtin/icon16.png");
    case Builtin::None:
        break;
    }
    return {};
}
} // namespace

QByteArray builtinBytes(Builtin picture)
{
    QFile file(resourceOf(picture));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage builtinImage(Builtin picture)
{
    const QString path = resourceOf(picture);
    return path.isEmpty() ? QImage() : QImage(path);
}

} // namespace bp

namespace bp {

QImage windowBackground(Builtin picture)
{
    const QString path = resourceOf(picture);
    return path.isEmpty() ? QImage() : QImage(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-1440x810.png")));
}

} // namespace bp
