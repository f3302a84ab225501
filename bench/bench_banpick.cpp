// Time from an operator's ban/pick action to the changed display windows repainted: the handler itself plus
// the repaints it causes, measured in process. Run as
//   bench_banpick [picture directory]
// With no argument it uses the demo picture set beside the console (build/pic). A second run with generated
// oversized pictures (about 2 megapixels each) follows, then team logos of two sizes, then a long session of
// loads with the resident memory it leaves. Works offscreen or on a real display.
#include "app/Startup.h"
#include "banpick/Catalogue.h"
#include "banpick/PicturePath.h"
#include "platform/Controls.h"
#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/GuiApplication.h"
#include "platform/PictureCache.h"
#include "platform/PictureDecode.h"
#include "platform/Registry.h"
#include "platform/Windows.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace bp;

namespace {

// Each round times five actions (ban, survivor pick, hunter pick, swap, reset), so every action
// gets 120 samples, shared between its first-load and repeat rows.
constexpr int kRounds = 120;
// With a resident-memory line printed every 200 loads, 1000 loads give five readings.
constexpr int kSessionLoads = 1000;

// Typed into the backstage boxes as they stand; fullItem turns each into the first catalogue item
// that starts with it. Round r uses kSurvivors[r % 20] and kHunters[r % 10], so survivors come
// round again from round 20 and hunters from round 10.
const QStringList kSurvivors = { "fxj", "lldy", "jz", "zqj", "csj", "js1", "jxs", "kj", "mn", "df", "yb", "ys", "gds",
    "hj", "jqs", "bh", "mss", "nz", "rls", "smr" };
const QStringList kHunters = { "hd", "jk", "em", "bb", "cz", "lt", "fy", "hfr", "dkj", "pl" };

void settle()
{
    // The repaints a handler causes happen once control is back in the event loop: run them now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Returns the VmRSS figure, which the kernel gives in kB, or -1 when the file cannot be opened or
// has no such line; callers divide by 1024, so -1 prints as 0 MiB.
long residentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line reads "VmRSS:" then spaces, the number and "kB": mid(6) drops the label, trimmed
        // and split leave the number first, and toLong turns it into a number.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// One report row: an action's label and its samples in milliseconds.
struct Figures {
    const char* name;
    std::vector<double> millis;
};

// Actions whose files were all loaded before, and actions with a file never loaded before; for the latter, the
// decode time, alone on this thread, of the slowest of their new files.
struct Run {
    // measure fills the three vectors in step, one entry per action in the same order, so index i
    // names the same action in each.
    std::vector<Figures> firstLoads;
    std::vector<Figures> slowestDecodes;
    std::vector<Figures> repeatLoads;
};

// Takes its own copy so that sorting leaves the caller's samples alone. The index rounds p*(n-1)
// to nearest: with 120 samples, p 0.99 gives 118.31, so index 118, and p 0.5 gives 60. The vector
// must not be empty, which report ensures by skipping empty rows.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

void report(const char* set, const std::vector<Figures>& all)
{
    std::printf("%s\n", set);
    for (const Figures& f : all) {
        // Rows with no samples are left out; reset never loads a file, so only its repeat row
        // prints.
        if (f.millis.empty())
            continue;
        const auto& v = f.millis;
        std::printf("  %-26s min %6.2f ms  median %6.2f ms  p99 %6.2f ms  max %6.2f ms  (%zu runs)\n", f.name,
            percentile(v, 0), percentile(v, 0.5), percentile(v, 0.99), percentile(v, 1), v.size());
    }
}

// The time covers the handler and the repaints settle then runs, the span this benchmark reports.
double timed(const std::function<void()>& action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    settle();
    return clock.nsecsElapsed() / 1e6;
}

double decodeMillis(const QByteArray& bytes)
{
    QElapsedTimer clock;
    clock.start();
    // The image is destroyed only after the elapsed time is read, so freeing it is not counted.
    const QImage image = decodePicture(bytes);
    return clock.nsecsElapsed() / 1e6;
}

// The decode alone, on this thread, of the slowest of these files.
double slowestDecode(const QStringList& paths)
{
    // Only the decode is timed, not reading the file; an empty list gives 0.
    double slowest = 0;
    for (const QString& path : paths)
        slowest = std::max(slowest, decodeMillis(readFileBytes(path)));
    return slowest;
}

// Returns the first catalogue item beginning with the abbreviation, or an empty string if there is
// none, so catalogue order decides between items sharing a prefix.
QString fullItem(ListId list, const QString& abbreviation)
{
    for (const QString& item : catalogueItems(list)) {
        if (item.startsWith(abbreviation))
            return item;
    }
    return {};
}

// Key code 13 is Enter, the key an operator presses after typing into the box.
void typeAndEnter(const char* box, const QString& abbreviation)
{
    setText(WindowId::Backstage, box, abbreviation);
    raiseEvent(WindowId::Backstage, box, EventKind::KeyPress, 13);
}

// Picks the combo entry by prefix, then raises Select as a choice from the list would.
void choose(const char* combo, const QString& prefix)
{
    selectComboItem(WindowId::Backstage, combo, prefix);
    raiseEvent(WindowId::Backstage, combo, EventKind::Select);
}

// The cache is cleared first so no picture is already decoded when timing starts, and the run
// directory is set before the slots and console exist. The final settle lets start-up paints
// finish untimed. Callers keep the returned state for the whole run.
std::unique_ptr<ConsoleState> startAt(const QString& runDir)
{
    clearPictureCache();
    setRunDirectory(runDir);
    auto state = createPictureSlots();
    startConsole(*state);
    settle();
    return state;
}

// Objects queued with deleteLater are freed now, so they carry over into neither the next
// start-up's timings nor its memory figures.
void stop()
{
    resetDesktop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One Figures for each of the three reports in Run, all with the action's label.
struct Action {
    Figures first, slowestDecode, repeat;
    explicit Action(const char* name)
        : first { name, {} }
        , slowestDecode { name, {} }
        , repeat { name, {} }
    {
    }
};

Run measure(const QString& runDir)
{
    auto state = startAt(runDir);
    // Paths shown so far in this run; it starts empty, as the picture cache does after startAt.
    QSet<QString> loaded;
    // An action counts as a first load when any of its files is new. Its time then goes to first
    // and the slowest decode of only the new files to slowestDecode; otherwise it goes to repeat.
    auto record = [&](Action& action, const QStringList& files, double ms) {
        QStringList fresh;
        for (const QString& file : files) {
            if (!loaded.contains(file))
                fresh << file;
            loaded.insert(file);
        }
        if (fresh.isEmpty()) {
            action.repeat.millis.push_back(ms);
            return;
        }
        action.first.millis.push_back(ms);
        action.slowestDecode.millis.push_back(slowestDecode(fresh));
    };
    Action ban("ban load (Enter)");
    Action pick("survivor pick (Enter)");
    Action hunter("hunter pick (list)");
    Action swap("pick swap");
    Action reset("reset");
    for (int round = 0; round < kRounds; ++round) {
        // Survivors repeat every 20 rounds and hunters every 10, so first loads come only from the
        // early rounds and every later action is a repeat.
        const QString survivor = kSurvivors[round % kSurvivors.size()];
        const QString hunterItem = kHunters[round % kHunters.size()];
        const QString s = fullItem(ListId::Survivors, survivor);
        const QString h = fullItem(ListId::Hunters, hunterItem);
        record(ban, { picturePath(ImageKind::SurBan, s) }, timed([&] { typeAndEnter("bans33", survivor); }));
        const QStringList pickFiles = { picturePath(ImageKind::SurHalf, s), picturePath(ImageKind::SurBig, s) };
        record(pick, pickFiles, timed([&] { typeAndEnter("picks22", survivor); }));
        // The same survivor in a second pick box, untimed, and settled so its repaints do not fall
        // into the hunter timing.
        typeAndEnter("picks33", survivor);
        settle();
        record(hunter,
            { picturePath(ImageKind::HunHalf, h), picturePath(ImageKind::Hun, h), picturePath(ImageKind::HunBig, h) },
            timed([&] { choose("pickhz", hunterItem); }));
        // Swap shows the files the pick just loaded, so it always lands in the repeat row.
        record(swap, pickFiles, timed([] { raiseEvent(WindowId::Backstage, "swap2w3", EventKind::Click); }));
        // With no files, reset always counts as a repeat.
        record(reset, {}, timed([] { raiseEvent(WindowId::Backstage, "重置", EventKind::Click); }));
    }
    stop();
    Run run;
    // This order is the order of the rows in each printed report.
    for (Action* a : { &ban, &pick, &hunter, &swap, &reset }) {
        run.firstLoads.push_back(a->first);
        run.slowestDecodes.push_back(a->slowestDecode);
        run.repeatLoads.push_back(a->repeat);
    }
    return run;
}

void report(const QString& set, const Run& run)
{
    // Prints the three views of one run under titles built from the set's name.
    report(qPrintable(set + QStringLiteral(", first load of each picture")), run.firstLoads);
    report(qPrintable(set + QStringLiteral(", the same first loads: their slowest new file decoded alone")),
        run.slowestDecodes);
    report(qPrintable(set + QStringLiteral(", pictures loaded before")), run.repeatLoads);
}

// A picture that costs what a real portrait costs to decode: smooth gradients, fine detail and a soft alpha edge.
QImage portrait(int width, int height, quint32 seed)
{
    // Filled transparent so everything outside the rounded rectangle keeps zero alpha, which gives
    // the alpha edge.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // A fixed seed draws the same picture every time; a new seed per file keeps the files
    // different.
    QRandomGenerator random(seed);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor::fromHsv(random.bounded(360), 160, 220));
    gradient.setColorAt(1, QColor::fromHsv(random.bounded(360), 200, 90));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(
        QRectF(width * 0.04, height * 0.03, width * 0.92, height * 0.94), width * 0.08, width * 0.08);
    // 400 translucent ellipses (alpha 60) with radii 4 to 39 add the fine detail.
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 120, 120 + random.bounded(120), 60));
        painter.drawEllipse(
            QPointF(random.bounded(width), random.bounded(height)), random.bounded(4, 40), random.bounded(4, 40));
    }
    return image;
}

