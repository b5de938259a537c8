#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// A runtime folder of the test's own (XDG_RUNTIME_DIR) while the object lives, for this process
// and the programs it starts: the program running for the test's user and display listens
// there, so no test meets a program of the user's or of another test.
class RuntimeFolder {
public:
    RuntimeFolder()
        : previous(qgetenv("XDG_RUNTIME_DIR"))
        , hadPrevious(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    }
    ~RuntimeFolder() {
        if (hadPrevious)
            qputenv("XDG_RUNTIME_DIR", previous);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    QByteArray previous;
    bool hadPrevious;
};
