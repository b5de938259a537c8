/*
 * Packs a byte array into one gzip member with a single deflate call, and unpacks gzip data that
 * may hold several members one after another. Unpacking reads the output in 1000000-byte pieces
 * and stops once the output passes a byte limit. Input that does not begin with the gzip signature
 * comes back unchanged. Any zlib failure, damaged or cut input, or output over the limit gives
 * std::nullopt.
 */
#include "web/gzip.h"

#include <QList>

#include <zlib.h>

namespace gzip {

namespace {

// zlib's window bits for a gzip wrapper.
constexpr int gzipWindowBits = 15 + 16;
// The output is read in pieces of this size and joined once at the end.
constexpr qsizetype chunkSize = 1000000;

bool startsMember(const Bytef* data, uInt size) {
    // These are the two signature bytes that open every gzip member.
    return size >= 2 && data[0] == 0x1F && data[1] == 0x8B;
}

} // namespace

std::optional<QByteArray> compress(const QByteArray& data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // deflateBound gives the worst-case output size, so one Z_FINISH call can finish the stream.
    // Anything short of Z_STREAM_END counts as failure.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return std::nullopt;
    out.truncate(qsizetype(written));
    return out;
}

std::optional<QByteArray> sGunzip(const QByteArray& data, qint64 limit) {
    const auto* input = reinterpret_cast<const Bytef*>(data.constData());
    if (!startsMember(input, uInt(data.size())))
        return data;

    z_stream stream{};
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK)
        return std::nullopt;
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = uInt(data.size());
    QList<QByteArray> chunks;
    qint64 total = 0;
    bool complete = false;
    for (;;) {
        QByteArray chunk(chunkSize, Qt::Uninitialized);
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = chunk.size() - qsizetype(stream.avail_out);
        total += produced;
        // Checked before the piece is kept, so output of exactly the limit passes. With a limit of
        // 10, an 11th byte gives nullopt.
        if (total > limit)
            break;
        if (produced > 0) {
            chunk.truncate(produced);
            chunks.append(chunk);
        }
        if (result == Z_STREAM_END) {
            // A further member follows, or the stream ends here; anything else after a member is
            // damage.
            if (stream.avail_in == 0) {
                complete = true;
                break;
            }
            // inflateReset keeps the input position, so inflation goes on with the next member.
            if (!startsMember(stream.next_in, stream.avail_in) || inflateReset(&stream) != Z_OK)
                break;
            continue;
        }
        // No output with no input left means the data ended before the member did. Z_BUF_ERROR or
        // any other code stops the loop the same way.
        if (result != Z_OK || (produced == 0 && stream.avail_in == 0))
            break; // damaged, or cut before its end
    }
    inflateEnd(&stream);
    if (!complete)
        return std::nullopt;
    // A single piece is returned as it is, without copying it through join.
    return chunks.size() == 1 ? chunks.first() : chunks.join();
}

} // namespace gzip
