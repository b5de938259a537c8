#include "logger/wififraming.h"

#include <array>

namespace {

bool startsLoggerCode(const QByteArray& bytes, qsizetype at) {
    static const std::array<QByteArray, 4> codes{"lis", "put", "ref", "sav"};
    const QByteArray candidate = bytes.mid(at, 3).toLower();
    for (const QByteArray& code : codes)
        if (candidate == code)
            return true;
    return false;
}

} // namespace

void WifiFraming::append(const QByteArray& bytes) {
    qsizetype start = 0;
    if (continuingRun) {
        while (start < bytes.size() && bytes[start] == '#')
            ++start;
        if (start < bytes.size())
            continuingRun = false;
    }
    buffer.append(bytes.constData() + start, bytes.size() - start);
}

std::optional<WifiMessage> WifiFraming::next() {
    const qsizetype end = messageEnd();
    if (end < 0)
        return std::nullopt;
    WifiMessage message{buffer.left(3), buffer.mid(3, end - 3)};
    buffer.remove(0, end);
    searchFrom = 0;
    continuingRun = buffer.isEmpty();
    return message;
}

void WifiFraming::clear() {
    buffer.clear();
    searchFrom = 0;
    continuingRun = false;
}

qsizetype WifiFraming::messageEnd() {
    const qsizetype size = buffer.size();
    qsizetype at = searchFrom;
    while (at < size) {
        if (buffer[at] != '#') {
            ++at;
            continue;
        }
        qsizetype runEnd = at;
        while (runEnd < size && buffer[runEnd] == '#')
            ++runEnd;
        if (runEnd - at >= 3) {
            if (runEnd == size)
                return runEnd;
            if (size - runEnd < 3) {
                // What follows may still become a code: look at this run again next time.
                searchFrom = at;
                return -1;
            }
            if (startsLoggerCode(buffer, runEnd))
                return runEnd;
        }
        at = runEnd;
    }
    // A short run at the very end may still grow into a terminator.
    qsizetype runStart = size;
    while (runStart > searchFrom && buffer[runStart - 1] == '#')
        --runStart;
    searchFrom = runStart;
    return -1;
}
