/*
 * Supplies the fallback TimerIntervals: one shared instance that returns each timer's designed
 * interval unchanged.
 */
#include "core/timerintervals.h"

namespace {

class DesignedIntervals final : public TimerIntervals {
public:
    std::chrono::milliseconds of(std::chrono::milliseconds designed) const override {
        return designed;
    }
};

} // namespace

TimerIntervals& TimerIntervals::fallback() {
    static DesignedIntervals intervals;
    return intervals;
}
