// Drives the handling of the web storage's replies with arbitrary bytes: the reply's outcome and
// status, the gzip stream, the header and listing replies, and the parse of a stored sounding.
// Input: one byte of switches (bit 0: the body is a gzip download; bits 1-2: the error code 0, -1
// or a failure), two bytes of HTTP status (big-endian), then the body.

#include "browser/jobpointlisting.h"
#include "browser/jobpointmodel.h"
#include "record/kairaus.h"
#include "record/soundingfileformat.h"
#include "web/gzip.h"
#include "web/httpclient.h"
#include "web/webreplies.h"

#include <cstddef>
#include <cstdint>

namespace {

// Enough for any sounding, small enough to keep each run quick.
constexpr qint64 fuzzOutputLimit = qint64(4) << 20;

HttpReply replyOf(const uint8_t* data, size_t size) {
    HttpReply reply;
    const uint8_t switches = data[0];
    constexpr int errorCodes[] = {0, HttpClient::timedOutCode, 2, 0};
    reply.errorCode = errorCodes[(switches >> 1) & 3];
    reply.status = (int(data[1]) << 8) | int(data[2]);
    reply.body = QByteArray(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    return reply;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    const HttpReply reply = replyOf(data, size);
    const bool gunzip = (data[0] & 1) != 0;

    (void)gzip::sGunzip(reply.body, fuzzOutputLimit);
    (void)webreplies::headerLinesOf(reply.body);
    (void)webreplies::uploadAccepted(reply);
    (void)webreplies::isNo(reply.body);
    if (const std::optional<QString> text = webreplies::soundingTextOf(reply, gunzip)) {
        Kairaus record;
        if (webreplies::holdsHeader(*text))
            (void)soundingfileformat::readInto(record, *text);
    }

    // The listing of the names in the reply, every web job expanded.
    JobPointModel rows;
    JobPointListing listing(rows);
    listing.addWebJobs(QString::fromUtf8(reply.body));
    for (int row = rows.listRowCount() - 1; row >= 0; --row)
        if (rows.isFolder(row))
            rows.setExpanded(row, true);
    return 0;
}
