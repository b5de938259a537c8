#pragma once

#include <QString>

// File names that come from outside the program (a logger, the web storage, a sounding's header)
// and the paths they take inside a folder.
namespace filenames {

// Whether `c` may not stand in a file name of a folder's own: "/", "\", NUL and control
// characters.
bool isForbiddenInName(QChar c);

// A received name that names a file of its folder itself: not empty, not "." or "..", and free of
// "/", "\", NUL and control characters.
bool isPlainFileName(const QString& name);

// The path of `name` inside `folder`, the name taken as it stands. Unlike QDir::filePath, a name
// beginning with ":" stays a file of the folder instead of becoming a resource path of its own,
// which would be written relative to the working directory.
QString inFolder(const QString& folder, const QString& name);

} // namespace filenames
