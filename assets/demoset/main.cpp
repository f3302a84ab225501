// Draws a placeholder picture for every catalogue item and picture kind into <directory>/<kind>/<item>.png, so
// that a fresh build shows portraits before the operator brings a picture set of their own, and, given a second
// directory, two sample team logos into it.
#include "Card.h"
#include "Logos.h"
#include "Portraits.h"

#include "banpick/Catalogue.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

enum class Draw { Survivor, Hunter, Map };

struct KindRow {
    const char* kind; // directory name, letter case as the console reads it
    Draw draw;
    demoset::Use use;
    int width, height; // the display box at 1920x1080 scale
};

// clang-format off
constexpr KindRow kKinds[] = {
    {"sur",     Draw::Survivor, demoset::Use::Preview,  80,  80},
    {"surban",  Draw::Survivor, demoset::Use::Ban,      55,  55},
    {"surhalf", Draw::Survivor, demoset::Use::Half,    187, 192},
    {"surBig",  Draw::Survivor, demoset::Use::Big,     459, 608},
    {"hun",     Draw::Hunter,   demoset::Use::Preview,  80,  80},
    {"hunban",  Draw::Hunter,   demoset::Use::Ban,      48,  48},
    {"hunhalf", Draw::Hunter,   demoset::Use::Half,    396, 239},
    {"hunBig",  Draw::Hunter,   demoset::Use::Big,     555, 747},
    {"map",     Draw::Map,      demoset::Use::Big,     388, 161},
};
// clang-format on

bp::ListId listOf(Draw draw)
{
    switch (draw) {
    case Draw::Survivor:
        return bp::ListId::Survivors;
    case Draw::Hunter:
        return bp::ListId::Hunters;
    case Draw::Map:
        break;
    }
    return bp::ListId::Maps;
}

QImage picture(const KindRow& row, int index, const QString& name)
{
    const QSize size(row.width, row.height);
    switch (row.draw) {
    case Draw::Survivor:
        return demoset::characterPortrait(demoset::Role::Survivor, row.use, size, index, name);
    case Draw::Hunter:
        return demoset::characterPortrait(demoset::Role::Hunter, row.use, size, index, name);
    case Draw::Map:
        break;
    }
    return demoset::mapCard(size, index, name);
}

// The cards show a logo at its own size in a 210x210 box, cut at its edges; the overlay and the interlude shrink
// it into about 80x80. At these sizes a logo shows whole everywhere.
struct LogoRow {
    const char* file;
    QImage (*draw)(QSize);
    int width, height;
};
constexpr LogoRow kLogos[] = {
    { "home-square.png", demoset::homeLogo, 210, 210 },
    { "away-wide.png", demoset::awayLogo, 210, 105 },
};

bool writeLogos(const QDir& directory)
{
    if (!directory.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(directory.absolutePath()));
        return false;
    }
    for (const LogoRow& logo : kLogos) {
        QImageWriter writer(directory.filePath(QString::fromLatin1(logo.file)), "png");
        if (!writer.write(logo.draw(QSize(logo.width, logo.height)))) {
            std::fprintf(
                stderr, "cannot write %s: %s\n", qPrintable(writer.fileName()), qPrintable(writer.errorString()));
            return false;
        }
    }
    std::printf("%zu sample logos in %s\n", std::size(kLogos), qPrintable(directory.absolutePath()));
    return true;
}

struct Job {
    const KindRow* row;
    int index;
    QString name;
    QString path;
    QString error; // set by the worker that failed it
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <picture directory> [<logo directory>]\n", argv[0]);
        return 2;
    }
    // Without the face the names would come out in another script's glyph forms, or as boxes.
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")))
        std::fprintf(stderr, "warning: font \"Noto Sans CJK SC\" is not installed; names will not render right\n");

    const QDir root(QString::fromLocal8Bit(argv[1]));
    std::vector<Job> jobs;
    for (const KindRow& row : kKinds) {
        const QString kind = QString::fromLatin1(row.kind);
        if (!root.mkpath(kind)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(root.filePath(kind)));
            return 1;
        }
        int position = 0; // among the pictured items, so the first map gets the first scene
        for (const QString& item : bp::catalogueItems(listOf(row.draw))) {
            if (item.trimmed().isEmpty()) // the blank item empties a slot; it has no picture
                continue;
            jobs.push_back({ &row, position++, demoset::displayName(item),
                root.filePath(kind + QLatin1Char('/') + item + QStringLiteral(".png")), {} });
        }
    }
    // Largest first, so that no thread is left with a big portrait at the end.
    std::stable_sort(jobs.begin(), jobs.end(),
        [](const Job& a, const Job& b) { return a.row->width * a.row->height > b.row->width * b.row->height; });

    // Every picture is independent of the others, and the set is drawn at every fresh build: share it out.
    std::atomic<std::size_t> next { 0 };
    auto work = [&] {
        for (std::size_t k = next++; k < jobs.size(); k = next++) {
            Job& job = jobs[k];
            QImageWriter writer(job.path, "png");
            writer.setQuality(70); // light deflate: half the time of the default for a quarter more bytes
            if (!writer.write(picture(*job.row, job.index, job.name)))
                job.error = writer.errorString();
        }
    };
    {
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back(work);
    }

    int failed = 0;
    for (const Job& job : jobs) {
        if (!job.error.isEmpty()) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(job.path), qPrintable(job.error));
            ++failed;
        }
    }
    if (failed > 0)
        return 1;
    std::printf("%zu pictures in %s\n", jobs.size(), qPrintable(root.absolutePath()));
    if (argc == 3 && !writeLogos(QDir(QString::fromLocal8Bit(argv[2]))))
        return 1;
    return 0;
}
