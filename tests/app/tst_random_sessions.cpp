// Long random operator sessions against a reference model of the score and the roles. Each session runs in a
// child process, so a crash or a hang is caught like a wrong score; a failing session is cut down to the
// shortest sequence of events that still fails the same way, and printed.
//
// BPC_SOAK_SEEDS, BPC_SOAK_EVENTS, BPC_SOAK_FIRST_SEED: how many sessions, how long, from which seed.
// BPC_SOAK_SECONDS: start no new session after this long (a soak by time). BPC_SOAK_HANG_SECONDS: how long an
// event may take before the session counts as hung. BPC_SHRINK_SECONDS: time for cutting failures down, for the
// whole run. BPC_SESSION_REPLAY: a saved sequence (printed with a failure) to play instead of the seeds.
#include "FixturePictures.h"
#include "SessionEvents.h"
#include "SessionRunner.h"
#include "TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

using namespace session;

namespace {

constexpr int kDefaultSeeds = 8;
constexpr int kDefaultEvents = 6000;

int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// What became of one session played in a child process.
struct Played {
    enum Kind { Passed, Broken, Crashed, Hung } kind = Passed;
    int index = -1; // the event at which it went wrong
    QString check; // the rule broken, or the sanitizer's kind of error
    QString message;
    QString output; // the child's own report of a crash
    QString statistics;
    model::LimitsReached limits;
    double seconds = 0;

    bool sameFailureAs(const Played& other) const { return kind == other.kind && check == other.check; }
    QString summary() const
    {
        static const char* const kinds[] = { "passed", "broke a rule", "crashed", "hung" };
        QString text = QStringLiteral("%1 at event %2").arg(QString::fromUtf8(kinds[kind])).arg(index + 1);
        if (!message.isEmpty())
            text += QStringLiteral(": ") + message;
        return text;
    }
};

// The sanitizer's kind of error names a crash well enough to tell two crashes apart.
QString crashKind(const QString& output)
{
    static const QRegularExpression kind(QStringLiteral("(ERROR: \\w+Sanitizer: [\\w-]+|runtime error: [^\\n]{0,60})"));
    const QRegularExpressionMatch match = kind.match(output);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("crash");
}

class ChildPlayer {
public:
    ChildPlayer(QString runDir, int hangSeconds)
        : runDir_(std::move(runDir))
        , hangMs_(hangSeconds * 1000)
    {
    }

