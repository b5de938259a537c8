#pragma once

#include <chrono>
#include <string>

// A lock that launches of the program take one after the other while each decides whether it
// hands its documents over or becomes the running program, and that a running program takes to
// give its hand-over name back. It is the system's lock on a file (flock), so it goes with the
// process that held it, however that process ends, and taking it writes nothing to the disk.
class DecisionLock {
public:
    // Takes the lock that belongs to the hand-over `address` (a file beside it, made when
    // missing), waiting at most `wait` for the process that holds it; after that the lock is not
    // held (see held()).
    DecisionLock(const std::string& address, std::chrono::milliseconds wait);
    ~DecisionLock();
    DecisionLock(const DecisionLock&) = delete;
    DecisionLock& operator=(const DecisionLock&) = delete;

    bool held() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};
