#pragma once

#include "logger/wififraming.h"
#include "logger/wifimessages.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

// What became of the files of one "put" message.
struct ReceivedFilesReport {
    QStringList written; // also those whose bytes a file of the folder already held
    QStringList refused; // names that would not name a file of the data folder itself
    QStringList failed;  // files that could not be written
    bool whole = true;   // the message held no file cut off before its end
};

// Acts on everything the WiFi logger sends: cuts the received bytes into messages and handles
// each complete one, oldest first. A file list replaces the list held; files are written byte
// for byte into the data folder, each whole or not at all and never over another sounding (a file
// of its name holding other bytes stays, the file taking the next free numbered name); settings
// replace those held.
class WifiReplies : public QObject {
    Q_OBJECT

public:
    // `dataFolder` gives the folder downloaded files go to, asked at each file message.
    explicit WifiReplies(std::function<QString()> dataFolder,
                         qsizetype cap = WifiFraming::defaultCap, QObject* parent = nullptr);

    // Takes bytes as they arrived and handles every message they complete. False when the bytes
    // waiting without a complete message reached the cap: they are dropped, and the connection
    // should be given up.
    bool receive(const QByteArray& bytes);

    // Drops bytes of an unfinished message, when the connection they came on has ended.
    void forgetPending() { framing.clear(); }

    // The files of the last list, newest first.
    const std::vector<wifimessages::LoggerFile>& files() const { return listed; }
    QString ssid() const { return settings.ssid; }
    QString password() const { return settings.password; }

Q_SIGNALS:
    void fileListReceived();
    void filesReceived(const ReceivedFilesReport& report);
    void settingsReceived();
    // The logger has saved its settings and waits for "ref###".
    void settingsSaved();

private:
    void handle(const WifiMessage& message);
    ReceivedFilesReport write(const wifimessages::ReceivedFiles& received) const;

    std::function<QString()> dataFolder;
    WifiFraming framing;
    std::vector<wifimessages::LoggerFile> listed;
    wifimessages::WifiSettings settings;
};
