// Typing an abbreviation only picks the matching item in the slot's combo box.
#include "ConsoleHarness.h"
#include "FixturePictures.h"
#include "TestMain.h"

#include "platform/Controls.h"

using namespace bp;

class QuickSelectTest : public QObject {
    Q_OBJECT
private slots:
    // The picture set is written once for the whole run into the temporary directory that the test
    // object owns, and every harness reads from that directory.
    void initTestCase() { fixture::writePictureSet(pictures.path()); }
    // Qt Test calls init before each test function and before each data row. Every row therefore
    // starts from a new console with nothing typed or selected.
    void init() { harness = std::make_unique<ConsoleHarness>(pictures.path()); }
    // The harness is destroyed after every row, so the next row's console never sees this row's
    // selections.
    void cleanup() { harness.reset(); }

    // Each row names an abbreviation box, the combo box paired with it, the letters to type and
    // the combo text expected after each key. The length of afterEachKey sets how many keys are
    // typed.
    void typingSelectsWithoutLoading_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("afterEachKey");
        // clang-format off
        QTest::newRow("fxj in survivor ban 2")  << "bans22"  << "bans2z"  << "fxj"
                                                << QStringList{"fxj飞行家", "fxj飞行家", "fxj飞行家"};
        // The intermediate matches are checked as well. After "j" the combo shows jz记者, after "js"
        // it shows js1祭司, and only the third key reaches js2教授.
        QTest::newRow("js passes js1 on its way to js2") << "bans33" << "bans3z" << "js2"
                                                << QStringList{"jz记者", "js1祭司", "js2教授"};
        QTest::newRow("js1 selects the priest")  << "picks11" << "picks1z" << "js1"
                                                << QStringList{"jz记者", "js1祭司", "js1祭司"};
        QTest::newRow("bb is the guard")        << "banh11"  << "banh1z"  << "bb"
                                                << QStringList{"bb26号守卫", "bb26号守卫"};
        QTest::newRow("composer-first list")    << "bans11"  << "bans1z"  << "jz"
                                                << QStringList{"jz记者", "jz记者"};
        QTest::newRow("z goes to the composer in the first two lists") << "bans22" << "bans2z" << "z"
                                                << QStringList{"zqj作曲家"};
        QTest::newRow("z goes to the composer elsewhere too") << "bans55" << "bans5z" << "z"
                                                << QStringList{"zqj作曲家"};
        QTest::newRow("hunter pick")            << "pickh"   << "pickhz"  << "hd"
                                                << QStringList{"hd红蝶", "hd红蝶"};
        // The first two keys match fxj飞行家. When "fxq" matches nothing, the combo is still expected
        // to hold fxj飞行家.
        QTest::newRow("mistyped keeps the last match") << "bans44" << "bans4z" << "fxq"
                                                << QStringList{"fxj飞行家", "fxj飞行家", "fxj飞行家"};
        // clang-format on
    }
    // Keys go in one at a time through typed.mid(i, 1). The combo is read after each key, so a
    // wrong intermediate match fails the test even when the final one is right.
    void typingSelectsWithoutLoading()
    {
        QFETCH(QString, box);
        QFETCH(QString, combo);
        QFETCH(QString, typed);
        QFETCH(QStringList, afterEachKey);
        for (int i = 0; i < afterEachKey.size(); ++i) {
            harness->type(WindowId::Backstage, box, typed.mid(i, 1));
            QCOMPARE(harness->text(WindowId::Backstage, combo), afterEachKey[i]);
        }
        // Nothing loads while typing: every picture box is still hidden and every preview empty.
        for (const char* overlayBox : {"sb1", "sb2", "sb3", "sb4", "sb5", "hb1", "sp1", "hp"})
            QVERIFY2(!harness->isShown(WindowId::Overlay, overlayBox), overlayBox);
        for (const char* preview : {"sb1", "sb2", "sb3", "sb4", "hb1", "s1", "h"})
            QVERIFY2(picture(WindowId::Backstage, preview).isEmpty(), preview);
        // The hunter's interlude box must also stay hidden. This shows that typing in a hunter box
        // does not reach the interlude window either.
        QVERIFY(!harness->isShown(WindowId::Interlude, "hun"));
    }

    // The reset leaves " " in every abbreviation box; the operator then clicks in and types after it.
    void lettersTypedAfterTheResetBlank_data()
    {
        // An afterEachKey entry of " " means the combo is expected to stay on the blank item.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("afterEachKey");
        // clang-format off
        QTest::newRow("fxj after the blank")     << "bans22"  << "bans2z"  << "fxj"
                                                 << QStringList{"fxj飞行家", "fxj飞行家", "fxj飞行家"};
        QTest::newRow("js passes js1 to js2")    << "picks33" << "picks3z" << "js2"
                                                 << QStringList{"jz记者", "js1祭司", "js2教授"};
        QTest::newRow("hunter ban bb")           << "banh22"  << "banh2z"  << "bb"
                                                 << QStringList{"bb26号守卫", "bb26号守卫"};
        // The first typed character is a second blank, which leaves "  " in the box with the combo
        // still on " ". The next key gives "  h", which selects hd红蝶.
        QTest::newRow("two blanks before the letters") << "pickh" << "pickhz" << " hd"
                                                 << QStringList{" ", "hd红蝶", "hd红蝶"};
        // Neither "v" nor "vv" matches any item, so the combo stays on the blank item the reset
        // left.
        QTest::newRow("no item even without the blank") << "bans44" << "bans4z" << "vv"
                                                 << QStringList{" ", " "};
        // clang-format on
    }
    void lettersTypedAfterTheResetBlank()
    {
        QFETCH(QString, box);
        QFETCH(QString, combo);
        QFETCH(QString, typed);
        QFETCH(QStringList, afterEachKey);
        // The reset must come before any typing. Each row then checks that the box and the combo
        // both start at " ".
        harness->click(WindowId::Backstage, "重置");
        QCOMPARE(harness->text(WindowId::Backstage, box), QStringLiteral(" "));
        QCOMPARE(harness->text(WindowId::Backstage, combo), QStringLiteral(" "));
        for (int i = 0; i < afterEachKey.size(); ++i) {
            harness->type(WindowId::Backstage, box, typed.mid(i, 1));
            // The box must hold the reset blank followed by every key so far. For "js2" after the
            // second key, that is " js".
            QCOMPARE(harness->text(WindowId::Backstage, box), QStringLiteral(" ") + typed.left(i + 1));
            QCOMPARE(harness->text(WindowId::Backstage, combo), afterEachKey[i]);
        }
    }

    // Unlike typing alone, Enter loads the item. A leading blank left by the reset must not stop
    // "fxj" from loading the SurBan picture of fxj飞行家 into sb2.
    void enterAfterTheResetBlankLoadsTheTypedItem()
    {
        harness->click(WindowId::Backstage, "重置");
        harness->type(WindowId::Backstage, "bans22", "fxj");
        harness->pressEnter(WindowId::Backstage, "bans22");
        QVERIFY(harness->isShown(WindowId::Overlay, "sb2"));
        QCOMPARE(harness->centrePixel(WindowId::Overlay, "sb2"), fixture::colourOf(ImageKind::SurBan, "fxj飞行家"));
    }

    void blanksAloneStillSelectTheBlankItem_data()
    {
        QTest::addColumn<QString>("written");
        QTest::newRow("one blank") << " ";
        QTest::newRow("two blanks") << "  ";
    }
    // An item is selected first, so the test shows that writing only blanks moves the combo back
    // to the blank item rather than leaving it where it was.
    void blanksAloneStillSelectTheBlankItem()
    {
        QFETCH(QString, written);
        harness->type(WindowId::Backstage, "bans33", "fxj");
        setText(WindowId::Backstage, "bans33", written);
        QCOMPARE(harness->text(WindowId::Backstage, "bans3z"), QStringLiteral(" "));
    }

private:
    // This directory lives as long as the test object. The set written in initTestCase therefore
    // lasts for every test and row.
    QTemporaryDir pictures;
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(QuickSelectTest)
#include "tst_quick_select.moc"
