#include "../sounding/soundingwindows.h"
#include "app/handoverconnection.h"
#include "app/xdgruntimefolder.h"
#include "asnobody.h"
#include "launch.h"
#include "programagents.h"
#include "runtimefolder.h"
#include "testseams.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Makes the folder `path` with exactly the permission bits `mode`, owned by `owner`.
bool makeFolder(const QString& path, mode_t mode, uid_t owner = ::geteuid()) {
    return ::mkdir(encoded(path).constData(), 0700) == 0 &&
           ::chmod(encoded(path).constData(), mode) == 0 &&
           ::chown(encoded(path).constData(), owner, owner == nobody ? nobody : ::getegid()) == 0;
}

// What lies in `folder` and below it, links not followed: each entry's path, type and permission
// bits, and owner.
QStringList contentsOf(const QString& folder) {
    QStringList entries;
    QDirIterator entry(folder,
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (entry.hasNext()) {
        const QString path = entry.next();
        struct stat status {};
        if (::lstat(encoded(path).constData(), &status) != 0)
            continue;
        entries << QStringLiteral("%1 %2 %3")
                       .arg(QDir(folder).relativeFilePath(path))
                       .arg(status.st_mode, 0, 8)
                       .arg(status.st_uid);
    }
    entries.sort();
    return entries;
}

// The name of the hand-over address in whatever runtime folder a launch of this test takes: it
// names the user and the display, not the folder.
QString addressName() {
    const QTemporaryDir folder; // made 0700: a runtime folder that serves as it is
    const EnvironmentVariable runtime("XDG_RUNTIME_DIR", encoded(folder.path()));
    return QFileInfo(handOverAddressOfTest()).fileName();
}

// A sounding file in `folder`, readable by every user.
QString soundingFileIn(const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    writeBytes(path, soundingFileBytes("North side"));
    ::chmod(encoded(path).constData(), 0644);
    return path;
}

// Waits until `launch` has ended or become a program of its own, whose agent reports; false when
// it does neither.
bool outcomeOf(ProgramAgents& agents, const Launch& launch) {
    return QTest::qWaitFor(
        [&] { return launch.hasEnded() || agents.programs().contains(launch.processId()); },
        patience);
}

// The program that `launch` started, once its agent reports; -1 when it never does.
qint64 programOf(ProgramAgents& agents, const Launch& launch) {
    const qint64 program = launch.processId();
    return agents.waitForProgram(program) ? program : -1;
}

// A process of another user (nobody) listening at `path`, as that user's program would: the
// administrator binds the socket there, gives it to nobody and becomes nobody before it listens,
// so the socket's credentials are nobody's wherever it lies. It keeps whatever reaches it.
class AnotherUsersListener {
public:
    explicit AnotherUsersListener(const QString& path) {
        const std::optional<sockaddr_un> name =
            handover::socketAddress(encoded(path).toStdString());
        int ready[2];
        int stop[2];
        int kept[2];
        QVERIFY(name);
        QVERIFY(::pipe2(ready, O_CLOEXEC) == 0 && ::pipe2(stop, O_CLOEXEC) == 0 &&
                ::pipe2(kept, O_CLOEXEC) == 0);
        child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            ::close(stop[1]);
            ::close(kept[0]);
            listen(*name, ready[1], stop[0], kept[1]);
        }
        ::close(ready[1]);
        ::close(stop[0]);
        ::close(kept[1]);
        stopWriter = stop[1];
        keptReader = kept[0];
        char byte = 0;
        listening = child > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~AnotherUsersListener() { received(); }
    AnotherUsersListener(const AnotherUsersListener&) = delete;
    AnotherUsersListener& operator=(const AnotherUsersListener&) = delete;

    bool isListening() const { return listening; }

    // Ends the listener: every byte that any connection brought it so far.
    QByteArray received() {
        if (child <= 0)
            return {};
        ::close(stopWriter);
        QByteArray bytes;
        char buffer[4096];
        ssize_t read = 0;
        while ((read = ::read(keptReader, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, read);
        ::close(keptReader);
        ::waitpid(std::exchange(child, -1), nullptr, 0);
        return bytes;
    }

private:
    // The forked child: listens until `stop` closes, then passes on what the connections that
    // reached it brought, through `kept`. System calls only, as a child forked from a process
    // with threads must.
    [[noreturn]] static void listen(const sockaddr_un& name, int ready, int stop, int kept) {
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (server < 0 ||
            ::bind(server, reinterpret_cast<const sockaddr*>(&name), sizeof name) != 0 ||
            ::chown(name.sun_path, nobody, nobody) != 0)
            ::_exit(1);
        becomeNobody();
        if (::listen(server, SOMAXCONN) != 0 || ::write(ready, "r", 1) != 1)
            ::_exit(1);
        char byte = 0;
        while (::read(stop, &byte, 1) > 0) {
        }
        ::fcntl(server, F_SETFL, O_NONBLOCK);
        int connection = -1;
        while ((connection = ::accept4(server, nullptr, nullptr, SOCK_NONBLOCK)) >= 0) {
            char buffer[4096];
            ssize_t got = 0;
            while ((got = ::recv(connection, buffer, sizeof buffer, 0)) > 0) {
                if (::write(kept, buffer, std::size_t(got)) != got)
                    ::_exit(1);
            }
            ::close(connection);
        }
        ::_exit(0);
    }

    pid_t child = -1;
    int stopWriter = -1;
    int keptReader = -1;
    bool listening = false;
};

// How XDG_RUNTIME_DIR and TMPDIR are arranged for one runtime-folder decision.
enum class Arrangement {
    Unset,
    Empty,
    Relative,
    MissingUnderAWritableFolder,
    MissingUnderAMissingFolder,
    OwnFolder,
    OwnFolderNamedWithASlash,
    LinkToOwnFolder,
    AnotherUsersFolder,
    RegularFile,
    TemporaryFolderNamedWithASlash,
    TemporaryFolderThroughALink,
    FallbackMadeByAnotherUser,
    FallbackOwn,
};

// Who decides on the runtime folder.
enum class Decider { Toolkit, Launch };

// What the toolkit answers.
enum class Answer { TheVariable, TheFallback, None };

// The environment variables of an arrangement; a null value is unset.
struct Variables {
    QByteArray runtime;
    QByteArray temporary;
};

// The variables of `arrangement`, its folders made in `place`, `mode` the permission bits of the
// folder it names; none when a folder cannot be made.
std::optional<Variables> arrange(Arrangement arrangement, mode_t mode, const QDir& place,
                                 Decider decider) {
    const QString temporary = place.filePath(QStringLiteral("tmp"));
    const QString fallback = temporary + QStringLiteral("/runtime-") + userName();
    const QString own = place.filePath(QStringLiteral("own"));
    const QString link = place.filePath(QStringLiteral("link"));
    Variables variables{{}, encoded(temporary)};
    bool made = place.mkpath(QStringLiteral("tmp"));
    switch (arrangement) {
    case Arrangement::Unset:
        break;
    case Arrangement::Empty:
        variables.runtime = QByteArray("");
        break;
    case Arrangement::Relative:
        // The toolkit takes a relative folder; the launch removes it before the toolkit loads.
        if (decider == Decider::Launch)
            variables.runtime = "relative";
        break;
    case Arrangement::MissingUnderAWritableFolder:
        variables.runtime = encoded(place.filePath(QStringLiteral("missing")));
        break;
    case Arrangement::MissingUnderAMissingFolder:
        variables.runtime = encoded(place.filePath(QStringLiteral("none/missing")));
        break;
    case Arrangement::OwnFolder:
        made = made && makeFolder(own, mode);
        variables.runtime = encoded(own);
        break;
    case Arrangement::OwnFolderNamedWithASlash:
        made = made && makeFolder(own, mode);
        variables.runtime = encoded(own + QLatin1Char('/'));
        break;
    case Arrangement::LinkToOwnFolder:
        made = made && makeFolder(own, mode) && QFile::link(own, link);
        variables.runtime = encoded(link);
        break;
    case Arrangement::AnotherUsersFolder:
        made = made && makeFolder(own, mode, ::geteuid() + 1);
        variables.runtime = encoded(own);
        break;
    case Arrangement::RegularFile: {
        QFile file(own);
        made = made && file.open(QIODevice::WriteOnly);
        variables.runtime = encoded(own);
        break;
    }
    case Arrangement::TemporaryFolderNamedWithASlash:
        variables.temporary = encoded(temporary + QLatin1Char('/'));
        break;
    case Arrangement::TemporaryFolderThroughALink:
        made = made && QFile::link(temporary, link);
        variables.temporary = encoded(link);
        break;
    case Arrangement::FallbackMadeByAnotherUser:
        made = made && makeFolder(fallback, mode, ::geteuid() + 1);
        break;
    case Arrangement::FallbackOwn:
        made = made && makeFolder(fallback, mode);
        break;
    }
    return made ? std::optional(variables) : std::nullopt;
}

// The runtime folder that a decider decided on, what lay in the arrangement's place afterwards
// (both make folders), and the XDG_RUNTIME_DIR it was given.
struct Decision {
    QString folder;
    QStringList left;
    QByteArray named;
};

// The decision of `decider` in `arrangement`, made afresh in `place`, which is also the working
// folder meanwhile; none when the arrangement cannot be made.
std::optional<Decision> decided(Arrangement arrangement, mode_t mode, const QString& place,
                                Decider decider) {
    const std::optional<Variables> variables = arrange(arrangement, mode, QDir(place), decider);
    if (!variables)
        return std::nullopt;
    const EnvironmentVariable runtime("XDG_RUNTIME_DIR", variables->runtime);
    const EnvironmentVariable temporary("TMPDIR", variables->temporary);
    const QString working = QDir::currentPath();
    QDir::setCurrent(place);
    const QString folder = decider == Decider::Toolkit
                               ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                               : QFile::decodeName(QByteArray::fromStdString(xdgRuntimeFolder()));
    QDir::setCurrent(working);
    const Decision decision{folder, contentsOf(place), variables->runtime};
    QDir(place).removeRecursively();
    return decision;
}

// How a runtime folder that others may reach is arranged.
enum class Reachable {
    OwnFolderOpenToAll,
    AnotherUsersFolderOpenToAll,
    FallbackMadeByAnotherUser,
    LinkToOwnFolder,
    AnotherUsersProgramInTheOwnFolder,
};

// Where the program that the first launch becomes listens.
enum class Listens { InTheFallback, InTheNamedFolder, Nowhere };

} // namespace

Q_DECLARE_METATYPE(Arrangement)
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Reachable)
Q_DECLARE_METATYPE(Listens)

// A launch decides where the program listens before it loads the toolkit, and the toolkit in the
// program makes and uses its runtime folder: both must mean the same folder, one that only the
// user can reach, and a launch hands its paths to no other user.
class RuntimeFoldersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theLaunchDecidesAsTheToolkit_data();
    void theLaunchDecidesAsTheToolkit();
    void aMissingOrRelativeRuntimeFolderMakesOneProgram_data();
    void aMissingOrRelativeRuntimeFolderMakesOneProgram();
    void anotherUserTakesTheNameInAFolderItMayNotWriteBeside();
    void aRuntimeFolderThatOthersReachIsPassedOver_data();
    void aRuntimeFolderThatOthersReachIsPassedOver();
};

