#pragma once

#include "web/httpclient.h"

#include <QString>

#include <array>
#include <optional>

// How the replies of the web storage are read.
namespace webreplies {

constexpr int headerReplyLines = 10;

// Header lines 0 to 9 from a header reply of exactly ten lines separated by LF, each without
// the CRs it held (a CR before an LF ends the line with it); none for any other reply.
std::optional<std::array<QString, headerReplyLines>> headerLinesOf(const QByteArray& body);

// The text of a stored sounding from a reply: gunzipped when asked, lines that are not valid
// UTF-8 read as Latin-1, every line end made CR LF. None unless the reply succeeded (complete,
// status 2xx) and its gzip stream is whole and within the size limit.
std::optional<QString> soundingTextOf(const HttpReply& reply, bool gunzip);

// The text holds at least the 20 header lines of a sounding file (a text ending with a line end
// has a last, empty line).
bool holdsHeader(const QString& text);

// The reply "ok" (in any letter case) to an upload that succeeded.
bool uploadAccepted(const HttpReply& reply);

// The reply "no": the storage cannot give the file's text.
bool isNo(const QByteArray& body);

} // namespace webreplies
