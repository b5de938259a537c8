#include "app/handoveraddress.h"
#include "app/handovername.h"
#include "asnobody.h"
#include "runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A launch's desktop: the display variables it sees, and whether it runs as another user.
struct Desktop {
    QByteArray wayland;
    QByteArray x11;
    QByteArray session;
    bool anotherUser = false;
};

// The hand-over address that a launch on `desktop`, with the runtime folder `runtime` and the
// temporary folder `temporary`, works out; empty when it cannot be told. Another user's is worked
// out by a forked child of that user.
QString addressOn(const Desktop& desktop, const QString& runtime, const QString& temporary) {
    // Each one as it was again afterwards, so the next test's temporary folders are made where
    // they were.
    const EnvironmentVariable runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const EnvironmentVariable temporaryFolder("TMPDIR", QFile::encodeName(temporary));
    const EnvironmentVariable wayland("WAYLAND_DISPLAY", desktop.wayland);
    const EnvironmentVariable x11("DISPLAY", desktop.x11);
    const EnvironmentVariable session("XDG_SESSION_ID", desktop.session);
    if (!desktop.anotherUser)
        return QString::fromStdString(handOverAddress());

    const std::optional<QByteArray> address =
        asNobody([] { return QByteArray::fromStdString(handOverAddress()); });
    return address ? QString::fromUtf8(*address) : QString();
}

} // namespace

Q_DECLARE_METATYPE(Desktop)

// A launch finds the program that runs for its user on its desktop, and only that one.
class HandOverNameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneUserOnOneDesktopHasOneName_data();
    void oneUserOnOneDesktopHasOneName();
    void theSocketIsTheUsersAlone();
};

void HandOverNameTest::oneUserOnOneDesktopHasOneName_data() {
    QTest::addColumn<Desktop>("one");
    QTest::addColumn<Desktop>("other");
    QTest::addColumn<bool>("sameName");

    QTest::newRow("a display and its first screen") << Desktop{{}, ":4", {}} << Desktop{{}, ":4.0", {}}
                                                    << true;
    QTest::newRow("two screens of one display")
        << Desktop{{}, "host:4.0", {}} << Desktop{{}, "host:4.1", {}} << true;
    QTest::newRow("two displays") << Desktop{{}, ":4", {}} << Desktop{{}, ":5", {}} << false;
    QTest::newRow("two Wayland displays")
        << Desktop{"wayland-0", ":0", {}} << Desktop{"wayland-1", ":0", {}} << false;
    QTest::newRow("two sessions without a display")
        << Desktop{{}, {}, "3"} << Desktop{{}, {}, "4"} << false;
    QTest::newRow("another user on the same display, the runtime folder shared")
        << Desktop{{}, ":4", {}} << Desktop{{}, ":4", {}, true} << false;
}

void HandOverNameTest::oneUserOnOneDesktopHasOneName() {
    QFETCH(Desktop, one);
    QFETCH(Desktop, other);
    QFETCH(bool, sameName);
    if (other.anotherUser && ::getuid() != 0)
        QSKIP("Only the administrator can act as another user");
    const QTemporaryDir runtime;
    // A temporary folder that every user may make a folder in, as /tmp is.
    const QTemporaryDir temporary;
    QVERIFY(::chmod(QFile::encodeName(temporary.path()).constData(), 01777) == 0);
    const QString first = addressOn(one, runtime.path(), temporary.path());
    const QString second = addressOn(other, runtime.path(), temporary.path());
    QVERIFY(first.startsWith(runtime.path() + QLatin1Char('/')));
    // Another user passes over a runtime folder that is not its own for one of its own, named
    // for that user as the toolkit names it.
    const passwd* otherUser = ::getpwuid(nobody);
    QVERIFY(otherUser || !other.anotherUser);
    const QString othersFolder =
        other.anotherUser
            ? temporary.path() + QStringLiteral("/runtime-") + QFile::decodeName(otherUser->pw_name)
            : runtime.path();
    QVERIFY2(second.startsWith(othersFolder + QLatin1Char('/')), qPrintable(second));
    QCOMPARE(first == second, sameName);
}

void HandOverNameTest::theSocketIsTheUsersAlone() {
    const QTemporaryDir runtime;
    const QString address = QDir(runtime.path()).filePath(QStringLiteral("vornu-viewer"));
    const mode_t mask = ::umask(022); // as a desktop session usually has it
    std::optional<HandOverName> name = HandOverName::take(QFile::encodeName(address).toStdString());
    ::umask(mask);
    QVERIFY(name);

    struct stat socket {};
    QVERIFY(::stat(QFile::encodeName(address).constData(), &socket) == 0);
    QVERIFY(S_ISSOCK(socket.st_mode));
    QCOMPARE(socket.st_uid, ::getuid());
    QCOMPARE(socket.st_mode & 077, mode_t(0));
}

QTEST_GUILESS_MAIN(HandOverNameTest)
#include "tst_handovername.moc"
