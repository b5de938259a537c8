#include "logger/wififraming.h"

#include <algorithm>
#include <array>
#include <utility>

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
    const QByteArrayView arrived = QByteArrayView(bytes).sliced(start);
    // The room doubles, grown in place where the allocator can: a plain append would move the
    // whole buffer into a new allocation whenever it grows.
    if (buffer.capacity() - buffer.size() < arrived.size())
        buffer.reserve(std::max(2 * buffer.size(), buffer.size() + arrived.size()));
    buffer.append(arrived);
}

std::optional<WifiMessage> WifiFraming::next() {
    const qsizetype end = messageEnd();
    if (end < 0)
        return std::nullopt;
    WifiMessage message{buffer.first(3), {}};
    if (buffer.size() - end < end) {
        // The buffer becomes the payload and the fewer bytes after the message a buffer of their
        // own, so the larger part is not copied. Dropping the code from the front moves no bytes.
        QByteArray rest = buffer.sliced(end);
        message.payload = std::exchange(buffer, std::move(rest));
        message.payload.truncate(end);
        message.payload.remove(0, 3);
    } else {
        message.payload = buffer.sliced(3, end - 3);
        buffer.remove(0, end);
    }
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
    const QByteArrayView bytes(buffer);
    const qsizetype size = bytes.size();
    qsizetype at = searchFrom;
    while ((at = bytes.indexOf('#', at)) >= 0) {
        qsizetype runEnd = at;
        while (runEnd < size && bytes[runEnd] == '#')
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
    while (runStart > searchFrom && bytes[runStart - 1] == '#')
        --runStart;
    searchFrom = runStart;
    return -1;
}
