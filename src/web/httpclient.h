#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkRequest;

// The outcome of one request: the body as it arrived, the HTTP status and an error code that is
// 0 only for a complete reply (whatever its status), -1 only when the time-out ran out, and a
// positive number for every other failure. A reply is complete when the connection delivered it
// without error, its body holds as many bytes as its Content-Length says, where it gives one, and
// it names no Content-Encoding but identity.
struct HttpReply {
    QByteArray body;
    int status = 0; // 0 when no status line arrived
    int errorCode = 0;

    bool timedOut() const;
    // A complete reply with a 2xx status: every other status, a redirection included, is a
    // failure of the request.
    bool succeeded() const;
};

// One field of a form: its name and its value as bytes.
struct FormField {
    QString name;
    QByteArray value;
};
using FormFields = QList<FormField>;

// The body of a form POST: name=value pairs joined by "&", every byte but letters, digits and
// "-._~" percent-encoded and a blank written as "+", so binary values arrive byte for byte.
QByteArray formBody(const FormFields& fields);

// Synchronous GET and form POST over HTTP. Every request asks for the body as it is stored
// ("Accept-Encoding: identity"), so the client never decodes a transport encoding, whose cut or
// damaged stream it could not tell from a whole one; a reply that comes encoded all the same
// fails. A request waits for its reply in a local event loop that takes no user input, so no
// click, command or close acts meanwhile and two requests never overlap; timers, repaints and the
// sockets go on. The time-out counts whole seconds without progress: it starts again when the
// request has gone out and whenever reply bytes arrive.
class HttpClient : public QObject {
    Q_OBJECT

public:
    static constexpr int timedOutCode = -1;
    // A body, or a decompressed body, larger than this is taken as a failure.
    static constexpr qint64 maxBodySize = qint64(64) * 1024 * 1024;
    // Failures of our own, beside the network's error numbers (all below 1000).
    static constexpr int bodyTooLargeCode = 1001;
    static constexpr int busyCode = 1002;
    static constexpr int noServiceCode = 1003;
    static constexpr int cutShortCode = 1004;
    // The body came in a content encoding (compressed) although none was asked for.
    static constexpr int encodedBodyCode = 1005;

    explicit HttpClient(QObject* parent = nullptr);

    HttpReply get(const QUrl& url, int timeoutSeconds);
    HttpReply post(const QUrl& url, const FormFields& form, int timeoutSeconds);

    // The error code of the last request.
    int errorCode() const { return lastErrorCode; }

private:
    HttpReply send(const QNetworkRequest& request, const QByteArray* body, int timeoutSeconds);

    QNetworkAccessManager* manager;
    bool waiting = false;
    int lastErrorCode = 0;
};
