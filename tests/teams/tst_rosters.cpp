// Enter in a roster box puts that position's player of the team on the side on stage; every change of a
// current-player box shows at once on the overlay and the name screen.
#include "ConsoleHarness.h"
#include "TestMain.h"

#include <QMap>

using namespace bp;
using enum WindowId;

namespace {
// The same names serve as controls in Backstage, Overlay and Nameboard.
const char* const kCurrentBoxes[] = {"sn1", "sn2", "sn3", "sn4", "hn"};
}

class RostersTest : public QObject {
    Q_OBJECT
private slots:
    // Each test function gets a new console, so no typing or swap carries over from the one
    // before.
    void init() { harness = std::make_unique<ConsoleHarness>(); }
    void cleanup() { harness.reset(); }

    // Rosters are typed after the swaps, so the current-player boxes are still empty when Enter is pressed.
    void enterInARosterBox_data()
    {
        QTest::addColumn<int>("swaps");
        QTest::addColumn<QString>("roster");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("nameScreen");
        // clang-format off
        //                                   swaps  Enter in  writes   id      overlay      name screen
        QTest::newRow("home survivors, ms1") << 0 << "ms1" << "sn1" << "a1" << "a1"       << "Alpha_a1";
        QTest::newRow("home survivors, ks1") << 0 << "ks1" << "sn1" << "a1" << "a1"       << "Alpha_a1";
        QTest::newRow("home survivors, ks2") << 0 << "ks2" << "sn2" << "a2" << "a2"       << "Alpha_a2";
        QTest::newRow("home survivors, ms4") << 0 << "ms4" << "sn4" << "a4" << "a4"       << "Alpha_a4";
        // Enter in either team's hunter box writes the hunter of the team on the hunter side; the
        // overlay shows the hunter as team_id, and a survivor as the bare id.
        QTest::newRow("home survivors, mh")  << 0 << "mh"  << "hn"  << "bh" << "Beta_bh"  << "Beta_bh";
        QTest::newRow("home survivors, kh")  << 0 << "kh"  << "hn"  << "bh" << "Beta_bh"  << "Beta_bh";
        // After one swap the away team is on the survivor side, so Enter in ms1 takes Beta's first
        // roster id, b1.
        QTest::newRow("home hunter, ms1")    << 1 << "ms1" << "sn1" << "b1" << "b1"       << "Beta_b1";
        QTest::newRow("home hunter, ks3")    << 1 << "ks3" << "sn3" << "b3" << "b3"       << "Beta_b3";
        QTest::newRow("home hunter, kh")     << 1 << "kh"  << "hn"  << "ah" << "Alpha_ah" << "Alpha_ah";
        QTest::newRow("home hunter, mh")     << 1 << "mh"  << "hn"  << "ah" << "Alpha_ah" << "Alpha_ah";
        // Two swaps bring the roles back, so these rows expect the same values as with none.
        QTest::newRow("roles back, ks2")     << 2 << "ks2" << "sn2" << "a2" << "a2"       << "Alpha_a2";
        QTest::newRow("roles back, mh")      << 2 << "mh"  << "hn"  << "bh" << "Beta_bh"  << "Beta_bh";
        // clang-format on
    }
    void enterInARosterBox()
    {
        QFETCH(int, swaps);
        QFETCH(QString, roster);
        QFETCH(QString, current);
        for (int i = 0; i < swaps; ++i)
            harness->click(Backstage, "swap");
        // Team names are read from the boxes whether or not Enter was pressed there.
        harness->type(Backstage, "mtn", "Alpha");
        harness->type(Backstage, "ktn", "Beta");
        for (int n = 1; n <= 4; ++n) {
            harness->type(Backstage, QStringLiteral("ms%1").arg(n), QStringLiteral("a%1").arg(n));
            harness->type(Backstage, QStringLiteral("ks%1").arg(n), QStringLiteral("b%1").arg(n));
        }
        harness->type(Backstage, "mh", "ah");
        harness->type(Backstage, "kh", "bh");
        // Each other box's overlay and name-screen texts are joined with a bar, so one comparison
        // covers both.
        QMap<QString, QString> shownBefore;
        for (const char* other : kCurrentBoxes)
            shownBefore[other] = harness->text(Overlay, other) + u'|' + harness->text(Nameboard, other);

        harness->pressEnter(Backstage, roster);

        QTEST(harness->text(Backstage, current), "id");
        QTEST(harness->text(Overlay, current), "overlay");
        QTEST(harness->text(Nameboard, current), "nameScreen");
        for (const char* other : kCurrentBoxes) {
            if (current == QLatin1String(other))
                continue;
            // Enter fills only its own position's box; the other current-player boxes were never
            // typed into and stay empty.
            QCOMPARE(harness->text(Backstage, other), QString());
            QCOMPARE(harness->text(Overlay, other) + u'|' + harness->text(Nameboard, other), shownBefore[other]);
        }
        // The roster box keeps its text: Enter adds nothing to it.
        QCOMPARE(harness->text(Backstage, roster).size(), 2);
    }

