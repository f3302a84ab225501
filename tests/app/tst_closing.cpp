// Ending the console through the confirm window, and the information window.
#include "ConsoleHarness.h"
#include "TestMain.h"

#include "platform/Controls.h"
#include "platform/Windows.h"

using namespace bp;

// Drives the console through ConsoleHarness and checks which windows stay loaded afterwards. Each
// test registers a whenLoaded reaction for the confirm or about window before clicking the
// backstage button that opens it, so the reaction answers that window when it appears. Results are
// read back through isWindowLoaded, backstageGone, typed texts and grabbed images.
class ClosingTest : public QObject {
    Q_OBJECT
private slots:
    // A fresh harness for each test function, so no loaded window or typed text carries into the
    // next test.
    void init() { harness = std::make_unique<ConsoleHarness>(); }
    void cleanup() { harness.reset(); }

    // Only the backstage is opened here, so confirming must unload every window in kAllWindows
    // even though most were never loaded. The failure message names the numeric WindowId of any
    // window left loaded.
    void confirmWithScorePanelNeverOpened()
    {
        harness->whenLoaded(WindowId::ConfirmClose, [this] { harness->click(WindowId::ConfirmClose, "确定"); });
        harness->click(WindowId::Backstage, "一键关闭");
        for (WindowId id : kAllWindows)
            QVERIFY2(!isWindowLoaded(id), qPrintable(QString::number(int(id))));
        QVERIFY(harness->backstageGone());
    }

    // Closing a card through its own close box unloads only that card and must not end the
    // backstage. Confirming afterwards must then pass over the card that is already gone.
    void confirmSkipsTheCardTheOperatorClosed()
    {
        loadWindow(WindowId::ScorePanel, Modality::Modeless);
        loadWindow(WindowId::SurvivorCard, Modality::Modeless);
        loadWindow(WindowId::HunterCard, Modality::Modeless);
        harness->window(WindowId::SurvivorCard)->close(); // the card's own close box
        QVERIFY(!isWindowLoaded(WindowId::SurvivorCard));
        QVERIFY(!harness->backstageGone());

        harness->whenLoaded(WindowId::ConfirmClose, [this] { harness->click(WindowId::ConfirmClose, "确定"); });
        harness->click(WindowId::Backstage, "一键关闭");
        for (WindowId id : kAllWindows)
            QVERIFY2(!isWindowLoaded(id), qPrintable(QString::number(int(id))));
        QVERIFY(harness->backstageGone());
    }

    // Cancelling through the 取消 button and through the confirm window's close box must behave
    // alike.
    void cancelLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("取消") << false;
        QTest::newRow("close box") << true;
    }
    void cancelLeavesEverythingAsItWas()
    {
        QFETCH(bool, byCloseBox);
        harness->type(WindowId::Backstage, "mtn", "Alpha");
        setText(WindowId::Overlay, "sur", "Alpha");
        setVisible(WindowId::Overlay, "cd", true);
        // The overlay's pixels are compared after the cancels, so any repaint or reset of its text
        // or visibility would show.
        const QImage before = harness->grab(WindowId::Overlay);
        // The second round checks that one cancel leaves the close button working again.
        for (int round = 0; round < 2; ++round) { // and the button works again afterwards
            harness->whenLoaded(WindowId::ConfirmClose, [this, byCloseBox] {
                if (byCloseBox)
                    harness->window(WindowId::ConfirmClose)->close();
                else
                    harness->click(WindowId::ConfirmClose, "取消");
            });
            harness->click(WindowId::Backstage, "一键关闭");
            QVERIFY(!isWindowLoaded(WindowId::ConfirmClose));
        }
        QVERIFY(!harness->backstageGone());
        for (WindowId id : {WindowId::Backstage, WindowId::Overlay, WindowId::Interlude, WindowId::Nameboard})
            QVERIFY(isWindowLoaded(id));
        QCOMPARE(harness->text(WindowId::Backstage, "mtn"), QStringLiteral("Alpha"));
        QCOMPARE(harness->grab(WindowId::Overlay), before);
    }

    void backstageCloseBoxEndsTheLoop()
    {
        harness->window(WindowId::Backstage)->close();
        QVERIFY(harness->backstageGone());
        QVERIFY(!isWindowLoaded(WindowId::Backstage));
    }

    // These three windows are frameless, and WindowBuilder makes frameless windows refuse close().
    // After close() each must still be loaded and still visible.
    void broadcastScreensRefuseStrayCloseRequests()
    {
        for (WindowId id : {WindowId::Overlay, WindowId::Interlude, WindowId::Nameboard}) {
            harness->window(id)->close();
            QVERIFY(isWindowLoaded(id));
            QVERIFY(harness->window(id)->isVisible());
        }
    }

    void aboutOpensAndClosesWithoutSideEffects()
    {
        harness->type(WindowId::Backstage, "ktn", "Beta");
        // Three rounds check that the about window opens again each time after its close box was
        // used.
        for (int round = 0; round < 3; ++round) {
            QString shown;
            harness->whenLoaded(WindowId::About, [&] {
                shown = harness->text(WindowId::About, "标签1");
                harness->window(WindowId::About)->close();
            });
            harness->click(WindowId::Backstage, "版权信息");
            QVERIFY(!isWindowLoaded(WindowId::About));
            QVERIFY(shown.contains(u'\n')); // a few lines of text
        }
        QCOMPARE(harness->text(WindowId::Backstage, "ktn"), QStringLiteral("Beta"));
        QVERIFY(isWindowLoaded(WindowId::Backstage));
        QVERIFY(!harness->backstageGone());
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(ClosingTest)
#include "tst_closing.moc"
