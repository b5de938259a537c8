#include "graph/capsule.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

Capsule::Capsule(QPointF from, QPointF to, double radius)
    : a(from)
    , b(to)
    , r(radius) {
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    acrossRows = Crossings(from, to, radius, length, false);
    acrossColumns = Crossings(from, to, radius, length, true);
}

QRectF Capsule::bounds() const {
    return QRectF(a, b).normalized().adjusted(-r, -r, r, r);
}

// Positions are kept as (across, along): x and y for rows, y and x for columns.
Capsule::Crossings::Crossings(QPointF from, QPointF to, double radius, double segment, bool columns)
    : a(columns ? QPointF(from.y(), from.x()) : from)
    , b(columns ? QPointF(to.y(), to.x()) : to)
    , r(radius)
    , length(segment) {
    if (length == 0)
        return;
    u = (b - a) / length;
    if (u.x() != 0) {
        alongPerLine = -u.y() / u.x();
        alongLength = length / u.x();
    }
    if (u.y() == 0)
        return;
    // A line crosses both long sides within the segment's length beyond where their ends stand,
    // r × |u.x| above and below the segment's ends; there the end discs reach no further.
    const double lean = r * std::abs(u.x());
    sidesFrom = std::min(a.y(), b.y()) + lean;
    sidesTo = std::max(a.y(), b.y()) - lean;
    slant = u.x() / u.y();
    startAt = a.y();
    start = a.x();
    half = r / std::abs(u.y());
}

// Beyond the long sides: the discs at both ends and the band between them.
bool Capsule::Crossings::nearEnds(double v, double& low, double& high) const {
    low = std::numeric_limits<double>::infinity();
    high = -low;
    for (const QPointF& end : {a, b}) {
        const double off = v - end.y();
        const double square = r * r - off * off;
        if (square >= 0) {
            const double reach = std::sqrt(square);
            low = std::min(low, end.x() - reach);
            high = std::max(high, end.x() + reach);
        }
    }
    if (length > 0) {
        // The band between the ends: (p − a)·u within [0, length] and (p − a)·n within [−r, r],
        // n = (−u.y, u.x), each a bound on the position across the line, or on nothing where the
        // direction leaves it out.
        const double off = v - a.y();
        double from = -std::numeric_limits<double>::infinity();
        double to = -from;
        if (u.x() != 0) {
            const double one = a.x() + off * alongPerLine;
            const double other = one + alongLength;
            from = std::max(from, std::min(one, other));
            to = std::min(to, std::max(one, other));
        } else if (off * u.y() < 0 || off * u.y() > length) {
            return low <= high;
        }
        if (u.y() != 0) {
            const double centre = sidesCentre(v);
            from = std::max(from, centre - half);
            to = std::min(to, centre + half);
        } else if (std::abs(off * u.x()) > r) {
            return low <= high;
        }
        if (from <= to) {
            low = std::min(low, from);
            high = std::max(high, to);
        }
    }
    return low <= high;
}

} // namespace chart
