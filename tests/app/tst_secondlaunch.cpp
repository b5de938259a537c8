#include "../sounding/soundingwindows.h"
#include "app/handoveraddress.h"
#include "app/opendocument.h"
#include "app/singleprogram.h"
#include "app/virude.h"
#include "runtimefolder.h"
#include "testseams.h"
#include "widgets/cmetrobutton.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr int patience = 120000; // ms; only a launch that hangs takes this long

ViruDE& application() {
    return *static_cast<ViruDE*>(qApp);
}

// The program started again, as a shell or the file manager starts it: from `folder`, with
// `arguments`, in the test's runtime folder and a home folder of its own, so that a launch that
// starts as the running program writes nothing into the user's folders.
class Launch {
public:
    explicit Launch(const QStringList& arguments, const QString& folder = QDir::tempPath()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                     "XDG_STATE_HOME"})
            environment.remove(QString::fromLatin1(variable));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral(VORNU_VIEWER_PROGRAM), arguments);
        QVERIFY(process.waitForStarted(patience));
    }
    ~Launch() {
        process.kill();
        process.waitForFinished(patience);
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // Waits, this program running meanwhile, for the launch to end; its exit status, or -1 when
    // it does not end or crashes.
    int exitStatus() {
        QSignalSpy finished(&process, &QProcess::finished);
        if (process.state() != QProcess::NotRunning && !finished.wait(patience))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QProcess process;

private:
    QTemporaryDir home;
};

// Waits until a program listens for launches in the runtime folder.
bool programListens() {
    const QDeadlineTimer deadline(patience);
    while (!deadline.hasExpired()) {
        QLocalSocket probe;
        probe.connectToServer(handOverAddress());
        if (probe.waitForConnected(1000))
            return true;
        QTest::qWait(20);
    }
    return false;
}

// Tells when a program opens a file.
class FileOpenings {
public:
    explicit FileOpenings(const QString& path)
        : descriptor(inotify_init1(IN_CLOEXEC)) {
        QVERIFY(descriptor >= 0);
        QVERIFY(inotify_add_watch(descriptor, QFile::encodeName(path).constData(), IN_OPEN) >= 0);
    }
    ~FileOpenings() { close(descriptor); }
    FileOpenings(const FileOpenings&) = delete;
    FileOpenings& operator=(const FileOpenings&) = delete;

    bool waitForOpening() const {
        pollfd watched{descriptor, POLLIN, 0};
        return poll(&watched, 1, patience) == 1;
    }

private:
    int descriptor;
};

// The test's sounding file, in its Documents folder.
QString soundingFile(const TestSeams& seams) {
    const QString path = QDir(seams.folders.documentsFolder()).filePath("7011_3_12.vornu");
    writeBytes(path, soundingFileBytes("North side"));
    return path;
}

void save(SoundingWindow& window) {
    Q_EMIT window.saveButton()->Action();
}

} // namespace

// This process as the running program, listening in the runtime folder the test has set; the
// launches are the built program.
struct RunningProgram {
    // This program's launch named `documents`.
    explicit RunningProgram(const QStringList& documents = {}) {
        QVERIFY(!program.handOverToRunningProgram(documents));
        QObject::connect(&program, &SingleProgram::documentsHandedOver, &application(),
                         &ViruDE::openHandedOverDocuments);
    }

    // Waits until the program has taken a launch's documents; what they were.
    QStringList takenDocuments() {
        if (handedOver.isEmpty() && !handedOver.wait(patience))
            return {QStringLiteral("nothing taken")};
        return handedOver.takeFirst().first().toStringList();
    }

    TestSeams seams;
    WindowsCleanedUp cleanup;
    SingleProgram program;
    QSignalSpy handedOver{&program, &SingleProgram::documentsHandedOver};
};

// A launch while the program runs hands its files to the running program and ends without a
// window of its own, so one program holds every window on a file and its edits.
class SecondLaunchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theRunningProgramOpensTheFileWithItsUnsavedEdits_data();
    void theRunningProgramOpensTheFileWithItsUnsavedEdits();
    void aLaunchNamingNoFileRaisesTheMainWindow();
    void aNameLeftByAKilledProgramDoesNotStopAStart();
    void aProgramThatDoesNotAnswerLeavesTheLaunchToStartItsOwn();
    void aFirstLaunchWithAnArgumentNoMessageCarriesListensAllTheSame();
};

void SecondLaunchTest::theRunningProgramOpensTheFileWithItsUnsavedEdits_data() {
    QTest::addColumn<bool>("relative");
    QTest::newRow("absolute path") << false;
    QTest::newRow("path relative to the launching folder") << true;
}

