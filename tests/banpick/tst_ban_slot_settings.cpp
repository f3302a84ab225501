// Switching ban slots off and on in the settings window, and the no-ban marks on the overlay.
#include "ConsoleHarness.h"
#include "FixturePictures.h"
#include "TestMain.h"

#include "platform/Controls.h"
#include "platform/Windows.h"

using namespace bp;

namespace {
// kBoxes and kMarks are parallel: index i is a checkbox in the settings window and its no-ban mark
// on the overlay. Indexes 0–6 are survivor slots and 7–9 are hunter slots, and the tests below
// rely on that pairing.
const char* const kBoxes[] = {"sb1", "sb2", "sb3", "sb4", "sb5", "sb6", "sb7", "hb1", "hb2", "hb3"};
const char* const kMarks[] = {"nobans1", "nobans2", "nobans3", "nobans4", "nobans5",
                              "nobans6", "nobans7", "nobanh1", "nobanh2", "nobanh3"};
} // namespace

class BanSlotSettingsTest : public QObject {
    Q_OBJECT
private slots:
    // The picture set is written once into the temporary directory for the whole class, and each
    // test's harness loads its images from that path.
    void initTestCase() { fixture::writePictureSet(pictures.path()); }
    void init() { harness = std::make_unique<ConsoleHarness>(pictures.path()); }
    void cleanup() { harness.reset(); }

    // The checkbox states are gathered inside inSettings because the settings window only exists
    // while it is open.
    void firstOpeningShowsEverySlotInPlay()
    {
        QList<bool> checked;
        inSettings([&] {
            for (const char* box : kBoxes)
                checked << isChecked(WindowId::BanSlots, box);
        });
        QCOMPARE(checked, QList<bool>(10, true));
        for (const char* mark : kMarks)
            QVERIFY2(!harness->isShown(WindowId::Overlay, mark), mark);
    }

    // There is one row per slot index 0–9, named after its checkbox.
    void uncheckingShowsTheMarkAndCheckingHidesIt_data()
    {
        QTest::addColumn<int>("slot");
        for (int slot = 0; slot < 10; ++slot)
            QTest::newRow(kBoxes[slot]) << slot;
    }
    // Both clicks happen in one opening of the window. The first unchecks the slot, so exactly its
    // own mark shows and the other nine stay hidden; the second checks it again, so all ten marks
    // are hidden.
    void uncheckingShowsTheMarkAndCheckingHidesIt()
    {
        QFETCH(int, slot);
        inSettings([&] {
            harness->click(WindowId::BanSlots, kBoxes[slot]);
            for (int other = 0; other < 10; ++other)
                QCOMPARE(harness->isShown(WindowId::Overlay, kMarks[other]), other == slot);
            harness->click(WindowId::BanSlots, kBoxes[slot]);
            for (const char* mark : kMarks)
                QVERIFY(!harness->isShown(WindowId::Overlay, mark));
        });
    }

    // hb2 is index 8. Unchecking it sets hunterSlot2 to 0 and leaves nobanh2 showing after the
    // window closes. Reopening the window rebuilds the checkboxes from that state, so only
    // position 8 of the ten reads false.
    void closingKeepsTheSettingsForTheNextOpening()
    {
        inSettings([&] { harness->click(WindowId::BanSlots, "hb2"); });
        QVERIFY(harness->isShown(WindowId::Overlay, "nobanh2"));
        QCOMPARE(harness->state().banSlots.hunterSlot2, 0);
        QList<bool> checked;
        inSettings([&] {
            for (const char* box : kBoxes)
                checked << isChecked(WindowId::BanSlots, box);
        });
        QCOMPARE(checked, QList<bool>({true, true, true, true, true, true, true, true, false, true}));
        QVERIFY(harness->isShown(WindowId::Overlay, "nobanh2"));
    }

    // A slot switched off still takes a ban. Typing "fxj" in bans33 and pressing Enter shows
    // overlay sb3 with nobans3 still on top of it, while the backstage preview shows the banned
    // character's own colour.
    void switchedOffSlotStillLoadsUnderItsMark()
    {
        inSettings([&] { harness->click(WindowId::BanSlots, "sb3"); });
        harness->type(WindowId::Backstage, "bans33", "fxj");
        harness->pressEnter(WindowId::Backstage, "bans33");
        QVERIFY(harness->isShown(WindowId::Overlay, "sb3"));
        QVERIFY(harness->isShown(WindowId::Overlay, "nobans3"));
        QCOMPARE(harness->centrePixel(WindowId::Backstage, "sb3"), fixture::colourOf(ImageKind::SurBan, "fxj飞行家"));

        // On air only the red sign remains: every pixel of the ban box is the mark's green or red (or a blend
        // of the two at the sign's edges), never the banned character's colour.
        const QImage overlay = harness->grab(WindowId::Overlay);
        const QRect box = harness->widget(WindowId::Overlay, "sb3")->geometry();
        int red = 0;
        int green = 0;
        // The loops use <= because QRect's bottom() and right() are the last pixels inside the
        // box.
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = overlay.pixelColor(x, y);
                // blue == 0 together with red + green >= 250 accepts pure red, pure green and
                // their edge blends, but rejects any fixture colour that has blue or is too dark.
                QVERIFY2(c.blue() == 0 && c.red() + c.green() >= 250,
                         qPrintable(QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(c.name())));
                // Only exact pure red and pure green are counted, so edge blends pass the colour
                // check without adding to either count.
                red += c == QColor(255, 0, 0);
                green += c == QColor(0, 255, 0);
            }
        }
        QVERIFY(red > 100);   // the ring and the bar
        QVERIFY(green > 300); // keyed out around and inside the sign
    }

    // "重置" clears bans and picks, but slot 5 stays switched off: its mark stays shown and
    // survivorSlot5 stays 0.
    void resetLeavesTheSettingsAndMarks()
    {
        inSettings([&] { harness->click(WindowId::BanSlots, "sb5"); });
        harness->click(WindowId::Backstage, "重置");
        QVERIFY(harness->isShown(WindowId::Overlay, "nobans5"));
        QCOMPARE(harness->state().banSlots.survivorSlot5, 0);
    }

private:
    // Opens the settings window from its backstage button, acts inside it, then closes it by its close box.
    void inSettings(const std::function<void()>& action)
    {
        // The callback is registered before the button click so it is ready when "按钮1" opens the
        // settings window. It runs the action and then closes the window with close(), the same
        // path the close box takes.
        harness->whenLoaded(WindowId::BanSlots, [this, action] {
            action();
            harness->window(WindowId::BanSlots)->close();
        });
        harness->click(WindowId::Backstage, "按钮1");
        // By the time click returns, the callback must have run and closed the window, which this
        // check requires. A QVERIFY failure here returns only from this helper, but it is still
        // recorded against the running test.
        QVERIFY(!isWindowLoaded(WindowId::BanSlots));
    }

    // The directory is created with the test object and shared by every test in it; QTemporaryDir
    // removes it when the object is destroyed.
    QTemporaryDir pictures;
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(BanSlotSettingsTest)
#include "tst_ban_slot_settings.moc"
