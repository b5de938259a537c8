#include "app/handovermessage.h"

#include <QDir>
#include <QStringDecoder>
#include <QtEndian>

namespace handover {

namespace {

constexpr QByteArrayView greeting = "vornu-viewer open\n";
constexpr qsizetype lengthSize = 4;
constexpr qsizetype headerSize = greeting.size() + lengthSize;

// Only a file of the file system can be handed over: no relative path, no resource.
bool isAbsoluteFilePath(const QString& path) {
    return QDir::isAbsolutePath(path) && !path.startsWith(QLatin1Char(':'));
}

// The paths of a message's body: each one UTF-8, absolute and ended by a NUL byte.
std::optional<QStringList> pathsOf(QByteArrayView body) {
    QStringList paths;
    while (!body.isEmpty()) {
        const qsizetype end = body.indexOf('\0');
        if (end <= 0)
            return std::nullopt;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString path = utf8.decode(body.first(end));
        if (utf8.hasError() || !isAbsoluteFilePath(path))
            return std::nullopt;
        paths << path;
        body = body.sliced(end + 1);
    }
    return paths;
}

} // namespace

std::optional<QByteArray> message(const QStringList& paths) {
    QByteArray body;
    for (const QString& path : paths) {
        if (path.contains(QChar::Null) || !isAbsoluteFilePath(path))
            return std::nullopt;
        body += path.toUtf8() + '\0';
    }
    if (body.size() > pathsLimit)
        return std::nullopt;
    QByteArray bytes = greeting.toByteArray();
    bytes.resize(headerSize);
    qToBigEndian(quint32(body.size()), bytes.data() + greeting.size());
    return bytes + body;
}

QList<QStringList> groups(const QStringList& paths) {
    QList<QStringList> groups(1);
    qsizetype groupSize = 0;
    for (const QString& path : paths) {
        const qsizetype size = path.toUtf8().size() + 1;
        if (!groups.constLast().isEmpty() && groupSize + size > pathsLimit) {
            groups.emplaceBack();
            groupSize = 0;
        }
        groups.last() << path;
        groupSize += size;
    }
    return groups;
}

MessageReader::State MessageReader::add(QByteArrayView bytes) {
    if (state == State::Malformed || bytes.isEmpty())
        return state;
    if (state == State::Complete || received.size() + bytes.size() > headerSize + pathsLimit) {
        read.clear();
        return state = State::Malformed;
    }
    received += bytes;
    return state = judge();
}

MessageReader::State MessageReader::judge() {
    const QByteArrayView seen(received);
    if (!greeting.startsWith(seen.first(qMin(seen.size(), greeting.size()))))
        return State::Malformed;
    if (seen.size() < headerSize)
        return State::Incomplete;
    const quint32 length = qFromBigEndian<quint32>(seen.constData() + greeting.size());
    if (length > quint32(pathsLimit) || seen.size() > headerSize + qsizetype(length))
        return State::Malformed;
    if (seen.size() < headerSize + qsizetype(length))
        return State::Incomplete;
    const std::optional<QStringList> paths = pathsOf(seen.sliced(headerSize));
    if (!paths)
        return State::Malformed;
    read = *paths;
    received.clear();
    return State::Complete;
}

} // namespace handover