    void typingIntoACurrentPlayerBox_data()
    {
        QTest::addColumn<int>("swaps");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("team");
        // clang-format off
        QTest::newRow("survivor id")                 << 0 << "sn2" << "x1"      << "Alpha";
        QTest::newRow("Chinese survivor id")         << 0 << "sn4" << "张三"    << "Alpha";
        QTest::newRow("hunter id")                   << 0 << "hn"  << "p5"      << "Beta";
        QTest::newRow("Chinese hunter id, swapped")  << 1 << "hn"  << "李四x"   << "Alpha";
        QTest::newRow("survivor id, swapped")        << 1 << "sn1" << "y九"     << "Beta";
        // clang-format on
    }
    void typingIntoACurrentPlayerBox()
    {
        QFETCH(int, swaps);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, team);
        for (int i = 0; i < swaps; ++i)
            harness->click(Backstage, "swap");
        harness->type(Backstage, "mtn", "Alpha");
        harness->type(Backstage, "ktn", "Beta");
        const bool hunter = box == QStringLiteral("hn");
        QString soFar;
        // Each character goes in on its own, so every intermediate text is checked on both
        // screens, not just the final one.
        for (const QChar ch : typed) {
            harness->type(Backstage, box, QString(ch));
            soFar += ch;
            QCOMPARE(harness->text(Backstage, box), soFar);
            QCOMPARE(harness->text(Overlay, box), hunter ? team + u'_' + soFar : soFar);
            // The name screen prefixes every id with the team on that side: after one swap the
            // hunter is Alpha, so 李四x shows as Alpha_李四x.
            QCOMPARE(harness->text(Nameboard, box), team + u'_' + soFar);
        }
    }

    void emptyingACurrentPlayer_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("roster"); // empty: cleared by hand
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("nameScreen");
        // clang-format off
        QTest::newRow("survivor cleared by hand") << "sn3" << "" << "" << "Alpha_";
        QTest::newRow("hunter cleared by hand") << "hn" << "" << "Beta_" << "Beta_";
        // No roster was typed, so Enter in ks1 writes its empty text into sn1.
        QTest::newRow("survivor from an empty roster box") << "sn1" << "ks1" << "" << "Alpha_";
        QTest::newRow("hunter from an empty roster box") << "hn" << "mh" << "Beta_" << "Beta_";
        // clang-format on
    }
    void emptyingACurrentPlayer()
    {
        QFETCH(QString, box);
        QFETCH(QString, roster);
        harness->type(Backstage, "mtn", "Alpha");
        harness->type(Backstage, "ktn", "Beta");
        // An id is typed first, so the emptying that follows is a visible change.
        harness->type(Backstage, box, "a3");
        QVERIFY(harness->text(Nameboard, box).endsWith(QStringLiteral("_a3")));
        if (roster.isEmpty())
            harness->retype(Backstage, box, QString());
        else
            harness->pressEnter(Backstage, roster);
        QCOMPARE(harness->text(Backstage, box), QString());
        QTEST(harness->text(Overlay, box), "overlay");
        QTEST(harness->text(Nameboard, box), "nameScreen");
    }

    void emptyTeamNameLeavesTheJoin()
    {
        harness->type(Backstage, "ms1", "a1");
        harness->pressEnter(Backstage, "ms1");
        harness->type(Backstage, "kh", "bh");
        harness->pressEnter(Backstage, "kh");
        // With no team names typed, the join still adds the underscore: a1 becomes _a1 on the name
        // screen.
        QCOMPARE(harness->text(Nameboard, "sn1"), QStringLiteral("_a1"));
        QCOMPARE(harness->text(Overlay, "sn1"), QStringLiteral("a1"));
        QCOMPARE(harness->text(Nameboard, "hn"), QStringLiteral("_bh"));
        QCOMPARE(harness->text(Overlay, "hn"), QStringLiteral("_bh"));
    }

    void otherKeysInARosterBoxChangeOnlyThatBox()
    {
        harness->type(Backstage, "mtn", "Alpha");
        harness->type(Backstage, "ms1", "a1");
        harness->type(Backstage, "kh", "bh");
        const QImage overlay = harness->grab(Overlay);
        const QImage nameScreen = harness->grab(Nameboard);
        for (const char* roster : {"ms1", "kh"}) {
            for (Qt::Key key : {Qt::Key_Z, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Backspace, Qt::Key_Space})
                harness->pressKey(Backstage, roster, key);
        }
        QCOMPARE(harness->text(Backstage, "ms1"), QStringLiteral("a1 "));
        QCOMPARE(harness->text(Backstage, "kh"), QStringLiteral("bh "));
        for (const char* current : kCurrentBoxes)
            QCOMPARE(harness->text(Backstage, current), QString());
        // Whole-window images are compared, so any change at all to the overlay or the name screen
        // fails the test.
        QCOMPARE(harness->grab(Overlay), overlay);
        QCOMPARE(harness->grab(Nameboard), nameScreen);
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

// The display is prepared before the QApplication exists, and closing the last window does not
// quit it between tests.
BP_TEST_MAIN(RostersTest)
#include "tst_rosters.moc"
