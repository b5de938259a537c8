#pragma once

#include "web/httpclient.h"

#include <QString>
#include <QUrl>

// The requests of the account's web storage, each with its form fields and time-out, made on
// one HTTP client. The address and the account come from the WebService seam at every request;
// while no account is known no request is made and each fails at once.
class WebStorage {
public:
    explicit WebStorage(HttpClient& client);

    // An account token is known, so requests can be made.
    static bool accountKnown();

    // The names of the account's stored files, separated by blanks.
    HttpReply list();
    // Header lines 0 to 9 of a stored file, separated by LF.
    HttpReply header(const QString& name);
    // A stored complete file, as a gzip stream.
    HttpReply download(const QString& name);
    // The text of a stored file, not compressed, or "no" when the storage cannot give it.
    HttpReply fileText(const QString& name);
    // Stores a gzip-compressed sounding file under the name; the reply "ok" tells it is kept.
    HttpReply upload(const QString& name, const QByteArray& payload);
    // Deletes a stored file; the reply says nothing.
    HttpReply remove(const QString& name);

    // The address of a script or of a file in the account's folder. Each name is one path
    // segment: every byte but letters, digits and "-._~" is percent-encoded, so a "/", a blank or
    // a line end in a name can neither leave the folder nor change the request.
    static QUrl scriptUrl(const QString& script);
    static QUrl storedFileUrl(const QString& name);

private:
    HttpReply post(const QString& script, const FormFields& form, int timeoutSeconds);
    static FormField accountField();

    HttpClient& client;
};

// A stored file's name ends in ".vornu" (only its last letter is looked at).
bool isCompleteStoredName(const QString& name);
// The complete file's name of a partial one: the name without its last four letters.
QString completeNameOf(const QString& partialName);
