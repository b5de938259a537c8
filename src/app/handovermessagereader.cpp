/*
 * Gathers one connection's bytes until they form a whole message. The greeting is checked as soon
 * as its first bytes arrive, then the big-endian length, then each NUL-ended path, using the
 * sender's own isCarriedPath rule. Malformed never changes back, and any byte after Complete makes
 * the message malformed.
 */
#include "app/handovermessagereader.h"

#include "app/handovermessage.h"

#include <QtEndian>

#include <optional>

namespace handover {

namespace {

constexpr qsizetype headerSize = qsizetype(greeting.size() + lengthSize);
constexpr qsizetype limit = qsizetype(pathsLimit);

QByteArrayView greetingBytes() {
    return QByteArrayView(greeting.data(), qsizetype(greeting.size()));
}

// The paths of a message's body: each one UTF-8, absolute and ended by a NUL byte.
std::optional<QStringList> pathsOf(QByteArrayView body) {
    QStringList paths;
    while (!body.isEmpty()) {
        // -1 means the last path lacks its closing NUL; 0 means an empty path. Both are refused.
        const qsizetype end = body.indexOf('\0');
        if (end <= 0)
            return std::nullopt;
        const QByteArrayView path = body.first(end);
        if (!isCarriedPath(std::string_view(path.data(), std::size_t(path.size()))))
            return std::nullopt;
        paths << QString::fromUtf8(path);
        body = body.sliced(end + 1);
    }
    return paths;
}

} // namespace

MessageReader::State MessageReader::add(QByteArrayView bytes) {
    if (state == State::Malformed || bytes.isEmpty())
        return state;
    // Caps the buffer at header plus limit however the bytes are split, and clearing `read` drops
    // the paths of a message already completed.
    if (state == State::Complete || received.size() + bytes.size() > headerSize + limit) {
        read.clear();
        return state = State::Malformed;
    }
    received += bytes;
    return state = judge();
}

MessageReader::State MessageReader::judge() {
    const QByteArrayView seen(received);
    // Compares only as many bytes as have arrived, so a partial greeting stays Incomplete while a
    // wrong byte fails at once.
    if (!greetingBytes().startsWith(seen.first(qMin(seen.size(), greetingBytes().size()))))
        return State::Malformed;
    if (seen.size() < headerSize)
        return State::Incomplete;
    const quint32 length = qFromBigEndian<quint32>(seen.constData() + greeting.size());
    // Bytes beyond the declared length make the message malformed, since a message ends there.
    if (length > quint32(limit) || seen.size() > headerSize + qsizetype(length))
        return State::Malformed;
    if (seen.size() < headerSize + qsizetype(length))
        return State::Incomplete;
    // An empty body yields an empty list: the request to show the main window.
    const std::optional<QStringList> paths = pathsOf(seen.sliced(headerSize));
    if (!paths)
        return State::Malformed;
    read = *paths;
    received.clear();
    return State::Complete;
}

} // namespace handover
