#include "web/httpclient.h"

#include "core/seams.h"
#include "web/webservice.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

bool HttpReply::timedOut() const {
    return errorCode == HttpClient::timedOutCode;
}

bool HttpReply::succeeded() const {
    return errorCode == 0 && status >= 200 && status < 300;
}

QByteArray formBody(const FormFields& fields) {
    QByteArray body;
    for (const FormField& field : fields) {
        if (!body.isEmpty())
            body += '&';
        // Blanks are left out of the escaping so that they can be written "+"; a "+" of the value
        // itself is escaped.
        body += field.name.toUtf8().toPercentEncoding(" ").replace(' ', '+');
        body += '=';
        body += field.value.toPercentEncoding(" ").replace(' ', '+');
    }
    return body;
}

namespace {

// A failure the network reports about a reply that arrived whole: an error status (400 and
// above). The same error numbers also stand for replies the network could not take in; those come
// with a status of 2xx.
bool isStatusError(QNetworkReply::NetworkError error, const QVariant& status) {
    const bool statusKind = (error >= QNetworkReply::ContentAccessDenied &&
                             error <= QNetworkReply::UnknownContentError) ||
                            (error >= QNetworkReply::ProtocolInvalidOperationError &&
                             error <= QNetworkReply::UnknownServerError);
    return statusKind && status.isValid() && status.toInt() >= 400;
}

// The reply's body is in no encoding but its own: no Content-Encoding, or "identity".
bool isIdentityEncoded(const QNetworkReply& reply) {
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed();
    return encoding.isEmpty() || encoding.compare("identity", Qt::CaseInsensitive) == 0;
}

} // namespace

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this)) {}

HttpReply HttpClient::get(const QUrl& url, int timeoutSeconds) {
    return send(QNetworkRequest(url), nullptr, timeoutSeconds);
}

HttpReply HttpClient::post(const QUrl& url, const FormFields& form, int timeoutSeconds) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    const QByteArray body = formBody(form);
    return send(request, &body, timeoutSeconds);
}

HttpReply HttpClient::send(const QNetworkRequest& base, const QByteArray* body,
                           int timeoutSeconds) {
    HttpReply result;
    if (waiting) {
        // Only a timer could get here while a request waits; it is refused, and the error code
        // of the request under way stays its own.
        result.errorCode = busyCode;
        return result;
    }
    lastErrorCode = 0;
    const QUrl url = base.url();
    if (!url.isValid() || url.host().isEmpty()) {
        result.errorCode = lastErrorCode = noServiceCode;
        return result;
    }

    QNetworkRequest request = base;
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("Accept-Language", "en");
    // Asked for by name, the network leaves the body as it arrives: a body it decoded itself
    // would come out whole-looking from a cut stream.
    request.setRawHeader("Accept-Encoding", "identity");
    // A redirection is a reply like any other: the request never goes to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);

    waiting = true;
    QNetworkReply* reply = body ? manager->post(request, *body) : manager->get(request);
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    // Never early: a time-out of n seconds ends a request only after n seconds without progress.
    timeout.setTimerType(Qt::PreciseTimer);
    timeout.setInterval(seams::get<WebService>().secondLength(url) * timeoutSeconds);
    const auto progress = [&timeout] { timeout.start(); };
    int failure = 0;
    const auto fail = [&](int code) {
        if (failure == 0)
            failure = code;
        reply->abort();
    };
    QByteArray received;
    connect(reply, &QNetworkReply::requestSent, &loop, progress);
    connect(reply, &QNetworkReply::metaDataChanged, &loop, progress);
    connect(reply, &QNetworkReply::uploadProgress, &loop, progress);
    connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        progress();
        if (received.size() + reply->bytesAvailable() > maxBodySize)
            fail(bodyTooLargeCode);
        else
            received += reply->readAll();
    });
    connect(&timeout, &QTimer::timeout, &loop, [&] { fail(timedOutCode); });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timeout.start();
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    waiting = false;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (failure == 0 && reply->bytesAvailable() > 0) {
        if (received.size() + reply->bytesAvailable() > maxBodySize)
            failure = bodyTooLargeCode;
        else
            received += reply->readAll();
    }
    // The network now and then reports a reply whose connection closed before the last bytes of
    // its announced length as finished; only the count of the bytes tells.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (failure == 0 && length.isValid() && received.size() != length.toLongLong())
        failure = cutShortCode;
    // A server that compresses although asked not to sends bytes that are not the text; the
    // client decodes no transport encoding, so they are never taken as the reply.
    if (failure == 0 && !isIdentityEncoded(*reply))
        failure = encodedBodyCode;
    if (failure != 0)
        result.errorCode = failure;
    else if (error == QNetworkReply::NoError || isStatusError(error, status))
        result.errorCode = 0;
    else
        result.errorCode = int(error);
    if (result.errorCode == 0)
        result.body = received;
    result.status = status.isValid() ? status.toInt() : 0;
    reply->deleteLater();
    lastErrorCode = result.errorCode;
    return result;
}
