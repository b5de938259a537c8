#include "graph/discarea.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// Positions are from the disc's centre; the disc's half chord at t is s(t) = √(r² − t²).
class Disc {
public:
    explicit Disc(double radius)
        : r(radius) {}

    // The integral over [a, b] (within [−r, r]) of s(t) clamped to [−s(t), s(t)] at y: the
    // signed length from the disc's middle line to y, within the chord.
    double clampedBelow(double a, double b, double y) const {
        // Where the chord reaches past y, the length is y; elsewhere it is ±s(t).
        const double reach = std::abs(y) < r ? std::sqrt(r * r - y * y) : 0;
        const double within = std::max(0.0, std::min(b, reach) - std::max(a, -reach));
        double beyond = 0;
        if (a < -reach)
            beyond += halfChordArea(std::min(b, -reach)) - halfChordArea(a);
        if (b > reach)
            beyond += halfChordArea(b) - halfChordArea(std::max(a, reach));
        return y * within + std::copysign(beyond, y);
    }

    double clip(double t) const { return std::clamp(t, -r, r); }

private:
    // The integral of s from 0 to t.
    double halfChordArea(double t) const {
        return 0.5 * (t * std::sqrt(std::max(0.0, r * r - t * t)) +
                      r * r * std::asin(std::clamp(t / r, -1.0, 1.0)));
    }

    double r;
};

} // namespace

double discArea(QPointF centre, double radius, const QRectF& box) {
    if (!(radius > 0))
        return 0;
    const Disc disc(radius);
    const double a = disc.clip(box.left() - centre.x());
    const double b = disc.clip(box.right() - centre.x());
    if (!(a < b))
        return 0;
    return std::max(0.0, disc.clampedBelow(a, b, box.bottom() - centre.y()) -
                             disc.clampedBelow(a, b, box.top() - centre.y()));
}

} // namespace chart
