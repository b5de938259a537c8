#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

// Lets this process open at most `room` further files at one time while it lives (none by
// default): the limit of open files is lowered to the lowest descriptor now free plus `room`, so
// an open beyond that fails as it does when too many files are open, while the files themselves
// stay exactly as they are (tests run as root, where permissions make no open fail).
class OpenFileLimit {
public:
    explicit OpenFileLimit(rlim_t room = 0) {
        getrlimit(RLIMIT_NOFILE, &previous);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (lowestFree >= 0)
            ::close(lowestFree);
        rlimit lowered = previous;
        lowered.rlim_cur = rlim_t(lowestFree < 0 ? 0 : lowestFree) + room;
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &previous); }
    OpenFileLimit(const OpenFileLimit&) = delete;
    OpenFileLimit& operator=(const OpenFileLimit&) = delete;

    // How many files this process may hold open at all now.
    rlim_t files() const {
        rlimit current{};
        getrlimit(RLIMIT_NOFILE, &current);
        return current.rlim_cur;
    }

private:
    rlimit previous{};
};
