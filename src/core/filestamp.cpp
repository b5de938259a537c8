/*
 * Reads a file's size and last modification time through std::filesystem, and gives no stamp when
 * either read fails.
 */
#include "core/filestamp.h"

#include <QFile>

#include <system_error>

std::optional<FileStamp> FileStamp::of(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    // The path goes through QFile::encodeName so that its bytes match how the file system encodes
    // names.
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    std::error_code error;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    stamp.modified = std::filesystem::last_write_time(file, error);
    if (error)
        return std::nullopt;
    return stamp;
}
