#pragma once

#include "core/clock.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/seams.h"
#include "logger/loggernetwork.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

// Records every message shown and answers questions from a script.
class RecordingMessages final : public Messages {
public:
    void showMessage(const QString& text) override { shown << text; }
    bool askYesNo(const QString& title, const QString& text) override {
        askedTitles << title;
        asked << text;
        return answer;
    }

    QStringList shown;
    QStringList asked;
    QStringList askedTitles;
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

// The WiFi logger on this computer, at a port the test sets; port 0 refuses every connection.
class LoopbackWifiLogger final : public WifiLoggerAddress {
public:
    QString host() const override { return QStringLiteral("127.0.0.1"); }
    quint16 port() const override { return loggerPort; }
    quint16 loggerPort = 0;
};

// The seams every test needs, installed for the object's lifetime: recorded messages, temporary
// folders, a clock at noon on 15 June 2026 and the WiFi logger on this computer.
class TestSeams {
public:
    TestSeams();

    RecordingMessages messages;
    TemporaryFolders folders;
    FixedClock clock;
    LoopbackWifiLogger wifiLogger;

private:
    seams::Override<Messages> messagesOverride;
    seams::Override<Folders> foldersOverride;
    seams::Override<Clock> clockOverride;
    seams::Override<WifiLoggerAddress> wifiLoggerOverride;
};

// Reads a whole file's bytes; an empty array when it cannot be read.
QByteArray readBytes(const QString& path);
// Writes bytes to a file, replacing it; fails the test when it cannot.
void writeBytes(const QString& path, const QByteArray& bytes);
