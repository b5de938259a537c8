#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>

// What tells, without reading a file, that it has changed: its size and the time it was last
// modified, to the nanosecond.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;

    bool operator==(const FileStamp&) const = default;

    // The stamp of the file at `path` as it is now; none when there is no file there or it cannot
    // be examined.
    static std::optional<FileStamp> of(const QString& path);
};
