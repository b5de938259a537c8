#include "core/absolutepath.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace absolutepath {

namespace {

// The working folder; none when it is gone.
std::optional<std::string> workingFolder() {
    const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    if (!folder)
        return std::nullopt;
    return std::string(folder.get());
}

// The names between the slashes of `path`, empty ones left out.
std::vector<std::string> namesOf(const std::string& path) {
    std::vector<std::string> names;
    std::size_t start = 0;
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
        char reached[PATH_MAX];
        const std::string upToDots = joined({names.begin(), names.begin() + lastDots + 1});
        // realpath takes a ".." off the text without searching the folder before it, so it
        // cleans "locked/../b" into "b" where the kernel refuses a folder that may not be
        // searched: the kernel walks the path as written first.
        struct stat reachedFolder;
        if (::stat(upToDots.c_str(), &reachedFolder) != 0 || !::realpath(upToDots.c_str(), reached))
            return absolute;
        resolved = std::string(reached);
        if (!endsInDots)
            resolved = (resolved == "/" ? "" : resolved) + joined(names, lastDots + 1);
    }
    return closingSlash ? resolved + '/' : resolved;
}

} // namespace absolutepath
