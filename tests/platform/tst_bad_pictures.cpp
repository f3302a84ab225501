// Hostile picture files, for character pictures loaded through the console and for logos chosen in the dialog:
// nothing hangs, nothing of the bad file shows, and the next good file shows as usual.
#include "ConsoleHarness.h"
#include "FixturePictures.h"
#include "TestMain.h"

#include "platform/BoundPictureBox.h"
#include "platform/Controls.h"
#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/FitCentred.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <span>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace bp;
using fixture::encoded;
using namespace std::chrono_literals;
using fixture::colourOf;

namespace {

// Each value is a different hostile thing to put where a picture is read. placeCharacter,
// placeLogo and placeAt create it, and each row pairs it with the outcome in Expect.
enum class Bad {
    Missing,
    Empty,
    Directory,
    Fifo,
    DevZero,
    DevUrandom,
    DanglingLink,
    NoReadPermission,
    RandomBytes,
    TruncatedPng,
    CorruptChunk,
    DecompressionBomb,
    HugePhotograph,
    OverSizeCap,
    NonUtf8Name,
    NoPictureDirectory,
};

// What the targets show afterwards.
enum class Expect {
    Unreadable, // nothing was read: empty bytes
    NotAPicture, // the bytes were read and kept, but nothing is drawn
    Fitted, // the picture shows, fitted
};

// Character loads go through the ban and pick combos. Logo loads go through a button whose file
// dialog is answered by setFileDialogResponder.
enum class Via { Character, Logo };

const QColor kDisc(200, 40, 160); // the middle of the huge photograph
// This is the flat fill of the good logo written after the bad one, and every logo target must
// show it exactly.
const QColor kGoodLogo(30, 150, 90);

// Fails the whole run if the guarded action has not returned in time: a hang must not go unnoticed.
class Watchdog {
public:
    // The thread waits on the condition with a predicate, so a spurious wakeup cannot end the wait
    // early. A done_ set before the wait starts is still seen. If the limit passes first, qFatal
    // aborts the whole process.
    explicit Watchdog(const char* what, std::chrono::seconds limit = 15s)
        : thread_([this, what, limit] {
            std::unique_lock lock(mutex_);
            if (!finished_.wait_for(lock, limit, [this] { return done_; }))
                qFatal("%s did not finish within %lld s", what, static_cast<long long>(limit.count()));
        })
    {
    }
    // Setting done_ under the mutex and then joining makes the watchdog's scope the guarded
    // action. The thread ends as soon as the enclosing block does.
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    // thread_ is declared last, so it is constructed after the mutex, the condition and done_ that
    // its lambda uses at once.
    std::thread thread_;
};

// This is the bitwise reflected CRC-32 that PNG chunks carry, starting from all ones and inverted
// at the end. In the inner step, 0u - (crc & 1u) is 0xffffffff when the low bit is set and 0
// otherwise, so the polynomial is XORed in only for a set bit.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (const char ch : data) {
        crc ^= static_cast<quint8>(ch);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The most significant byte comes first, as PNG lengths and dimensions require. For example,
// 100000 is 0x000186A0, which gives the bytes 00 01 86 A0.
QByteArray bigEndian(quint32 value)
{
    const char bytes[] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    return QByteArray(bytes, 4);
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    // The length counts only the data. The CRC covers the type and the data but not the length, so
    // an empty IEND chunk is 12 bytes.
    return bigEndian(static_cast<quint32>(data.size())) + typed + bigEndian(crc32(typed));
}

// A 300-byte file declaring a 100000x100000 picture, with a little real compressed data behind the header.
QByteArray decompressionBomb()
{
    // The file claims 100000 by 100000 at four bytes a pixel, which is 40000000000 bytes decoded,
    // far beyond what the file holds.
    QByteArray header = bigEndian(100000) + bigEndian(100000);
    header += QByteArray("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, no interlace
    const QByteArray zlib = qCompress(QByteArray(200000, '\0'), 9).mid(4); // qCompress prefixes a length
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", zlib)
        + pngChunk("IEND", {});
}

// The fixed seed makes every call return the same bytes. The noise keeps the compressed data
// large, so the offset used by corruptChunk falls inside the IDAT data.
QByteArray noisyPng()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    QRandomGenerator random(9);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, 0xff000000u | random.bounded(0x1000000u));
    }
    return encoded(image, "png");
}

