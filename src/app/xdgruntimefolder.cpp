#include "app/xdgruntimefolder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* runtimeVariable = "XDG_RUNTIME_DIR";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether `folder` can serve as the runtime folder: made now, or already a real folder (not a
// link to one) of the effective user's that no one else may enter. Making it first, rather than
// looking first, leaves no moment in which another user could make it in between.
bool isUsableRuntimeFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 0777) == 0700;
}

// The temporary folder as the toolkit has it (QDir::tempPath): TMPDIR, else /tmp, with links and
// dots resolved; empty when it cannot be resolved (a TMPDIR that names nothing).
std::string temporaryFolder() {
    std::string named = environment("TMPDIR");
    if (named.empty())
        named = "/tmp";
    char resolved[PATH_MAX];
    return ::realpath(named.c_str(), resolved) ? resolved : "";
}

// The name of the effective user, as the toolkit looks it up (one try with the size the system
// suggests, so that both name the same folder even where the look-up fails); empty when unknown.
std::string effectiveUserName() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
    return found ? found->pw_name : "";
}

} // namespace

std::string xdgRuntimeFolder() {
    const std::string named = environment(runtimeVariable);
    if (named.starts_with('/') && isUsableRuntimeFolder(named))
        return named;
    // With the temporary folder unresolved this is "/runtime-<name>", as it is for the toolkit.
    const std::string fallback = temporaryFolder() + "/runtime-" + effectiveUserName();
    return isUsableRuntimeFolder(fallback) ? fallback : std::string();
}

void forgetRelativeRuntimeFolder() {
    const std::string named = environment(runtimeVariable);
    if (!named.empty() && !named.starts_with('/'))
        ::unsetenv(runtimeVariable);
}
