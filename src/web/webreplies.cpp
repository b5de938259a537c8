#include "web/webreplies.h"

#include "core/textrules.h"
#include "record/kairaus.h"
#include "web/gzip.h"

namespace webreplies {

std::optional<std::array<QString, headerReplyLines>> headerLinesOf(const QByteArray& body) {
    // Decoded as one text, so that only the reply's own byte-order mark is dropped.
    const QStringList pieces = textrules::decodeLines(body).split(u'\n');
    if (pieces.size() != headerReplyLines)
        return std::nullopt;
    std::array<QString, headerReplyLines> lines;
    for (int i = 0; i < headerReplyLines; ++i) {
        // A header line holds no CR anywhere: saved, it would break the line in two.
        lines[i] = QString(pieces[i]).remove(u'\r');
    }
    return lines;
}

std::optional<QString> soundingTextOf(const HttpReply& reply, bool gunzip) {
    if (!reply.succeeded())
        return std::nullopt;
    const std::optional<QByteArray> bytes =
        gunzip ? gzip::sGunzip(reply.body, HttpClient::maxBodySize) : reply.body;
    if (!bytes)
        return std::nullopt;
    QString text = textrules::normaliseLineEnds(textrules::decodeLines(*bytes));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

bool holdsHeader(const QString& text) {
    return !text.isEmpty() && text.count(u'\n') + 1 >= Kairaus::headerLineCount;
}

bool uploadAccepted(const HttpReply& reply) {
    return reply.succeeded() && textrules::textEq(QString::fromUtf8(reply.body), u"ok");
}

bool isNo(const QByteArray& body) {
    return textrules::textEq(QString::fromUtf8(body), u"no");
}

} // namespace webreplies
