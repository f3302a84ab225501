// The event rules the handlers rely on, checked on the real backstage controls.
#include "ConsoleHarness.h"
#include "TestMain.h"

#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/FileDialog.h"
#include "platform/Windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace bp;

// Each test gets a new ConsoleHarness from init, and cleanup destroys it, so every test starts
// from a harness of its own rather than one an earlier test changed.
class EventsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { harness = std::make_unique<ConsoleHarness>(); }
    void cleanup() { harness.reset(); }

    // onTextChange must fire for each typed character, after the box already holds that character,
    // and for every setText even when the text does not change. Traced: typing "fx" records "f"
    // then "fx", and the three writes that follow add "fx", " " and " ".
    void textChangeOnTypingAndOnEveryWrite()
    {
        QStringList seen;
        onTextChange(WindowId::Backstage, "bans22", [&] { seen << text(WindowId::Backstage, "bans22"); });
        harness->type(WindowId::Backstage, "bans22", "fx");
        QCOMPARE(seen, QStringList({"f", "fx"}));
        setText(WindowId::Backstage, "bans22", "fx"); // same text: still an event
        setText(WindowId::Backstage, "bans22", " ");
        setText(WindowId::Backstage, "bans22", " ");
        QCOMPARE(seen, QStringList({"f", "fx", "fx", " ", " "}));
    }

    void longWritesRoundTripAndEachRaisesOneChange_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The two long texts are equal in their first 39,999 characters and differ only in the
        // last one, well past 32,767. If texts were compared only up to that length, the second
        // write would look like no change.
        const QString long1 = QString(40000, QLatin1Char('a'));
        QString long2 = long1;
        long2[39999] = QLatin1Char('b');
        QTest::newRow("same text twice") << long1 << long1;
        QTest::newRow("texts that differ past 32,767 characters") << long1 << long2;
    }
    // Each write, however long, must raise exactly one change and read back in full. This holds
    // both when the text repeats and when it differs only at its very end.
    void longWritesRoundTripAndEachRaisesOneChange()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        int changes = 0;
        onTextChange(WindowId::Backstage, "mtn", [&] { ++changes; });
        setText(WindowId::Backstage, "mtn", first);
        QCOMPARE(changes, 1);
        QCOMPARE(text(WindowId::Backstage, "mtn"), first);
        setText(WindowId::Backstage, "mtn", second);
        QCOMPARE(changes, 2);
        QCOMPARE(text(WindowId::Backstage, "mtn"), second);
    }

    // Return and keypad Enter must both reach the handler as 13. A letter keeps its own code,
    // since Qt::Key_A equals 'A'. Tab is passed on as Qt's own key code, not turned into Enter.
    void keyPressGivesEnterAsThirteenAndKeepsTheKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");
        QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 13;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
        QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << int('A');
        QTest::newRow("tab is not enter") << int(Qt::Key_Tab) << int(Qt::NoModifier) << int(Qt::Key_Tab);
    }
    void keyPressGivesEnterAsThirteenAndKeepsTheKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, expected);
        QList<int> codes;
        QString textAtKey = QStringLiteral("unset");
        // The handler records each code it gets and what the box held at that moment, so the test
        // can check both the code and the order.
        onKeyPress(WindowId::Backstage, "mtn", [&](int code) {
            codes << code;
            textAtKey = text(WindowId::Backstage, "mtn");
        });
        harness->pressKey(WindowId::Backstage, "mtn", key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(codes, QList<int>{expected});
        // An empty text here shows the handler ran before the box took the key. "unset" would mean
        // it never ran.
        QCOMPARE(textAtKey, QString()); // the handler runs before the box takes the key
        // With no Shift, the box still receives the letter as a lower-case "a" after the handler.
        if (key == Qt::Key_A)
            QCOMPARE(text(WindowId::Backstage, "mtn"), QStringLiteral("a")); // and the box still gets it
    }

    // selectComboItem sets the item without raising onSelect. A choice by the operator always
    // raises it, even when it re-picks the current item or picks the blank " " item.
    void selectOnlyForTheOperatorsChoice()
    {
        QStringList chosen;
        onSelect(WindowId::Backstage, "bans2z", [&] { chosen << comboText(WindowId::Backstage, "bans2z"); });
        selectComboItem(WindowId::Backstage, "bans2z", "fxj");
        QVERIFY(chosen.isEmpty());
        QCOMPARE(comboText(WindowId::Backstage, "bans2z"), QStringLiteral("fxj飞行家"));
        harness->choose(WindowId::Backstage, "bans2z", "fxj飞行家"); // the current item chosen again
        harness->choose(WindowId::Backstage, "bans2z", " ");
        QCOMPARE(chosen, QStringList({"fxj飞行家", " "}));
    }

    // Text typed into the combo box's own field is not a choice from the list, even when it equals an item.
    void enterOrLeavingTheComboFieldChoosesNothing_data()
    {
        QTest::addColumn<bool>("pressEnter");
        QTest::newRow("enter in the field") << true;
        QTest::newRow("focus leaves the field") << false;
    }
    // The window is activated and the test waits for it, so setFocus and key presses change real
    // focus. Text typed into the combo field that equals an item must raise no select on Enter or
    // on focus loss. A later choice from the list must still raise exactly one.
    void enterOrLeavingTheComboFieldChoosesNothing()
    {
        QFETCH(bool, pressEnter);
        QWidget* backstage = harness->window(WindowId::Backstage);
        backstage->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(backstage));
        int selects = 0;
        onSelect(WindowId::Backstage, "bans2z", [&] { ++selects; });
        harness->type(WindowId::Backstage, "bans2z", "fxj飞行家");
        // The typed text has to land in the combo box's own field for this test to mean anything,
        // so focus is checked before Enter or the focus change.
        QCOMPARE(QApplication::focusWidget(), harness->widget(WindowId::Backstage, "bans2z"));
        if (pressEnter) {
            harness->pressEnter(WindowId::Backstage, "bans2z");
        } else {
            harness->widget(WindowId::Backstage, "mtn")->setFocus();
            QCOMPARE(QApplication::focusWidget(), harness->widget(WindowId::Backstage, "mtn"));
        }
        QCOMPARE(selects, 0);
        // The list still chooses afterwards, and the field keeps its keys.
        harness->choose(WindowId::Backstage, "bans2z", "fxj飞行家");
        QCOMPARE(selects, 1);
    }

    void listChoicesByMouseAndKeys_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        // From "fxj飞行家", second in the list after the blank.
        // clang-format off
        QTest::newRow("click in the open list")          << "click"      << "lldy拉拉队员";
        QTest::newRow("down and enter in the open list") << "popup keys" << "lldy拉拉队员";
        QTest::newRow("down on the closed box")          << "down"       << "lldy拉拉队员";
        QTest::newRow("up on the closed box")            << "up"         << " ";
        // clang-format on
    }
    // The test starts on "fxj飞行家", with only the blank before it. Down, whether by click, popup
    // keys or on the closed box, lands on "lldy拉拉队员", and Up lands on " ". Each way must raise
    // exactly one select.
    void listChoicesByMouseAndKeys()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        QStringList chosen;
        onSelect(WindowId::Backstage, "bans2z", [&] { chosen << comboText(WindowId::Backstage, "bans2z"); });
        selectComboItem(WindowId::Backstage, "bans2z", "fxj");
        auto* box = qobject_cast<QComboBox*>(harness->widget(WindowId::Backstage, "bans2z"));
        if (how == "click") {
            harness->choose(WindowId::Backstage, "bans2z", expected);
        } else if (how == "popup keys") {
            // Keys go to the popup's list view, not the box itself, because an open list takes its
            // own keys.
            box->showPopup();
            QTest::keyClick(box->view(), Qt::Key_Down);
            QTest::keyClick(box->view(), Qt::Key_Return);
        } else {
            harness->pressKey(WindowId::Backstage, "bans2z", how == "down" ? Qt::Key_Down : Qt::Key_Up);
        }
        QCOMPARE(chosen, QStringList{expected});
    }

    // selectComboItem matches letter case freely and picks the first item that begins with the
    // given text. No match keeps the current item. " f" matches nothing, because no item begins
    // with a blank followed by letters. Empty text lands on the blank item. An empty "before"
    // skips the preselect.
    void selectComboItemRules_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("partial goes to the first match") << "bans3z"  << ""          << "js"  << "js1祭司";
        QTest::newRow("complete abbreviation")           << "bans3z"  << ""          << "js2" << "js2教授";
        QTest::newRow("digits after the abbreviation")   << "banh1z"  << ""          << "bb"  << "bb26号守卫";
        QTest::newRow("whole item text")                 << "picks1z" << ""          << "lldy拉拉队员" << "lldy拉拉队员";
        QTest::newRow("blank item")                      << "bans1z"  << "fxj"       << " "   << " ";
        QTest::newRow("letter case ignored")             << "bans4z"  << ""          << "FXJ" << "fxj飞行家";
        QTest::newRow("no match keeps the current item") << "bans4z"  << "fxj"       << "qqq" << "fxj飞行家";
        QTest::newRow("blank then letters matches none") << "bans4z"  << "fxj"       << " f"  << "fxj飞行家";
        QTest::newRow("empty text lands on the blank")   << "bans4z"  << "fxj"       << ""    << " ";
        QTest::newRow("composer list order differs")     << "bans1z"  << ""          << "z"   << "zqj作曲家";
        // clang-format on
    }
    void selectComboItemRules()
    {
        QFETCH(QString, combo);
        QFETCH(QString, before);
        QFETCH(QString, prefix);
        QFETCH(QString, expected);
        // Any onSelect during this test fails it, because these writes come from code, not from
        // the operator.
        onSelect(WindowId::Backstage, combo, [] { QFAIL("selectComboItem raised onSelect"); });
        if (!before.isEmpty())
            selectComboItem(WindowId::Backstage, combo, before);
        selectComboItem(WindowId::Backstage, combo, prefix);
        QCOMPARE(comboText(WindowId::Backstage, combo), expected);
        // The console's comboText, the box's current text, and the text of the item at the current
        // index must all agree. Otherwise the field could show one thing while another item is
        // selected.
        auto* box = qobject_cast<QComboBox*>(harness->widget(WindowId::Backstage, combo));
        QCOMPARE(box->currentText(), expected);
        QCOMPARE(box->itemText(box->currentIndex()), expected);
    }

    // Typing into the combo's own field changes its current text. A later selectComboItem must
    // restore the item's text. The count of 43 shows the typed text was never added as an item.
    void selectComboItemOverridesTypedComboText()
    {
        auto* box = qobject_cast<QComboBox*>(harness->widget(WindowId::Backstage, "picks1z"));
        selectComboItem(WindowId::Backstage, "picks1z", "fxj");
        harness->type(WindowId::Backstage, "picks1z", "zz"); // typed into the combo's own field
        QVERIFY(box->currentText() != QStringLiteral("fxj飞行家"));
        selectComboItem(WindowId::Backstage, "picks1z", "fxj");
        QCOMPARE(comboText(WindowId::Backstage, "picks1z"), QStringLiteral("fxj飞行家"));
        QCOMPARE(box->count(), 43); // typed text never becomes an item
    }

    void loadedDuringItsOwnCreation()
    {
        bool loadedInCreate = false;
        bool controlsInCreate = false;
        // During onCreate the window already counts as loaded and its controls hold their layout
        // text. Destroying the window inside onCreate is allowed, and it makes the modal
        // loadWindow return.
        onCreate(WindowId::About, [&] {
            loadedInCreate = isWindowLoaded(WindowId::About);
            controlsInCreate = !text(WindowId::About, "标签1").isEmpty();
            destroyWindow(WindowId::About); // a window may end itself at once; the modal load then returns
        });
        loadWindow(WindowId::About, Modality::Modal);
        QVERIFY(loadedInCreate);
        QVERIFY(controlsInCreate);
        QVERIFY(!isWindowLoaded(WindowId::About));
    }

    // A modeless load of a window that is already loaded runs no onCreate, keeps the same widget,
    // and keeps the text written to it.
    void modelessLoadOfALoadedWindowKeepsIt()
    {
        int creations = 0;
        onCreate(WindowId::Overlay, [&] { ++creations; });
        QWidget* before = harness->window(WindowId::Overlay);
        setText(WindowId::Overlay, "sur", "Alpha");
        loadWindow(WindowId::Overlay, Modality::Modeless);
        QCOMPARE(creations, 0);
        QCOMPARE(harness->window(WindowId::Overlay), before);
        QCOMPARE(text(WindowId::Overlay, "sur"), QStringLiteral("Alpha"));
    }

    // Each modal load of BanSlots builds the window anew. So sb3 is unchecked at both openings,
    // even though the first opening checked it. Closing the window ends the modal load and unloads
    // it, for a total of 2 creations.
    void modalWindowIsCreatedAnewEachTime()
    {
        int creations = 0;
        onCreate(WindowId::BanSlots, [&] { ++creations; });
        for (int opening = 0; opening < 2; ++opening) {
            harness->whenLoaded(WindowId::BanSlots, [&] {
                QVERIFY(!isChecked(WindowId::BanSlots, "sb3")); // the layout's state, not the last opening's
                setChecked(WindowId::BanSlots, "sb3", true);
                findWindow(WindowId::BanSlots)->close(); // the window's own close box
            });
            loadWindow(WindowId::BanSlots, Modality::Modal);
            QVERIFY(!isWindowLoaded(WindowId::BanSlots));
        }
        QCOMPARE(creations, 2);
    }

    // A click handler that destroys its own modal window runs on to its last line, and its later
    // writes to another window still take effect.
    void handlerMayDestroyItsOwnWindow()
    {
        // The confirm window's buttons end their own window and still run to the end.
        bool ranToEnd = false;
        onClick(WindowId::ConfirmClose, "取消", [&] {
            destroyWindow(WindowId::ConfirmClose);
            setText(WindowId::Backstage, "mtn", "after");
            ranToEnd = true;
        });
        harness->whenLoaded(WindowId::ConfirmClose, [&] { harness->click(WindowId::ConfirmClose, "取消"); });
        loadWindow(WindowId::ConfirmClose, Modality::Modal);
        QVERIFY(ranToEnd);
        QCOMPARE(text(WindowId::Backstage, "mtn"), QStringLiteral("after"));
        QVERIFY(!isWindowLoaded(WindowId::ConfirmClose));
    }

    // The real dialog shows the title and the filter it was set with, a filter with no pattern of its own listing
    // every file; the file picked becomes the dialog's file name, and a cancel keeps the name it had.
    void fileDialogShowsItsSettingsAndKeepsTheNameOnCancel_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("no pattern: every file") << "所有文件" << "所有文件 (*)" << QStringList{"logo.png", "notes.txt", "sub"};
        QTest::newRow("a pattern of its own") << "图片 (*.png)" << "图片 (*.png)" << QStringList{"logo.png", "sub"};
    }
    // The folder holds two files and a "sub" directory. A filter with no pattern is shown with "
    // (*)" appended and lists everything. "(*.png)" lists logo.png and still lists the directory.
    // Picking logo.png stores its full path as fileName. The nullopt answer is a cancel, which
    // leaves that name unchanged.
    void fileDialogShowsItsSettingsAndKeepsTheNameOnCancel()
    {
        QFETCH(QString, filter);
        QFETCH(QString, shown);
        QFETCH(QStringList, listed);
        QTemporaryDir folder;
        for (const char* name : {"logo.png", "notes.txt"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        setFileDialogSettings(WindowId::Backstage, "通用对话框1",
                              {QString(), 0, filter, 2, QStringLiteral("打开图片文件")});

        auto seen = harness->answerWithRealFileDialog(folder.path(), QStringLiteral("logo.png"));
        openFileDialog(WindowId::Backstage, "通用对话框1");
        QVERIFY(seen->shown);
        QVERIFY(seen->opensAFile);
        QCOMPARE(seen->title, QStringLiteral("打开图片文件"));
        QCOMPARE(seen->filter, shown);
        seen->listed.sort();
        QCOMPARE(seen->listed, listed);
        QCOMPARE(fileDialogSettings(WindowId::Backstage, "通用对话框1").fileName, folder.filePath("logo.png"));

        seen = harness->answerWithRealFileDialog(folder.filePath("sub"), std::nullopt);
        openFileDialog(WindowId::Backstage, "通用对话框1");
        QVERIFY(seen->shown);
        QCOMPARE(fileDialogSettings(WindowId::Backstage, "通用对话框1").fileName, folder.filePath("logo.png"));
    }

    // Writes to a window that is not loaded change nothing. Afterwards its text reads empty and
    // its control reads as not visible.
    void writesToAWindowThatIsNotLoadedAreIgnored()
    {
        QVERIFY(!isWindowLoaded(WindowId::SurvivorCard));
        setText(WindowId::SurvivorCard, "w", "3");
        setVisible(WindowId::SurvivorCard, "logo", false);
        QCOMPARE(text(WindowId::SurvivorCard, "w"), QString());
        QVERIFY(!isVisible(WindowId::SurvivorCard, "logo"));
    }

private:
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(EventsTest)
#include "tst_events.moc"
