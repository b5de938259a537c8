#include "../sounding/soundingwindows.h"
#include "launch.h"
#include "programagents.h"
#include "runtimefolder.h"
#include "testseams.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>

#include <sys/syscall.h>

namespace {

// A sounding file in `folder`.
QString soundingFileIn(const QTemporaryDir& folder, const QString& name) {
    const QString path = QDir(folder.path()).filePath(name);
    writeBytes(path, soundingFileBytes("North side"));
    return path;
}

// The program that a first launch started, its agent reporting: the running program.
qint64 runningProgram(ProgramAgents& agents, const Launch& first) {
    const qint64 program = first.processId();
    return agents.waitForProgram(program) ? program : -1;
}

// Whether a launch waits for the running program's answer: it has sent its documents and waits in
// poll(), as it waits nowhere else before it starts a program of its own.
bool waitsForTheAnswer(const Launch& launch) {
    const std::optional<long> call =
        systemCallWaitedIn(QStringLiteral("/proc/%1").arg(launch.processId()));
#ifdef SYS_poll
    if (call == SYS_poll)
        return true;
#endif
    return call == SYS_ppoll;
}

// What a launch names that opens nothing.
enum class OpensNothing { Folder, MissingFile, FileTooLarge };

// When two launches start together.
enum class Running { Nothing, AProgramThatDoesNotAnswer };

} // namespace

Q_DECLARE_METATYPE(OpensNothing)
Q_DECLARE_METATYPE(Running)

// Launches of the built program, the first of them the running program as the user has it:
// started by the program's own launch, with real message boxes, and the test's agent inside it
// to see its windows and act there.
class RealProgramsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theRunningProgramTakesTheFileWithItsUnsavedEdits();
    void filesWithNonAsciiNamesOpen_data();
    void filesWithNonAsciiNamesOpen();
    void aPathThatOpensNothingIsTakenAtOnceAndReported_data();
    void aPathThatOpensNothingIsTakenAtOnceAndReported();
    void launchesAtOneMomentMakeOneProgram_data();
    void launchesAtOneMomentMakeOneProgram();
    void aProgramBusyForTwoSecondsTakesTheFile();
};

void RealProgramsTest::theRunningProgramTakesTheFileWithItsUnsavedEdits() {
    RuntimeFolder runtime;
    ProgramAgents agents;
    const QTemporaryDir folder;
    const QString path = soundingFileIn(folder, QStringLiteral("7011_3_12.vornu"));

    Launch first({path}, QDir::tempPath(), agents.environment());
    const qint64 program = runningProgram(agents, first);
    QVERIFY(program > 0);
    const QJsonObject opened = withWindows(agents, program, 1);
    QCOMPARE(filesIn(opened), QStringList{path});
    const qint64 held = windowsIn(opened)[0][QStringLiteral("window")].toInteger();
    agents.request(program, {{"do", "type"}, {"window", held}, {"text", "Liisa"}});

    Launch second({path}, QDir::tempPath(), agents.environment());
    QCOMPARE(second.exitStatus(), 0);
    const QJsonObject both = withWindows(agents, program, 2);
    QCOMPARE(filesIn(both), QStringList({path, path}));
    qint64 opening = 0;
    for (const QJsonValue& window : windowsIn(both)) {
        QCOMPARE(window[QStringLiteral("user")].toString(), QStringLiteral("Liisa"));
        QVERIFY(window[QStringLiteral("modified")].toBool());
        if (window[QStringLiteral("window")].toInteger() != held)
            opening = window[QStringLiteral("window")].toInteger();
    }

    const QJsonObject saved = agents.request(program, {{"do", "save"}, {"window", opening}});
    QCOMPARE(messagesIn(saved), QStringList());
    QCOMPARE(readBytes(path),
             soundingFileBytes("North side").replace("\r\n5\r\n\r\n", "\r\n5\r\nLiisa\r\n"));
    QCOMPARE(agents.programs(), QList<qint64>{program});
}

void RealProgramsTest::filesWithNonAsciiNamesOpen_data() {
    QTest::addColumn<bool>("atTheFirstStart"); // false: handed to the running program
    QTest::newRow("named at the first start") << true;
    QTest::newRow("handed to the running program") << false;
}