QByteArray corruptChunk()
{
    QByteArray bytes = noisyPng();
    // indexOf finds the chunk type, and the chunk's data begins 4 bytes after it.
    const qsizetype idat = bytes.indexOf("IDAT");
    bytes[idat + 4 + 20] = char(bytes[idat + 4 + 20] ^ 0x5a); // the chunk's CRC no longer matches
    return bytes;
}

// A 6000x4000 picture with gradients and a thousand soft shapes, and a flat disc in its middle.
QImage hugePhotograph()
{
    // The seeds are fixed, so every run produces the same picture. The disc is centred with a
    // radius of 1200, so the centre of any centred, fitted copy lands on kDisc.
    QImage image(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 6000, 4000);
    gradient.setColorAt(0, QColor(30, 60, 120));
    gradient.setColorAt(1, QColor(220, 180, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QRandomGenerator random(5);
    for (int i = 0; i < 1000; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 120, 100 + random.bounded(150), 90));
        painter.drawEllipse(
            QPointF(random.bounded(6000), random.bounded(4000)), random.bounded(5, 80), random.bounded(5, 80));
    }
    // The disc is drawn last, so none of the random shapes can cover the centre pixel.
    painter.setBrush(kDisc);
    painter.drawEllipse(QPointF(3000, 2000), 1200, 1200);
    return image;
}

// Alpha is ignored, and each channel may differ by up to 11. Only the Fitted rows use this check,
// where the huge picture is scaled down and, for logos, encoded as JPEG.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

// QVERIFY and QCOMPARE in this helper return only from the helper, so callers carry on after a
// failure. The test checks QTest::currentTestFailed to stop.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each target of a load, with where it shows and whether a slot draws it.
struct Target {
    WindowId window;
    const char* box;
    PictureSlot ConsoleState::*slot; // nullptr for a plain picture box, which keeps the bytes it was given
};

// A character load reaches the ban box on the overlay and backstage, pick 2 on the overlay, its
// backstage preview and the interlude. Only the overlay and interlude boxes are drawn through a
// slot.
const Target kCharacterTargets[] = {
    { WindowId::Overlay, "sb1", &ConsoleState::overlaySb1 },
    { WindowId::Backstage, "sb1", nullptr },
    { WindowId::Overlay, "sp2", &ConsoleState::overlaySp2 },
    { WindowId::Backstage, "s2", nullptr },
    { WindowId::Interlude, "sur2", &ConsoleState::interludeSur2 },
};

// A logo reaches one backstage box and a slot-drawn box on both the overlay and the interlude.
const Target kLogoTargets[] = {
    { WindowId::Backstage, "logo1", nullptr },
    { WindowId::Overlay, "logos", &ConsoleState::overlayLogos },
    { WindowId::Interlude, "logos", &ConsoleState::interludeLogos },
};

} // namespace

class BadPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QImage huge = hugePhotograph();
        hugePng = encoded(huge, "png");
        hugeJpeg = encoded(huge, "jpeg");
        // The huge PNG must stay under the read cap. Otherwise the HugePhotograph row would test
        // the cap instead of fitting, and duplicate OverSizeCap.
        QVERIFY(hugePng.size() < kMaxReadBytes);
    }
    // The responder is cleared after each test, so a later test's dialog cannot answer with this
    // test's path.
    void cleanup() { setFileDialogResponder({}); }

    void badFileShowsNothingAndTheNextGoodOneShows_data()
    {
        QTest::addColumn<int>("via");
        QTest::addColumn<int>("bad");
        QTest::addColumn<int>("expect");
        struct Row {
            const char* name;
            Bad bad;
            Expect expect;
        };
        // clang-format off
        const Row rows[] = {
            {"missing",                   Bad::Missing,            Expect::Unreadable},
            {"empty",                     Bad::Empty,              Expect::Unreadable},
            {"a directory",               Bad::Directory,          Expect::Unreadable},
            {"a FIFO",                    Bad::Fifo,               Expect::Unreadable},
            {"/dev/zero",                 Bad::DevZero,            Expect::Unreadable},
            {"/dev/urandom",              Bad::DevUrandom,         Expect::Unreadable},
            {"a dangling link",           Bad::DanglingLink,       Expect::Unreadable},
            {"no read permission",        Bad::NoReadPermission,   Expect::Unreadable},
            {"random bytes",              Bad::RandomBytes,        Expect::NotAPicture},
            {"a truncated PNG",           Bad::TruncatedPng,       Expect::NotAPicture},
            {"a PNG with a corrupt chunk", Bad::CorruptChunk,      Expect::NotAPicture},
            {"a decompression bomb",      Bad::DecompressionBomb,  Expect::NotAPicture},
            {"a 6000x4000 photograph",    Bad::HugePhotograph,     Expect::Fitted},
            {"over the size cap",         Bad::OverSizeCap,        Expect::Unreadable},
            {"a non-UTF-8 file name",     Bad::NonUtf8Name,        Expect::Unreadable},
            {"no picture directory",      Bad::NoPictureDirectory, Expect::Unreadable},
        };
        // clang-format on
        for (Via via : { Via::Character, Via::Logo }) {
            // Every Bad value runs once for each Via, and the row names are prefixed with
            // "character: " or "logo: ".
            for (const Row& row : rows) {
                const char* prefix = via == Via::Character ? "character: " : "logo: ";
                QTest::newRow(qPrintable(prefix + QString::fromUtf8(row.name)))
                    << int(via) << int(row.bad) << int(row.expect);
            }
        }
    }
    void badFileShowsNothingAndTheNextGoodOneShows()
    {
        QFETCH(int, via);
        QFETCH(int, bad);
        QFETCH(int, expect);
        // The NoReadPermission row is skipped when running as root, because permission bits do not
        // stop a root read.
        if (Bad(bad) == Bad::NoReadPermission && geteuid() == 0)
            QSKIP("running as root, which reads a file whatever its permission bits");

        QTemporaryDir runDir;
        // Without the set, runDir stays empty, so there is no pic directory at all.
        if (Bad(bad) != Bad::NoPictureDirectory)
            fixture::writePictureSet(runDir.path());
        ConsoleHarness harness(runDir.path());
        const bool logo = Via(via) == Via::Logo;
        const std::span<const Target> targets
            = logo ? std::span<const Target>(kLogoTargets) : std::span<const Target>(kCharacterTargets);

        // What each target shows without a picture of its own: the windows before the load.
        std::map<WindowId, QImage> before;
        // Each window is grabbed before the load, giving the background under every box for the
        // rows where nothing is drawn.
        for (WindowId w : { WindowId::Backstage, WindowId::Overlay, WindowId::Interlude })
            before[w] = harness.grab(w);

        // This stays empty unless the bad case writes bytes, which makes empty the expected
        // content for every Unreadable row.
        QByteArray expectedBytes; // what the plain boxes should hold afterwards
        if (logo) {
            const QString path = placeLogo(Bad(bad), runDir.path(), &expectedBytes);
            setFileDialogResponder([path](const FileDialogSettings&) { return std::optional<QString>(path); });
            // The watchdog lives to the end of this block, so it guards only the click and the
            // dialog's answer.
            Watchdog watchdog("choosing the logo");
            harness.click(WindowId::Backstage, "换主场队伍LOGO");
        } else {
            const QString item = QStringLiteral("fxj飞行家");
            // All three kinds are made bad, because the ban reads SurBan and the pick reads
            // SurHalf and SurBig. All three have the same expected bytes.
            for (ImageKind kind : { ImageKind::SurBan, ImageKind::SurHalf, ImageKind::SurBig })
                placeCharacter(Bad(bad), runDir.path(), kind, item, &expectedBytes);
            Watchdog watchdog("loading the ban and the pick");
            harness.type(WindowId::Backstage, "bans11", "fxj");
            harness.pressEnter(WindowId::Backstage, "bans11");
            harness.choose(WindowId::Backstage, "picks2z", item);
        }
        // A failed QVERIFY inside the placing helpers returns only from the helper, so the test
        // stops here instead of checking a half-built setup.
        if (QTest::currentTestFailed())
            return;

        for (const Target& t : targets) {
            const QString where = QString::fromLatin1(t.box);
            QVERIFY2(harness.isShown(t.window, where), t.box);
            QWidget* box = harness.widget(t.window, where);
            // The centre is mapped into window coordinates because harness.pixel reads from the
            // whole window.
            const QPoint centre = box->mapTo(harness.window(t.window), box->rect().center());
            const QColor shown = harness.pixel(t.window, centre.x(), centre.y());
            // Plain boxes keep what was read. That is empty for Unreadable rows and the file's
            // exact bytes for NotAPicture and Fitted rows.
            if (!t.slot)
                QCOMPARE(picture(t.window, where), expectedBytes);
            if (Expect(expect) == Expect::Fitted) {
                QVERIFY2(near(shown, kDisc), t.box);
                if (t.slot) {
                    const QSize s = box->size();
                    // The slot must draw the 6000 by 4000 picture at exactly the rectangle that
                    // fitCentred gives for this box's size.
                    const FitRect fit = fitCentred(s.width(), s.height(), 6000, 4000);
                    QCOMPARE((harness.state().*t.slot).box()->drawnRect(), QRect(fit.x, fit.y, fit.width, fit.height));
                }
                continue;
            }
            // Nothing of its own: the box shows only what lay there before.
            QCOMPARE(shown, before[t.window].pixelColor(centre));
            if (t.slot)
                QVERIFY2(!(harness.state().*t.slot).box()->hasImage(), t.box);
        }

        // The console goes on: the next good file shows as usual.
        if (logo) {
            // The good logo uses a new file name, so the bad thing at logo.png cannot get in the
            // way of writing it.
            const QString good = runDir.filePath("good-logo.png");
            QImage image(40, 40, QImage::Format_ARGB32);
            image.fill(kGoodLogo);
            writeFile(good, encoded(image, "png"));
            setFileDialogResponder([good](const FileDialogSettings&) { return std::optional<QString>(good); });
            Watchdog watchdog("choosing a good logo");
            harness.click(WindowId::Backstage, "换主场队伍LOGO");
            for (const Target& t : targets)
                QCOMPARE(harness.centrePixel(t.window, t.box), kGoodLogo);
            return;
        }
        // The set is written now for the NoPictureDirectory row, so the good pictures exist for
        // the next load.
        if (Bad(bad) == Bad::NoPictureDirectory)
            fixture::writePictureSet(runDir.path());
        const QString good = QStringLiteral("lldy拉拉队员");
        Watchdog watchdog("loading good pictures");
        // Every character target has to switch from the bad state to lldy拉拉队员, each with its own
        // kind.
        harness.choose(WindowId::Backstage, "bans1z", good);
        harness.choose(WindowId::Backstage, "picks2z", good);
        QCOMPARE(harness.centrePixel(WindowId::Overlay, "sb1"), colourOf(ImageKind::SurBan, good));
        QCOMPARE(harness.centrePixel(WindowId::Backstage, "sb1"), colourOf(ImageKind::SurBan, good));
        QCOMPARE(harness.centrePixel(WindowId::Overlay, "sp2"), colourOf(ImageKind::SurHalf, good));
        QCOMPARE(harness.centrePixel(WindowId::Backstage, "s2"), colourOf(ImageKind::SurHalf, good));
        QCOMPARE(harness.centrePixel(WindowId::Interlude, "sur2"), colourOf(ImageKind::SurBig, good));
    }

