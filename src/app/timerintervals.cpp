/*
 * Gives the fallback TimerIntervals, which returns each designed interval unchanged from one
 * instance shared for the program's run.
 */
#include "app/timerintervals.h"

namespace {

class DesignedTimerIntervals final : public TimerIntervals {
public:
    std::chrono::milliseconds interval(std::chrono::milliseconds designed) const override {
        return designed;
    }
};

} // namespace

TimerIntervals& TimerIntervals::fallback() {
    static DesignedTimerIntervals intervals;
    return intervals;
}
