// The overlay countdown: shown with the start value, one down per tick, never below zero.
#include "ConsoleHarness.h"
#include "TestMain.h"

#include "platform/Controls.h"

using namespace bp;

class CountdownTest : public QObject {
    Q_OBJECT
private slots:
    void init() { harness = std::make_unique<ConsoleHarness>(); }
    void cleanup() { harness.reset(); }

    // Starting the countdown shows 60. Sixty ticks then bring it down through 59 to 0, and three
    // more ticks leave it at 0.
    void countsDownToZeroAndStays()
    {
        harness->click(WindowId::Backstage, "计时启动");
        QVERIFY(harness->isShown(WindowId::Overlay, "cd"));
        QCOMPARE(harness->text(WindowId::Overlay, "cd"), QStringLiteral("60"));
        for (int expected = 59; expected >= 0; --expected) {
            harness->tick(WindowId::Backstage, "时钟1");
            QCOMPARE(harness->text(WindowId::Overlay, "cd"), QString::number(expected));
        }
        for (int extra = 0; extra < 3; ++extra) {
            harness->tick(WindowId::Backstage, "时钟1");
            QCOMPARE(harness->text(WindowId::Overlay, "cd"), QStringLiteral("0"));
        }
    }

    // Each row gives the typed start text and the value after one tick. "-5" and "abc" give 0; "
    // 12s" is read as 12 and ticks to 11; "9.5" is read as 9 and ticks to 8. "99999999999" is held
    // at the 32-bit maximum 2147483647, so one tick gives 2147483646.
    void startValueShownAsTypedThenCounted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterTick");
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("negative") << "-5" << "0";
        QTest::newRow("not a number") << "abc" << "0";
        QTest::newRow("leading blanks and trailing letters") << " 12s" << "11";
        QTest::newRow("a fraction") << "9.5" << "8";
        QTest::newRow("beyond the 32-bit range") << "99999999999" << "2147483646";
    }
    void startValueShownAsTypedThenCounted()
    {
        QFETCH(QString, typed);
        QFETCH(QString, afterTick);
        // The backstage field is cleared first so it ends up holding exactly the row's text, with
        // nothing left of its "60".
        setText(WindowId::Backstage, "cd", QString());
        harness->type(WindowId::Backstage, "cd", typed);
        harness->click(WindowId::Backstage, "计时启动");
        // Before the first tick the overlay shows the typed text unchanged, even when it is not a
        // number.
        QCOMPARE(harness->text(WindowId::Overlay, "cd"), typed);
        harness->tick(WindowId::Backstage, "时钟1");
        QCOMPARE(harness->text(WindowId::Overlay, "cd"), afterTick);
    }

    // Thirty ticks take the count to 30. Stopping only hides the label: ten more ticks while
    // hidden take it to 20. Starting again shows the start value of 60, and a second start in a
    // row also gives 60.
    void stopHidesButTheCountGoesOn()
    {
        harness->click(WindowId::Backstage, "计时启动");
        for (int i = 0; i < 30; ++i)
            harness->tick(WindowId::Backstage, "时钟1");
        harness->click(WindowId::Backstage, "计时停止");
        QVERIFY(!harness->isShown(WindowId::Overlay, "cd"));
        for (int i = 0; i < 10; ++i)
            harness->tick(WindowId::Backstage, "时钟1");
        QCOMPARE(harness->text(WindowId::Overlay, "cd"), QStringLiteral("20"));
        // Starting again shows the start value, not where the hidden count had got to.
        harness->click(WindowId::Backstage, "计时启动");
        QVERIFY(harness->isShown(WindowId::Overlay, "cd"));
        QCOMPARE(harness->text(WindowId::Overlay, "cd"), QStringLiteral("60"));
        harness->click(WindowId::Backstage, "计时启动");
        QCOMPARE(harness->text(WindowId::Overlay, "cd"), QStringLiteral("60"));
    }

    void hiddenLabelCountsFromStartUp()
    {
        // The clock runs from start-up, so a tick before any start already takes the hidden count
        // from 60 to 59.
        harness->tick(WindowId::Backstage, "时钟1");
        QCOMPARE(harness->text(WindowId::Overlay, "cd"), QStringLiteral("59"));
        QVERIFY(!harness->isShown(WindowId::Overlay, "cd"));
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(CountdownTest)
#include "tst_countdown.moc"
