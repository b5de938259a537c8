#include "../record/deadlinewriter.h"
#include "../sounding/soundingwindows.h"
#include "app/handoverconnection.h"
#include "app/handovermessage.h"
#include "app/handovermessagereader.h"
#include "app/handovername.h"
#include "app/launcharguments.h"
#include "app/launchdecision.h"
#include "app/opendocument.h"
#include "app/singleprogram.h"
#include "app/virude.h"
#include "launch.h"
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

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

ViruDE& application() {
    return *static_cast<ViruDE*>(qApp);
}

std::vector<std::string> utf8(const QStringList& paths) {
    std::vector<std::string> bytes;
    for (const QString& path : paths)
        bytes.push_back(path.toStdString());
    return bytes;
}

// Waits until a program listens for launches in the runtime folder.
bool programListens() {
    const QDeadlineTimer deadline(patience);
    while (!deadline.hasExpired()) {
        QLocalSocket probe;
        probe.connectToServer(handOverAddressOfTest());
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

    bool waitForOpening() const { return openingWithin(patience); }

    // Whether the file has been opened since the watch began; an opening is seen as soon as the
    // open() that made it returns.
    bool anyOpening() const { return openingWithin(0); }

private:
    bool openingWithin(int wait) const {
        pollfd watched{descriptor, POLLIN, 0};
        return poll(&watched, 1, wait) == 1;
    }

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

// Opens the file at `path` in a window and types an edit there that is not saved yet.
SoundingWindow* openWithAnEdit(const QString& path) {
    SoundingWindow* window = openDocument(path);
    if (window)
        QTest::keyClicks(window->headerField(HeaderLine::User), QStringLiteral("Liisa"));
    return window;
}

// The one window open besides `first`; null when there is not exactly one.
SoundingWindow* theOtherWindow(const SoundingWindow* first) {
    const QList<SoundingWindow*> windows = openSoundingWindows();
    if (windows.size() != 2 || !windows.contains(first))
        return nullptr;
    return windows.constFirst() == first ? windows.constLast() : windows.constFirst();
}

// How a launch names a file that the running program holds.
enum class Naming {
    Absolute,
    RelativeToTheLaunchingFolder,
    ThroughALinkedFolder,
    ALinkedFile,
    AHardLink,
    WithDotDot
};

// A launch naming a file: the folder it starts in, its argument, and the path it hands over.
struct LaunchName {
    QString folder;
    QString argument;
    QString handedOver;
};

// The launch naming the file at `path` as `naming` says, with any link made in `elsewhere`.
LaunchName launchName(Naming naming, const QString& path, const QString& elsewhere) {
    const QFileInfo file(path);
    const QString dataFolder = file.absolutePath();
    const QDir links(elsewhere);
    switch (naming) {
    case Naming::Absolute:
        break;
    case Naming::RelativeToTheLaunchingFolder:
        return {dataFolder, QStringLiteral("./") + file.fileName(), path};
    case Naming::ThroughALinkedFolder: {
        QFile::link(dataFolder, links.filePath(QStringLiteral("linked")));
        const QString linked = links.filePath(QStringLiteral("linked/") + file.fileName());
        return {QDir::tempPath(), linked, linked};
    }
    case Naming::ALinkedFile: {
        const QString linked = links.filePath(QStringLiteral("linked.vornu"));
        QFile::link(path, linked);
        return {QDir::tempPath(), linked, linked};
    }
    case Naming::AHardLink: {
        const QString linked = links.filePath(QStringLiteral("hard.vornu"));
        ::link(QFile::encodeName(path).constData(), QFile::encodeName(linked).constData());
        return {QDir::tempPath(), linked, linked};
    }
    case Naming::WithDotDot:
        return {dataFolder,
                QStringLiteral("../%1/%2").arg(QDir(dataFolder).dirName(), file.fileName()), path};
    }
    return {QDir::tempPath(), path, path};
}

// Waits, this program's event loop standing still, until the hand-over name is no longer the
// socket `inode`: another program has taken it.
bool nameChangesHandsWithoutEvents(ino_t inode) {
    const QDeadlineTimer deadline(patience);
    while (inodeOf(handOverAddressOfTest()) == inode) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// Waits, this program's event loop standing still, until `launch` ends; false when a program of
// its own takes the hand-over name from the socket `inode` first, or it does not end in time.
bool launchEndsWithoutEvents(Launch& launch, ino_t inode) {
    const QDeadlineTimer deadline(patience);
    while (!launch.process.waitForFinished(20)) {
        if (inodeOf(handOverAddressOfTest()) != inode || deadline.hasExpired())
            return false;
    }
    return true;
}

// A program holding the hand-over name that answers only the launches' messages that
// `answered` picks (by their number, from 0, in the order they connect) and stops taking
// connections after the last message it answers; a message it does not answer is read whole and
// left waiting. It records the documents of the messages it answered. Its own thread serves
// the socket, so a launch deciding in this thread meets it as it would meet another process.
class PickyProgram {
public:
    enum class Answers { FirstOnly, AllButTheFirst };

    explicit PickyProgram(Answers answers_)
        : answers(answers_) {
        std::optional<HandOverName> name =
            HandOverName::take(QFile::encodeName(handOverAddressOfTest()).toStdString());
        QVERIFY(name);
        held.emplace(std::move(*name));
        listening = held->handOnSocket();
        server = std::thread([this] { serve(); });
    }
    ~PickyProgram() {
        stopping = true;
        server.join();
        ::close(listening);
    }
    PickyProgram(const PickyProgram&) = delete;
    PickyProgram& operator=(const PickyProgram&) = delete;

    // The documents of the messages it answered, in order; read once the launch has decided.
    QStringList taken() const { return documents; }

private:
    bool answersMessage(int number) const {
        return answers == Answers::FirstOnly ? number == 0 : number > 0;
    }

    void serve() {
        for (int number = 0; !stopping; ++number) {
            if (answers == Answers::FirstOnly && number > 0)
                return;
            const int connection = accepted();
            if (connection < 0)
                return;
            handover::MessageReader reader;
            auto state = handover::MessageReader::State::Incomplete;
            std::optional<QByteArray> bytes;
            while (!stopping && state == handover::MessageReader::State::Incomplete &&
                   (bytes = received(connection)))
                state = reader.add(*bytes);
            if (state == handover::MessageReader::State::Complete && answersMessage(number)) {
                // Recorded before the answer: the launch goes on as soon as it has it.
                documents += reader.paths();
                ::send(connection, &handover::taken, 1, MSG_NOSIGNAL);
            }
            // The launch ends the connection once it has its answer or has given up waiting.
            while (!stopping && received(connection)) {
            }
            ::close(connection);
        }
    }

    // The next connection; -1 once the program stops.
    int accepted() const {
        while (!stopping) {
            pollfd waiting{listening, POLLIN, 0};
            if (::poll(&waiting, 1, 20) == 1)
                return ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        }
        return -1;
    }

    // The bytes that arrive on `connection` within a moment, perhaps none; nothing once the
    // connection has ended.
    static std::optional<QByteArray> received(int connection) {
        pollfd waiting{connection, POLLIN, 0};
        if (::poll(&waiting, 1, 20) != 1)
            return QByteArray();
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        const ssize_t read = ::recv(connection, bytes.data(), std::size_t(bytes.size()), 0);
        if (read <= 0)
            return std::nullopt;
        return bytes.first(read);
    }

    const Answers answers;
    std::optional<HandOverName> held;
    int listening = -1;
    std::atomic<bool> stopping = false;
    QStringList documents;
    std::thread server;
};

// What a launch names beside a file that the running program holds.
enum class Beside {
    EmptyArguments,
    ToolkitOptions,
    PathsBeyondOneMessage,
    PathsToTheLimit,
    PathsOneByteBeyondTheLimit,
    ManyShortPaths
};

// A folder that does not exist, so deep that a few hundred paths in it fill a message.
QString deepMissingFolder() {
    return QDir::tempPath() + QString(QLatin1Char('/') + QString(250, u'k')).repeated(14);
}

// Puts paths of files that do not exist before `documents` until they need more than `messages`
// messages.
void fillBeyond(QStringList& documents, std::size_t messages) {
    const QString folder = deepMissingFolder();
    for (int file = 0;
         std::size_t(documents.join(QChar::Null).size()) <= messages * handover::pathsLimit; ++file)
        documents.prepend(folder + QStringLiteral("/%1.vornu").arg(file));
}

// The bytes that `paths` take in a message: each one in UTF-8 and its closing NUL.
std::size_t messageBytes(const QStringList& paths) {
    std::size_t bytes = 0;
    for (const QString& path : paths)
        bytes += std::size_t(path.toUtf8().size()) + 1;
    return bytes;
}

// Puts paths of files that do not exist before `documents` until all of them take exactly `bytes`
// in a message; the last one put takes what is left.
void fillTo(QStringList& documents, std::size_t bytes) {
    const QString folder = deepMissingFolder() + QLatin1Char('/');
    for (int file = 0; messageBytes(documents) < bytes; ++file) {
        const std::size_t left = bytes - messageBytes(documents);
        QString next = folder + QStringLiteral("%1.vornu").arg(file);
        if (left < 2 * messageBytes({next}))
            next = folder + QString(qsizetype(left - messageBytes({folder})), u'x');
        documents.prepend(next);
    }
}

// Kinds of path that name something other than a regular file.
enum class NotAFile { FifoWithoutWriter, FifoWithAWaitingWriter, Folder, Device, Socket };

// Whether the thread `thread` of this process waits in open().
bool waitsInOpen(pid_t thread) {
    const std::optional<long> call =
        systemCallWaitedIn(QStringLiteral("/proc/self/task/%1").arg(thread));
#ifdef SYS_open
    if (call == SYS_open)
        return true;
#endif
    return call == SYS_openat;
}

// A writer that waits in open() for a reader of the FIFO at `path`, as a program that writes into a
// FIFO does; whoever opens the FIFO for reading releases it. At the end it is released if it still
// waits.
class WaitingWriter {
public:
    explicit WaitingWriter(const QString& path)
        : name(QFile::encodeName(path))
        , openings(path) {
        writer = std::thread([this] {
            thread = gettid();
            const int descriptor = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
            released = true;
            if (descriptor >= 0)
                ::close(descriptor);
        });
        QVERIFY(QTest::qWaitFor([this] { return thread != 0 && waitsInOpen(thread); }, patience));
    }
    ~WaitingWriter() {
        const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer.join();
        if (reader >= 0)
            ::close(reader);
    }
    WaitingWriter(const WaitingWriter&) = delete;
    WaitingWriter& operator=(const WaitingWriter&) = delete;

    // Whether the writer still waits: no one has opened the FIFO (an opening is seen at once, the
    // writer that it released may go on only later).
    bool stillWaits() const { return !openings.anyOpening() && !released; }

private:
    const QByteArray name;
    const FileOpenings openings;
    std::atomic<pid_t> thread = 0;
    std::atomic<bool> released = false;
    std::thread writer;
};

// A path of one of those kinds, made for the test. A FIFO without a writer is opened for writing
// after a long wait if a reader is still waiting for a writer then, so that a program stuck there
// goes on and the test fails instead of hanging.
class NotAFilePath {
public:
    NotAFilePath(NotAFile kind, const QString& inFolder)
        : path(kind == NotAFile::Device ? QStringLiteral("/dev/zero") : inFolder) {
        const QByteArray name = QFile::encodeName(path);
        switch (kind) {
        case NotAFile::FifoWithoutWriter:
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
            writer.emplace(path, 60s);
            break;
        case NotAFile::FifoWithAWaitingWriter:
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
            waitingWriter.emplace(path);
            break;
        case NotAFile::Folder:
            QVERIFY(QDir().mkdir(path));
            break;
        case NotAFile::Device:
            break;
        case NotAFile::Socket: {
            const std::optional<sockaddr_un> address =
                handover::socketAddress(name.toStdString());
            QVERIFY(address);
            socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(::bind(socket, reinterpret_cast<const sockaddr*>(&*address),
                           sizeof *address) == 0);
            QVERIFY(::listen(socket, 1) == 0);
            break;
        }
        }
    }
    ~NotAFilePath() {
        if (socket >= 0)
            ::close(socket);
    }
    NotAFilePath(const NotAFilePath&) = delete;
    NotAFilePath& operator=(const NotAFilePath&) = delete;

    // Whether the FIFO's writer, when it has one, still waits for a reader.
    bool writerStillWaits() const { return !waitingWriter || waitingWriter->stillWaits(); }

    const QString path;

private:
    int socket = -1;
    std::optional<DeadlineWriter> writer;
    std::optional<WaitingWriter> waitingWriter;
};

// Runtime folders that the launches cannot all use as they are named.
enum class RuntimeFolderKind { Missing, AnotherUsers, LongPath };

// The project name of the sounding each open sounding window shows.
QStringList projectsShown() {
    QStringList projects;
    for (const SoundingWindow* window : openSoundingWindows())
        projects << window->oKairaus()->header(HeaderLine::Project);
    return projects;
}

} // namespace

Q_DECLARE_METATYPE(RuntimeFolderKind)
Q_DECLARE_METATYPE(Naming)
Q_DECLARE_METATYPE(NotAFile)
Q_DECLARE_METATYPE(Beside)
Q_DECLARE_METATYPE(PickyProgram::Answers)

// This process as the running program, listening in the runtime folder the test has set; the
// launches are the built program.
struct RunningProgram {
    // This program's launch named `documents`; no program ran, so it opens them itself and holds
    // the name.
    explicit RunningProgram(const QStringList& documents = {})
        : program(decideLaunch(utf8(documents))) {
        QCOMPARE(program.ownDocuments(), documents);
        program.listen();
        QVERIFY(QFileInfo::exists(handOverAddressOfTest()));
        QObject::connect(&program, &SingleProgram::documentsHandedOver, &application(),
                         &ViruDE::openHandedOverDocuments);
    }

    // Has `hold` run each time a launch's documents are handed over, before they open.
    void holdEachOpening(const std::function<void()>& hold) {
        QObject::disconnect(&program, &SingleProgram::documentsHandedOver, &application(),
                            &ViruDE::openHandedOverDocuments);
        QObject::connect(&program, &SingleProgram::documentsHandedOver, &application(), hold);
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
    void theNameStaysWithTheProgramThatTookItWhenTheOneThatDidNotAnswerEnds();
    void aPathThatIsNoRegularFileOpensNothingAndHoldsNothingUp_data();
    void aPathThatIsNoRegularFileOpensNothingAndHoldsNothingUp();
    void everyDocumentOfALaunchReachesTheRunningProgram_data();
    void everyDocumentOfALaunchReachesTheRunningProgram();
    void everyMessageIsAnsweredWhileTheDocumentsOfEarlierOnesOpen();
    void aLaunchThatIsAnsweredInPartOpensExactlyTheRest_data();
    void aLaunchThatIsAnsweredInPartOpensExactlyTheRest();
    void dotDotGoesUpFromTheFolderALinkReaches_data();
    void dotDotGoesUpFromTheFolderALinkReaches();
    void aLaunchFindsTheProgramWhateverItsRuntimeFolder_data();
    void aLaunchFindsTheProgramWhateverItsRuntimeFolder();
    void aLaunchFromARemovedFolderHandsOverItsAbsoluteFiles();
};

void SecondLaunchTest::theRunningProgramOpensTheFileWithItsUnsavedEdits_data() {
    QTest::addColumn<Naming>("naming");
    QTest::newRow("absolute path") << Naming::Absolute;
    QTest::newRow("path relative to the launching folder") << Naming::RelativeToTheLaunchingFolder;
    QTest::newRow("through a linked folder") << Naming::ThroughALinkedFolder;
    QTest::newRow("a linked file") << Naming::ALinkedFile;
    QTest::newRow("a hard link") << Naming::AHardLink;
    QTest::newRow("with ..") << Naming::WithDotDot;
}

void SecondLaunchTest::theRunningProgramOpensTheFileWithItsUnsavedEdits() {
    QFETCH(Naming, naming);
    RuntimeFolder runtime;
    RunningProgram running;
    const QString path = soundingFile(running.seams);
    SoundingWindow* first = openWithAnEdit(path);
    QVERIFY(first);
    QVERIFY(first->isWindowModified());

    // A relative path means something else in this program's working folder.
    QVERIFY(QDir::currentPath() != running.seams.folders.documentsFolder());
    const QTemporaryDir elsewhere;
    const LaunchName name = launchName(naming, path, elsewhere.path());
    QVERIFY(QFileInfo(name.argument).isRelative() || QFileInfo(name.argument).isFile());
    Launch launch({name.argument}, name.folder);
    QCOMPARE(launch.exitStatus(), 0);
    QCOMPARE(QDir::cleanPath(running.takenDocuments().value(0)), name.handedOver);

    QCOMPARE(running.seams.messages.shown, QStringList());
    SoundingWindow* second = theOtherWindow(first);
    QVERIFY(second);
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
    QVERIFY(QFileInfo::exists(handOverAddressOfTest())); // the name is left behind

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

// A path longer than any message carries names no file a message can take; the launch opens it
// itself (and reports it, as it reports any file it cannot read), and later launches still find it.
void SecondLaunchTest::aFirstLaunchWithAnArgumentNoMessageCarriesListensAllTheSame() {
    RuntimeFolder runtime;
    RunningProgram running({QLatin1Char('/') + QString(qsizetype(handover::pathsLimit), u'x')});
    const QString path = soundingFile(running.seams);
    Launch launch({path});
    QCOMPARE(launch.exitStatus(), 0);
    QCOMPARE(running.takenDocuments(), QStringList{path});
}

// A program that does not answer within the launch's wait loses the name to the program that the
// launch starts; once it ends, that program keeps the name and takes every later launch.
void SecondLaunchTest::theNameStaysWithTheProgramThatTookItWhenTheOneThatDidNotAnswerEnds() {
    RuntimeFolder runtime;
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("7011_3_12.vornu");
    writeBytes(path, soundingFileBytes("North side"));

    // The name of a program that listens but serves no one.
    std::optional<HandOverName> silent =
        HandOverName::take(QFile::encodeName(handOverAddressOfTest()).toStdString());
    QVERIFY(silent);
    const std::optional<ino_t> silentName = inodeOf(handOverAddressOfTest());
    QVERIFY(silentName);
    Launch launch({path});
    QVERIFY(nameChangesHandsWithoutEvents(*silentName));

    silent.reset(); // the program that did not answer ends
    QVERIFY(QFileInfo::exists(handOverAddressOfTest()));
    Launch later({path});
    QCOMPARE(later.exitStatus(), 0);
    QCOMPARE(launch.process.state(), QProcess::Running);
}

void SecondLaunchTest::aPathThatIsNoRegularFileOpensNothingAndHoldsNothingUp_data() {
    QTest::addColumn<NotAFile>("kind");
    QTest::addColumn<bool>("atStartUp"); // false: handed over by a later launch
    for (const auto& [kind, name] :
         {std::pair{NotAFile::FifoWithoutWriter, "a FIFO with no writer"},
          std::pair{NotAFile::FifoWithAWaitingWriter, "a FIFO with a writer waiting in open()"},
          std::pair{NotAFile::Folder, "a folder"}, std::pair{NotAFile::Device, "/dev/zero"},
          std::pair{NotAFile::Socket, "a socket"}}) {
        QTest::addRow("%s, handed over", name) << kind << false;
        QTest::addRow("%s, named at start-up", name) << kind << true;
    }
}

void SecondLaunchTest::aPathThatIsNoRegularFileOpensNothingAndHoldsNothingUp() {
    QFETCH(NotAFile, kind);
    QFETCH(bool, atStartUp);
    RuntimeFolder runtime;
    const QTemporaryDir folder;
    NotAFilePath notAFile(kind, QDir(folder.path()).filePath(QStringLiteral("x.vornu")));

    std::unique_ptr<RunningProgram> running;
    if (atStartUp) {
        running = std::make_unique<RunningProgram>(QStringList{notAFile.path});
        QCOMPARE(running->program.ownDocuments(), QStringList{notAFile.path});
        application().start(running->program.ownDocuments());
    } else {
        running = std::make_unique<RunningProgram>();
        Launch launch({notAFile.path});
        QCOMPARE(launch.exitStatus(), 0);
        QCOMPARE(running->takenDocuments(), QStringList{notAFile.path});
    }

    // The program has gone on: it takes the next launch.
    Launch next({});
    QCOMPARE(next.exitStatus(), 0);
    QCOMPARE(running->takenDocuments(), QStringList());
    QCOMPARE(running->seams.messages.shown, QStringList{"Error accessing file"});
    QCOMPARE(openSoundingWindows().size(), 0);
    // Nothing opened the path: a writer waiting for a reader of the FIFO was not let go.
    QVERIFY2(notAFile.writerStillWaits(), "the FIFO was opened: its writer was let go");
}

void SecondLaunchTest::everyDocumentOfALaunchReachesTheRunningProgram_data() {
    QTest::addColumn<Beside>("beside");
    QTest::addColumn<int>("messages"); // that carry the documents
    QTest::newRow("empty arguments beside the file") << Beside::EmptyArguments << 1;
    QTest::newRow("the toolkit's options beside the file") << Beside::ToolkitOptions << 1;
    QTest::newRow("more paths than one message carries") << Beside::PathsBeyondOneMessage << 2;
    QTest::newRow("paths that fill one message to its limit") << Beside::PathsToTheLimit << 1;
    QTest::newRow("paths one byte beyond one message's limit")
        << Beside::PathsOneByteBeyondTheLimit << 2;
    QTest::newRow("20,000 short paths, their NULs beyond one message") << Beside::ManyShortPaths
                                                                      << 2;
}

void SecondLaunchTest::everyDocumentOfALaunchReachesTheRunningProgram() {
    QFETCH(Beside, beside);
    QFETCH(int, messages);
    RuntimeFolder runtime;
    RunningProgram running;
    const QString path = soundingFile(running.seams);
    SoundingWindow* first = openWithAnEdit(path);
    QVERIFY(first);

    QStringList arguments{path};
    QStringList documents{path};
    switch (beside) {
    case Beside::EmptyArguments:
        arguments = {QString(), path, QString()};
        break;
    case Beside::ToolkitOptions:
        arguments = {QStringLiteral("-style"), QStringLiteral("Fusion"), path,
                     QStringLiteral("--reverse"), QStringLiteral("-qwindowtitle"),
                     QStringLiteral("Kairaus")};
        break;
    case Beside::PathsBeyondOneMessage:
        fillBeyond(documents, 1);
        arguments = documents;
        break;
    case Beside::PathsToTheLimit:
        fillTo(documents, handover::pathsLimit);
        arguments = documents;
        break;
    case Beside::PathsOneByteBeyondTheLimit:
        fillTo(documents, handover::pathsLimit + 1);
        arguments = documents;
        break;
    case Beside::ManyShortPaths: {
        // Paths of 59 bytes, of files that do not exist: counted without their NULs, more of them
        // would seem to fit into one message than do.
        const QString folder = QDir::tempPath() + QStringLiteral("/vornu-missing/");
        const int digits = 59 - int(messageBytes({folder + QStringLiteral(".vornu")}) - 1);
        QVERIFY(digits >= 5);
        for (int file = 0; file < 20000; ++file)
            documents.prepend(folder +
                              QStringLiteral("%1.vornu").arg(file, digits, 10, QLatin1Char('0')));
        arguments = documents;
        break;
    }
    }
    Launch launch(arguments);
    QCOMPARE(launch.exitStatus(), 0);

    QStringList taken;
    for (int message = 0; message < messages; ++message)
        taken += running.takenDocuments();
    QCOMPARE(taken, documents);
    SoundingWindow* second = theOtherWindow(first);
    QVERIFY(second);
    QCOMPARE(second->oKairaus(), first->oKairaus());
    QCOMPARE(second->headerField(HeaderLine::User)->text(), QStringLiteral("Liisa"));
    QVERIFY(second->isWindowModified());
    QCOMPARE(running.seams.messages.shown, QStringList());
}

// The running program answers each message of a launch as it arrives, however long the documents
// of the launch's earlier messages take to open: here the first message's documents wait, this
// program's event loop standing still, until the launch has ended.
void SecondLaunchTest::everyMessageIsAnsweredWhileTheDocumentsOfEarlierOnesOpen() {
    RuntimeFolder runtime;
    RunningProgram running;
    const std::optional<ino_t> name = inodeOf(handOverAddressOfTest());
    QVERIFY(name);
    const QString path = soundingFile(running.seams);
    SoundingWindow* first = openWithAnEdit(path);
    QVERIFY(first);
    QStringList documents{path};
    fillBeyond(documents, 1);

    std::optional<Launch> launch;
    bool held = false;
    bool launchEndedWhileHeld = false;
    running.holdEachOpening([&] {
        if (!std::exchange(held, true))
            launchEndedWhileHeld = launchEndsWithoutEvents(*launch, *name);
    });
    launch.emplace(documents);
    QVERIFY(QTest::qWaitFor([&] { return held; }, patience));
    QVERIFY2(launchEndedWhileHeld, "the launch started a program of its own");
    QCOMPARE(launch->exitStatus(), 0);

    QStringList taken;
    for (int message = 0; message < 2; ++message)
        taken += running.takenDocuments();
    QCOMPARE(taken, documents);
    SoundingWindow* second = theOtherWindow(first);
    QVERIFY(second);
    QCOMPARE(second->oKairaus(), first->oKairaus());
    QVERIFY(second->isWindowModified());
    QCOMPARE(inodeOf(handOverAddressOfTest()), name);
}

void SecondLaunchTest::aLaunchThatIsAnsweredInPartOpensExactlyTheRest_data() {
    QTest::addColumn<PickyProgram::Answers>("answers");
    QTest::addColumn<bool>("anyTaken");
    QTest::newRow("the first message answered, then no more")
        << PickyProgram::Answers::FirstOnly << true;
    QTest::newRow("the first message left waiting, a later one would be answered")
        << PickyProgram::Answers::AllButTheFirst << false;
}

// A launch of more documents than one message carries, to a program that stops answering part way
// through: every document opens exactly once, in the program that took its message or in the
// launch's own, which opens the rest in order. A launch sends nothing after a message that was not
// answered, so a document it goes on to open itself never opens in the other program too.
void SecondLaunchTest::aLaunchThatIsAnsweredInPartOpensExactlyTheRest() {
    QFETCH(PickyProgram::Answers, answers);
    QFETCH(bool, anyTaken);
    RuntimeFolder runtime;
    QStringList documents;
    fillBeyond(documents, 2);
    PickyProgram picky(answers);

    const LaunchDecision decision = decideLaunch(utf8(documents));
    QVERIFY(!decision.handedOver);
    QVERIFY(decision.name); // its program takes later launches
    QStringList own;
    for (const std::string& path : decision.ownDocuments)
        own << QString::fromStdString(path);
    const QStringList taken = picky.taken();
    QCOMPARE(!taken.isEmpty(), anyTaken);
    QCOMPARE(taken + own, documents);
}

void SecondLaunchTest::dotDotGoesUpFromTheFolderALinkReaches_data() {
    QTest::addColumn<bool>("atStartUp"); // false: handed over by a later launch
    QTest::addColumn<bool>("reached");   // whether the file system reaches a file by the path
    QTest::newRow("handed over") << false << true;
    QTest::newRow("named at start-up") << true << true;
    QTest::newRow("handed over, a file only where the text cleaned reaches") << false << false;
    QTest::newRow("named at start-up, a file only where the text cleaned reaches") << true << false;
}

// `vornu-viewer sublink/../dotdot.vornu`, where "sublink" reaches "/x/deep/sub", opens
// "/x/deep/dotdot.vornu", as a shell's `cat` has it, never "dotdot.vornu" beside the link.
void SecondLaunchTest::dotDotGoesUpFromTheFolderALinkReaches() {
    QFETCH(bool, atStartUp);
    QFETCH(bool, reached);
    RuntimeFolder runtime;
    const QTemporaryDir temporary;
    const QDir root(temporary.path());
    QVERIFY(root.mkpath(QStringLiteral("x/deep/sub")) && root.mkpath(QStringLiteral("home")));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("x/deep/sub")),
                        root.filePath(QStringLiteral("home/sublink"))));
    writeBytes(root.filePath(QStringLiteral("home/dotdot.vornu")), soundingFileBytes("Home"));
    if (reached)
        writeBytes(root.filePath(QStringLiteral("x/deep/dotdot.vornu")), soundingFileBytes("Deep"));
    const QString home = root.filePath(QStringLiteral("home"));
    const QString argument = QStringLiteral("sublink/../dotdot.vornu");

    std::unique_ptr<RunningProgram> running;
    if (atStartUp) {
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(home));
        QStringList documents;
        for (const std::string& path :
             launcharguments::documents({"vornu-viewer", argument.toStdString()}))
            documents << QString::fromStdString(path);
        QVERIFY(QDir::setCurrent(before));
        running = std::make_unique<RunningProgram>(documents);
        application().start(running->program.ownDocuments());
    } else {
        running = std::make_unique<RunningProgram>();
        Launch launch({argument}, home);
        QCOMPARE(launch.exitStatus(), 0);
        QCOMPARE(running->takenDocuments().size(), 1);
    }

    QCOMPARE(projectsShown(), reached ? QStringList{"Deep"} : QStringList());
}

