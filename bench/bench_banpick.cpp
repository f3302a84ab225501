// Time from an operator's ban/pick action to the changed display windows repainted: the handler itself plus
// the repaints it causes, measured in process. Run as
//   bench_banpick [picture directory]
// With no argument it uses the demo picture set beside the console (build/pic). A second run with generated
// oversized pictures (about 2 megapixels each) follows. Works offscreen or on a real display.
#include "app/Startup.h"
#include "banpick/Catalogue.h"
#include "banpick/PicturePath.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/PictureCache.h"
#include "platform/GuiApplication.h"
#include "platform/Registry.h"
#include "platform/Windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace bp;

namespace {

constexpr int kRounds = 120;

const QStringList kSurvivors = {"fxj", "lldy", "jz", "zqj", "csj", "js1", "jxs", "kj", "mn", "df", "yb", "ys"};
const QStringList kHunters = {"hd", "jk", "em", "bb", "cz", "lt"};

void settle()
{
    // The repaints a handler causes happen once control is back in the event loop: run them now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct Figures {
    const char* name;
    std::vector<double> millis;
};

// Each round loads other pictures than the last; once every item has been loaded, pictures repeat.
struct Run {
    std::vector<Figures> firstLoads;
    std::vector<Figures> repeatLoads;
};

void report(const char* set, const std::vector<Figures>& all)
{
    std::printf("%s\n", set);
    for (const Figures& f : all) {
        std::vector<double> v = f.millis;
        std::sort(v.begin(), v.end());
        auto at = [&](double p) { return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))]; };
        std::printf("  %-22s min %6.2f ms  median %6.2f ms  p99 %6.2f ms  max %6.2f ms  (%zu runs)\n", f.name, at(0),
                    at(0.5), at(0.99), at(1), v.size());
    }
}

double timed(const std::function<void()>& action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    settle();
    return clock.nsecsElapsed() / 1e6;
}

void typeAndEnter(const char* box, const QString& abbreviation)
{
    setText(WindowId::Backstage, box, abbreviation);
    raiseEvent(WindowId::Backstage, box, EventKind::KeyPress, 13);
}

Run measure(const QString& runDir)
{
    clearPictureCache();
    setRunDirectory(runDir);
    auto state = createPictureSlots();
    startConsole(*state);
    settle();

    Figures ban{"ban load (Enter)", {}};
    Figures pick{"survivor pick (Enter)", {}};
    Figures hunter{"hunter pick (list)", {}};
    Figures swap{"pick swap", {}};
    Figures reset{"reset", {}};
    for (int round = 0; round < kRounds; ++round) {
        const QString survivor = kSurvivors[round % kSurvivors.size()];
        const QString other = kSurvivors[(round + 5) % kSurvivors.size()];
        const QString hunterItem = kHunters[round % kHunters.size()];
        ban.millis.push_back(timed([&] { typeAndEnter("bans33", survivor); }));
        pick.millis.push_back(timed([&] { typeAndEnter("picks22", survivor); }));
        setText(WindowId::Backstage, "picks33", other);
        raiseEvent(WindowId::Backstage, "picks33", EventKind::KeyPress, 13);
        settle();
        hunter.millis.push_back(timed([&] {
            selectComboItem(WindowId::Backstage, "pickhz", hunterItem);
            raiseEvent(WindowId::Backstage, "pickhz", EventKind::Select);
        }));
        swap.millis.push_back(timed([] { raiseEvent(WindowId::Backstage, "swap2w3", EventKind::Click); }));
        reset.millis.push_back(timed([] { raiseEvent(WindowId::Backstage, "重置", EventKind::Click); }));
    }
    resetDesktop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Run run;
    const auto firstRounds = static_cast<std::ptrdiff_t>(kSurvivors.size());
    for (Figures* f : {&ban, &pick, &hunter, &swap, &reset}) {
        run.firstLoads.push_back({f->name, {f->millis.begin(), f->millis.begin() + firstRounds}});
        run.repeatLoads.push_back({f->name, {f->millis.begin() + firstRounds, f->millis.end()}});
    }
    return run;
}

void report(const QString& set, const Run& run)
{
    report(qPrintable(set + QStringLiteral(", first load of each picture")), run.firstLoads);
    report(qPrintable(set + QStringLiteral(", pictures loaded before")), run.repeatLoads);
}

// A picture that costs what a real portrait costs to decode: smooth gradients, fine detail and a soft alpha edge.
QImage portrait(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QRandomGenerator random(seed);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor::fromHsv(random.bounded(360), 160, 220));
    gradient.setColorAt(1, QColor::fromHsv(random.bounded(360), 200, 90));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(width * 0.04, height * 0.03, width * 0.92, height * 0.94), width * 0.08, width * 0.08);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 120, 120 + random.bounded(120), 60));
        painter.drawEllipse(QPointF(random.bounded(width), random.bounded(height)), random.bounded(4, 40),
                            random.bounded(4, 40));
    }
    return image;
}

void writeOversizedSet(const QString& runDir)
{
    const QList<ImageKind> survivorKinds = {ImageKind::Sur, ImageKind::SurBan, ImageKind::SurHalf, ImageKind::SurBig};
    const QList<ImageKind> hunterKinds = {ImageKind::Hun, ImageKind::HunBan, ImageKind::HunHalf, ImageKind::HunBig};
    quint32 seed = 1;
    auto write = [&](const QList<ImageKind>& kinds, ListId list, const QStringList& abbreviations) {
        for (const QString& item : catalogueItems(list)) {
            const bool used = std::any_of(abbreviations.begin(), abbreviations.end(),
                                          [&](const QString& a) { return item.startsWith(a); });
            if (!used)
                continue;
            for (ImageKind kind : kinds) {
                QDir().mkpath(runDir + "/pic/" + kindDirectory(kind));
                portrait(1224, 1632, seed++).save(picturePath(kind, item), "png");
            }
        }
    };
    setRunDirectory(runDir);
    write(survivorKinds, ListId::Survivors, kSurvivors);
    write(hunterKinds, ListId::Hunters, kHunters);
}

} // namespace

int main(int argc, char** argv)
{
    GuiApplication app(argc, argv);
    const QString demo = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath();
    if (!QFileInfo::exists(demo + "/pic/surBig")) {
        std::fprintf(stderr, "no picture set under %s/pic (build the demo set first)\n", qPrintable(demo));
        return 1;
    }
    report(QStringLiteral("demo picture set"), measure(demo));

    QTemporaryDir oversized;
    writeOversizedSet(oversized.path());
    report(QStringLiteral("oversized pictures (1224x1632, about 2 MP each)"), measure(oversized.path()));
    return 0;
}
