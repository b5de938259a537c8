#include "app/handovermessage.h"
#include "app/handovermessagereader.h"
#include "app/handoverserver.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray greeting = "vornu-viewer open\n";

// The bytes of a literal, NUL bytes included.
template <qsizetype size> QByteArray literal(const char (&text)[size]) {
    return QByteArray(text, size - 1);
}

// A message's bytes: the greeting, then `length` (the body's own when negative), then the body.
QByteArray rawMessage(const QByteArray& body, qint64 length = -1) {
    QByteArray bytes = greeting;
    bytes.resize(greeting.size() + 4);
    qToBigEndian(quint32(length < 0 ? body.size() : length), bytes.data() + greeting.size());
    return bytes + body;
}

// Takes the name at `address`, as a launch that starts the program does, and has `server` listen
// under it.
bool listenAt(HandOverServer& server, const QString& address) {
    std::optional<HandOverName> name = HandOverName::take(QFile::encodeName(address).toStdString());
    return name && server.listen(std::move(*name));
}

// The message handing over `paths`, as a launch makes it.
std::optional<QByteArray> handOverMessage(const QStringList& paths) {
    std::vector<std::string> utf8;
    for (const QString& path : paths)
        utf8.push_back(path.toStdString());
    const std::optional<std::string> message = handover::message(utf8);
    if (!message)
        return std::nullopt;
    return QByteArray::fromStdString(*message);
}

// A connection of a launch to the server: what it sent and what it was answered.
class Launch {
public:
    explicit Launch(const QString& address) {
        socket.connectToServer(address);
        QVERIFY(socket.waitForConnected(30000));
    }

    // Sends what the server takes before it ends the connection; the server, in this same
    // process, reads meanwhile.
    void send(const QByteArray& bytes) {
        socket.write(bytes);
        QVERIFY(QTest::qWaitFor(
            [this] {
                return socket.bytesToWrite() == 0 ||
                       socket.state() != QLocalSocket::ConnectedState;
            },
            30000));
    }

    // Waits until the server ends the connection; gives what it answered before that.
    QByteArray answerUntilClosed() {
        QSignalSpy closed(&socket, &QLocalSocket::disconnected);
        if (socket.state() != QLocalSocket::UnconnectedState && !closed.wait(30000))
            return "still open";
        return socket.readAll();
    }

    QLocalSocket socket;
};

// A launch of this user hands `paths` over, in two pieces as a busy launch may: the server
// answers that it took them and hands on those paths, and nothing else before them.
void takenAlone(const QString& address, const QStringList& paths, QSignalSpy& handedOver) {
    const std::optional<QByteArray> message = handOverMessage(paths);
    QVERIFY(message);
    Launch launch(address);
    launch.send(message->first(greeting.size() + 2));
    launch.send(message->sliced(greeting.size() + 2));
    QCOMPARE(launch.answerUntilClosed(), QByteArray(1, handover::taken));
    QVERIFY(!handedOver.isEmpty() || handedOver.wait(30000));
    QCOMPARE(handedOver.size(), 1);
    QCOMPARE(handedOver.first().first().toStringList(), paths);
}

// Hands `message` over to the server at `address` from a process of another user (nobody) that
// keeps this user's group, and waits, the server running meanwhile, for that process's verdict:
// whether the server answered that it took the documents. Only calls a forked child of a threaded
// program may make are used.
bool anotherUserIsAnswered(const QString& address, const QByteArray& message) {
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(address);
    std::copy(path.begin(), path.end(), name.sun_path);
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        if (setuid(nobody) != 0)
            _exit(2);
        const int connection = socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(connection, reinterpret_cast<const sockaddr*>(&name), sizeof name) != 0)
            _exit(0);
        if (write(connection, message.constData(), size_t(message.size())) != message.size())
            _exit(0);
        pollfd answer{connection, POLLIN, 0};
        char taken = 0;
        const bool answered = poll(&answer, 1, 30000) == 1 && read(connection, &taken, 1) == 1 &&
                              taken == handover::taken;
        _exit(answered ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || !QTest::qWaitFor([&] { return waitpid(child, &status, WNOHANG) == child; },
                                      60000))
        return true;
    return !WIFEXITED(status) || WEXITSTATUS(status) != 0;
}

} // namespace

// The running program takes documents from a later launch only in a whole, well-formed message;
// whatever else arrives opens nothing and leaves it listening.
class HandOverServerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aWholeMessageIsAnsweredAndHandedOn_data();
    void aWholeMessageIsAnsweredAndHandedOn();
    void aMessageThatIsNotWholeAndWellFormedOpensNothing_data();
    void aMessageThatIsNotWholeAndWellFormedOpensNothing();
    void anotherUsersMessageOpensNothing_data();
    void anotherUsersMessageOpensNothing();
    void theNameIsGivenBackOnlyByItsHolder();

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<HandOverServer> server;
    QString address;
};

void HandOverServerTest::init() {
    folder = std::make_unique<QTemporaryDir>();
    address = QDir(folder->path()).filePath(QStringLiteral("handover"));
    server = std::make_unique<HandOverServer>();
    QVERIFY(listenAt(*server, address));
}

