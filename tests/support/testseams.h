#pragma once

#include "app/clock.h"
#include "app/folders.h"
#include "app/messages.h"
#include "app/seams.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

// Records every message shown and answers questions from a script.
class RecordingMessages final : public Messages {
public:
    void showMessage(const QString& text) override { shown << text; }
    bool askYesNo(const QString& text) override {
        asked << text;
        return answer;
    }

    QStringList shown;
    QStringList asked;
    bool answer = true;
};

// Documents and Preferences folders inside a fresh temporary folder.
class TemporaryFolders final : public Folders {
public:
    TemporaryFolders();
    QString documentsFolder() const override;
    QString preferencesFolder() const override;
    QString root() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

// A clock standing at a set time.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime at)
        : time(std::move(at)) {}
    QDateTime now() const override { return time; }
    QDateTime time;
};

// The seams every test needs, installed for the object's lifetime: recorded messages, temporary
// folders and a clock at noon on 15 June 2026.
class TestSeams {
public:
    TestSeams();

    RecordingMessages messages;
    TemporaryFolders folders;
    FixedClock clock;

private:
    seams::Override<Messages> messagesOverride;
    seams::Override<Folders> foldersOverride;
    seams::Override<Clock> clockOverride;
};

// Reads a whole file's bytes; an empty array when it cannot be read.
QByteArray readBytes(const QString& path);
// Writes bytes to a file, replacing it; fails the test when it cannot.
void writeBytes(const QString& path, const QByteArray& bytes);