void RuntimeFoldersTest::theLaunchDecidesAsTheToolkit_data() {
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("unset") << Arrangement::Unset << 0 << Answer::TheFallback;
    QTest::newRow("empty") << Arrangement::Empty << 0 << Answer::TheFallback;
    QTest::newRow("relative, the launch passing it over")
        << Arrangement::Relative << 0 << Answer::TheFallback;
    QTest::newRow("missing in a writable folder")
        << Arrangement::MissingUnderAWritableFolder << 0 << Answer::TheVariable;
    QTest::newRow("missing in a missing folder")
        << Arrangement::MissingUnderAMissingFolder << 0 << Answer::TheFallback;
    QTest::newRow("own folder 0700") << Arrangement::OwnFolder << 0700 << Answer::TheVariable;
    QTest::newRow("own folder 1700") << Arrangement::OwnFolder << 01700 << Answer::TheVariable;
    QTest::newRow("own folder 0755") << Arrangement::OwnFolder << 0755 << Answer::TheFallback;
    QTest::newRow("own folder 0777") << Arrangement::OwnFolder << 0777 << Answer::TheFallback;
    QTest::newRow("own folder 0750") << Arrangement::OwnFolder << 0750 << Answer::TheFallback;
    QTest::newRow("own folder 0711") << Arrangement::OwnFolder << 0711 << Answer::TheFallback;
    QTest::newRow("own folder 0701") << Arrangement::OwnFolder << 0701 << Answer::TheFallback;
    QTest::newRow("own folder 0500") << Arrangement::OwnFolder << 0500 << Answer::TheFallback;
    QTest::newRow("own folder named with a trailing slash")
        << Arrangement::OwnFolderNamedWithASlash << 0700 << Answer::TheVariable;
    QTest::newRow("a link to an own folder 0700")
        << Arrangement::LinkToOwnFolder << 0700 << Answer::TheFallback;
    QTest::newRow("another user's folder 0700")
        << Arrangement::AnotherUsersFolder << 0700 << Answer::TheFallback;
    QTest::newRow("a regular file") << Arrangement::RegularFile << 0 << Answer::TheFallback;
    QTest::newRow("TMPDIR with a trailing slash")
        << Arrangement::TemporaryFolderNamedWithASlash << 0 << Answer::TheFallback;
    QTest::newRow("TMPDIR through a link")
        << Arrangement::TemporaryFolderThroughALink << 0 << Answer::TheFallback;
    QTest::newRow("the fallback made by another user")
        << Arrangement::FallbackMadeByAnotherUser << 0700 << Answer::None;
    QTest::newRow("the fallback 0755") << Arrangement::FallbackOwn << 0755 << Answer::None;
    QTest::newRow("the fallback 0700") << Arrangement::FallbackOwn << 0700 << Answer::TheFallback;
}