// Encodes into memory, so the logos can be written to files and timed by decodeMillis from the
// same bytes.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Only catalogue items matching an abbreviation get files, each in all four kinds at 1224x1632
// (1,997,568 pixels, about 2 MP); the other items have none.
void writeOversizedSet(const QString& runDir)
{
    const QList<ImageKind> survivorKinds = { ImageKind::Sur, ImageKind::SurBan, ImageKind::SurHalf, ImageKind::SurBig };
    const QList<ImageKind> hunterKinds = { ImageKind::Hun, ImageKind::HunBan, ImageKind::HunHalf, ImageKind::HunBig };
    quint32 seed = 1;
    auto write = [&](const QList<ImageKind>& kinds, ListId list, const QStringList& abbreviations) {
        for (const QString& item : catalogueItems(list)) {
            const bool used = std::any_of(
                abbreviations.begin(), abbreviations.end(), [&](const QString& a) { return item.startsWith(a); });
            if (!used)
                continue;
            for (ImageKind kind : kinds) {
                // Created before saving, since saving a picture does not create its directory.
                QDir().mkpath(runDir + "/pic/" + kindDirectory(kind));
                portrait(1224, 1632, seed++).save(picturePath(kind, item), "png");
            }
        }
    };
    // Set before picturePath is called, so the files land under runDir.
    setRunDirectory(runDir);
    write(survivorKinds, ListId::Survivors, kSurvivors);
    write(hunterKinds, ListId::Hunters, kHunters);
}

