/*
 * Carries a sounding record to and from the account's web storage. Each function builds a
 * WebStorage on the caller's client, makes one or two synchronous requests and reads the reply
 * through webreplies. Failures are reported with the webmessages texts. An upload sends the
 * record's encoded text gzip-compressed. Only replies of the download request are gunzipped;
 * replies of the text request are read as they are.
 */
#include "web/soundingexchange.h"

#include "core/filenames.h"
#include "core/messages.h"
#include "core/seams.h"
#include "core/textrules.h"
#include "core/wholefile.h"
#include "record/kairaus.h"
#include "record/newsoundingfile.h"
#include "record/soundingfileformat.h"
#include "web/gzip.h"
#include "web/httpclient.h"
#include "web/webmessages.h"
#include "web/webreplies.h"
#include "web/webstorage.h"

#include <QDir>

#include <algorithm>

namespace soundingexchange {

namespace {

void show(const QString& text) {
    seams::get<Messages>().showMessage(text);
}

} // namespace

void getInfo(Kairaus& record, HttpClient& client) {
    // The storage picks the header script from the name's last letter; a failed request other than
    // a time-out returns silently and leaves the info untouched.
    const HttpReply reply = WebStorage(client).header(record.fName());
    if (reply.timedOut()) {
        show(webmessages::timeout);
        return;
    }
    if (!reply.succeeded())
        return;
    // Only a reply of exactly ten lines changes the record, its lines overwriting the first ten
    // entries of info in order.
    if (const auto lines = webreplies::headerLinesOf(reply.body))
        std::copy(lines->begin(), lines->end(), record.info.begin());
}

bool sendAllWeb(const Kairaus& record, HttpClient& client) {
    // When the compressor cannot be set up, no request is made and the save counts as failed.
    const std::optional<QByteArray> payload =
        gzip::compress(textrules::encodeLines(soundingfileformat::textOf(record)));
    // Acceptance needs both a complete 2xx reply and the body "ok"; any other answer shows the
    // same failure message.
    if (!payload ||
        !webreplies::uploadAccepted(WebStorage(client).upload(record.fName(), *payload))) {
        show(webmessages::saveFailed);
        return false;
    }
    return true;
}

bool getFile(Kairaus& record, HttpClient& client) {
    WebStorage storage(client);
    HttpReply reply;
    // Records which request produced the reply: downloads arrive as gzip streams, file text
    // arrives uncompressed.
    bool gunzip = true;
    if (isCompleteStoredName(record.fName())) {
        reply = storage.download(record.fName());
    } else {
        reply = storage.fileText(record.fName());
        gunzip = false;
        // On "no", completeNameOf drops the name's last four characters and that name is
        // downloaded instead.
        if (reply.succeeded() && webreplies::isNo(reply.body)) {
            const QString completeName = completeNameOf(record.fName());
            reply = storage.download(completeName);
            gunzip = true;
            // The partial file is gone: the record stands for the complete one from now on.
            record.setFName(completeName);
        }
    }
    // Only a time-out is reported here; every other failure returns false without a message.
    if (reply.timedOut()) {
        show(webmessages::timeout);
        return false;
    }
    // A failed request leaves the record as it was: nothing arrived to replace it with.
    const std::optional<QString> text = webreplies::soundingTextOf(reply, gunzip);
    if (!text)
        return false;
    // The record's own reading of the text decides the result from here on.
    return record.readText(*text);
}

bool downloadInto(const QString& folder, const QString& name, HttpClient& client) {
    // The name is checked before any request, so a rejected name reaches neither the storage nor
    // the folder.
    if (!filenames::isPlainFileName(name)) {
        show(webmessages::downloadFailed);
        return false;
    }
    const HttpReply reply = WebStorage(client).download(name);
    const std::optional<QString> text = webreplies::soundingTextOf(reply, true);
    // Short-circuit order matters: the folder is created and the file written only after the text
    // has arrived whole and holds a full header.
    if (!text || !webreplies::holdsHeader(*text) || !QDir().mkpath(folder) ||
        !NewSoundingFile::writeDownload(folder, name, textrules::encodeLines(*text))) {
        show(webmessages::downloadFailed);
        return false;
    }
    return true;
}

bool saveStoredText(const QString& name, const QString& path, HttpClient& client) {
    const HttpReply reply = WebStorage(client).fileText(name);
    // The raw reply bytes are written, undecoded; a "no" reply counts as a failure although the
    // request succeeded.
    if (!reply.succeeded() || webreplies::isNo(reply.body) || !wholefile::write(path, reply.body)) {
        show(webmessages::saveFailed);
        return false;
    }
    show(webmessages::saved);
    return true;
}

} // namespace soundingexchange
