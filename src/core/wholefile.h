#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

namespace wholefile {

// A new file that takes the place of the file a path reaches only once it is written whole: a
// failed write leaves the old file whole. Through a symbolic link, the file at the end of the
// links is the one replaced, found as the kernel follows them, and the link stays as it is.
class Replacement {
public:
    explicit Replacement(const QString& writtenPath);

    // Opens the new file beside the file the path reaches. False, with nothing written anywhere,
    // when the file system cannot follow the path to a place for a file (a missing folder, a link
    // loop) or the new file cannot be made there.
    bool open();
    // The new file's permissions, which it takes into the old one's place.
    bool setPermissions(QFileDevice::Permissions permissions);
    // Writes `bytes` and puts the new file in place. The flush is checked on its own, since a
    // commit does not notice buffered bytes that could not be written and would put a cut-short
    // file in place.
    bool commit(const QByteArray& bytes);
    // The file the path reaches and the new file replaces; known once the file is open.
    const QString& replacedPath() const { return replaced; }

private:
    QString path;
    QString replaced;
    QSaveFile file;
};

// Replaces the file `path` reaches with `bytes`, as a Replacement does.
bool write(const QString& path, const QByteArray& bytes);

} // namespace wholefile
