// What the scoreboard tests share: the operator's buttons by name, the score displays, and the counters as a list
// that QCOMPARE can print.
#pragma once

#include "ConsoleHarness.h"

#include "platform/Controls.h"
#include "platform/FileDialog.h"
#include "platform/Windows.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace scoretest {

using bp::WindowId;

inline constexpr int kMax = std::numeric_limits<std::int32_t>::max();
inline constexpr int kMin = std::numeric_limits<std::int32_t>::min();

// The ten counters in the order of the score record.
enum Field {
    HomeWins,
    HomeDraws,
    HomeLosses,
    HomeSmall,
    HomeTotal,
    AwayWins,
    AwayDraws,
    AwayLosses,
    AwaySmall,
    AwayTotal
};
using Counters = QList<int>;

inline Counters counters(const bp::ScoreState& s)
{
    return { s.homeWins, s.homeDraws, s.homeLosses, s.homeSmall, s.homeTotalSmall, s.awayWins, s.awayDraws,
        s.awayLosses, s.awaySmall, s.awayTotalSmall };
}

inline void setCounters(bp::ScoreState& s, const Counters& c)
{
    Q_ASSERT(c.size() == 10);
    s = { c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9] };
}

// `base` with some fields replaced.
inline Counters with(Counters base, std::initializer_list<std::pair<Field, int>> changes)
{
    for (const auto& [field, value] : changes)
        base[field] = value;
    return base;
}

inline QString summary(const QString& name, const Counters& c, bool home)
{
    const int o = home ? 0 : 5;
    return name
        + QStringLiteral(" W:%1 D:%2 L:%3 小比分:%4 总小比分:%5")
              .arg(c[o + 0])
              .arg(c[o + 1])
              .arg(c[o + 2])
              .arg(c[o + 3])
              .arg(c[o + 4]);
}

inline QString homeLine(ConsoleHarness& h)
{
    return h.text(WindowId::ScorePanel, "后台比分情况主场");
}
inline QString awayLine(ConsoleHarness& h)
{
    return h.text(WindowId::ScorePanel, "后台比分情况客场");
}

// The buttons of the manual-control window, which opens modally from the score panel.
inline bool isManualButton(const QString& name)
{
    return name == QStringLiteral("小比分清零")
        || ((name.startsWith(u'主') || name.startsWith(u'客')) && name.endsWith(u'1'));
}

// Opens the manual-control window, clicks the buttons inside it and closes it by its close box.
inline void pressInManualWindow(ConsoleHarness& h, const QStringList& buttons)
{
    h.whenLoaded(WindowId::ManualScore, [&h, buttons] {
        for (const QString& button : buttons)
            h.click(WindowId::ManualScore, button);
        h.window(WindowId::ManualScore)->close();
    });
    h.click(WindowId::ScorePanel, "打开手动控制面板");
    QVERIFY(!bp::isWindowLoaded(WindowId::ManualScore));
}

// One operator action by its caption: "swap" and "打开比分面板" on the backstage window, the corrections and the
// small-score reset in the manual window, everything else on the score panel.
inline void press(ConsoleHarness& h, const QString& button)
{
    if (button == QStringLiteral("swap") || button == QStringLiteral("打开比分面板"))
        h.click(WindowId::Backstage, button);
    else if (isManualButton(button))
        pressInManualWindow(h, { button });
    else
        h.click(WindowId::ScorePanel, button);
}

// A match of 红队 (home) against 蓝队 (away) with the score panel and both cards open; the names typed, and
// committed with Enter when asked.
inline std::unique_ptr<ConsoleHarness> startMatch(bool commitNames)
{
    auto h = std::make_unique<ConsoleHarness>();
    for (const auto& [box, name] : { std::pair { "mtn", "红队" }, std::pair { "ktn", "蓝队" } }) {
        h->type(WindowId::Backstage, box, QString::fromUtf8(name));
        if (commitNames)
            h->pressEnter(WindowId::Backstage, box);
    }
    press(*h, "打开比分面板");
    return h;
}

