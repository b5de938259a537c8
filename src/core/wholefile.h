#pragma once

#include <QByteArray>
#include <QString>

namespace wholefile {

// Replaces the file at `path` with `bytes` only once they are all written: a failed write leaves
// the old file whole and returns false. The flush is checked on its own, since a commit does not
// notice buffered bytes that could not be written and would put a cut-short file in place.
bool write(const QString& path, const QByteArray& bytes);

} // namespace wholefile
