/*
 * Builds each storage request from the WebService seam, which is read afresh at every call.
 * Scripts get a form POST carrying the account token as field "b" and, for a single file, its name
 * as "c". Stored files are fetched by GET from a path under the account token. Both paths check
 * for a token first, so without an account the reply carries noServiceCode at once and nothing is
 * sent.
 */
#include "web/webstorage.h"

#include "core/seams.h"
#include "web/webservice.h"

namespace {

// Seconds without progress that HttpClient allows before it gives up on each kind of request.
constexpr int listSeconds = 5;
constexpr int headerSeconds = 5;
constexpr int downloadSeconds = 5;
constexpr int fileTextSeconds = 10;
constexpr int uploadSeconds = 5;
constexpr int deleteSeconds = 3;

// No status and no body, the same error code HttpClient gives for an address without a host.
HttpReply notConfigured() {
    HttpReply reply;
    reply.errorCode = HttpClient::noServiceCode;
    return reply;
}

// No characters are exempted from escaping, so "/" is encoded as well: a name "a/b" becomes
// "a%2Fb" and stays one segment.
QByteArray pathSegment(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

QByteArray baseAddress() {
    return seams::get<WebService>().serviceBaseUrl().toUtf8();
}

} // namespace

WebStorage::WebStorage(HttpClient& httpClient)
    : client(httpClient) {}

bool WebStorage::accountKnown() {
    return !seams::get<WebService>().accountToken().isEmpty();
}

QUrl WebStorage::scriptUrl(const QString& script) {
    // StrictMode parsing of the already escaped bytes; a base address with no host yields a URL
    // that HttpClient refuses with noServiceCode.
    return QUrl::fromEncoded(baseAddress() + pathSegment(script), QUrl::StrictMode);
}

QUrl WebStorage::storedFileUrl(const QString& name) {
    // The path is the base address, then the escaped token, then "/", then the escaped name, so a
    // token or name can never add a level.
    return QUrl::fromEncoded(baseAddress() + pathSegment(seams::get<WebService>().accountToken()) +
                                 '/' + pathSegment(name),
                             QUrl::StrictMode);
}

FormField WebStorage::accountField() {
    return {QStringLiteral("b"), seams::get<WebService>().accountToken().toUtf8()};
}

HttpReply WebStorage::post(const QString& script, const FormFields& form, int timeoutSeconds) {
    if (!accountKnown())
        return notConfigured();
    return client.post(scriptUrl(script), form, timeoutSeconds);
}

HttpReply WebStorage::list() {
    return post(QStringLiteral("list2.php"), {accountField()}, listSeconds);
}

HttpReply WebStorage::header(const QString& name) {
    // A name ending in "u" or "U" is taken as complete and gets the compressed header script.
    const QString script =
        isCompleteStoredName(name) ? QStringLiteral("getzinfo.php") : QStringLiteral("getinfo.php");
    return post(script, {accountField(), {QStringLiteral("c"), name.toUtf8()}}, headerSeconds);
}

HttpReply WebStorage::download(const QString& name) {
    if (!accountKnown())
        return notConfigured();
    return client.get(storedFileUrl(name), downloadSeconds);
}

HttpReply WebStorage::fileText(const QString& name) {
    return post(QStringLiteral("getfile.php"),
                {accountField(), {QStringLiteral("c"), name.toUtf8()}}, fileTextSeconds);
}

HttpReply WebStorage::upload(const QString& name, const QByteArray& payload) {
    return post(
        QStringLiteral("full.php"),
        {{QStringLiteral("a"), payload}, accountField(), {QStringLiteral("c"), name.toUtf8()}},
        uploadSeconds);
}

HttpReply WebStorage::remove(const QString& name) {
    return post(QStringLiteral("delete.php"),
                {accountField(), {QStringLiteral("c"), name.toUtf8()}}, deleteSeconds);
}

bool isCompleteStoredName(const QString& name) {
    // Only the last character is checked, in either case; an empty name counts as partial.
    return !name.isEmpty() && name.back().toLower() == u'u';
}

QString completeNameOf(const QString& partialName) {
    // qMin keeps the count within the size that chopped requires: a name of three characters
    // becomes empty.
    return partialName.chopped(qMin<qsizetype>(4, partialName.size()));
}
