// Time from an operator's team or score action to every changed display window repainted: the handler itself
// plus the repaints it causes, measured in process. Run as
//   bench_teams_score
// The console starts with both team names, both rosters, both logos and the score panel with both cards open.
// Team logos are chosen through the logo buttons with the file dialog answered in process: a 512x512 logo and
// a 4000x3000 photograph, each on its first showing and once shown before. Works offscreen or on a display.
#include "app/Startup.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/GuiApplication.h"
#include "platform/Registry.h"
#include "platform/Windows.h"
#include "score/Score.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace bp;

namespace {

constexpr int kRounds = 200;
constexpr int kSmallLogoFirsts = 100;
constexpr int kLargeLogoFirsts = 12;
constexpr int kLogoRepeats = 100;

void settle()
{
    // The repaints a handler causes happen once control is back in the event loop: run them now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Which top-level windows painted since the last look: proof that a figure covers the repaints it should.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (auto* widget = qobject_cast<QWidget*>(watched))
                painted_.insert(widget->window()->windowTitle());
        }
        return false;
    }
    QSet<QString> take() { return std::exchange(painted_, {}); }

private:
    QSet<QString> painted_;
};

PaintWatch* paintWatch = nullptr;

struct Figures {
    QString name;
    std::vector<double> millis;
    QSet<QString> painted; // every window that painted in any round
};

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

void report(const Figures& f)
{
    const auto& v = f.millis;
    QStringList painted = f.painted.values();
    painted.sort();
    std::printf("  %-36s min %7.2f ms  median %7.2f ms  p99 %7.2f ms  max %7.2f ms  (%zu runs)\n      repainted: %s\n",
        qPrintable(f.name), percentile(v, 0), percentile(v, 0.5), percentile(v, 0.99), percentile(v, 1), v.size(),
        qPrintable(painted.join(QStringLiteral(", "))));
}

void timed(Figures& figures, const std::function<void()>& action)
{
    settle();
    paintWatch->take();
    QElapsedTimer clock;
    clock.start();
    action();
    settle();
    figures.millis.push_back(clock.nsecsElapsed() / 1e6);
    figures.painted += paintWatch->take();
}

void typeAndEnter(const char* box, const QString& text)
{
    setText(WindowId::Backstage, box, text);
    raiseEvent(WindowId::Backstage, box, EventKind::KeyPress, kEnterKey);
}

void click(WindowId id, const char* button)
{
    raiseEvent(id, button, EventKind::Click);
}

// The operator picks `path` in the logo dialog of the home or the away team.
void chooseLogo(const char* button, const QString& path)
{
    setFileDialogResponder([path](const FileDialogSettings&) { return std::optional<QString>(path); });
    click(WindowId::Backstage, button);
    setFileDialogResponder({});
}

QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// A logo as operators bring them: flat shapes, letters and a soft alpha edge.
QImage logo(int size, quint32 seed)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QRandomGenerator random(seed);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient fill(size * 0.4, size * 0.35, size * 0.7);
    fill.setColorAt(0, QColor::fromHsv(random.bounded(360), 170, 235));
    fill.setColorAt(1, QColor::fromHsv(random.bounded(360), 210, 110));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(20, 20, 30), size * 0.03));
    painter.drawEllipse(QRectF(size * 0.05, size * 0.05, size * 0.9, size * 0.9));
    QFont font;
    font.setPixelSize(size / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("TEAM"));
    return image;
}

// A 4000x3000 camera picture: smooth light, shapes, and sensor noise, saved as a JPEG of the usual size.
QByteArray photograph()
{
    constexpr int width = 4000;
    constexpr int height = 3000;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(96, 140, 196));
    sky.setColorAt(0.55, QColor(210, 200, 180));
    sky.setColorAt(1, QColor(70, 60, 48));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(11);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 600; ++i) {
        painter.setBrush(QColor::fromHsv(
            random.bounded(360), random.bounded(40, 160), random.bounded(40, 230), random.bounded(40, 200)));
        painter.drawEllipse(
            QPointF(random.bounded(width), random.bounded(height)), random.bounded(10, 400), random.bounded(10, 300));
    }
    painter.end();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = int(random.bounded(17)) - 8;
            const QRgb p = line[x];
            line[x] = qRgb(
                std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255), std::clamp(qBlue(p) + n, 0, 255));
        }
    }
    return encoded(image, "jpeg", 90);
}

// The same picture as new content: a comment segment right after the JPEG start marker, or a text chunk in a
// PNG. Pixels and decode cost stay; the console has never seen these bytes.
QByteArray jpegVariant(const QByteArray& jpeg, int n)
{
    const QByteArray comment = QByteArrayLiteral("variant ") + QByteArray::number(n);
    QByteArray segment("\xFF\xFE", 2);
    const int length = int(comment.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(comment);
    return QByteArray(jpeg).insert(2, segment);
}

QByteArray pngVariant(const QImage& image, int n)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setText(QStringLiteral("variant"), QString::number(n));
    writer.write(image);
    return bytes;
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return path;
}

