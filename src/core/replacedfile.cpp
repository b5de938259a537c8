#include "core/replacedfile.h"

#include "core/absolutepath.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace replacedfile {

namespace {

// The kernel's own limit on the links one path may lead through.
constexpr int mostLinks = 40;

// What the link at `link` holds; none when it cannot be read or holds nothing.
std::optional<std::string> targetOf(const std::string& link) {
    std::string target(256, '\0');
    while (true) {
        const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
        if (length <= 0)
            return std::nullopt;
        if (std::size_t(length) < target.size()) {
            target.resize(std::size_t(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

} // namespace

std::optional<std::string> of(const std::string& path) {
    std::string current = path;
    for (int links = 0;; ++links) {
        const std::size_t slash = current.rfind('/');
        const std::string name = slash == std::string::npos ? current : current.substr(slash + 1);
        if (name.empty() || name == "." || name == "..")
            return current;
        const std::string folderPart = slash == std::string::npos ? std::string(".")
                                       : slash == 0               ? std::string("/")
                                                                  : current.substr(0, slash);
        // A folder part that names no folder leaves no place for the file: the lstat below fails.
        const std::optional<std::string> folder = absolutepath::reached(folderPart);
        if (!folder)
            return std::nullopt;
        const std::string file = (*folder == "/" ? std::string() : *folder) + '/' + name;
        struct stat status {};
        if (::lstat(file.c_str(), &status) != 0)
            return errno == ENOENT ? std::optional(file) : std::nullopt;
        if (!S_ISLNK(status.st_mode))
            return file;
        if (links == mostLinks)
            return std::nullopt;
        const std::optional<std::string> target = targetOf(file);
        if (!target)
            return std::nullopt;
        // A relative target is read from the folder the link stands in, with its dots still in
        // it: they are taken physically on the next round.
        current = target->starts_with('/') ? *target : *folder + '/' + *target;
    }
}

} // namespace replacedfile