void SecondLaunchTest::aLaunchFindsTheProgramWhateverItsRuntimeFolder_data() {
    QTest::addColumn<RuntimeFolderKind>("kind");
    QTest::newRow("XDG_RUNTIME_DIR names a missing folder") << RuntimeFolderKind::Missing;
    QTest::newRow("XDG_RUNTIME_DIR is another user's") << RuntimeFolderKind::AnotherUsers;
    QTest::newRow("a runtime folder of 79 characters") << RuntimeFolderKind::LongPath;
}

// Wherever XDG_RUNTIME_DIR points, a launch finds the running program: a missing runtime folder is
// made where it is named, one of another user's gives way to the user's own in the temporary
// folder, as the toolkit decides, and a long one serves as long as the hand-over's address fits a
// socket's name.
void SecondLaunchTest::aLaunchFindsTheProgramWhateverItsRuntimeFolder() {
    QFETCH(RuntimeFolderKind, kind);
    const QTemporaryDir temporary;
    const QDir base(temporary.path());
    QVERIFY(base.mkdir(QStringLiteral("tmp")));
    QString named;
    QString expectedFolder = base.filePath(QStringLiteral("tmp/runtime-") + userName());
    switch (kind) {
    case RuntimeFolderKind::Missing:
        // Made where it is named, as the toolkit makes it.
        named = base.filePath(QStringLiteral("missing"));
        expectedFolder = named;
        break;
    case RuntimeFolderKind::AnotherUsers:
        named = base.filePath(QStringLiteral("another"));
        QVERIFY(::mkdir(QFile::encodeName(named).constData(), 0700) == 0);
        QVERIFY(::chown(QFile::encodeName(named).constData(), getuid() + 1, getgid()) == 0);
        break;
    case RuntimeFolderKind::LongPath:
        named = base.filePath(QStringLiteral("r"));
        named += QString(79 - named.size(), u'r');
        QCOMPARE(named.size(), 79);
        QVERIFY(::mkdir(QFile::encodeName(named).constData(), 0700) == 0);
        expectedFolder = named;
        break;
    }
    const EnvironmentVariable runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(named));
    const EnvironmentVariable temporaryFolder("TMPDIR", QFile::encodeName(base.filePath("tmp")));
    // The display is part of the address's name: one of a known length.
    const EnvironmentVariable wayland("WAYLAND_DISPLAY", QByteArray());
    const EnvironmentVariable display("DISPLAY", ":4");

    RunningProgram running;
    QCOMPARE(QFileInfo(handOverAddressOfTest()).path(), expectedFolder);
    const QString path = soundingFile(running.seams);
    Launch launch({path});
    QCOMPARE(launch.exitStatus(), 0);
    QCOMPARE(running.takenDocuments(), QStringList{path});
    QCOMPARE(projectsShown(), QStringList{"North side"});
}

