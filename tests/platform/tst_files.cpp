/*
 * Checks bp::readFileBytes, which gives a file's whole contents, or empty bytes when the path is
 * missing, a directory, empty, a dangling link, a FIFO, or larger than bp::kMaxReadBytes. Each
 * case builds its files inside its own QTemporaryDir. A last case checks that bp::runDirectory
 * drops a trailing separator.
 */
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void readsWholeRegularFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fxj飞行家.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is passed explicitly so the embedded NUL bytes stay in the array. This checks
        // that binary content comes back byte for byte.
        const QByteArray bytes("\x89PNG\r\n\x1a\n\0\1\2", 11);
        file.write(bytes);
        file.close();
        QCOMPARE(bp::readFileBytes(path), bytes);
    }

    void unreadableGivesEmptyBytes()
    {
        QTemporaryDir dir;
        QVERIFY(bp::readFileBytes(dir.filePath(QStringLiteral("missing.png"))).isEmpty());
        QVERIFY(bp::readFileBytes(dir.path()).isEmpty()); // a directory
        QVERIFY(bp::readFileBytes(QString()).isEmpty());
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(QStringLiteral("dangling.png"))));
        QVERIFY(bp::readFileBytes(dir.filePath(QStringLiteral("dangling.png"))).isEmpty());
    }

    void fileOverTheCapIsUnreadable()
    {
        QTemporaryDir dir;
        const QString atCap = dir.filePath(QStringLiteral("at-cap.png"));
        const QString overCap = dir.filePath(QStringLiteral("over-cap.png"));
        // A file of exactly kMaxReadBytes must read in full, and one byte more must give empty
        // bytes.
        for (const auto& [path, size] : {std::pair{atCap, bp::kMaxReadBytes}, std::pair{overCap, bp::kMaxReadBytes + 1}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size)); // sparse: no real disk use
        }
        QCOMPARE(bp::readFileBytes(atCap).size(), bp::kMaxReadBytes);
        QVERIFY(bp::readFileBytes(overCap).isEmpty());
    }

    void smallFileKeepsNoSpareMemory()
    {
        // The bytes live on in the picture boxes: a read sized for the cap would keep 64 MiB reserved with each.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("small.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png");
        file.close();
        const QByteArray bytes = bp::readFileBytes(path);
        QCOMPARE(bytes, QByteArray("png"));
        // A capacity below 4096 shows the result was sized to the file, not allocated at the cap.
        QVERIFY2(bytes.capacity() < 4096, qPrintable(QString::number(bytes.capacity())));
    }

#ifdef Q_OS_UNIX
    void fifoDoesNotHang()
    {
        // A reader of a FIFO with no writer would wait forever and freeze the console.
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("pipe.png")));
        // mkfifo returns 0 on success. Nothing ever opens the pipe for writing.
        QCOMPARE(mkfifo(path.constData(), 0600), 0);
        QVERIFY(bp::readFileBytes(QFile::decodeName(path)).isEmpty());
    }
#endif

    void runDirectoryHasNoTrailingSeparator()
    {
        // The trailing "/" is dropped. Even with an empty directory given, the result must not end
        // in "/".
        bp::setRunDirectory(QStringLiteral("/tmp/somewhere/"));
        QCOMPARE(bp::runDirectory(), QStringLiteral("/tmp/somewhere"));
        bp::setRunDirectory({});
        QVERIFY(!bp::runDirectory().endsWith(u'/'));
    }
};

QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
