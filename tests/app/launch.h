#pragma once

#include "app/handoveraddress.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

#include <sys/stat.h>

// How long a test waits for what a launch or a program does; only one that hangs takes this long.
constexpr int patience = 120000; // ms

// Where the program running in the test's runtime folder (runtimefolder.h) listens.
inline QString handOverAddressOfTest() {
    return QFile::decodeName(QByteArray::fromStdString(handOverAddress()));
}

// The program started again, as a shell or the file manager starts it: from `folder`, with
// `arguments` and the variables of `added`, in the test's runtime folder and a home folder of its
// own, so that a launch that starts as the running program writes nothing into the user's
// folders.
class Launch {
public:
    explicit Launch(const QStringList& arguments, const QString& folder = QDir::tempPath(),
                    const QProcessEnvironment& added = {})
        : Launch(QStringLiteral(VORNU_VIEWER_PROGRAM), arguments, folder, added) {}
    // The same through another `program` that starts it (a shell, say).
    Launch(const QString& program, const QStringList& arguments, const QString& folder,
           const QProcessEnvironment& added = {}) {
        start(program, arguments, folder, added);
    }
    // The same, `inTheChild` run in the started process before the program (to become another
    // user, say).
    Launch(const QStringList& arguments, const QString& folder, const QProcessEnvironment& added,
           const std::function<void()>& inTheChild) {
        process.setChildProcessModifier(inTheChild);
        start(QStringLiteral(VORNU_VIEWER_PROGRAM), arguments, folder, added);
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

    bool hasEnded() const { return process.state() == QProcess::NotRunning; }
    qint64 processId() const { return process.processId(); }

    QProcess process;

private:
    void start(const QString& program, const QStringList& arguments, const QString& folder,
               const QProcessEnvironment& added) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                     "XDG_STATE_HOME"})
            environment.remove(QString::fromLatin1(variable));
        environment.insert(added);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(program, arguments);
        QVERIFY(process.waitForStarted(patience));
    }

    QTemporaryDir home;
};

// The inode of the file at `path`; none when there is none.
inline std::optional<ino_t> inodeOf(const QString& path) {
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return std::nullopt;
    return file.st_ino;
}

// The number of the system call that a process or thread waits in, given its folder in /proc
// ("/proc/123", "/proc/self/task/456"); none while it runs or once it has ended.
inline std::optional<long> systemCallWaitedIn(const QString& task) {
    QFile call(task + QStringLiteral("/syscall"));
    if (!call.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool isNumber = false;
    const long number = call.readAll().split(' ').value(0).trimmed().toLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}
