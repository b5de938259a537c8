/*
 * Supplies the system clock as the fallback Clock, one static instance shared by every caller.
 */
#include "core/clock.h"

namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace

Clock& Clock::fallback() {
    static SystemClock clock;
    return clock;
}
