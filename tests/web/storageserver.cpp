/*
 * Serves scripted HTTP replies on a local port for web tests. answer() files a Reply under the
 * scripts path, and handleRequest() records each request and hands its socket to a Sender. The
 * Sender writes the reply after its delay, in the way its Ending chooses, and then closes the
 * connection. A path without a reply gets a 404. neverAnswers() lets TestWebService give such
 * requests a shorter second.
 */
#include "storageserver.h"

#include "web/gzip.h"

#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray scriptsPath = "/virude2/";

// A request's path as it stands in its request line, by which its reply is found.
QByteArray pathOf(const QUrl& url) {
    // Fully encoded, so percent escapes are compared exactly as the client sent them.
    return url.path(QUrl::FullyEncoded).toLatin1();
}

QByteArray statusLine(int status) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Reply\r\n";
}

// Sends one reply on a socket as it was told, then closes the connection.
class Sender final : public QObject {
public:
    Sender(QTcpSocket* target, const StorageServer::Reply& what)
        : QObject(target)
        , socket(target)
        , reply(what) {
        // Even a delay of 0 waits for a turn of the event loop.
        QTimer::singleShot(reply.delayMs, this, [this] { start(); });
    }

private:
    void start() {
        using Ending = StorageServer::Ending;
        // Never sends nothing and leaves the connection open.
        if (!socket || reply.ending == Ending::Never)
            return;
        // Endless sends a status line with no length and then a body of 'x' that keeps coming
        // while the client reads.
        if (reply.ending == Ending::Endless) {
            socket->write(statusLine(reply.status) + "Connection: close\r\n\r\n");
            connect(socket, &QTcpSocket::bytesWritten, this, [this] { sendMore(); });
            sendMore();
            return;
        }
        // Without Content-Length, the client can only tell that the body is short by the
        // connection closing.
        const QByteArray length =
            reply.ending == Ending::CutWithoutLength
                ? QByteArray()
                : "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        socket->write(reply.interim + statusLine(reply.status) + reply.headers + length +
                      "Connection: close\r\n\r\n");
        // Example: a 10-byte body sends 5 bytes under CutShort and CutWithoutLength and 9 under
        // OneByteShort; an empty body chops 0.
        if (reply.ending == Ending::CutShort || reply.ending == Ending::CutWithoutLength)
            remaining = reply.body.left(reply.body.size() / 2);
        else if (reply.ending == Ending::OneByteShort)
            remaining = reply.body.chopped(qMin<qsizetype>(1, reply.body.size()));
        else
            remaining = reply.body;
        // The piece size is rounded up, so 9 bytes in 2 pieces gives 5 and then 4; it is at least
        // 1, so an empty body still reaches the disconnect.
        pieceSize = qMax<qsizetype>(1, (remaining.size() + reply.pieces - 1) / reply.pieces);
        sendPiece();
    }

    void sendPiece() {
        if (!socket)
            return;
        socket->write(remaining.left(pieceSize));
        remaining.remove(0, qMin(pieceSize, remaining.size()));
        if (remaining.isEmpty())
            socket->disconnectFromHost();
        else
            QTimer::singleShot(reply.pieceDelayMs, this, [this] { sendPiece(); });
    }

    // Keeps a mebibyte on its way while the client reads.
    void sendMore() {
        constexpr qint64 chunk = 1 << 20;
        // Refills only while less than one chunk is waiting, and stops after 2 × 64 MiB, that is
        // 128 MiB in total.
        if (socket && socket->state() == QAbstractSocket::ConnectedState &&
            socket->bytesToWrite() < chunk && sent < 2 * (qint64(64) << 20))
            sent += socket->write(QByteArray(chunk, 'x'));
    }

    QPointer<QTcpSocket> socket;
    StorageServer::Reply reply;
    QByteArray remaining;
    qsizetype pieceSize = 1;
    qint64 sent = 0;
};

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    // Methods other than GET and POST are recorded as "OTHER".
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    default:
        return "OTHER";
    }
}

} // namespace

QByteArray StorageServer::Request::field(const QByteArray& name) const {
    // Example: with the body "a=1&b=x+y%21", field("b") gives "x y!". '+' is replaced before
    // decoding, so an encoded "%2B" stays '+'. The first match wins, and an absent name gives an
    // empty array.
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals >= 0 && pair.left(equals) == name)
            return QByteArray::fromPercentEncoding(
                QByteArray(pair.mid(equals + 1)).replace('+', ' '));
    }
    return {};
}

QList<QByteArray> StorageServer::Request::headerNames() const {
    QList<QByteArray> names;
    // Lowercased, so tests can compare header names regardless of case.
    for (const auto& header : headers)
        names << header.first.toLower();
    return names;
}

StorageServer::StorageServer() {
    QVERIFY(counter.listen(QHostAddress::LocalHost, 0));
    // Attaches the listening socket, so connections on its port reach handleRequest().
    bind(&counter);
}

QString StorageServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1%2")
        .arg(counter.serverPort())
        .arg(QString::fromLatin1(scriptsPath));
}

void StorageServer::answer(const QByteArray& path, const Reply& reply) {
    replies.insert(scriptsPath + path, reply);
}

bool StorageServer::neverAnswers(const QUrl& url) const {
    return replies.value(pathOf(url)).ending == Ending::Never;
}

bool StorageServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    Request received;
    received.method = methodName(request.method());
    received.path = pathOf(request.url());
    received.headers = request.headers();
    received.body = request.body();
    requests << received;
    // The Sender is parented to the socket and is deleted with it.
    new Sender(socket, replies.value(received.path, Reply{404, "Not found"}));
    return true;
}

// Left empty, since handleRequest() accepts every request.
void StorageServer::missingHandler(const QHttpServerRequest&, QTcpSocket*) {}

std::chrono::milliseconds TestWebService::secondLength(const QUrl& request) const {
    return server.neverAnswers(request) ? shortSecond : second;
}

ServedStorage::ServedStorage()
    : service(server)
    , serviceOverride(service) {
    service.base = server.baseUrl();
}

QByteArray storedSounding(const QByteArray& project) {
    // Twenty header lines; the ones not set below stay empty but still end in "\r\n".
    QList<QByteArray> header(20);
    header[0] = project;
    header[1] = "12";
    header[2] = "3";
    header[3] = "Matti";
    header[8] = "12062026";
    header[9] = "V42";
    QByteArray text;
    for (const QByteArray& line : header)
        text += line + "\r\n";
    text += "00125,0510,0204,0123,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,+0000,+0000,0000,"
            "0000,0000,0000,0,07,0,\r\n";
    text += "00150,0470,0000,0130,0000,0000,0000,0000,1,0,0,1,1,0000,000,000,+0000,+0000,0000,"
            "0000,0000,0000,0,02,1,stone\r\n";
    return text + "1,3\r\n";
}

QByteArray gzipped(const QByteArray& bytes) {
    return gzip::compress(bytes).value();
}

StorageServer::Reply compressedReply(const QByteArray& text) {
    StorageServer::Reply reply{200, gzipped(text)};
    reply.headers = "Content-Encoding: gzip\r\n";
    return reply;
}
