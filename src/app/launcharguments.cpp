#include "app/launcharguments.h"

#include "app/handovermessage.h"
#include "core/absolutepath.h"

#include <array>
#include <climits>
#include <optional>
#include <string_view>

#include <unistd.h>

namespace launcharguments {

namespace {

// The toolkit's options that take the next argument as their value.
constexpr std::array<std::string_view, 17> valueOptions = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet",
    "qmljsdebugger", "display", "name", "visual",
};
// The toolkit's options that stand alone.
constexpr std::array<std::string_view, 7> flagOptions = {
    "reverse", "testability", "widgetcount", "qdevel", "qdebug", "nograb", "dograb",
};
// The toolkit's options that carry their value after "=".
constexpr std::array<std::string_view, 3> joinedOptions = {"style=", "stylesheet=",
                                                           "qmljsdebugger="};

// The option's name without its leading "-" or "--"; empty for an argument that is no option.
std::string_view optionName(std::string_view argument) {
    if (argument.size() < 2 || argument.front() != '-')
        return {};
    return argument.substr(argument.starts_with("--") ? 2 : 1);
}

template <std::size_t size>
bool isOneOf(std::string_view name, const std::array<std::string_view, size>& options) {
    for (const std::string_view option : options) {
        if (name == option)
            return true;
    }
    return false;
}

bool hasJoinedValue(std::string_view name) {
    for (const std::string_view option : joinedOptions) {
        if (name.starts_with(option))
            return true;
    }
    return false;
}

// The paths by which a process names its own descriptors, each with what it stands for in
// "/proc/<process>/"; a path ending in "/" is a folder of them, any other names one alone.
struct OwnDescriptorPath {
    std::string_view path;
    std::string_view inProcess;
};
constexpr std::array ownDescriptorPaths = {
    OwnDescriptorPath{"/dev/fd/", "fd/"},      OwnDescriptorPath{"/dev/stdin", "fd/0"},
    OwnDescriptorPath{"/dev/stdout", "fd/1"},  OwnDescriptorPath{"/dev/stderr", "fd/2"},
    OwnDescriptorPath{"/proc/self/", ""},      OwnDescriptorPath{"/proc/thread-self/", ""},
};

// `path` (absolute) as it names a file of this process's own folder "/proc/<this process>/";
// none for a path that names nothing of this process's own. A ".." after one of the paths by
// which a process names its own descriptors leads there ("/dev/fd/.." is that folder).
std::optional<std::string> inOwnFolder(const std::string& path) {
    const std::string ownFolder = "/proc/" + std::to_string(getpid()) + '/';
    if (path.starts_with(ownFolder))
        return path;
    for (const OwnDescriptorPath& own : ownDescriptorPaths) {
        const bool folder = own.path.ends_with('/');
        if (folder ? path.starts_with(own.path) : path == own.path)
            return ownFolder + std::string(own.inProcess) + path.substr(own.path.size());
    }
    return std::nullopt;
}

// `path` (absolute) as it means the same in every process.
std::string meaningAnywhere(const std::string& path) {
    const std::optional<std::string> own = inOwnFolder(path);
    if (!own)
        return path;
    char reached[PATH_MAX];
    return ::realpath(path.c_str(), reached) ? std::string(reached) : *own;
}

} // namespace

std::vector<std::string> documents(const std::vector<std::string>& arguments) {
    std::vector<std::string> paths;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        const std::string_view option = optionName(argument);
        if (isOneOf(option, valueOptions)) {
            ++at;
            continue;
        }
        if (isOneOf(option, flagOptions) || hasJoinedValue(option) || argument.empty())
            continue;
        // A relative path names nothing once the launch's working folder is gone.
        if (const std::optional<std::string> absolute = absolutepath::of(argument))
            paths.push_back(handover::validUtf8(meaningAnywhere(*absolute)));
    }
    return paths;
}

std::vector<std::string> documents(int argc, char** argv) {
    return documents(std::vector<std::string>(argv, argv + argc));
}

} // namespace launcharguments
