/*
 * Checks bp::fitCentred(box width, box height, image width, image height). A larger image shrinks
 * to fit, keeping its aspect with sizes truncated; a smaller one keeps its size; either is
 * centred. An odd leftover pixel goes right or bottom. Traced: 200x100 in 41x41 gives 41x20.5, cut
 * to 20, at y (41-20)/2 = 10. And 10x7 in 10x10 leaves 3 rows, 1 above and 2 below.
 */
#include "platform/FitCentred.h"

#include <QTest>

using bp::FitRect;

// Lets FitRect serve as a QTest data column.
Q_DECLARE_METATYPE(FitRect)

class FitCentredTest : public QObject {
    Q_OBJECT
private slots:
    void placesImage_data()
    {
        QTest::addColumn<int>("cw");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("iw");
        QTest::addColumn<int>("ih");
        QTest::addColumn<FitRect>("expected");
        // clang-format off
        QTest::newRow("wide image in a ban box")        << 41  << 41  << 200  << 100  << FitRect{0, 10, 41, 20};
        QTest::newRow("small image keeps its size")     << 41  << 41  << 30   << 30   << FitRect{5, 5, 30, 30};
        QTest::newRow("tall image in a pick box")       << 140 << 144 << 100  << 300  << FitRect{46, 0, 48, 144};
        QTest::newRow("both steps, odd pixel right")    << 344 << 456 << 600  << 800  << FitRect{1, 0, 342, 456};
        QTest::newRow("square image in a wide box")     << 297 << 179 << 1000 << 1000 << FitRect{59, 0, 179, 179};
        QTest::newRow("mark fills a ban box exactly")   << 41  << 41  << 440  << 440  << FitRect{0, 0, 41, 41};
        // 3 * 144 / 1000 truncates to a width of 0, and x comes out as 140 / 2 = 70.
        QTest::newRow("sliver truncates to no width")   << 140 << 144 << 3    << 1000 << FitRect{70, 0, 0, 144};
        QTest::newRow("exact fit is untouched")         << 80  << 80  << 80   << 80   << FitRect{0, 0, 80, 80};
        QTest::newRow("odd leftover goes to the bottom")<< 10  << 10  << 10   << 7    << FitRect{0, 1, 10, 7};
        // clang-format on
    }
    void placesImage()
    {
        QFETCH(int, cw);
        QFETCH(int, ch);
        QFETCH(int, iw);
        QFETCH(int, ih);
        QFETCH(FitRect, expected);
        const FitRect got = bp::fitCentred(cw, ch, iw, ih);
        // The message prints the rectangle actually returned, which a bare comparison of FitRect
        // would not show.
        QVERIFY2(got == expected, qPrintable(QStringLiteral("got %1,%2 %3x%4").arg(got.x).arg(got.y).arg(got.width).arg(got.height)));
    }
};

QTEST_APPLESS_MAIN(FitCentredTest)
#include "tst_fit_centred.moc"
