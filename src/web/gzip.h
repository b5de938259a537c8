#pragma once

#include <QByteArray>

#include <optional>

// The gzip streams (RFC 1952) in which the web storage keeps its soundings.
namespace gzip {

// The gzip stream of the bytes; none when the compressor cannot be set up.
std::optional<QByteArray> compress(const QByteArray& data);

// Data beginning with the gzip mark (1F 8B) decompressed, every member of the stream in order;
// any other data unchanged. None for a damaged or cut stream and for an output larger than
// `limit` bytes.
std::optional<QByteArray> sGunzip(const QByteArray& data, qint64 limit);

} // namespace gzip