// Survivor picks whose two files are 6000x4000 pictures, the largest accepted; three items alternate, so from
// the fourth pick on each has been shown before.
void measureAtTheCap()
{
    // The directory and its pictures are removed when the function returns, after stop.
    QTemporaryDir dir;
    setRunDirectory(dir.path());
    const QStringList items = { fullItem(ListId::Survivors, "fxj"), fullItem(ListId::Survivors, "lldy"),
        fullItem(ListId::Survivors, "jz") };
    quint32 seed = 100;
    qint64 bytes = 0;
    for (const QString& item : items) {
        for (ImageKind kind : { ImageKind::SurHalf, ImageKind::SurBig }) {
            QDir().mkpath(dir.path() + "/pic/" + kindDirectory(kind));
            // 6000x4000 is 24 MP a file, six files in all.
            portrait(6000, 4000, seed++).save(picturePath(kind, item), "png");
            bytes += QFileInfo(picturePath(kind, item)).size();
        }
    }
    auto state = startAt(dir.path());
    Figures first { "first showing", {} };
    Figures repeat { "shown before", {} };
    Figures decode { "slowest file decoded alone", {} };
    // Thirty picks over three items: rounds 0 to 2 are first showings, the other 27 repeats.
    for (int round = 0; round < 30; ++round) {
        const QString& item = items[round % items.size()];
        const double ms = timed([&] { choose("picks2z", item); });
        if (round < items.size()) {
            first.millis.push_back(ms);
            decode.millis.push_back(
                slowestDecode({ picturePath(ImageKind::SurHalf, item), picturePath(ImageKind::SurBig, item) }));
        } else {
            repeat.millis.push_back(ms);
        }
    }
    stop();
    // The average divides the total bytes by the six files.
    const QString title = QStringLiteral("survivor pick of 6000x4000 pictures (PNG, %1 MB a file on average)")
                              .arg(bytes / double(2 * items.size()) / 1e6, 0, 'f', 1);
    report(qPrintable(title), { first, decode, repeat });
}