// Both teams named and on stage, both logos shown, the score panel and both cards open.
void prepareMatch(const QString& dir)
{
    typeAndEnter("mtn", QStringLiteral("红焰战队"));
    typeAndEnter("ktn", QStringLiteral("蓝海俱乐部"));
    const char* home[] = { "ms1", "ms2", "ms3", "ms4", "mh" };
    const char* away[] = { "ks1", "ks2", "ks3", "ks4", "kh" };
    for (int i = 0; i < 5; ++i) {
        typeAndEnter(home[i], QStringLiteral("Home%1").arg(i + 1));
        typeAndEnter(away[i], QStringLiteral("Away%1").arg(i + 1));
    }
    chooseLogo("换主场队伍LOGO", writeFile(dir + "/home.png", encoded(logo(512, 1), "png")));
    chooseLogo("换客场队伍LOGO", writeFile(dir + "/away.png", encoded(logo(512, 2), "png")));
    click(WindowId::Backstage, "打开比分面板");
    settle();
}

std::vector<Figures> measureTeamsAndScore(ConsoleState& state)
{
    Figures swap { "side swap", {}, {} };
    Figures result { "game result (3 escaped)", {}, {} };
    Figures settlement { "settlement", {}, {} };
    Figures correction { "manual correction", {}, {} };
    Figures roster { "roster Enter", {}, {} };
    const auto buttons = correctionButtons();
    for (int round = 0; round < kRounds; ++round) {
        timed(swap, [] { click(WindowId::Backstage, "swap"); });
        timed(result, [] { click(WindowId::ScorePanel, "三跑"); });
        timed(settlement, [] { click(WindowId::ScorePanel, "大比分结算"); });
        const CorrectionButton& button = buttons[round % buttons.size()];
        timed(correction, [&] { adjustCounter(state, button.team, button.counter, button.delta); });
        const QString id = QStringLiteral("Player%1").arg(round);
        timed(roster, [&] { typeAndEnter("ms2", id); });
    }
    return { swap, result, settlement, correction, roster };
}

std::vector<Figures> measureLogos(const QString& dir)
{
    const QImage small = logo(512, 3);
    const QByteArray large = photograph();
    std::printf("logo files: 512x512 png %lld bytes, 4000x3000 jpeg %lld bytes\n",
        static_cast<long long>(encoded(small, "png").size()), static_cast<long long>(large.size()));

    Figures smallFirst { "logo 512x512, first showing", {}, {} };
    Figures smallAgain { "logo 512x512, shown before", {}, {} };
    Figures largeFirst { "logo 4000x3000, first showing", {}, {} };
    Figures largeAgain { "logo 4000x3000, shown before", {}, {} };
    for (int n = 0; n < kSmallLogoFirsts; ++n) {
        const QString path = writeFile(dir + QStringLiteral("/small-%1.png").arg(n), pngVariant(small, n));
        timed(smallFirst, [&] { chooseLogo("换主场队伍LOGO", path); });
    }
    for (int n = 0; n < kLargeLogoFirsts; ++n) {
        const QString path = writeFile(dir + QStringLiteral("/large-%1.jpg").arg(n), jpegVariant(large, n));
        timed(largeFirst, [&] { chooseLogo("换主场队伍LOGO", path); });
    }
    // Two files of each kind, both shown above, taking turns so that every choice changes the displays.
    for (int n = 0; n < kLogoRepeats; ++n) {
        const QString smallPath = dir + QStringLiteral("/small-%1.png").arg(n % 2);
        timed(smallAgain, [&] { chooseLogo("换主场队伍LOGO", smallPath); });
    }
    for (int n = 0; n < kLogoRepeats; ++n) {
        const QString largePath = dir + QStringLiteral("/large-%1.jpg").arg(n % 2);
        timed(largeAgain, [&] { chooseLogo("换主场队伍LOGO", largePath); });
    }
    return { smallFirst, smallAgain, largeFirst, largeAgain };
}

} // namespace

int main(int argc, char** argv)
{
    GuiApplication app(argc, argv);
    PaintWatch watch;
    paintWatch = &watch;
    QCoreApplication::instance()->installEventFilter(&watch);

    QTemporaryDir dir;
    setRunDirectory(dir.path()); // no picture set needed: only the built-in backgrounds and the logos
    auto state = createPictureSlots();
    startConsole(*state);
    prepareMatch(dir.path());

    std::printf("teams and score, both teams named, rosters, logos and both cards shown\n");
    for (const Figures& f : measureTeamsAndScore(*state))
        report(f);
    for (const Figures& f : measureLogos(dir.path()))
        report(f);

    resetDesktop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
