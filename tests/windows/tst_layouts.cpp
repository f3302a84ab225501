// Guards the layout tables against transcription slips: lost or doubled rows, children outside their group,
// no-ban marks that do not cover their ban box, slot boxes that lost their partner.

#include "windows/Layout.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QTest>
#include <QtGlobal>

#include <cstring>

using namespace bp;

// These declarations let the enum values be stored in QTest data columns and read back with
// QFETCH.
Q_DECLARE_METATYPE(bp::WindowId)
Q_DECLARE_METATYPE(bp::ListId)

namespace {

// Scans linearly with strcmp and returns the first row whose name matches exactly. If index is
// given, it receives that row's position. On no match the result is nullptr and index keeps the
// caller's initial value. Both name and every row name must be non-null.
const ControlRow* findRow(std::span<const ControlRow> rows, const char* name, std::ptrdiff_t* index = nullptr)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (std::strcmp(rows[i].name, name) == 0) {
            if (index)
                *index = static_cast<std::ptrdiff_t>(i);
            return &rows[i];
        }
    }
    return nullptr;
}

// Builds a Qt rectangle from the row's geometry, so its right edge is left + width - 1. All
// containment checks in this file rely on that.
QRect placeOf(const ControlRow& row)
{
    return { row.left, row.top, row.width, row.height };
}

// Formats a row as name, position and size for QVERIFY2 failure messages.
QString describe(const ControlRow& row)
{
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(QString::fromUtf8(row.name))
        .arg(row.left)
        .arg(row.top)
        .arg(row.width)
        .arg(row.height);
}

} // namespace

class TestLayouts : public QObject {
    Q_OBJECT

private slots:
    void everyWindow_data();
    void everyWindow();
    void noBanMarkCoversItsBanBox_data();
    void noBanMarkCoversItsBanBox();
    void slotBoxesShareTheirStem_data();
    void slotBoxesShareTheirStem();
    void swapButtonsShowTheirSecondSlot();
};

// Expected control count per window. Adding or removing a row in a layout table means updating the
// matching number here.
void TestLayouts::everyWindow_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<int>("controls");

    QTest::newRow("backstage") << WindowId::Backstage << 112;
    QTest::newRow("overlay") << WindowId::Overlay << 44;
    QTest::newRow("interlude") << WindowId::Interlude << 9;
    QTest::newRow("nameboard") << WindowId::Nameboard << 5;
    QTest::newRow("scorepanel") << WindowId::ScorePanel << 10;
    QTest::newRow("manualscore") << WindowId::ManualScore << 17;
    QTest::newRow("survivorcard") << WindowId::SurvivorCard << 9;
    QTest::newRow("huntercard") << WindowId::HunterCard << 9;
    QTest::newRow("confirmclose") << WindowId::ConfirmClose << 2;
    QTest::newRow("about") << WindowId::About << 1;
    QTest::newRow("banslots") << WindowId::BanSlots << 12;
}

// Each window is found under its own id, holds every control once, and every control lies in its group
// (or, outside groups, in the window).
void TestLayouts::everyWindow()
{
    QFETCH(WindowId, id);
    QFETCH(int, controls);

    const WindowLayout& layout = layoutOf(id);
    // Catches a table filed under the wrong id.
    QCOMPARE(layout.id, id);
    QCOMPARE(int(layout.controls.size()), controls);

    const auto rows = layout.controls;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        // Compares each row with all earlier ones, so a duplicate is reported at its second
        // occurrence. For the 112-row backstage table that is 6,216 comparisons.
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(std::strcmp(rows[j].name, row.name) != 0, qPrintable(describe(row) + " appears twice"));

        // A grouped control's coordinates are taken relative to its group box. The group box must
        // appear earlier in the table.
        if (row.group) {
            std::ptrdiff_t groupIndex = -1;
            const ControlRow* group = findRow(rows, row.group, &groupIndex);
            QVERIFY2(group && group->kind == Kind::GroupBox, qPrintable(describe(row) + " names no group box"));
            QVERIFY2(groupIndex < std::ptrdiff_t(i), qPrintable(describe(row) + " comes before its group box"));
            // Example: with a 200x100 group, a child at x 190 with width 20 ends at x 209, outside
            // 0..199, so the row fails.
            const QRect inside(0, 0, group->width, group->height);
            QVERIFY2(inside.contains(placeOf(row)), qPrintable(describe(row) + " leaves " + describe(*group)));
        } else if (row.kind != Kind::Timer && row.kind != Kind::FileDialog) {
            // The overlay's map box is the one control that reaches below its window, by 2 px.
            const bool cut = id == WindowId::Overlay && std::strcmp(row.name, "map") == 0;
            // Timers and file dialogs are skipped since their geometry is not checked. Only the
            // overlay's map gets 2 extra pixels of height.
            const QRect inside(0, 0, layout.width, layout.height + (cut ? 2 : 0));
            QVERIFY2(inside.contains(placeOf(row)), qPrintable(describe(row) + " leaves its window"));
        }
    }
}

