#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The payloads of the WiFi logger's messages and the requests sent to it. Every payload is read
// as it arrives, its closing "###" still in place: each item counts only when its own separator
// closes it.
namespace wifimessages {

// One sounding file stored on the logger.
struct LoggerFile {
    double negatedTime = 0; // minus the file's time in seconds since 1970: newer files are smaller
    QString path;           // the file's path on the logger
};

// Whether a file of the negated time `negatedTime` is strictly newer than one of `other`.
constexpr bool isNewerThan(double negatedTime, double other) {
    return negatedTime < other;
}

// A file the logger sent: its name as received and its bytes.
struct ReceivedFile {
    QString name;
    QByteArray content; // shares the payload's bytes, uncopied: see ReceivedFiles
};

// The logger's WiFi network name and password.
struct WifiSettings {
    QString ssid;
    QString password;
};

// The "lis" payload: one file per line closed by LF, "<time> <path>[ <ignored>]". A time that is
// not a number counts as 0; a line without a blank has an empty path. The files come newest
// first; files of equal time keep the order of the lines.
std::vector<LoggerFile> parseFileList(const QByteArray& payload);

// The files of a "put" payload, and whether they are all it held.
struct ReceivedFiles {
    // The payload the files were read from. A file's content is a window onto its bytes, not a
    // copy of them (a reply may be as large as all its files): it is valid while this lives.
    QByteArray payload;
    std::vector<ReceivedFile> files;
    // Nothing but the closing "#" run follows the last closed file: no file was cut off.
    bool whole = true;
};

// The "put" payload: name, "#=#=#", content, "#=#=#" for each file. A pair whose content is not
// closed by "#=#=#" is not complete and is left out.
ReceivedFiles parseFiles(const QByteArray& payload);

// The "ref" payload: two ";"-separated fields, each value with one character before and after
// it. None when a field is missing or too short to hold those two characters.
std::optional<WifiSettings> parseSettings(const QByteArray& payload);

// The file name of a listed path: its sixth "/"-separated field, counted from 1, so "x.vornu" of
// "/a/b/c/d/x.vornu"; empty when the path has fewer fields.
QString fileNameOfPath(const QString& path);

// The request of a command for the named files: the code, each name followed by ";", then "###".
QByteArray request(const char* code, const QStringList& names);

} // namespace wifimessages
