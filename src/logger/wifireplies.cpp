/*
 * Receives the logger's byte stream, cuts it into messages through the framing buffer and acts on
 * each one by its code; a file message becomes files in the data folder plus a report. The file
 * list and the settings are stored before their signal is emitted, so a slot can read them through
 * the accessors. One receive call can raise several signals, in arrival order.
 */
#include "logger/wifireplies.h"

#include "core/filenames.h"
#include "record/newsoundingfile.h"

#include <QDir>

WifiReplies::WifiReplies(std::function<QString()> folder, qsizetype cap, QObject* parent)
    : QObject(parent)
    , dataFolder(std::move(folder))
    , framing(cap) {}

bool WifiReplies::receive(const QByteArray& bytes) {
    framing.append(bytes);
    // The loop stops at the first incomplete message, and its bytes stay buffered for the next
    // call.
    while (const std::optional<WifiMessage> message = framing.next())
        handle(*message);
    if (!framing.overflowed())
        return true;
    framing.clear();
    return false;
}

void WifiReplies::handle(const WifiMessage& message) {
    if (message.code == "lis") {
        listed = wifimessages::parseFileList(message.payload);
        Q_EMIT fileListReceived();
    } else if (message.code == "put") {
        Q_EMIT filesReceived(write(wifimessages::parseFiles(message.payload)));
    } else if (message.code == "ref") {
        // Settings that cannot be read leave the ones held.
        if (const std::optional<wifimessages::WifiSettings> received =
                wifimessages::parseSettings(message.payload)) {
            settings = *received;
            Q_EMIT settingsReceived();
        }
    } else if (message.code == "sav") {
        Q_EMIT settingsSaved();
    }
}

ReceivedFilesReport WifiReplies::write(const wifimessages::ReceivedFiles& received) const {
    ReceivedFilesReport report;
    report.whole = received.whole;
    // An empty message returns before the folder is asked for or created.
    if (received.files.empty())
        return report;
    const QString folder = dataFolder();
    // Without a data folder nothing is written, least of all into the working directory.
    const bool folderReady = !folder.isEmpty() && QDir().mkpath(folder);
    for (const wifimessages::ReceivedFile& file : received.files) {
        // Names are checked first, so an unfit name counts as refused even when there is no
        // folder.
        if (!filenames::isPlainFileName(file.name)) {
            report.refused << file.name;
            continue;
        }
        if (!folderReady) {
            report.failed << file.name;
            continue;
        }
        const bool ok = NewSoundingFile::writeDownload(folder, file.name, file.content);
        (ok ? report.written : report.failed) << file.name;
    }
    return report;
}
