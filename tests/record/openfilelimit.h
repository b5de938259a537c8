#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

// Lets this process open no further file while it lives: the limit of open files is lowered to
// the lowest descriptor now free, so every open fails as it does when too many files are open,
// while the files themselves stay exactly as they are (tests run as root, where permissions make
// no open fail).
class OpenFileLimit {
public:
    OpenFileLimit() {
        getrlimit(RLIMIT_NOFILE, &previous);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (lowestFree >= 0)
            ::close(lowestFree);
        rlimit lowered = previous;
        lowered.rlim_cur = rlim_t(lowestFree < 0 ? 0 : lowestFree);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &previous); }
    OpenFileLimit(const OpenFileLimit&) = delete;
    OpenFileLimit& operator=(const OpenFileLimit&) = delete;

private:
    rlimit previous{};
};
