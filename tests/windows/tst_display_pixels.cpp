// What the broadcast captures of the freshly started display windows: keyed green wherever the background is
// transparent, the background's opaque regions where the layout puts them, and nothing else.
#include "ConsoleHarness.h"
#include "TestMain.h"

using namespace bp;

namespace {
// The exact colour the broadcast keys out. Keyed rows compare against it with exact equality, so a
// pixel that is off by one channel step fails.
const QColor kKeyGreen(0, 255, 0);
}

class DisplayPixelsTest : public QObject {
    Q_OBJECT
private slots:
    // One harness is built before the first row and dropped after the last, so every row and test
    // samples the same freshly started windows.
    void initTestCase() { harness = std::make_unique<ConsoleHarness>(); }
    void cleanupTestCase() { harness.reset(); }

    // Each row gives a window, a point in that window's grabbed image, and whether the point must
    // be key green. Several rows come in pairs across an edge, such as (1300,81) opaque and
    // (1300,84) keyed, so a band shifted by a few rows fails one of the pair.
    void keyedOrOpaqueWhereTheLayoutSays_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("keyed");
        // clang-format off
        QTest::newRow("overlay top band, left")          << WindowId::Overlay   << QPoint(2, 2)      << false;
        QTest::newRow("overlay top band, last row")      << WindowId::Overlay   << QPoint(1300, 81)  << false;
        QTest::newRow("overlay under the top band")      << WindowId::Overlay   << QPoint(1300, 84)  << true;
        QTest::newRow("overlay middle")                  << WindowId::Overlay   << QPoint(720, 300)  << true;
        QTest::newRow("overlay between the ban rows")    << WindowId::Overlay   << QPoint(600, 545)  << true;
        QTest::newRow("overlay hunter ban disc")         << WindowId::Overlay   << QPoint(32, 545)   << false;
        QTest::newRow("overlay survivor ban disc 7")     << WindowId::Overlay   << QPoint(1082, 546) << false;
        QTest::newRow("overlay between two discs")       << WindowId::Overlay   << QPoint(1381, 545) << true;
        QTest::newRow("overlay bottom band, first row")  << WindowId::Overlay   << QPoint(700, 573)  << false;
        QTest::newRow("overlay survivor panel strip")    << WindowId::Overlay   << QPoint(70, 760)   << false;
        QTest::newRow("overlay hunter panel, corner")    << WindowId::Overlay   << QPoint(1439, 809) << false;
        QTest::newRow("interlude above the band")        << WindowId::Interlude << QPoint(720, 700)  << true;
        QTest::newRow("interlude band")                  << WindowId::Interlude << QPoint(720, 760)  << false;
        QTest::newRow("interlude band corner")           << WindowId::Interlude << QPoint(0, 809)    << false;
        QTest::newRow("name screen away from plates")    << WindowId::Nameboard << QPoint(720, 600)  << true;
        QTest::newRow("name screen hunter plate")        << WindowId::Nameboard << QPoint(652, 380)  << false;
        QTest::newRow("name screen plate of player 4")   << WindowId::Nameboard << QPoint(1175, 484) << false;
        // clang-format on
    }
    void keyedOrOpaqueWhereTheLayoutSays()
    {
        QFETCH(WindowId, window);
        QFETCH(QPoint, at);
        QFETCH(bool, keyed);
        // For opaque points, the check rejects key green and also any colour whose green channel
        // is 200 or more. A near-green pixel fails too, and the failure message prints the
        // colour's hex name.
        const QColor shown = harness->pixel(window, at.x(), at.y());
        if (keyed)
            QCOMPARE(shown, kKeyGreen);
        else
            QVERIFY2(shown != kKeyGreen && shown.green() < 200, qPrintable(shown.name()));
    }

    // Rows 84 to 517 are sampled every third pixel in both directions across the full 1440 width.
    // That is 145 rows by 480 columns, 69,600 checks. The rows from 518 down, where the ban discs
    // sit, are left to the data-driven test.
    void overlayShowsOnlyItsStartTextsOverTheBackground()
    {
        // The whole transparent band is pure green: no hidden box, mark or countdown leaks a pixel.
        const QImage overlay = harness->grab(WindowId::Overlay);
        for (int y = 84; y < 518; y += 3) {
            for (int x = 0; x < 1440; x += 3)
                QVERIFY2(overlay.pixelColor(x, y) == kKeyGreen, qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
        }
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(DisplayPixelsTest)
#include "tst_display_pixels.moc"
