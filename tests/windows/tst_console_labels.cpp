// Console labels show what they are given character for character: a name typed with markup in it never renders.
#include "ConsoleHarness.h"
#include "TestMain.h"

#include "platform/Controls.h"

#include <QWidget>

using namespace bp;

class ConsoleLabelsTest : public QObject {
    Q_OBJECT
private slots:
    // Afresh for every row: the role captions written here decide where a team name goes.
    void init() { harness = std::make_unique<ConsoleHarness>(); }
    void cleanup() { harness.reset(); }

    void markupShowsAsTyped_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("teamName"); // reached by a home team name typed and committed, else written directly
        QTest::newRow("home role") << WindowId::Backstage << "nowm" << false;
        QTest::newRow("away role") << WindowId::Backstage << "nowk" << false;
        QTest::newRow("current players caption") << WindowId::Backstage << "标签9" << false;
        QTest::newRow("overlay survivor team") << WindowId::Overlay << "sur" << true;
        QTest::newRow("interlude survivor team") << WindowId::Interlude << "ts" << true;
    }
    void markupShowsAsTyped()
    {
        QFETCH(WindowId, window);
        QFETCH(QString, label);
        QFETCH(bool, teamName);
        auto show = [&](const QString& text) {
            if (teamName) {
                harness->retype(WindowId::Backstage, "mtn", text);
                harness->pressEnter(WindowId::Backstage, "mtn");
            } else {
                setText(window, label, text);
            }
        };
        const QString markup = QStringLiteral("<b>x</b>");
        show(markup);
        QCOMPARE(text(window, label), markup);
        // Drawn as its eight characters, so far wider than the one bold letter that rich text would draw.
        show(QString());
        const QImage empty = shownIn(window, label);
        show(QStringLiteral("x"));
        const int letter = inkWidth(empty, shownIn(window, label));
        show(markup);
        const int shown = inkWidth(empty, shownIn(window, label));
        QVERIFY2(letter > 0 && shown > 4 * letter,
            qPrintable(
                QStringLiteral("ink %1 px wide for \"x\", %2 px for \"%3\"").arg(letter).arg(shown).arg(markup)));
    }

private:
    // The label's place in its window, as the window shows it.
    QImage shownIn(WindowId window, const QString& label) const
    {
        QWidget* w = harness->widget(window, label);
        return harness->grab(window).copy(QRect(w->mapTo(harness->window(window), QPoint(0, 0)), w->size()));
    }

    // The span of columns where `shown` differs from `empty`.
    static int inkWidth(const QImage& empty, const QImage& shown)
    {
        int first = shown.width();
        int last = -1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != empty.pixel(x, y)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return last < first ? 0 : last - first + 1;
    }

    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(ConsoleLabelsTest)
#include "tst_console_labels.moc"