// Ten rows: nobans1..7 paired with sb1..7, and nobanh1..3 paired with hb1..3.
void TestLayouts::noBanMarkCoversItsBanBox_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QByteArray>("box");

    for (int n = 1; n <= 7; ++n)
        QTest::addRow("survivor %d", n) << "nobans" + QByteArray::number(n) << "sb" + QByteArray::number(n);
    for (int n = 1; n <= 3; ++n)
        QTest::addRow("hunter %d", n) << "nobanh" + QByteArray::number(n) << "hb" + QByteArray::number(n);
}

// A mark shown over a filled ban box must hide its picture completely, so it lies in front and covers it.
void TestLayouts::noBanMarkCoversItsBanBox()
{
    QFETCH(QByteArray, mark);
    QFETCH(QByteArray, box);

    const auto rows = layoutOf(WindowId::Overlay).controls;
    std::ptrdiff_t markIndex = -1;
    std::ptrdiff_t boxIndex = -1;
    const ControlRow* markRow = findRow(rows, mark.constData(), &markIndex);
    const ControlRow* boxRow = findRow(rows, box.constData(), &boxIndex);
    QVERIFY2(markRow, mark.constData());
    QVERIFY2(boxRow, box.constData());

    // The box must be a bound picture, and its mark a plain picture showing the built-in no-ban
    // image stretched over its rectangle.
    QCOMPARE(boxRow->kind, Kind::BoundPicture);
    QCOMPARE(markRow->kind, Kind::PlainPicture);
    QCOMPARE(markRow->extra.picture, Builtin::NoBanMark);
    QCOMPARE(markRow->extra.fit, Fit::Stretch);
    // Mark and box both start hidden.
    QCOMPARE(markRow->shown, Shown::No);
    QCOMPARE(boxRow->shown, Shown::No);
    // A later position in the table counts as lying in front, so the mark must come after its box.
    QVERIFY2(markIndex > boxIndex, "the mark lies behind its ban box");
    // Contains requires the mark's rectangle to cover every pixel of the box, edges included.
    QVERIFY2(placeOf(*markRow).contains(placeOf(*boxRow)),
        qPrintable(describe(*markRow) + " leaves part of " + describe(*boxRow)));
}

