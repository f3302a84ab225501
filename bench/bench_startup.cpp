// Time from process start to the four start-up windows painted, and the resident memory at that point.
// Run without arguments: it starts itself as a child process again and again and reports the spread.
// "--once" starts the console, ends it as soon as the four windows have painted and exits: a whole process to
// time from outside.
// Works offscreen (QT_QPA_PLATFORM=offscreen) or on a real display (DISPLAY set).
#include "app/Startup.h"
#include "platform/GuiApplication.h"
#include "platform/Windows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

using namespace bp;

namespace {

long residentKib(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Notes the first paint of each start-up window and says so on stdout once all four have painted.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(bool quitWhenPainted) : quitWhenPainted_(quitWhenPainted) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && painted_.insert(watched).second && painted_.size() == 4) {
            // After the paint event has been handled, the frame is in the backing store.
            QTimer::singleShot(0, [this] {
                std::printf("painted\n");
                std::fflush(stdout);
                if (quitWhenPainted_)
                    quitEventLoop();
            });
        }
        return false;
    }

private:
    bool quitWhenPainted_;
    std::set<QObject*> painted_;
};

int child(int argc, char** argv, bool once)
{
    GuiApplication app(argc, argv);
    auto state = createPictureSlots();
    setMainWindow(WindowId::Backstage, quitEventLoop);
    PaintWatcher watcher(once);
    startConsole(*state);
    for (WindowId id : {WindowId::Backstage, WindowId::Overlay, WindowId::Interlude, WindowId::Nameboard})
        findWindow(id)->installEventFilter(&watcher);
    app.run();
    resetDesktop();
    return 0;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (qstrcmp(argv[1], "--child") == 0 || qstrcmp(argv[1], "--once") == 0))
        return child(argc, argv, qstrcmp(argv[1], "--once") == 0);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    std::vector<double> millis;
    std::vector<double> mebibytes;
    for (int run = 0; run <= runs; ++run) { // run 0 warms the caches and is not counted
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        bool painted = false;
        while (!painted && process.waitForReadyRead(10000))
            painted = process.readAllStandardOutput().contains("painted");
        const double elapsed = clock.nsecsElapsed() / 1e6;
        const long rss = residentKib(process.processId());
        process.kill();
        process.waitForFinished();
        if (!painted) {
            std::fprintf(stderr, "the console never painted its four windows\n");
            return 1;
        }
        if (run > 0) {
            millis.push_back(elapsed);
            mebibytes.push_back(rss / 1024.0);
        }
    }
    std::printf("start to four windows painted, %d runs: min %.1f ms, median %.1f ms, p90 %.1f ms, max %.1f ms\n",
                runs, percentile(millis, 0), percentile(millis, 0.5), percentile(millis, 0.9), percentile(millis, 1));
    std::printf("resident memory after start-up: min %.1f MiB, median %.1f MiB, max %.1f MiB\n",
                percentile(mebibytes, 0), percentile(mebibytes, 0.5), percentile(mebibytes, 1));
    return 0;
}
