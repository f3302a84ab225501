// Draws the built-in window backgrounds, the no-ban mark and the backstage icon into the directory given.
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <functional>
#include <utility>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const std::pair<const char*, std::function<QImage()>> pictures[] = {
        { "overlay.png", artgen::overlayBackground },
        { "interlude.png", artgen::interludeBackground },
        { "nameboard.png", artgen::nameboardBackground },
        { "noban.png", artgen::noBanMark },
        { "icon16.png", artgen::backstageIcon },
    };
    const auto write = [&out](const QString& name, const QImage& image) {
        QImageWriter writer(out.filePath(name), "png");
        writer.setQuality(0); // strongest deflate: drawn once per build, read at every start
        if (writer.write(image))
            return true;
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(name), qPrintable(writer.errorString()));
        return false;
    };
    for (const auto& [name, draw] : pictures) {
        if (!write(QString::fromLatin1(name), draw()))
            return 1;
    }
    // The windows show the backgrounds stretched to 1440x810. Stretching the decoded picture here, exactly as a
    // window would at start-up, saves every start a 1920x1080 decode and a smooth scale.
    for (const char* name : {"overlay", "interlude", "nameboard"}) {
        const QImage master(out.filePath(QStringLiteral("%1.png").arg(QLatin1String(name))));
        const QImage stretched = master.scaled(1440, 810, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (master.isNull() || !write(QStringLiteral("%1-1440x810.png").arg(QLatin1String(name)), stretched))
            return 1;
    }
    return 0;
}
