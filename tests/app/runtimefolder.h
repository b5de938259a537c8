#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

// Sets an environment variable of this process and the programs it starts, or unsets it when
// `value` is null, while the object lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name_, const QByteArray& value)
        : name(name_)
        , previous(qgetenv(name_))
        , hadPrevious(qEnvironmentVariableIsSet(name_)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentVariable() {
        if (hadPrevious)
            qputenv(name, previous);
        else
            qunsetenv(name);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name;
    QByteArray previous;
    bool hadPrevious;
};

// A runtime folder of the test's own (XDG_RUNTIME_DIR) while the object lives, for this process
// and the programs it starts: the program running for the test's user and display listens
// there, so no test meets a program of the user's or of another test.
class RuntimeFolder {
public:
    RuntimeFolder() = default;
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    EnvironmentVariable variable{"XDG_RUNTIME_DIR", folder.path().toLocal8Bit()};
};

// The name of the user the test runs as, which the fallback runtime folder carries.
inline QString userName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? QFile::decodeName(user->pw_name) : QString();
}
