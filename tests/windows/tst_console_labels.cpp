// Console labels show what they are given character for character: a name typed with markup in it never renders.
#include "ConsoleHarness.h"
#include "TestMain.h"

#include "platform/Controls.h"

#include <QLabel>

using namespace bp;

class ConsoleLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { harness = std::make_unique<ConsoleHarness>(); }
    void cleanupTestCase() { harness.reset(); }

    void markupShowsAsTyped_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("home role") << "nowm";
        QTest::newRow("away role") << "nowk";
        QTest::newRow("current players caption") << "标签9";
    }
    void markupShowsAsTyped()
    {
        QFETCH(QString, label);
        const QString markup = QStringLiteral("<b>x</b>");
        setText(WindowId::Backstage, label, markup);
        QCOMPARE(text(WindowId::Backstage, label), markup);
        auto* widget = qobject_cast<QLabel*>(harness->widget(WindowId::Backstage, label));
        QVERIFY(widget);
        QCOMPARE(widget->textFormat(), Qt::PlainText);
        // Shown as eight characters, so wider than the one bold letter rich text would draw.
        setText(WindowId::Backstage, label, QStringLiteral("x"));
        const int plainWidth = widget->sizeHint().width();
        setText(WindowId::Backstage, label, markup);
        QVERIFY2(widget->sizeHint().width() > plainWidth + 20, qPrintable(label));
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(ConsoleLabelsTest)
#include "tst_console_labels.moc"
