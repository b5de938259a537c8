#pragma once

#include "core/seams.h"
#include "web/webservice.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>

// A web storage on 127.0.0.1 for the tests, on Qt's HTTP server. It answers each path as it is
// told (any other path with 404), keeps every request as it arrived, and counts the connections
// made to it. A reply can wait, arrive in pieces, be cut short, never come, or run on endlessly.
class StorageServer final : public QAbstractHttpServer {
public:
    enum class Ending {
        Whole,            // the body as announced, then the connection closes
        CutShort,         // half the announced body, then the connection closes
        CutWithoutLength, // half the body, its length not announced, then the connection closes
        OneByteShort,     // the announced body but its last byte, then the connection closes
        Never,            // nothing is sent
        Endless,          // a body without length that runs on until the client gives up
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        int delayMs = 0;      // before anything is sent
        int pieces = 1;       // the body in this many pieces,
        int pieceDelayMs = 0; // this far apart
        Ending ending = Ending::Whole;
        QByteArray headers = {}; // further header lines, each ended by CR LF
        // Sent before the reply's status line: interim replies (status 1xx) with their headers.
        QByteArray interim = {};
    };
    struct Request {
        QByteArray method;
        QByteArray path; // as it stood in the request line
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // A form field's value, decoded.
        QByteArray field(const QByteArray& name) const;
        QList<QByteArray> headerNames() const;
    };

    StorageServer();

    // The address of the storage's scripts, ending in "/virude2/".
    QString baseUrl() const;
    // Answers requests for base URL + `path` (e.g. "list2.php", "tok/12_1_a.vornu").
    void answer(const QByteArray& path, const Reply& reply);
    void answer(const QByteArray& path, const QByteArray& body) { answer(path, Reply{200, body}); }

    // Whether a request to the address gets no reply at all.
    bool neverAnswers(const QUrl& url) const;

    int connections() const { return counter.count; }
    QList<Request> requests;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    class CountingServer final : public QTcpServer {
    public:
        int count = 0;

    protected:
        void incomingConnection(qintptr handle) override {
            ++count;
            QTcpServer::incomingConnection(handle);
        }
    };

    CountingServer counter;
    QHash<QByteArray, Reply> replies;
};

// The storage's address and an account token for the tests. A request the storage answers runs
// its time-out on long seconds, so that no busy machine lets one pass while its reply is on the
// way (the shortest time-out, 3 seconds, lasts half a minute). A request the storage never
// answers runs on short seconds, and its time-out comes soon.
class TestWebService final : public WebService {
public:
    static constexpr std::chrono::milliseconds longSecond{10000};
    static constexpr std::chrono::milliseconds shortSecond{100};

    explicit TestWebService(const StorageServer& storage)
        : server(storage) {}

    QString serviceBaseUrl() const override { return base; }
    QString accountToken() const override { return token; }
    std::chrono::milliseconds secondLength(const QUrl& request) const override;

    QString base;
    QString token = QStringLiteral("tok");
    // The second of the requests the storage answers.
    std::chrono::milliseconds second = longSecond;

private:
    const StorageServer& server;
};

// A storage server and the seam pointing at it, for the object's lifetime.
class ServedStorage {
public:
    ServedStorage();

    StorageServer server;
    TestWebService service;

private:
    seams::Override<WebService> serviceOverride;
};

// A sounding file's text: 20 header lines (project, job, point, user, line 8 the date, line 9 the
// machine number), two data lines and the start and stop codes 1,3, lines ended by CR LF.
QByteArray storedSounding(const QByteArray& project);

// The gzip stream of the bytes.
QByteArray gzipped(const QByteArray& bytes);

// A reply of a server that compresses although asked not to: the text's gzip stream, named as
// its content encoding.
StorageServer::Reply compressedReply(const QByteArray& text);
