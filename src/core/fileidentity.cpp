/*
 * Tells a path's file by the device and inode that stat reports after following links, and falls
 * back to the cleaned absolute path when stat fails.
 */
#include "core/fileidentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

FileIdentity FileIdentity::of(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return FileIdentity(Node{status.st_dev, status.st_ino});
    return FileIdentity(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}