// The launch's decision is the toolkit's in the same arrangement: the same folder, or none, and
// the same folders made on the way.
void RuntimeFoldersTest::theLaunchDecidesAsTheToolkit() {
    QFETCH(Arrangement, arrangement);
    QFETCH(int, mode);
    QFETCH(Answer, answer);
    if (::geteuid() != 0 && (arrangement == Arrangement::AnotherUsersFolder ||
                             arrangement == Arrangement::FallbackMadeByAnotherUser))
        QSKIP("Only the administrator can make another user's folder");
    const QTemporaryDir base;
    const QString place = QDir(base.path()).filePath(QStringLiteral("place"));

    const std::optional<Decision> toolkit =
        decided(arrangement, mode_t(mode), place, Decider::Toolkit);
    const std::optional<Decision> launch =
        decided(arrangement, mode_t(mode), place, Decider::Launch);
    QVERIFY(toolkit && launch);
    QCOMPARE(launch->folder, toolkit->folder);
    QCOMPARE(launch->left, toolkit->left);

    // The arrangement gives the answer it stands for.
    QString expected;
    if (answer == Answer::TheFallback)
        expected = QDir(place).filePath(QStringLiteral("tmp/runtime-") + userName());
    else if (answer == Answer::TheVariable)
        expected = QFile::decodeName(toolkit->named);
    QCOMPARE(toolkit->folder, expected);
}