void SecondLaunchTest::theRunningProgramOpensTheFileWithItsUnsavedEdits() {
    QFETCH(bool, relative);
    RuntimeFolder runtime;
    RunningProgram running;
    const QString path = soundingFile(running.seams);
    SoundingWindow* first = openDocument(path);
    QVERIFY(first);
    QTest::keyClicks(first->headerField(HeaderLine::User), QStringLiteral("Liisa"));
    QVERIFY(first->isWindowModified());

    // A relative path means something else in this program's working folder.
    QVERIFY(QDir::currentPath() != running.seams.folders.documentsFolder());
    Launch launch({relative ? QStringLiteral("./7011_3_12.vornu") : path},
                  running.seams.folders.documentsFolder());
    QCOMPARE(launch.exitStatus(), 0);
    QCOMPARE(QDir::cleanPath(running.takenDocuments().value(0)), path);

    QCOMPARE(running.seams.messages.shown, QStringList());
    const QList<SoundingWindow*> windows = openSoundingWindows();
    QCOMPARE(windows.size(), 2);
    SoundingWindow* second = windows.constFirst() == first ? windows.constLast() : windows.first();
    QCOMPARE(second->oKairaus(), first->oKairaus());
    QCOMPARE(second->headerField(HeaderLine::User)->text(), QStringLiteral("Liisa"));
    QVERIFY(second->isWindowModified());

    // Either window's Save writes what both show.
    save(*second);
    const QByteArray saved =
        soundingFileBytes("North side").replace("\r\n5\r\n\r\n", "\r\n5\r\nLiisa\r\n");
    QCOMPARE(readBytes(path), saved);
    QTest::keyClicks(first->headerField(HeaderLine::User), QStringLiteral(" + Matti"));
    save(*first);
    QVERIFY(readBytes(path).contains("\r\nLiisa + Matti\r\n"));
    QCOMPARE(running.seams.messages.shown, QStringList());
}

void SecondLaunchTest::aLaunchNamingNoFileRaisesTheMainWindow() {
    RuntimeFolder runtime;
    RunningProgram running;
    MainWindow& window = mainWindow();
    SoundingWindow* sounding = openDocument(soundingFile(running.seams));
    QVERIFY(sounding);
    window.showMinimized();
    sounding->activateWindow();
    QTRY_VERIFY(sounding->isActiveWindow());

    Launch launch({});
    QCOMPARE(launch.exitStatus(), 0);
    QCOMPARE(running.takenDocuments(), QStringList());

    QVERIFY(!window.isMinimized());
    QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), patience);
    QCOMPARE(openSoundingWindows().size(), 1);
}

void SecondLaunchTest::aNameLeftByAKilledProgramDoesNotStopAStart() {
    RuntimeFolder runtime;
    {
        Launch killed({});
        QVERIFY(programListens());
        QVERIFY(::kill(pid_t(killed.process.processId()), SIGKILL) == 0);
        QCOMPARE(killed.exitStatus(), -1);
    }
    QVERIFY(QFileInfo::exists(handOverAddress())); // the name is left behind

    RunningProgram running; // it starts and listens in the killed program's place
    const QString path = soundingFile(running.seams);
    Launch launch({path});
    QCOMPARE(launch.exitStatus(), 0);
    QCOMPARE(running.takenDocuments(), QStringList{path});
    QCOMPARE(openSoundingWindows().size(), 1);
}

void SecondLaunchTest::aProgramThatDoesNotAnswerLeavesTheLaunchToStartItsOwn() {
    RuntimeFolder runtime;
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("7011_3_12.vornu");
    writeBytes(path, soundingFileBytes("North side"));

    Launch frozen({});
    QVERIFY(programListens());
    QVERIFY(::kill(pid_t(frozen.process.processId()), SIGSTOP) == 0);

    const FileOpenings openings(path);
    Launch launch({path});
    QVERIFY(openings.waitForOpening()); // its own program reads the file
    QCOMPARE(launch.process.state(), QProcess::Running);

    // That program now takes what later launches hand over.
    Launch later({});
    QCOMPARE(later.exitStatus(), 0);
    QCOMPARE(launch.process.state(), QProcess::Running);
    ::kill(pid_t(frozen.process.processId()), SIGCONT);
}

// An empty argument names no file a message can carry; the launch opens it itself (and reports
// it, as it reports any file it cannot read), and later launches still find it.
void SecondLaunchTest::aFirstLaunchWithAnArgumentNoMessageCarriesListensAllTheSame() {
    RuntimeFolder runtime;
    RunningProgram running({QString()});
    const QString path = soundingFile(running.seams);
    Launch launch({path});
    QCOMPARE(launch.exitStatus(), 0);
    QCOMPARE(running.takenDocuments(), QStringList{path});
}

// The test runs inside the program's own application object, as the program does.
int main(int argc, char* argv[]) {
    ViruDE application(argc, argv);
    SecondLaunchTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secondlaunch.moc"
