#pragma once

#include <QFile>
#include <QString>

namespace regularfile {

// Opens `file` for reading on the regular file at `path`, links followed. Anything else there, a
// pipe, a device, a folder or a socket, is refused without being opened, and the opening never
// waits: a pipe with no writer cannot hold it up. False, with `file` left closed, when there is
// no regular file at the path or it cannot be opened.
bool openForReading(QFile& file, const QString& path);

} // namespace regularfile
