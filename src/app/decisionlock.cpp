/*
 * Takes an exclusive flock on a file beside the hand-over address, trying again every 10 ms
 * without blocking until the wait runs out. The descriptor is kept only when the lock is won, and
 * the destructor closing it lets the lock go.
 */
#include "app/decisionlock.h"

#include "app/deadline.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace std::chrono_literals;

DecisionLock::DecisionLock(const std::string& address, std::chrono::milliseconds wait) {
    const std::string path = address + ".lock";
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    // The holder lets go within a few seconds; a short pause between tries costs it nothing.
    const Deadline deadline(wait);
    while (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        // EINTR is retried, but any other error gives up at once, leaving held() false.
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasPassed()) {
            ::close(file);
            return;
        }
        std::this_thread::sleep_for(10ms);
    }
    descriptor = file;
}

DecisionLock::~DecisionLock() {
    if (descriptor >= 0)
        ::close(descriptor);
}
