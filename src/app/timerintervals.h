#pragma once

#include <chrono>

// How long the program's timers run: every timer takes its interval from here, so that tests
// can run the timed behaviour at a faster pace.
class TimerIntervals {
public:
    virtual ~TimerIntervals() = default;
    // The interval of a timer designed to run for `designed`.
    virtual std::chrono::milliseconds interval(std::chrono::milliseconds designed) const = 0;

    // The designed intervals, unchanged.
    static TimerIntervals& fallback();
};
