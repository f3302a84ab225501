// A team logo picked on disk shows on the side its team plays now: backstage, overlay, interlude and the cards.
#include "ConsoleHarness.h"
#include "TestMain.h"

#include "platform/Controls.h"
#include "platform/Windows.h"

#include <QDir>
#include <QFile>

using namespace bp;
using enum WindowId;

namespace {

// Flat colours that tell logos apart. kEarlier marks a logo that was later replaced, or the
// rewritten content of a file that was already chosen.
const QColor kHome(220, 40, 40);
const QColor kAway(40, 70, 220);
const QColor kEarlier(230, 200, 30);

// Button texts shared by the data rows and the tests, so both name the same control.
const QString kHomeButton = QStringLiteral("换主场队伍LOGO");
const QString kAwayButton = QStringLiteral("换客场队伍LOGO");

// Like a flat fill at any size, so the placement tests can use logos smaller, larger, wider or
// taller than the boxes.
QString writeFlat(const QString& dir, const QString& name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir + u'/' + name;
    image.save(path, "png");
    return path;
}

QByteArray bytesOf(const QString& path)
{
    // An unreadable or missing path gives an empty array.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test gets a fresh harness and start grabs of the overlay and interlude. checkDrawn compares
// box pixels against those grabs.
class TeamLogosTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(files.isValid());
        writeFlat(files.path(), "home.png", {16, 16}, kHome);
        writeFlat(files.path(), "away.png", {16, 16}, kAway);
        writeFlat(files.path(), "earlier.png", {16, 16}, kEarlier);
        // Sizes picked to exercise the fitting rules in fitsItsBoxCentred: smaller than the box,
        // larger, wider and taller.
        writeFlat(files.path(), "small.png", {40, 20}, QColor(30, 160, 160));
        writeFlat(files.path(), "big.png", {200, 200}, QColor(240, 140, 20));
        writeFlat(files.path(), "wide.png", {300, 60}, QColor(120, 20, 160));
        writeFlat(files.path(), "tall.png", {30, 120}, QColor(200, 90, 150));
        // notes.png has a picture name but text content, and folder.png is a directory. gone.png
        // is never written, so it names a path that does not exist.
        QFile text(files.filePath("notes.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture at all\n");
        text.close();
        QVERIFY(QDir(files.path()).mkdir("folder.png"));
    }
    void init()
    {
        harness = std::make_unique<ConsoleHarness>();
        overlayAtStart = harness->grab(Overlay);
        interludeAtStart = harness->grab(Interlude);
    }
    void cleanup() { harness.reset(); }

    void chosenLogoShowsOnItsTeamsSide_data()
    {
        // logo is the team's backstage box; own is the overlay/interlude box of the side the team
        // plays after the swaps, and other is the opposite box. Home starts on the survivor side
        // (logos), each swap flips it, and two swaps bring it back.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("swaps");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        // clang-format off
        QTest::newRow("home, at start") << kHomeButton << 0 << "logo1" << "logos" << "logoh";
        QTest::newRow("away, at start") << kAwayButton << 0 << "logo2" << "logoh" << "logos";
        QTest::newRow("home, after a swap") << kHomeButton << 1 << "logo1" << "logoh" << "logos";
        QTest::newRow("away, after a swap") << kAwayButton << 1 << "logo2" << "logos" << "logoh";
        QTest::newRow("away, after two swaps") << kAwayButton << 2 << "logo2" << "logoh" << "logos";
        // clang-format on
    }
    void chosenLogoShowsOnItsTeamsSide()
    {
        QFETCH(QString, button);
        QFETCH(int, swaps);
        QFETCH(QString, logo);
        QFETCH(QString, own);
        QFETCH(QString, other);
        // The swaps come first, so the logo is chosen while the team already sits on its new side.
        for (int i = 0; i < swaps; ++i)
            harness->click(Backstage, "swap");
        // home.png is used for both buttons, so every check looks for kHome whichever team picked
        // it.
        harness->answerFileDialog(files.filePath("home.png"));
        harness->click(Backstage, button);

        QCOMPARE(picture(Backstage, logo), bytesOf(files.filePath("home.png")));
        QCOMPARE(harness->centrePixel(Backstage, logo), kHome);
        for (WindowId window : {Overlay, Interlude}) {
            QVERIFY(harness->isShown(window, own));
            // A 16x16 logo is drawn at its own size, centred in the box.
            QCOMPARE(checkDrawn(window, own, centred16(window), kHome), QString());
            // The other side's boxes are untouched: hidden at start, visible and empty once a swap has shown them.
            QCOMPARE(harness->isShown(window, other), swaps > 0);
            // An empty QRect contains no point, so the whole other box must match the start grab.
            QCOMPARE(checkDrawn(window, other, QRect(), kHome), QString());
        }
    }

    // The open-file dialog itself, as the operator meets it: its title, one filter that lists files of every kind,
    // and an empty file name at every opening, whatever was chosen before, so a cancel clears the team's logo.
    void dialogListsEveryFileAndStartsAfresh()
    {
        // A folder of its own, so the listing holds exactly these five entries.
        QTemporaryDir folder;
        const QString logo = writeFlat(folder.path(), "logo.png", {16, 16}, kHome);
        for (const char* other : {"notes.txt", "README", "photo.JPG"}) {
            QFile file(folder.filePath(QString::fromLatin1(other)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a logo\n");
        }
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        // Sorted case-sensitively, which puts the uppercase README first. The subfolder is listed
        // along with the files.
        const QStringList everything = {"README", "logo.png", "notes.txt", "photo.JPG", "sub"};

        // A home logo picked, the away dialog cancelled, then the home dialog cancelled.
        struct Opening {
            QString button;
            std::optional<QString> file;
            const char* logoBox;
            QByteArray logo;
        };
        // The openings run in this order. The third one follows an earlier pick, so its empty file
        // name shows the dialog does not pre-fill a previous choice, and its cancel empties logo1.
        for (const Opening& opening : {Opening{kHomeButton, QStringLiteral("logo.png"), "logo1", bytesOf(logo)},
                                       Opening{kAwayButton, std::nullopt, "logo2", QByteArray()},
                                       Opening{kHomeButton, std::nullopt, "logo1", QByteArray()}}) {
            const auto seen = harness->answerWithRealFileDialog(folder.path(), opening.file);
            harness->click(Backstage, opening.button);
            QVERIFY(seen->shown);
            QVERIFY(seen->opensAFile);
            QCOMPARE(seen->title, QStringLiteral("打开图片文件"));
            QCOMPARE(seen->filter, QStringLiteral("所有文件 (*)"));
            QCOMPARE(seen->fileName, QString());
            QStringList listed = seen->listed;
            listed.sort();
            QCOMPARE(listed, everything);
            QCOMPARE(picture(Backstage, opening.logoBox), opening.logo);
        }
        // With the home logo cleared, the survivor overlay box is back to its start pixels.
        QCOMPARE(checkDrawn(Overlay, "logos", QRect(), kHome), QString());
    }

    // The home logo is set first; then an answer that gives no picture clears it everywhere it is written.
    void answerWithoutAPicture_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("cardsOpen");
        // keepsTheBytes: for a file that exists but is not a picture, logo1 still stores the
        // file's bytes even though nothing is drawn.
        QTest::addColumn<bool>("keepsTheBytes");
        QTest::newRow("cancelled, cards open") << "cancel" << true << false;
        QTest::newRow("cancelled, no cards") << "cancel" << false << false;
        QTest::newRow("not a picture, cards open") << "notes.png" << true << true;
        QTest::newRow("not a picture, no cards") << "notes.png" << false << true;
        QTest::newRow("missing file, cards open") << "gone.png" << true << false;
        QTest::newRow("a directory, no cards") << "folder.png" << false << false;
    }
    void answerWithoutAPicture()
    {
        QFETCH(QString, answer);
        QFETCH(bool, cardsOpen);
        QFETCH(bool, keepsTheBytes);
        harness->answerFileDialog(files.filePath("home.png"));
        harness->click(Backstage, kHomeButton);
        harness->answerFileDialog(files.filePath("away.png"));
        harness->click(Backstage, kAwayButton);
        if (cardsOpen)
            harness->click(Backstage, "打开比分面板");

        // nullopt makes the dialog answer as if cancelled.
        harness->answerFileDialog(answer == QStringLiteral("cancel") ? std::nullopt
                                                                      : std::optional(files.filePath(answer)));
        harness->click(Backstage, kHomeButton);

        QCOMPARE(picture(Backstage, "logo1"), keepsTheBytes ? bytesOf(files.filePath(answer)) : QByteArray());
        // Whether or not bytes are kept, the home colour must no longer be drawn backstage.
        QVERIFY(harness->centrePixel(Backstage, "logo1") != kHome);
        for (WindowId window : {Overlay, Interlude}) {
            QVERIFY(harness->isShown(window, "logos"));
            QCOMPARE(checkDrawn(window, "logos", QRect(), kHome), QString());
            // The away logo, on the hunter side, must be unaffected.
            QCOMPARE(harness->centrePixel(window, "logoh"), kAway);
        }
        QCOMPARE(picture(Backstage, "logo2"), bytesOf(files.filePath("away.png")));
        // A card opened afterwards shows the same as one that was open all along.
        if (!cardsOpen)
            harness->click(Backstage, "打开比分面板");
        // The centre matches a point just inside the card's logo box, meaning no logo is drawn
        // over the box's background.
        QCOMPARE(cardLogoCentre(SurvivorCard), cardLogoCorner(SurvivorCard));
        QCOMPARE(cardLogoCentre(HunterCard), kAway);
    }

    void sameFileChangedOnDisk_data()
    {
        // Rows with the cards already open and without any, so both the live update and the later
        // load are covered.
        QTest::addColumn<bool>("cardsOpen");
        QTest::newRow("cards open") << true;
        QTest::newRow("no cards") << false;
    }
    void sameFileChangedOnDisk()
    {
        QFETCH(bool, cardsOpen);
        if (cardsOpen)
            harness->click(Backstage, "打开比分面板");
        // A folder of its own, so rewriting logo.png does not touch the shared test files.
        QTemporaryDir own;
        const QString path = writeFlat(own.path(), "logo.png", {16, 16}, kHome);
        harness->answerFileDialog(path);
        harness->click(Backstage, kAwayButton);
        QCOMPARE(harness->centrePixel(Overlay, "logoh"), kHome);

        // The same path now holds different pixels. Re-choosing it must re-read the file rather
        // than reuse the picture already shown.
        writeFlat(own.path(), "logo.png", {16, 16}, kEarlier);
        harness->click(Backstage, kAwayButton);
        QCOMPARE(picture(Backstage, "logo2"), bytesOf(path));
        QCOMPARE(harness->centrePixel(Backstage, "logo2"), kEarlier);
        QCOMPARE(harness->centrePixel(Overlay, "logoh"), kEarlier);
        QCOMPARE(harness->centrePixel(Interlude, "logoh"), kEarlier);
        if (cardsOpen)
            QCOMPARE(cardLogoCentre(HunterCard), kEarlier);
    }

    // The home logo was "earlier" and the away logo set before the panel opened; then the cards are closed as the
    // row says, the sides swapped, and the home logo changed. Each open card shows the logo of its side's team.
    void cardsTakeTheLogosOfTheirSides_data()
    {
        // Home starts on the survivor side, so unswapped rows expect home on the survivor card and
        // swapped rows expect away. The no-card row covers the later load alone.
        QTest::addColumn<int>("swaps");
        QTest::addColumn<bool>("survivorCardOpen");
        QTest::addColumn<bool>("hunterCardOpen");
        QTest::addColumn<QColor>("survivorLogo");
        QTest::addColumn<QColor>("hunterLogo");
        // clang-format off
        QTest::newRow("both cards")                    << 0 << true  << true  << kHome << kAway;
        QTest::newRow("both cards, swapped")           << 1 << true  << true  << kAway << kHome;
        QTest::newRow("survivor card only")            << 0 << true  << false << kHome << kAway;
        QTest::newRow("survivor card only, swapped")   << 1 << true  << false << kAway << kHome;
        QTest::newRow("hunter card only")              << 0 << false << true  << kHome << kAway;
        QTest::newRow("hunter card only, swapped")     << 1 << false << true  << kAway << kHome;
        QTest::newRow("no card")                       << 1 << false << false << kAway << kHome;
        // clang-format on
    }
    void cardsTakeTheLogosOfTheirSides()
    {
        QFETCH(int, swaps);
        QFETCH(bool, survivorCardOpen);
        QFETCH(bool, hunterCardOpen);
        QFETCH(QColor, survivorLogo);
        QFETCH(QColor, hunterLogo);
        // Both logos are set before the panel opens, so cards start with kEarlier for home. The
        // later home change then shows whether open cards follow it and closed ones stay closed.
        harness->answerFileDialog(files.filePath("earlier.png"));
        harness->click(Backstage, kHomeButton);
        harness->answerFileDialog(files.filePath("away.png"));
        harness->click(Backstage, kAwayButton);
        harness->click(Backstage, "打开比分面板");
        if (!survivorCardOpen)
            harness->closeWithCloseBox(SurvivorCard);
        if (!hunterCardOpen)
            harness->closeWithCloseBox(HunterCard);
        for (int i = 0; i < swaps; ++i)
            harness->click(Backstage, "swap");

        harness->answerFileDialog(files.filePath("home.png"));
        harness->click(Backstage, kHomeButton);

        // Changing a logo must not reopen a closed card.
        QCOMPARE(isWindowLoaded(SurvivorCard), survivorCardOpen);
        QCOMPARE(isWindowLoaded(HunterCard), hunterCardOpen);
        if (survivorCardOpen)
            QCOMPARE(cardLogoCentre(SurvivorCard), survivorLogo);
        if (hunterCardOpen)
            QCOMPARE(cardLogoCentre(HunterCard), hunterLogo);
        // A closed card comes back with the panel's button and shows its side's logo.
        harness->click(Backstage, "打开比分面板");
        QCOMPARE(cardLogoCentre(SurvivorCard), survivorLogo);
        QCOMPARE(cardLogoCentre(HunterCard), hunterLogo);
    }

    // Places are within the box: the overlay's logo boxes are 80x80, the interlude's 82x82.
    void fitsItsBoxCentred_data()
    {
        // Placement is given in box coordinates. A 16x16 logo sits at (80-16)/2=32 and
        // (82-16)/2=33. A 40x20 logo sits at 20,30. A 300x60 logo scales to 80x16 at y=32. A
        // 30x120 logo scales to 20x80 at x=30. On the interlude, 82/300 of 60 is 16.4 and 82/120
        // of 30 is 20.5; the rows expect 16 and 20.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QRect>("onOverlay");
        QTest::addColumn<QRect>("onInterlude");
        // clang-format off
        QTest::newRow("16x16 keeps its size")  << "home.png"  << kHomeButton << "logos" << QRect(32, 32, 16, 16)
                                               << QRect(33, 33, 16, 16);
        QTest::newRow("40x20 keeps its size")  << "small.png" << kAwayButton << "logoh" << QRect(20, 30, 40, 20)
                                               << QRect(21, 31, 40, 20);
        QTest::newRow("200x200 fills the box") << "big.png"   << kHomeButton << "logos" << QRect(0, 0, 80, 80)
                                               << QRect(0, 0, 82, 82);
        QTest::newRow("300x60 keeps aspect")   << "wide.png"  << kAwayButton << "logoh" << QRect(0, 32, 80, 16)
                                               << QRect(0, 33, 82, 16);
        QTest::newRow("30x120 keeps aspect")   << "tall.png"  << kHomeButton << "logos" << QRect(30, 0, 20, 80)
                                               << QRect(31, 0, 20, 82);
        // clang-format on
    }
    void fitsItsBoxCentred()
    {
        QFETCH(QString, file);
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QRect, onOverlay);
        QFETCH(QRect, onInterlude);
        // The file is one flat colour, so pixel 0,0 gives the colour every drawn pixel must have.
        const QColor colour = QImage(files.filePath(file)).pixelColor(0, 0);
        harness->answerFileDialog(files.filePath(file));
        harness->click(Backstage, button);
        QCOMPARE(checkDrawn(Overlay, box, onOverlay, colour), QString());
        QCOMPARE(checkDrawn(Interlude, box, onInterlude, colour), QString());
    }

private:
    // A 16x16 logo, centred at its own size in an 80x80 overlay box or an 82x82 interlude box.
    static QRect centred16(WindowId window)
    {
        // (80-16)/2=32 and (82-16)/2=33. Any window other than Overlay gets the interlude offset.
        return window == Overlay ? QRect(32, 32, 16, 16) : QRect(33, 33, 16, 16);
    }

    QRect placeOf(WindowId window, const QString& box) const
    {
        QWidget* w = harness->widget(window, box);
        // Maps the box's origin to window coordinates. If the harness has no such widget, the
        // result is an empty rectangle.
        return w ? QRect(w->mapTo(harness->window(window), QPoint(0, 0)), w->size()) : QRect();
    }

    // Empty when the box shows `colour` exactly on `drawn` (box coordinates) and what the window showed at start
    // everywhere else in the box; otherwise the first pixel that differs.
    QString checkDrawn(WindowId window, const QString& box, QRect drawn, QColor colour) const
    {
        // Compares the current grab with the start grab one pixel at a time and stops at the first
        // mismatch. `drawn` is tested in box coordinates, while pixels are read in window
        // coordinates.
        const QImage now = harness->grab(window);
        const QImage& before = window == Overlay ? overlayAtStart : interludeAtStart;
        const QRect place = placeOf(window, box);
        for (int y = 0; y < place.height(); ++y) {
            for (int x = 0; x < place.width(); ++x) {
                const QPoint at = place.topLeft() + QPoint(x, y);
                const QColor expected = drawn.contains(x, y) ? colour : before.pixelColor(at);
                if (now.pixelColor(at) != expected)
                    return QStringLiteral("(%1,%2) of %3 is %4, not %5")
                        .arg(x).arg(y).arg(box, now.pixelColor(at).name(), expected.name());
            }
        }
        return {};
    }

    // The centre pixel of a card's logo box.
    QColor cardLogoCentre(WindowId card) const { return harness->centrePixel(card, "logo"); }
    QColor cardLogoCorner(WindowId card) const
    {
        // Two pixels in from the box's top-left, standing for the card's background where a small
        // centred logo would not reach.
        const QPoint corner = placeOf(card, "logo").topLeft() + QPoint(2, 2);
        return harness->pixel(card, corner.x(), corner.y());
    }

    // Recreated state: the harness and the start grabs are replaced in init for every test, while
    // `files` lasts the whole run.
    QTemporaryDir files;
    QImage overlayAtStart;
    QImage interludeAtStart;
    std::unique_ptr<ConsoleHarness> harness;
};

BP_TEST_MAIN(TeamLogosTest)
#include "tst_team_logos.moc"
