/*
 * Reads the payloads of the logger's "lis", "put" and "ref" messages and builds the requests sent
 * to it; every parser works on a payload that still ends in its closing "#" run.
 */
#include "logger/wifimessages.h"

#include "core/textrules.h"

#include <algorithm>

namespace wifimessages {

namespace {

const QByteArray fileSeparator = QByteArrayLiteral("#=#=#");

// Where the first "#=#=#" at or after `from` starts, or -1. Sought by its first "#", the search
// for one byte being the fastest: a payload is mostly file contents, with few "#" in them.
qsizetype separatorAt(QByteArrayView payload, qsizetype from) {
    // A "#" that does not begin the separator is stepped over by one byte, so a separator starting
    // at the very next byte is still found.
    while ((from = payload.indexOf('#', from)) >= 0) {
        if (payload.sliced(from).startsWith(fileSeparator))
            return from;
        ++from;
    }
    return -1;
}

} // namespace

std::vector<LoggerFile> parseFileList(const QByteArray& payload) {
    const QStringList lines = QString::fromUtf8(payload).split(u'\n');
    std::vector<LoggerFile> files;
    // The text after the last LF, normally the terminator alone, is never an entry.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u' ');
        // A time of 1000 becomes -1000; fields.value(1) gives an empty path when the line has no
        // blank.
        files.push_back({-textrules::val(fields[0]), fields.value(1)});
    }
    // Sorting by negated time puts a file of time 2000 (-2000) before one of 1000 (-1000).
    std::stable_sort(files.begin(), files.end(), [](const LoggerFile& a, const LoggerFile& b) {
        return isNewerThan(a.negatedTime, b.negatedTime);
    });
    return files;
}

ReceivedFiles parseFiles(const QByteArray& payload) {
    ReceivedFiles received;
    received.payload = payload;
    std::vector<ReceivedFile>& files = received.files;
    qsizetype at = 0;
    while (true) {
        const qsizetype nameEnd = separatorAt(payload, at);
        if (nameEnd < 0)
            break;
        const qsizetype contentStart = nameEnd + fileSeparator.size();
        const qsizetype contentEnd = separatorAt(payload, contentStart);
        if (contentEnd < 0)
            break;
        // The content points into received.payload, the copy held with the files, so it lives as
        // long as they do. For "a#=#=#xy#=#=####" the file is "a" with "xy", at becomes 13, and
        // the remaining "###" makes whole true.
        files.push_back({QString::fromUtf8(QByteArrayView(payload).sliced(at, nameEnd - at)),
                         QByteArray::fromRawData(received.payload.constData() + contentStart,
                                                 contentEnd - contentStart)});
        at = contentEnd + fileSeparator.size();
    }
    received.whole =
        std::all_of(payload.begin() + at, payload.end(), [](char c) { return c == '#'; });
    return received;
}

std::optional<WifiSettings> parseSettings(const QByteArray& payload) {
    const QStringList fields = QString::fromUtf8(payload).split(u';');
    if (fields.size() < 2 || fields[0].size() < 2 || fields[1].size() < 2)
        return std::nullopt;
    // Drops the first and last character, so a two-character field gives an empty value.
    const auto unwrapped = [](const QString& field) { return field.mid(1, field.size() - 2); };
    return WifiSettings{unwrapped(fields[0]), unwrapped(fields[1])};
}

QString fileNameOfPath(const QString& path) {
    return path.split(u'/').value(5);
}

QByteArray request(const char* code, const QStringList& names) {
    QByteArray bytes(code);
    for (const QString& name : names)
        bytes += name.toUtf8() + ';';
    // request("get", {"a", "b"}) gives "geta;b;###".
    return bytes + "###";
}

} // namespace wifimessages