void RuntimeFoldersTest::aMissingOrRelativeRuntimeFolderMakesOneProgram_data() {
    QTest::addColumn<bool>("relative");
    QTest::newRow("XDG_RUNTIME_DIR missing in a writable folder") << false;
    QTest::newRow("a relative XDG_RUNTIME_DIR") << true;
}

// The program takes a missing runtime folder as the toolkit does, making it, and passes over a
// relative one, so a later launch, from any working folder, finds it.
void RuntimeFoldersTest::aMissingOrRelativeRuntimeFolderMakesOneProgram() {
    QFETCH(bool, relative);
    ProgramAgents agents;
    const QTemporaryDir base;
    const QDir folders(base.path());
    for (const QString& name : {QStringLiteral("tmp"), QStringLiteral("one"), QStringLiteral("two"),
                                QStringLiteral("documents")})
        QVERIFY(folders.mkdir(name));
    const QString temporary = folders.filePath(QStringLiteral("tmp"));
    const QString documents = folders.filePath(QStringLiteral("documents"));
    const QString runtimeFolder =
        relative ? QStringLiteral("runtime") : folders.filePath(QStringLiteral("missing"));
    const EnvironmentVariable runtime("XDG_RUNTIME_DIR", encoded(runtimeFolder));
    const EnvironmentVariable temporaryFolder("TMPDIR", encoded(temporary));
    const QString first = soundingFileIn(documents, QStringLiteral("7011_3_12.vornu"));
    const QString second = soundingFileIn(documents, QStringLiteral("7011_3_13.vornu"));

    Launch firstLaunch({first}, folders.filePath(QStringLiteral("one")), agents.environment());
    const qint64 program = programOf(agents, firstLaunch);
    QVERIFY(program > 0);
    // The program has shown its window: the toolkit in it has settled on its runtime folder.
    QCOMPARE(filesIn(withWindows(agents, program, 1)), QStringList{first});

    Launch secondLaunch({second}, folders.filePath(QStringLiteral("two")), agents.environment());
    QVERIFY(outcomeOf(agents, secondLaunch));
    QCOMPARE(agents.programs(), QList<qint64>{program});
    QCOMPARE(secondLaunch.exitStatus(), 0);
    QCOMPARE(filesIn(withWindows(agents, program, 2)), QStringList({first, second}));

    // No runtime folder but the toolkit's own fallback, none in the working folders.
    const QStringList made =
        QDir(temporary).entryList({QStringLiteral("runtime-*")}, QDir::AllEntries | QDir::Hidden);
    const QStringList toolkits{QStringLiteral("runtime-") + userName()};
    QVERIFY2(made.isEmpty() || made == toolkits, qPrintable(made.join(u' ')));
    for (const QString& working : {QStringLiteral("one"), QStringLiteral("two")})
        QCOMPARE(QDir(folders.filePath(working))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
}

// As /run/user/<uid> is: a runtime folder of the user's own in a folder that only the
// administrator may write. The launch makes its socket inside it, never beside it, and a later
// launch of the user's hands its file to the program.
void RuntimeFoldersTest::anotherUserTakesTheNameInAFolderItMayNotWriteBeside() {
    if (::geteuid() != 0)
        QSKIP("Only the administrator can start launches as another user");
    const QString program = QStringLiteral(VORNU_VIEWER_PROGRAM);
    QStringList needed{program, QStringLiteral(VORNU_VIEWER_MODULE),
                       QStringLiteral(VORNU_TEST_AGENT_PLUGINS)};
    for (const QString& option : qEnvironmentVariable("LSAN_OPTIONS").split(u':')) {
        if (option.startsWith(QStringLiteral("suppressions=")))
            needed << option.section(u'=', 1);
    }
    QProcess check;
    check.setChildProcessModifier(becomeNobody);
    check.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"),
                            QStringLiteral(R"(for f in "$@"; do test -r "$f" || exit 1; done; )"
                                           R"(test -x "$1" && test -x "$3")"),
                            QStringLiteral("sh")} +
                    needed);
    QVERIFY(check.waitForFinished(patience));
    if (check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
        QSKIP(qPrintable(QStringLiteral("The user nobody may not read or run the build: %1")
                             .arg(needed.join(u' '))));

    ProgramAgents agents;
    // The agent of nobody's program reports to the test too.
    const QString agentsAddress = agents.environment().value(QStringLiteral("VORNU_TEST_AGENT"));
    QVERIFY(::chmod(encoded(QFileInfo(agentsAddress).path()).constData(), 0711) == 0);
    QVERIFY(::chmod(encoded(agentsAddress).constData(), 0666) == 0);

    const QTemporaryDir base;
    const QDir folders(base.path());
    QVERIFY(::chmod(encoded(base.path()).constData(), 0755) == 0);
    const QString system = folders.filePath(QStringLiteral("run"));
    const QString runtimeFolder = system + QStringLiteral("/65534");
    const QString home = folders.filePath(QStringLiteral("home"));
    const QString documents = folders.filePath(QStringLiteral("documents"));
    QVERIFY(makeFolder(system, 0755));
    QVERIFY(makeFolder(runtimeFolder, 0700, nobody));
    QVERIFY(makeFolder(home, 0700, nobody));
    QVERIFY(makeFolder(folders.filePath(QStringLiteral("tmp")), 0700, nobody));
    QVERIFY(makeFolder(documents, 0755));
    const QString first = soundingFileIn(documents, QStringLiteral("7011_3_12.vornu"));
    const QString second = soundingFileIn(documents, QStringLiteral("7011_3_13.vornu"));
    QProcessEnvironment variables = agents.environment();
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    variables.insert(QStringLiteral("TMPDIR"), folders.filePath(QStringLiteral("tmp")));
    variables.insert(QStringLiteral("HOME"), home);

    Launch firstLaunch({first}, home, variables, becomeNobody);
    const qint64 running = programOf(agents, firstLaunch);
    QVERIFY(running > 0);
    // The name is taken before the program loads the toolkit: nobody's socket, in the folder.
    QStringList sockets;
    for (const QFileInfo& entry : QDir(runtimeFolder).entryInfoList(QDir::System | QDir::Files)) {
        struct stat status {};
        if (::lstat(encoded(entry.filePath()).constData(), &status) == 0 &&
            S_ISSOCK(status.st_mode) && status.st_uid == nobody)
            sockets << entry.fileName();
    }
    QCOMPARE(sockets.size(), 1);
    QVERIFY2(sockets[0].startsWith(QStringLiteral("vornu-viewer-65534-")), qPrintable(sockets[0]));
    QCOMPARE(QDir(system).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("65534")});
    QCOMPARE(filesIn(withWindows(agents, running, 1)), QStringList{first});

    Launch secondLaunch({second}, home, variables, becomeNobody);
    QVERIFY(outcomeOf(agents, secondLaunch));
    QCOMPARE(agents.programs(), QList<qint64>{running});
    QCOMPARE(secondLaunch.exitStatus(), 0);
    QCOMPARE(filesIn(withWindows(agents, running, 2)), QStringList({first, second}));
    QVERIFY(!firstLaunch.hasEnded());
}

