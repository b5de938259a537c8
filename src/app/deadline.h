#pragma once

#include <chrono>

// A point in time a wait must not pass, on the steady clock.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds wait)
        : end(std::chrono::steady_clock::now() + wait) {}

    bool hasPassed() const { return std::chrono::steady_clock::now() >= end; }

    // Milliseconds left, rounded up, as poll() takes them; 0 once passed.
    int remainingMs() const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        return left.count() > 0 ? int(left.count()) : 0;
    }

private:
    std::chrono::steady_clock::time_point end;
};