inline void pressAll(ConsoleHarness& h, const QStringList& buttons)
{
    for (const QString& button : buttons)
        press(h, button);
}

// The twelve score texts of the side-bound displays, as "window.label".
struct Display {
    WindowId window;
    const char* label;
    const char* key;
};
inline constexpr Display kScoreDisplays[] = {
    { WindowId::SurvivorCard, "w", "survivorcard.w" },
    { WindowId::SurvivorCard, "d", "survivorcard.d" },
    { WindowId::SurvivorCard, "l", "survivorcard.l" },
    { WindowId::SurvivorCard, "s", "survivorcard.s" },
    { WindowId::HunterCard, "w", "huntercard.w" },
    { WindowId::HunterCard, "d", "huntercard.d" },
    { WindowId::HunterCard, "l", "huntercard.l" },
    { WindowId::HunterCard, "s", "huntercard.s" },
    { WindowId::Overlay, "wlds", "overlay.wlds" },
    { WindowId::Overlay, "wldh", "overlay.wldh" },
    { WindowId::Overlay, "sx", "overlay.sx" },
    { WindowId::Overlay, "hx", "overlay.hx" },
};

inline QString untouched(const Display& d)
{
    return QStringLiteral("untouched ") + QLatin1String(d.key);
}

// Puts a text no handler writes on every score display, so that a test sees which ones an action wrote.
inline void markDisplays()
{
    for (const Display& d : kScoreDisplays)
        bp::setText(d.window, d.label, untouched(d));
}

// Compares every score display with `written` (by key); a display not named there must still be untouched.
// Returns the mismatches, one a line.
inline QString displayMismatches(ConsoleHarness& h, const QHash<QString, QString>& written)
{
    QStringList wrong;
    for (const Display& d : kScoreDisplays) {
        const QString expected = written.value(QLatin1String(d.key), untouched(d));
        const QString actual = h.text(d.window, d.label);
        if (actual != expected)
            wrong << QStringLiteral("%1: \"%2\", expected \"%3\"").arg(QLatin1String(d.key), actual, expected);
    }
    return wrong.join(u'\n');
}

// The labels of one side's displays.
inline QString cardOf(bool survivor)
{
    return survivor ? QStringLiteral("survivorcard") : QStringLiteral("huntercard");
}
inline QString recordOf(bool survivor)
{
    return survivor ? QStringLiteral("overlay.wlds") : QStringLiteral("overlay.wldh");
}
inline QString smallOf(bool survivor)
{
    return survivor ? QStringLiteral("overlay.sx") : QStringLiteral("overlay.hx");
}

inline QString record(int w, int d, int l)
{
    return QStringLiteral("W%1 D%2 L%3").arg(w).arg(d).arg(l);
}

inline QString displayText(ConsoleHarness& h, const QString& key)
{
    for (const Display& d : kScoreDisplays) {
        if (key == QLatin1String(d.key))
            return h.text(d.window, d.label);
    }
    QTest::qFail(qPrintable(QStringLiteral("no score display %1").arg(key)), __FILE__, __LINE__);
    return {};
}

// A small PNG of one flat colour, written to `path`; returns its bytes.
inline QByteArray writeLogo(const QString& path, QColor colour)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(path, "PNG");
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The operator picks `path` in the logo dialog of the home or the away team.
inline void chooseLogo(ConsoleHarness& h, bool home, const QString& path)
{
    bp::setFileDialogResponder([path](const bp::FileDialogSettings&) { return std::optional<QString>(path); });
    h.click(WindowId::Backstage, home ? QStringLiteral("换主场队伍LOGO") : QStringLiteral("换客场队伍LOGO"));
    bp::setFileDialogResponder({});
}

inline bool containsColour(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// Every text of a card and its logo, for comparing what a card shows.
inline QStringList cardTexts(ConsoleHarness& h, WindowId card)
{
    QStringList texts;
    for (const char* label : { "teamsn", "w", "d", "l", "s" })
        texts << h.text(card, label);
    texts << QString::fromLatin1(bp::picture(card, "logo").toBase64());
    return texts;
}

} // namespace scoretest
