#pragma once

#include <chrono>

// The intervals the program's timers run at. Each timer asks for the interval it is designed
// for; tests shorten them so that nothing waits a real second.
class TimerIntervals {
public:
    virtual ~TimerIntervals() = default;
    virtual std::chrono::milliseconds of(std::chrono::milliseconds designed) const = 0;

    // Every timer runs at its designed interval.
    static TimerIntervals& fallback();
};