// A file manager names files by their names in UTF-8, whether or not a program runs.
void RealProgramsTest::filesWithNonAsciiNamesOpen() {
    QFETCH(bool, atTheFirstStart);
    RuntimeFolder runtime;
    ProgramAgents agents;
    const QTemporaryDir folder;
    const QStringList files{soundingFileIn(folder, QStringLiteral("K\u00e4rki 12.vornu")),
                            soundingFileIn(folder, QStringLiteral("\u00c5\u00c4\u00d6.vornu"))};

    Launch first(atTheFirstStart ? files : QStringList(), QDir::tempPath(), agents.environment());
    const qint64 program = runningProgram(agents, first);
    QVERIFY(program > 0);
    if (!atTheFirstStart) {
        Launch second(files, QDir::tempPath(), agents.environment());
        QCOMPARE(second.exitStatus(), 0);
    }
    const QJsonObject opened = withWindows(agents, program, files.size());
    QCOMPARE(filesIn(opened), files);
    QCOMPARE(messagesIn(opened), QStringList());
    QCOMPARE(agents.programs(), QList<qint64>{program});
}

void RealProgramsTest::aPathThatOpensNothingIsTakenAtOnceAndReported_data() {
    QTest::addColumn<OpensNothing>("path");
    QTest::addColumn<QStringList>("messages");
    const QStringList failure{QStringLiteral("Error accessing file")};
    QTest::newRow("a folder") << OpensNothing::Folder << failure;
    // A file that is not there is passed over without a word, as a list row's is.
    QTest::newRow("a missing file") << OpensNothing::MissingFile << QStringList();
    QTest::newRow("a file over 64 MiB") << OpensNothing::FileTooLarge << failure;
}

// The launch is answered before the program opens what it handed over, so a message box that
// the opening shows holds up neither the launch nor the next one.
void RealProgramsTest::aPathThatOpensNothingIsTakenAtOnceAndReported() {
    QFETCH(OpensNothing, path);
    QFETCH(QStringList, messages);
    RuntimeFolder runtime;
    ProgramAgents agents;
    const QTemporaryDir folder;
    const QString named = QDir(folder.path()).filePath(QStringLiteral("7011_3_12.vornu"));
    switch (path) {
    case OpensNothing::Folder:
        QVERIFY(QDir().mkdir(named));
        break;
    case OpensNothing::MissingFile:
        break;
    case OpensNothing::FileTooLarge: {
        QFile file(named);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(64 * 1024 * 1024 + 1));
        break;
    }
    }

    Launch first({}, QDir::tempPath(), agents.environment());
    const qint64 program = runningProgram(agents, first);
    QVERIFY(program > 0);
    Launch launch({named}, QDir::tempPath(), agents.environment());
    // Either the launch ends, or it gave up waiting and became a program of its own.
    QVERIFY(QTest::qWaitFor([&] { return launch.hasEnded() || agents.programs().size() > 1; },
                            patience));
    QCOMPARE(agents.programs(), QList<qint64>{program});
    QCOMPARE(launch.exitStatus(), 0);
    const QJsonObject reported = agents.stateWhen(
        program, [&](const QJsonObject& state) { return messagesIn(state) == messages; });
    QCOMPARE(messagesIn(reported), messages);

    // The program takes the next launch's file too, while its message shows; nothing else opened.
    const QString file = soundingFileIn(folder, QStringLiteral("7011_3_13.vornu"));
    Launch next({file}, QDir::tempPath(), agents.environment());
    QCOMPARE(next.exitStatus(), 0);
    QCOMPARE(filesIn(withWindows(agents, program, 1)), QStringList{file});
    QCOMPARE(agents.programs(), QList<qint64>{program});
}

void RealProgramsTest::launchesAtOneMomentMakeOneProgram_data() {
    QTest::addColumn<Running>("running");
    QTest::newRow("no program runs") << Running::Nothing;
    QTest::newRow("the running program does not answer") << Running::AProgramThatDoesNotAnswer;
}