    Played play(const Session& s)
    {
        const QString path = files_.filePath(QStringLiteral("session.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return { Played::Broken, -1, QStringLiteral("harness"), QStringLiteral("cannot write %1").arg(path), {}, {},
                0 };
        file.write(toJson(s));
        file.close();

        QElapsedTimer clock;
        clock.start();
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--replay"), path, QStringLiteral("--run-dir"), runDir_ });
        Played played;
        QByteArray pending, errors;
        QString result;
        auto drain = [&] {
            pending += child.readAllStandardOutput();
            errors += child.readAllStandardError();
            if (errors.size() > 200000)
                errors = errors.right(100000);
            int newline;
            while ((newline = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(newline);
                pending.remove(0, newline + 1);
                if (line.startsWith('@'))
                    played.index = line.mid(1).toInt();
                else if (line.startsWith("STATS "))
                    played.statistics = QString::fromUtf8(line.mid(6));
                else if (line.startsWith("LIMITS "))
                    played.limits = model::LimitsReached::fromText(QString::fromUtf8(line.mid(7)));
                else if (line.startsWith("RESULT"))
                    result = QString::fromUtf8(line);
            }
        };
        if (!child.waitForStarted())
            return { Played::Crashed, -1, QStringLiteral("start"), QStringLiteral("the child did not start"), {}, {},
                0 };
        while (child.state() != QProcess::NotRunning) {
            if (!child.waitForReadyRead(hangMs_) && child.state() != QProcess::NotRunning) {
                drain();
                child.kill();
                child.waitForFinished();
                played.kind = Played::Hung;
                played.check = QStringLiteral("hang");
                played.message = QStringLiteral("no progress for %1 s").arg(hangMs_ / 1000);
                played.seconds = clock.elapsed() / 1000.0;
                return played;
            }
            drain();
        }
        child.waitForFinished();
        drain();
        played.seconds = clock.elapsed() / 1000.0;
        if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && result == u"RESULT ok")
            return played;
        const QStringList fields = result.split(u'\t');
        if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 1 && fields.size() == 4) {
            played.kind = Played::Broken;
            played.index = fields[1].toInt();
            played.check = fields[2];
            played.message = fields[3];
            return played;
        }
        played.kind = Played::Crashed;
        played.output = QString::fromUtf8(errors);
        const qsizetype report
            = played.output.indexOf(QRegularExpression(QStringLiteral("==\\d+==ERROR|runtime error")));
        played.output = report >= 0 ? played.output.mid(report, 6000) : played.output.right(4000);
        played.check = crashKind(played.output);
        played.message = played.check;
        return played;
    }

private:
    QTemporaryDir files_;
    QString runDir_;
    int hangMs_;
};

// Delta debugging: drop chunks of events, keep any cut that still fails the same way, halve the chunks when
// none does. A cut always ends at the event where the failure showed; what follows cannot matter.
Session shrink(const Session& failing, const Played& failure, ChildPlayer& player, int budgetSeconds, int& plays)
{
    QElapsedTimer clock;
    clock.start();
    auto timeLeft = [&] { return clock.elapsed() < budgetSeconds * 1000LL; };
    auto endAtFailure = [](Session s, const Played& p) {
        if (p.index >= 0 && p.index + 1 < s.events.size())
            s.events.resize(p.index + 1);
        return s;
    };
    Session best = failing;
    auto tryCut = [&](const Session& candidate) {
        ++plays;
        const Played p = player.play(candidate);
        if (!p.sameFailureAs(failure))
            return false;
        best = endAtFailure(candidate, p);
        return true;
    };

    tryCut(endAtFailure(failing, failure));
    if (!(best.startHome == model::TeamScore {}) || !(best.startAway == model::TeamScore {})) {
        Session plain = best;
        plain.startHome = plain.startAway = {};
        tryCut(plain);
    }
    int chunks = 2;
    while (best.events.size() >= 2 && timeLeft()) {
        const int size = static_cast<int>(best.events.size());
        const int chunk = (size + chunks - 1) / chunks;
        bool cut = false;
        for (int start = 0; start < size && timeLeft(); start += chunk) {
            Session candidate = best;
            candidate.events.remove(start, qMin(chunk, size - start));
            if (tryCut(candidate)) {
                chunks = qMax(chunks - 1, 2);
                cut = true;
                break;
            }
        }
        if (!cut) {
            if (chunks >= size)
                break;
            chunks = qMin(chunks * 2, size);
        }
    }
    return best;
}

// Plays one session in this process: a saved sequence, or a seed's ("--seed N --events M", handy under a debugger).
int replayMain(const Session& s, const QString& runDir)
{
    SessionRunner runner(runDir, [](int index) {
        std::printf("@%d\n", index);
        std::fflush(stdout);
    });
    const Outcome outcome = runner.run(s);
    std::printf("STATS %s\n", qUtf8Printable(runner.statistics()));
    std::printf("LIMITS %s\n", qUtf8Printable(runner.limitsReached().toText()));
    if (outcome.ok) {
        std::printf("RESULT ok\n");
        return 0;
    }
    QString message = outcome.message;
    message.replace(u'\n', QStringLiteral("\\n")).replace(u'\t', u' ');
    std::printf("RESULT fail\t%d\t%s\t%s\n", outcome.index, qUtf8Printable(outcome.check), qUtf8Printable(message));
    std::fflush(stdout);
    return 1;
}

} // namespace

class RandomSessionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(runDir.isValid());
        fixture::writePictureSet(runDir.path());
        writeLogoFiles(runDir.path());
        clock.start();
    }

    void sessions_data()
    {
        QTest::addColumn<quint64>("seed");
        if (!qEnvironmentVariableIsEmpty("BPC_SESSION_REPLAY")) {
            QTest::newRow("replay") << quint64(0);
            return;
        }
        const int first = envInt("BPC_SOAK_FIRST_SEED", 1);
        const int count = envInt("BPC_SOAK_SEEDS", kDefaultSeeds);
        for (int seed = first; seed < first + count; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << quint64(seed);
    }

    void sessions()
    {
        QFETCH(quint64, seed);
        const int soakSeconds = envInt("BPC_SOAK_SECONDS", 0);
        if (soakSeconds > 0 && clock.elapsed() > soakSeconds * 1000LL)
            QSKIP("the soak's time is up");

        Session s;
        if (!qEnvironmentVariableIsEmpty("BPC_SESSION_REPLAY")) {
            QFile saved(qEnvironmentVariable("BPC_SESSION_REPLAY"));
            QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(saved.fileName()));
            s = fromJson(saved.readAll());
        } else {
            s = generateSession(seed, envInt("BPC_SOAK_EVENTS", kDefaultEvents));
        }
        ChildPlayer player(runDir.path(), envInt("BPC_SOAK_HANG_SECONDS", 30));
        const Played played = player.play(s);
        qInfo("seed %llu: %lld events in %.1f s (%s; limits reached: %s)", static_cast<unsigned long long>(s.seed),
            static_cast<long long>(s.events.size()), played.seconds, qUtf8Printable(played.statistics),
            qUtf8Printable(played.limits.count()));
        reached |= played.limits;
        if (played.kind == Played::Passed) {
            ++passed;
            return;
        }

        // Say at once what failed, with the events that led there, in case cutting it down outlasts the test.
        Session lead = s;
        lead.events = s.events.mid(0, qMax(played.index + 1, 0));
        const QStringList leadLines = describe(lead).split(u'\n', Qt::SkipEmptyParts);
        qWarning("seed %llu %s; its last events:\n%s", static_cast<unsigned long long>(s.seed),
            qUtf8Printable(played.summary()),
            qUtf8Printable(leadLines.mid(qMax(leadLines.size() - 15, 0)).join(u'\n')));
        if (!played.output.isEmpty())
            qWarning("%s", qUtf8Printable(played.output));
        // One budget for cutting down, shared by the whole run: later failures are most often the same fault.
        const qint64 budget = envInt("BPC_SHRINK_SECONDS", 300) * 1000LL - shrinkMs;
        if (budget <= 0)
            QFAIL(qPrintable(QStringLiteral("seed %1 %2 (no time left to cut it down)")
                                 .arg(QString::number(s.seed), played.summary())));
        QElapsedTimer shrinkClock;
        shrinkClock.start();
        int plays = 0;
        const Session shortest = shrink(s, played, player, static_cast<int>(budget / 1000), plays);
        const QString savedPath = QDir::temp().filePath(QStringLiteral("bpc-session-seed%1.json").arg(s.seed));
        QFile out(savedPath);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(toJson(shortest));
        const Played again = player.play(shortest);
        shrinkMs += shrinkClock.elapsed();
        const QString report
            = QStringLiteral("seed %1 %2\nshortest sequence found (%3 events, %4 replays; saved to "
                             "%5, play it again with BPC_SESSION_REPLAY=%5):\n%6%7")
                  .arg(QString::number(s.seed), again.summary(), QString::number(shortest.events.size()),
                      QString::number(plays), savedPath, describe(shortest), again.output);
        QFAIL(qPrintable(report));
    }

    // Wrapping instead of stopping shows only at a limit: the default sessions carry each of the ten counters past
    // both of its limits, so that a change to the generator that loses one fails here instead of going unseen.
    void defaultSessionsPassEveryLimit()
    {
        for (const char* name :
            { "BPC_SOAK_SEEDS", "BPC_SOAK_EVENTS", "BPC_SOAK_FIRST_SEED", "BPC_SOAK_SECONDS", "BPC_SESSION_REPLAY" }) {
            if (!qEnvironmentVariableIsEmpty(name))
                QSKIP("only the default sessions promise every limit");
        }
        if (passed != kDefaultSeeds)
            QSKIP("not every default session played to its end");
        qInfo("limits reached over the default sessions: %s", qUtf8Printable(reached.count()));
        QVERIFY2(reached.all(), qPrintable(QStringLiteral("never pushed past: ") + reached.missing()));
    }

private:
    QTemporaryDir runDir;
    QElapsedTimer clock;
    qint64 shrinkMs = 0;
    model::LimitsReached reached;
    int passed = 0;
};

int main(int argc, char** argv)
{
    bp::preparePixelExactDisplay();
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QCoreApplication::arguments();
    auto option = [&args](const char* name) {
        const qsizetype at = args.indexOf(QString::fromUtf8(name));
        return at > 0 && at + 1 < args.size() ? args[at + 1] : QString();
    };
    const QString dir = option("--run-dir");
    if (!dir.isEmpty() && !QDir(dir + QStringLiteral("/pic")).exists()) { // a run directory of one's own, by hand
        fixture::writePictureSet(dir);
        writeLogoFiles(dir);
    }
    if (!dir.isEmpty() && !option("--replay").isEmpty()) {
        QFile file(option("--replay"));
        return file.open(QIODevice::ReadOnly) ? replayMain(fromJson(file.readAll()), dir) : 2;
    }
    if (!dir.isEmpty() && !option("--seed").isEmpty())
        return replayMain(generateSession(option("--seed").toULongLong(), option("--events").toInt()), dir);
    // Sessions are many and long: the children's own progress tells a hang, not QtTest's five-minute watchdog.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    RandomSessionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_random_sessions.moc"
