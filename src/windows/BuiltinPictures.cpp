/*
 * Maps each built-in picture to a Qt resource path and loads it either as raw bytes or as an
 * image. A picture missing from the table gets an empty path, which yields empty bytes or a null
 * image.
 */
#include "windows/BuiltinPictures.h"

#include <QFile>

namespace bp {

namespace {

struct BuiltinFile {
    Builtin picture;
    const char* name; // resource :/builtin/<name>.png
};

constexpr BuiltinFile kFiles[] = {
    {Builtin::OverlayBackground, "overlay"},     {Builtin::InterludeBackground, "interlude"},
    {Builtin::NameboardBackground, "nameboard"}, {Builtin::NoBanMark, "noban"},
    {Builtin::Icon, "icon16"},
};

// The resource of a picture, with `suffix` before ".png"; empty for no picture.
QString resourceOf(Builtin picture, const char* suffix = "")
{
    for (const BuiltinFile& file : kFiles) {
        // For example, OverlayBackground with suffix "-1440x810" gives
        // ":/builtin/overlay-1440x810.png".
        if (file.picture == picture)
            return QStringLiteral(":/builtin/%1%2.png").arg(QLatin1String(file.name), QLatin1String(suffix));
    }
    return {};
}

} // namespace

QByteArray builtinBytes(Builtin picture)
{
    QFile file(resourceOf(picture));
    // A path that cannot be opened, an empty one included, gives an empty array, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage builtinImage(Builtin picture)
{
    const QString path = resourceOf(picture);
    return path.isEmpty() ? QImage() : QImage(path);
}

QImage windowBackground(Builtin picture)
{
    const QString path = resourceOf(picture, "-1440x810");
    return path.isEmpty() ? QImage() : QImage(path);
}

} // namespace bp
