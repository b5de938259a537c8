/*
 * Makes a path absolute the way the kernel walks it. The text up to the last "." or ".." is
 * resolved through the file system, and the rest is appended as written. of joins a relative path
 * to the working folder, splits it into names, and asks reached for the folder that the dotted
 * prefix leads to. reached accepts realpath's answer only when stat, run on the original text and
 * on that answer, finds the same device and inode.
 */
#include "core/absolutepath.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace absolutepath {

namespace {

// The working folder; none when it is gone.
std::optional<std::string> workingFolder() {
    // getcwd with a null buffer and size 0 allocates the text itself, which free releases here. It
    // fails when the working folder has been removed.
    const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    if (!folder)
        return std::nullopt;
    return std::string(folder.get());
}

// The names between the slashes of `path`, empty ones left out.
std::vector<std::string> namesOf(const std::string& path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The loop runs up to start == size so that a trailing name is still pushed. For "/a//b/" the
    // names are "a" and "b".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// `names` from `first` on, each after a slash; "/" for none.
std::string joined(const std::vector<std::string>& names, std::size_t first = 0) {
    std::string path;
    for (std::size_t at = first; at < names.size(); ++at)
        path += '/' + names[at];
    return path.empty() ? "/" : path;
}

} // namespace

std::optional<std::string> of(const std::string& path) {
    std::string absolute = path;
    if (!path.starts_with('/')) {
        const std::optional<std::string> folder = workingFolder();
        if (!folder)
            return std::nullopt;
        absolute = *folder + '/' + path;
    }
    const std::vector<std::string> names = namesOf(absolute);
    // lastDots starts at names.size(), meaning no dot name, and ends at the index of the last "."
    // or "..". For /a/link/../b it is 2.
    std::size_t lastDots = names.size();
    for (std::size_t at = 0; at < names.size(); ++at) {
        if (names[at] == "." || names[at] == "..")
            lastDots = at;
    }
    const bool endsInDots = lastDots + 1 == names.size();
    // A closing slash says the path names a folder; it stays, so a file named so is not reached.
    const bool closingSlash = absolute.ends_with('/') && !names.empty() && !endsInDots;
    std::string resolved = joined(names);
    if (lastDots < names.size()) {
        const std::optional<std::string> folder =
            reached(joined({names.begin(), names.begin() + lastDots + 1}));
        if (!folder)
            return absolute;
        resolved = *folder;
        if (!endsInDots)
            resolved = (resolved == "/" ? "" : resolved) + joined(names, lastDots + 1);
    }
    return closingSlash ? resolved + '/' : resolved;
}

std::optional<std::string> reached(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    struct stat byPath {};
    struct stat byName {};
    // A failed stat on the path as written, such as one through a folder that may not be searched,
    // rejects realpath's answer even when realpath succeeded.
    if (!real || ::stat(path.c_str(), &byPath) != 0 || ::stat(real.get(), &byName) != 0 ||
        byPath.st_dev != byName.st_dev || byPath.st_ino != byName.st_ino)
        return std::nullopt;
    return std::string(real.get());
}

} // namespace absolutepath