private:
    // Puts the bad thing where the console will look for this item's picture of this kind.
    void placeCharacter(Bad bad, const QString& runDir, ImageKind kind, const QString& item, QByteArray* expected)
    {
        // The path is built from pic/, the kind's directory and the item name. It is computed
        // before the early return, even though NoPictureDirectory never uses it.
        const QString dir = runDir + QStringLiteral("/pic/") + kindDirectory(kind);
        const QString path = dir + u'/' + item + QStringLiteral(".png");
        if (bad == Bad::NoPictureDirectory)
            return;
        // expected stays empty here, because the console is expected to read nothing under the
        // UTF-8 name.
        if (bad == Bad::NonUtf8Name) {
            // The operator's file carries the name in another encoding; the console looks for the UTF-8 one.
            const QByteArray picture = readAll(path);
            QVERIFY(QFile::remove(path));
            const QByteArray otherName = QFile::encodeName(dir) + "/fxj\xb7\xc9\xd0\xd0\xbc\xd2.png";
            // ::open takes the raw name bytes, so the name on disk is exactly those bytes.
            const int fd = ::open(otherName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, picture.constData(), picture.size()), ssize_t(picture.size()));
            ::close(fd);
            return;
        }
        // The fixture's good file is removed first, so placeAt can create a link, directory or
        // FIFO at that path.
        QVERIFY(QFile::remove(path));
        placeAt(bad, path, expected);
    }

    // A path for the dialog to answer with, and the bad thing behind it.
    QString placeLogo(Bad bad, const QString& runDir, QByteArray* expected)
    {
        const QString path = runDir + QStringLiteral("/logo.png");
        // The device rows answer with the device path itself rather than a link. The
        // NoPictureDirectory row answers with a path whose parent does not exist.
        switch (bad) {
        case Bad::DevZero:
            return QStringLiteral("/dev/zero");
        case Bad::DevUrandom:
            return QStringLiteral("/dev/urandom");
        case Bad::NoPictureDirectory:
            return runDir + QStringLiteral("/no such directory/logo.png");
        case Bad::NonUtf8Name: {
            // The file gets a raw byte name, and the dialog answers with decodeName of those
            // bytes. A failed open or write only means nothing is found there. expected stays
            // empty.
            const QByteArray name = QFile::encodeName(runDir) + "/logo\xff\xfe.png";
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                const QByteArray picture = noisyPng();
                [[maybe_unused]] const auto written = ::write(fd, picture.constData(), picture.size());
                ::close(fd);
            }
            return QFile::decodeName(name);
        }
        case Bad::HugePhotograph:
            // A logo uses the JPEG form of the huge picture, while a character uses the PNG form
            // through placeAt.
            writeFile(path, hugeJpeg);
            *expected = hugeJpeg;
            return path;
        default:
            placeAt(bad, path, expected);
            return path;
        }
    }

    void placeAt(Bad bad, const QString& path, QByteArray* expected)
    {
        // The raw form of the path is needed for mkfifo and chmod, which take byte paths.
        const QByteArray native = QFile::encodeName(path);
        switch (bad) {
        // These rows place nothing at the path, so nothing is found there, and expected stays
        // empty.
        case Bad::Missing:
        case Bad::NoPictureDirectory:
        case Bad::NonUtf8Name:
            return;
        case Bad::Empty:
            writeFile(path, {});
            return;
        case Bad::Directory:
            QVERIFY(QDir().mkdir(path));
            return;
        case Bad::Fifo:
            QCOMPARE(mkfifo(native.constData(), 0644), 0);
            return;
        case Bad::DevZero:
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
            return;
        case Bad::DevUrandom:
            QVERIFY(QFile::link(QStringLiteral("/dev/urandom"), path));
            return;
        case Bad::DanglingLink:
            QVERIFY(QFile::link(path + QStringLiteral(".gone"), path));
            return;
        case Bad::NoReadPermission:
            writeFile(path, noisyPng());
            QCOMPARE(chmod(native.constData(), 0), 0);
            return;
        case Bad::OverSizeCap: {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(noisyPng());
            QVERIFY(file.resize(kMaxReadBytes + 1)); // sparse: no real disk use
            return;
        }
        case Bad::RandomBytes: {
            // The 4096 bytes are filled as 1024 quint32 values from seed 3, so they are the same
            // every run.
            QByteArray bytes(4096, Qt::Uninitialized);
            QRandomGenerator random(3);
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            *expected = bytes;
            break;
        }
        case Bad::TruncatedPng:
            *expected = noisyPng().left(noisyPng().size() / 2);
            break;
        case Bad::CorruptChunk:
            *expected = corruptChunk();
            break;
        case Bad::DecompressionBomb:
            *expected = decompressionBomb();
            break;
        case Bad::HugePhotograph:
            *expected = hugePng;
            break;
        }
        // Only the cases that reach break get here. Their bytes are both written to disk and kept
        // as the expected content.
        writeFile(path, *expected);
    }

    QByteArray hugePng;
    QByteArray hugeJpeg;
};

BP_TEST_MAIN(BadPicturesTest)
#include "tst_bad_pictures.moc"