void HandOverServerTest::cleanup() {
    server.reset();
    folder.reset();
}

void HandOverServerTest::aWholeMessageIsAnsweredAndHandedOn_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("one file") << QStringList{"/home/mv/VornU_data/7011_3_12.vornu"};
    QTest::newRow("files with blanks and letters beyond ASCII")
        << QStringList{"/tmp/Kärki vastus.vornu", "/tmp/a b/7011_3_13.vornu"};
    QTest::newRow("no file: the main window to the front") << QStringList();
}

void HandOverServerTest::aWholeMessageIsAnsweredAndHandedOn() {
    QFETCH(QStringList, paths);
    QSignalSpy handedOver(server.get(), &HandOverServer::documentsHandedOver);
    takenAlone(address, paths, handedOver);
}

void HandOverServerTest::aMessageThatIsNotWholeAndWellFormedOpensNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("launchGivesUp"); // false: the server ends the connection itself

    const QByteArray file = "/tmp/7011_3_12.vornu";
    const QByteArray whole = rawMessage(file + '\0');
    QTest::newRow("cut short") << whole.chopped(3) << true;
    QTest::newRow("cut inside the greeting") << greeting.first(5) << true;
    QTest::newRow("nothing sent") << QByteArray() << true;
    QTest::newRow("another greeting") << QByteArray("vornu-viewer shut\n") + whole.sliced(18)
                                      << false;
    QTest::newRow("bytes after the message") << whole + "/tmp/x.vornu" << false;
    QTest::newRow("two messages in one connection") << whole + whole << false;
    QTest::newRow("a length above the limit")
        << rawMessage(file + '\0', handover::pathsLimit + 1) << false;
    QTest::newRow("longer than the limit")
        << rawMessage(QByteArray(handover::pathsLimit, '/') + '\0') << false;
    QTest::newRow("the largest length")
        << rawMessage(file + '\0', std::numeric_limits<quint32>::max()) << false;
    QTest::newRow("a relative path") << rawMessage(literal("data/7011_3_12.vornu\0")) << false;
    QTest::newRow("a resource, not a file") << rawMessage(literal(":/i18n/vornu_fi.qm\0")) << false;
    QTest::newRow("an empty path") << rawMessage(literal("\0/tmp/a.vornu\0")) << false;
    QTest::newRow("a path without its end") << rawMessage(file) << false;
    QTest::newRow("not UTF-8") << rawMessage(literal("/tmp/k\xe4rki.vornu\0")) << false;
}

void HandOverServerTest::aMessageThatIsNotWholeAndWellFormedOpensNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, launchGivesUp);
    QSignalSpy handedOver(server.get(), &HandOverServer::documentsHandedOver);

    {
        Launch launch(address);
        launch.send(bytes);
        if (!launchGivesUp)
            QCOMPARE(launch.answerUntilClosed(), QByteArray());
    }

    // The program goes on: the next launch's message is taken, and only that one.
    takenAlone(address, {QStringLiteral("/tmp/7011_3_13.vornu")}, handedOver);
}

void HandOverServerTest::anotherUsersMessageOpensNothing_data() {
    QTest::addColumn<bool>("openToEveryone");
    QTest::newRow("the socket as the server makes it") << false;
    // The server itself refuses another user's connection, whatever the file allows.
    QTest::newRow("a socket every user may open") << true;
}

void HandOverServerTest::anotherUsersMessageOpensNothing() {
    QFETCH(bool, openToEveryone);
    if (getuid() != 0)
        QSKIP("Only the administrator can act as another user");
    if (openToEveryone) {
        QVERIFY(chmod(QFile::encodeName(folder->path()).constData(), 0755) == 0);
        QVERIFY(chmod(QFile::encodeName(address).constData(), 0777) == 0);
    }
    QSignalSpy handedOver(server.get(), &HandOverServer::documentsHandedOver);

    QVERIFY(!anotherUserIsAnswered(address,
                                   *handOverMessage({QStringLiteral("/tmp/7011_3_12.vornu")})));

    // This user's next launch is taken, and only its message.
    takenAlone(address, {QStringLiteral("/tmp/7011_3_13.vornu")}, handedOver);
}

// A program that did not answer in time loses its name to the launch that then starts; when it
// ends, it leaves the name to that program, which takes every later launch until it ends itself.
void HandOverServerTest::theNameIsGivenBackOnlyByItsHolder() {
    auto successor = std::make_unique<HandOverServer>();
    QVERIFY(listenAt(*successor, address));
    server.reset();
    QVERIFY(QFileInfo::exists(address));

    QSignalSpy handedOver(successor.get(), &HandOverServer::documentsHandedOver);
    takenAlone(address, {QStringLiteral("/tmp/7011_3_13.vornu")}, handedOver);

    successor.reset();
    QVERIFY(!QFileInfo::exists(address));
}

QTEST_GUILESS_MAIN(HandOverServerTest)
#include "tst_handoverserver.moc"