// The home team's logo chosen in the dialog: it reaches the backstage box, both display slots of its side and
// both cards. Two logos alternate, so from the third choice on each has been shown before.
void measureLogos()
{
    QTemporaryDir files;
    auto state = startAt(files.path());
    // The cards are opened so that a logo change also reaches them.
    loadWindow(WindowId::SurvivorCard, Modality::Modeless);
    loadWindow(WindowId::HunterCard, Modality::Modeless);
    settle();
    struct Logo {
        const char* name;
        QByteArray bytes;
        QString path;
        Figures first, repeat;
    };
    Logo logos[] = {
        { "512x512 png logo", encoded(portrait(512, 512, 7), "png"), files.filePath("logo.png"),
            { "first showing", {} }, { "shown before", {} } },
        { "4000x3000 jpeg photograph", encoded(portrait(4000, 3000, 8).convertToFormat(QImage::Format_RGB32), "jpeg"),
            files.filePath("photo.jpg"), { "first showing", {} }, { "shown before", {} } },
    };
    for (const Logo& logo : logos) {
        QFile file(logo.path);
        if (file.open(QIODevice::WriteOnly))
            file.write(logo.bytes);
    }
    // Rounds 0 and 1 are each logo's first showing; the other 38 rounds, 19 per logo, are repeats.
    for (int round = 0; round < 40; ++round) {
        Logo& logo = logos[round % 2];
        // Answers the file dialog that the click opens with this round's logo path, with no dialog
        // shown.
        setFileDialogResponder([&logo](const FileDialogSettings&) { return std::optional<QString>(logo.path); });
        const double ms = timed([] { raiseEvent(WindowId::Backstage, "换主场队伍LOGO", EventKind::Click); });
        (round < 2 ? logo.first : logo.repeat).millis.push_back(ms);
    }
    // Cleared before logos goes out of scope, since the responder holds a reference into it.
    setFileDialogResponder({});
    stop();
    for (const Logo& logo : logos) {
        const QString title = QStringLiteral("team logo, %1 (%2 bytes, decoded alone in %3 ms)")
                                  .arg(QLatin1String(logo.name))
                                  .arg(logo.bytes.size())
                                  .arg(decodeMillis(logo.bytes), 0, 'f', 2);
        report(qPrintable(title), { logo.first, logo.repeat });
    }
}

