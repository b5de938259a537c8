// The launch: it decides, before it loads the toolkit, whether the program already running for
// this user and display takes its documents. Only when this launch must start the program does it
// load the program itself, a module that brings the toolkit with it, so a launch that hands its
// documents over costs about what starting a small command costs.
#include "app/launcharguments.h"
#include "app/launchdecision.h"
#include "app/xdgruntimefolder.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include <dlfcn.h>
#include <unistd.h>
#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

namespace {

// The program's entry in its module (program.cpp).
using RunProgram = int (*)(int argc, char** argv, LaunchDecision* launch);

// The folder of this launch's executable, links followed; empty when it cannot be told.
std::string executableFolder() {
    char path[PATH_MAX];
#ifdef __APPLE__
    char named[PATH_MAX];
    std::uint32_t size = sizeof named;
    if (_NSGetExecutablePath(named, &size) != 0 || !::realpath(named, path))
        return {};
    std::string executable = path;
#else
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    std::string executable(path, std::size_t(length));
#endif
    return executable.substr(0, executable.rfind('/'));
}

// The program's module: beside the executable in the build tree, in lib/vornu-viewer beside its
// folder once installed.
std::string programModule() {
    const std::string folder = executableFolder();
    for (const std::string& candidate : {folder + "/" VORNU_PROGRAM_MODULE,
                                         folder + "/../lib/vornu-viewer/" VORNU_PROGRAM_MODULE}) {
        if (::access(candidate.c_str(), R_OK) == 0)
            return candidate;
    }
    return VORNU_PROGRAM_MODULE;
}

} // namespace

int main(int argc, char* argv[]) {
    // Before anything reads it: the toolkit would make a relative runtime folder in the working
    // folder, so launches from two folders would start two programs.
    forgetRelativeRuntimeFolder();
    LaunchDecision launch = decideLaunch(launcharguments::documents(argc, argv));
    if (launch.handedOver)
        return 0;
    void* program = ::dlopen(programModule().c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto run =
        program ? reinterpret_cast<RunProgram>(::dlsym(program, "runProgram")) : nullptr;
    if (!run) {
        std::fprintf(stderr, "vornu-viewer: the program cannot be loaded: %s\n", ::dlerror());
        return 1;
    }
    return run(argc, argv, &launch);
}