// Abbreviation names repeat the slot digit. For n = 5 the loop yields "bans55" with combo
// "bans5z". Hunter bans give banh11..banh33, survivor picks give picks11..picks44, and the single
// hunter pick is pickh with pickhz.
void TestLayouts::slotBoxesShareTheirStem_data()
{
    QTest::addColumn<QByteArray>("abbreviation");
    QTest::addColumn<QByteArray>("combo");
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<ListId>("list");

    // Survivor bans 1 and 2 are listed by hand because their combos draw from
    // SurvivorsComposerFirst. Bans 3 to 7 use Survivors.
    QTest::newRow("survivor ban 1") << QByteArray("bans11") << QByteArray("bans1z") << QByteArray("分组框5")
                                    << ListId::SurvivorsComposerFirst;
    QTest::newRow("survivor ban 2") << QByteArray("bans22") << QByteArray("bans2z") << QByteArray("分组框5")
                                    << ListId::SurvivorsComposerFirst;
    for (int n = 3; n <= 7; ++n)
        QTest::addRow("survivor ban %d", n)
            << "bans" + QByteArray::number(n * 11) << "bans" + QByteArray::number(n) + "z" << QByteArray("分组框5")
            << ListId::Survivors;
    for (int n = 1; n <= 3; ++n)
        QTest::addRow("hunter ban %d", n) << "banh" + QByteArray::number(n * 11) << "banh" + QByteArray::number(n) + "z"
                                          << QByteArray("分组框6") << ListId::Hunters;
    for (int n = 1; n <= 4; ++n)
        QTest::addRow("survivor pick %d", n)
            << "picks" + QByteArray::number(n * 11) << "picks" + QByteArray::number(n) + "z" << QByteArray("分组框7")
            << ListId::Survivors;
    QTest::newRow("hunter pick") << QByteArray("pickh") << QByteArray("pickhz") << QByteArray("分组框8")
                                 << ListId::Hunters;
}

// Each ban or pick slot is an abbreviation box right above its combo box, both in the slot's group.
void TestLayouts::slotBoxesShareTheirStem()
{
    QFETCH(QByteArray, abbreviation);
    QFETCH(QByteArray, combo);
    QFETCH(QByteArray, group);
    QFETCH(ListId, list);

    const auto rows = layoutOf(WindowId::Backstage).controls;
    const ControlRow* box = findRow(rows, abbreviation.constData());
    const ControlRow* drop = findRow(rows, combo.constData());
    QVERIFY2(box, abbreviation.constData());
    QVERIFY2(drop, combo.constData());

    QCOMPARE(box->kind, Kind::EditBox);
    QCOMPARE(drop->kind, Kind::ComboBox);
    QCOMPARE(QByteArray(box->group), group);
    QCOMPARE(QByteArray(drop->group), group);
    QCOMPARE(drop->extra.list, list);
    // The combo carries no text of its own in the table.
    QVERIFY(drop->text == nullptr);
    // Left edges may differ by up to 2 px. The box's bottom must not pass the combo's top: a box
    // at top 20 with height 21 needs the combo at top 41 or lower.
    QVERIFY2(qAbs(box->left - drop->left) <= 2, "the abbreviation box is not over its combo box");
    QVERIFY2(box->top + box->height <= drop->top, "the abbreviation box is not above its combo box");
}

// swapAwB shows the digit B, and all twelve sit in one row directly on the window.
void TestLayouts::swapButtonsShowTheirSecondSlot()
{
    // Counts buttons named "swapAwB": seven characters, "swap" prefix, 'w' at index 5. The size
    // test runs first, so indexing 5 and 6 stays in range. Other names are skipped.
    int buttons = 0;
    for (const ControlRow& row : layoutOf(WindowId::Backstage).controls) {
        const QByteArray name(row.name);
        if (name.size() != 7 || !name.startsWith("swap") || name[5] != 'w')
            continue;
        ++buttons;
        QCOMPARE(row.kind, Kind::Button);
        // The caption is the last character. "swap3w5" must read "5".
        QCOMPARE(QByteArray(row.text), name.right(1));
        // A button may not swap a slot with itself.
        QVERIFY2(name[4] != name[6], row.name);
        // Ungrouped, so top 416 is measured from the window itself.
        QVERIFY(row.group == nullptr);
        QCOMPARE(row.top, 416);
        QCOMPARE(row.width, 24);
        QCOMPARE(row.height, 24);
    }
    // Exactly twelve names must match the pattern. A renamed button lowers the count.
    QCOMPARE(buttons, 12);
}

// QTEST_APPLESS_MAIN creates no application object. These tests only read the static layout
// tables.
QTEST_APPLESS_MAIN(TestLayouts)

#include "tst_layouts.moc"