// An operator's long session: loads all over the catalogue, and the resident memory left.
void measureSession(const QString& set, const QString& runDir)
{
    // Read before startAt, so the printed pair shows what start-up adds.
    const long before = residentKib();
    auto state = startAt(runDir);
    std::printf("long session, %s: resident %ld MiB before start-up, %ld MiB after\n", qPrintable(set), before / 1024,
        residentKib() / 1024);
    // Drops the first item of each list; choices are drawn from the rest.
    const QStringList survivors = catalogueItems(ListId::Survivors).mid(1);
    const QStringList hunters = catalogueItems(ListId::Hunters).mid(1);
    const QStringList maps = catalogueItems(ListId::Maps).mid(1);
    const char* survivorBans[] = { "bans1z", "bans2z", "bans3z", "bans4z", "bans5z", "bans6z", "bans7z" };
    const char* hunterBans[] = { "banh1z", "banh2z", "banh3z" };
    const char* survivorPicks[] = { "picks1z", "picks2z", "picks3z", "picks4z" };
    // A fixed seed gives the same sequence of loads on every run and for both picture sets.
    QRandomGenerator random(42);
    for (int load = 1; load <= kSessionLoads; ++load) {
        // Five equally likely kinds of load, about 200 of each over 1000 loads.
        switch (random.bounded(5)) {
        case 0:
            choose(survivorBans[random.bounded(7)], survivors[random.bounded(survivors.size())]);
            break;
        case 1:
            choose(hunterBans[random.bounded(3)], hunters[random.bounded(hunters.size())]);
            break;
        case 2:
            choose(survivorPicks[random.bounded(4)], survivors[random.bounded(survivors.size())]);
            break;
        case 3:
            choose("pickhz", hunters[random.bounded(hunters.size())]);
            break;
        default:
            choose("地图选择", maps[random.bounded(maps.size())]);
            break;
        }
        settle();
        if (load % 200 == 0)
            std::printf("  after %4d loads: resident %ld MiB\n", load, residentKib() / 1024);
    }
    stop();
}

} // namespace

int main(int argc, char** argv)
{
    GuiApplication app(argc, argv);
    // Without an argument, the directory above the executable's own.
    const QString demo = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath();
    // Only the surBig directory is checked, as the sign that a set exists.
    if (!QFileInfo::exists(demo + "/pic/surBig")) {
        std::fprintf(stderr, "no picture set under %s/pic (build the demo set first)\n", qPrintable(demo));
        return 1;
    }
    // The long session runs first, so the figures it prints are those of a fresh process.
    measureSession(QStringLiteral("demo picture set"), demo);
    // startAt clears the picture cache, so these first loads do not reuse the session's pictures.
    report(QStringLiteral("demo picture set"), measure(demo));

    // Removed with its pictures when main returns.
    QTemporaryDir oversized;
    writeOversizedSet(oversized.path());
    const QString oversizedSet = QStringLiteral("oversized pictures (1224x1632, about 2 MP each)");
    report(oversizedSet, measure(oversized.path()));
    // Here only the items named by the abbreviation lists have files.
    measureSession(oversizedSet + QStringLiteral(", items without a file show empty"), oversized.path());

    measureAtTheCap();
    measureLogos();
    return 0;
}