// Two quick double-clicks: one launch becomes the program, the other hands its file to it.
void RealProgramsTest::launchesAtOneMomentMakeOneProgram() {
    QFETCH(Running, running);
    RuntimeFolder runtime;
    ProgramAgents agents;
    const QTemporaryDir folder;
    const QStringList files{soundingFileIn(folder, QStringLiteral("7011_3_12.vornu")),
                            soundingFileIn(folder, QStringLiteral("7011_3_13.vornu"))};

    std::optional<Launch> frozen;
    qsizetype alreadyRunning = 0;
    if (running == Running::AProgramThatDoesNotAnswer) {
        frozen.emplace(QStringList(), QDir::tempPath(), agents.environment());
        const qint64 program = runningProgram(agents, *frozen);
        QVERIFY(program > 0);
        QVERIFY(::kill(pid_t(program), SIGSTOP) == 0);
        alreadyRunning = 1;
    }

    Launch one({files[0]}, QDir::tempPath(), agents.environment());
    Launch other({files[1]}, QDir::tempPath(), agents.environment());
    QVERIFY(QTest::qWaitFor(
        [&] {
            return one.hasEnded() || other.hasEnded() ||
                   agents.programs().size() > alreadyRunning + 1;
        },
        patience));
    QVERIFY2(one.hasEnded() || other.hasEnded(), "Each launch started a program");
    Launch& started = one.hasEnded() ? other : one;
    Launch& handedOver = one.hasEnded() ? one : other;
    QCOMPARE(handedOver.exitStatus(), 0);
    const qint64 program = runningProgram(agents, started);
    QVERIFY(program > 0);
    QCOMPARE(filesIn(withWindows(agents, program, 2)), files);
    QCOMPARE(agents.programs().size() - alreadyRunning, 1);
    if (frozen)
        ::kill(pid_t(frozen->processId()), SIGCONT);
}

// A program busy for two seconds (stopped, then continued) answers a launch well within the five
// seconds that the launch waits: the file opens there and no second program starts.
void RealProgramsTest::aProgramBusyForTwoSecondsTakesTheFile() {
    RuntimeFolder runtime;
    ProgramAgents agents;
    const QTemporaryDir folder;
    const QString path = soundingFileIn(folder, QStringLiteral("7011_3_12.vornu"));
    Launch first({}, QDir::tempPath(), agents.environment());
    const qint64 program = runningProgram(agents, first);
    QVERIFY(program > 0);
    const std::optional<ino_t> name = inodeOf(handOverAddressOfTest());
    QVERIFY(name);

    // When the launch gave up and took the name, counted from before it started.
    QElapsedTimer sinceTheLaunch;
    std::optional<qint64> gaveUpAfter;
    const auto nameTaken = [&] {
        if (!gaveUpAfter && inodeOf(handOverAddressOfTest()) != name)
            gaveUpAfter = sinceTheLaunch.elapsed();
        return gaveUpAfter.has_value();
    };
    QVERIFY(::kill(pid_t(program), SIGSTOP) == 0);
    sinceTheLaunch.start();
    Launch launch({path}, QDir::tempPath(), agents.environment());
    // The two seconds count from when the launch has handed its file over and waits.
    QVERIFY(QTest::qWaitFor([&] { return nameTaken() || waitsForTheAnswer(launch); }, patience));
    QTest::qWait(2000);
    QVERIFY(::kill(pid_t(program), SIGCONT) == 0);
    QVERIFY(QTest::qWaitFor([&] { return nameTaken() || launch.hasEnded(); }, patience));

    // A launch that gave up within five seconds of its start waited less than five seconds; one
    // that gave up later may have waited its five seconds on a machine too busy to answer sooner.
    if (gaveUpAfter >= 5000)
        QSKIP("The machine was too busy for the program to answer within the launch's wait");
    QVERIFY2(!gaveUpAfter,
             qPrintable(QStringLiteral("The launch gave up on the busy program within %1 ms")
                            .arg(gaveUpAfter.value_or(0))));
    QCOMPARE(launch.exitStatus(), 0);
    QCOMPARE(filesIn(withWindows(agents, program, 1)), QStringList{path});
    QCOMPARE(agents.programs(), QList<qint64>{program});
}

QTEST_MAIN(RealProgramsTest)
#include "tst_realprograms.moc"