// A shell can stay in a folder that has been removed since: a relative path it names then names
// nothing, and the launch hands over its other files all the same, to the program that holds
// their edits.
void SecondLaunchTest::aLaunchFromARemovedFolderHandsOverItsAbsoluteFiles() {
    RuntimeFolder runtime;
    RunningProgram running;
    const QString path = soundingFile(running.seams);
    SoundingWindow* first = openWithAnEdit(path);
    QVERIFY(first);
    const QTemporaryDir temporary;
    const QString removed = QDir(temporary.path()).filePath(QStringLiteral("removed"));
    QVERIFY(QDir().mkdir(removed));

    Launch launch(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral(R"(cd "$1" && rmdir "$1" && exec "$0" "$2" "$3")"),
                   QStringLiteral(VORNU_VIEWER_PROGRAM), removed, QStringLiteral("7011_3_13.vornu"),
                   path},
                  temporary.path());
    QCOMPARE(launch.exitStatus(), 0);
    QVERIFY(!QFileInfo::exists(removed));
    QCOMPARE(running.takenDocuments(), QStringList{path});
    SoundingWindow* second = theOtherWindow(first);
    QVERIFY(second);
    QCOMPARE(second->oKairaus(), first->oKairaus());
    QVERIFY(second->isWindowModified());
}

// The test runs inside the program's own application object, as the program does.
int main(int argc, char* argv[]) {
    ViruDE application(argc, argv);
    SecondLaunchTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secondlaunch.moc"