void RuntimeFoldersTest::aRuntimeFolderThatOthersReachIsPassedOver_data() {
    QTest::addColumn<Reachable>("reachable");
    QTest::addColumn<Listens>("listens");
    QTest::newRow("own folder that others may write")
        << Reachable::OwnFolderOpenToAll << Listens::InTheFallback;
    QTest::newRow("another user's folder that others may write")
        << Reachable::AnotherUsersFolderOpenToAll << Listens::InTheFallback;
    QTest::newRow("the fallback made first by another user")
        << Reachable::FallbackMadeByAnotherUser << Listens::Nowhere;
    QTest::newRow("a link to an own folder as XDG_RUNTIME_DIR")
        << Reachable::LinkToOwnFolder << Listens::InTheFallback;
    QTest::newRow("another user's program in the own runtime folder")
        << Reachable::AnotherUsersProgramInTheOwnFolder << Listens::InTheNamedFolder;
}

// Another user (nobody) listens where the launch would listen if it took a runtime folder that
// others may reach. Neither the launch nor the program puts its socket there or sends anything
// there; a launch that finds another user's program at its address sends it nothing.
void RuntimeFoldersTest::aRuntimeFolderThatOthersReachIsPassedOver() {
    QFETCH(Reachable, reachable);
    QFETCH(Listens, listens);
    if (::geteuid() != 0)
        QSKIP("Only the administrator can act as another user");
    const QString name = addressName();
    ProgramAgents agents;
    const QTemporaryDir base;
    const QDir folders(base.path());
    QVERIFY(folders.mkdir(QStringLiteral("tmp")));
    QVERIFY(folders.mkdir(QStringLiteral("documents")));
    const QString fallback = folders.filePath(QStringLiteral("tmp/runtime-") + userName());
    // The folder where nobody listens, and the one XDG_RUNTIME_DIR names.
    QString reached = folders.filePath(QStringLiteral("reached"));
    QByteArray named = encoded(reached);
    switch (reachable) {
    case Reachable::OwnFolderOpenToAll:
        QVERIFY(makeFolder(reached, 0777));
        break;
    case Reachable::AnotherUsersFolderOpenToAll:
        QVERIFY(makeFolder(reached, 0777, nobody));
        break;
    case Reachable::FallbackMadeByAnotherUser:
        reached = fallback;
        named = QByteArray();
        QVERIFY(makeFolder(reached, 0700, nobody));
        break;
    case Reachable::LinkToOwnFolder:
        QVERIFY(makeFolder(reached, 0700));
        QVERIFY(QFile::link(reached, folders.filePath(QStringLiteral("link"))));
        named = encoded(folders.filePath(QStringLiteral("link")));
        break;
    case Reachable::AnotherUsersProgramInTheOwnFolder:
        QVERIFY(makeFolder(reached, 0700));
        break;
    }
    const QString reachedAddress = QDir(reached).filePath(name);
    AnotherUsersListener another(reachedAddress);
    QVERIFY(another.isListening());
    const QStringList before = contentsOf(reached);
    const EnvironmentVariable runtime("XDG_RUNTIME_DIR", named);
    const EnvironmentVariable temporary("TMPDIR", encoded(folders.filePath(QStringLiteral("tmp"))));
    const QString documents = folders.filePath(QStringLiteral("documents"));
    const QString first = soundingFileIn(documents, QStringLiteral("7011_3_12.vornu"));
    const QString second = soundingFileIn(documents, QStringLiteral("7011_3_13.vornu"));

    Launch firstLaunch({first}, documents, agents.environment());
    const qint64 program = programOf(agents, firstLaunch);
    QVERIFY(program > 0);
    QCOMPARE(filesIn(withWindows(agents, program, 1)), QStringList{first});
    Launch secondLaunch({second}, documents, agents.environment());
    QVERIFY(outcomeOf(agents, secondLaunch));
    if (listens == Listens::Nowhere) {
        // With no runtime folder there is no hand-over: the launch opens its file itself.
        const qint64 other = secondLaunch.processId();
        QCOMPARE(agents.programs().size(), 2);
        QVERIFY(agents.programs().contains(other));
        QCOMPARE(filesIn(withWindows(agents, other, 1)), QStringList{second});
        QCOMPARE(filesIn(withWindows(agents, program, 1)), QStringList{first});
    } else {
        QCOMPARE(agents.programs(), QList<qint64>{program});
        QCOMPARE(secondLaunch.exitStatus(), 0);
        QCOMPARE(filesIn(withWindows(agents, program, 2)), QStringList({first, second}));
    }

    QCOMPARE(another.received(), QByteArray());
    struct stat address {};
    switch (listens) {
    case Listens::InTheFallback:
        QCOMPARE(contentsOf(reached), before);
        QVERIFY(::lstat(encoded(QDir(fallback).filePath(name)).constData(), &address) == 0);
        QVERIFY(S_ISSOCK(address.st_mode) && address.st_uid == ::geteuid());
        break;
    case Listens::InTheNamedFolder:
        // The own folder serves; the launch took the name from nobody's socket.
        QVERIFY(::lstat(encoded(reachedAddress).constData(), &address) == 0);
        QVERIFY(S_ISSOCK(address.st_mode) && address.st_uid == ::geteuid());
        break;
    case Listens::Nowhere:
        QCOMPARE(contentsOf(reached), before);
        break;
    }
}

QTEST_GUILESS_MAIN(RuntimeFoldersTest)
#include "tst_runtimefolders.moc"
