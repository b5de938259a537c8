#include "graph/footprint.h"

#include "graph/pixellines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

namespace {

// Where the line turns by this much (in radians) or more, the pen's round cap shows as an arc
// that lines across a pixel must follow; a slighter turn is a kink in the edges.
constexpr double capTurn = 0.6;

QPointF unit(QPointF vector) {
    return vector / std::hypot(vector.x(), vector.y());
}

QPointF directionOf(const Footprint& footprint) {
    return unit(footprint.capsule.to() - footprint.capsule.from());
}

// The cap whose arc holds the directions within a half angle of `outward` (cos of it:
// `cosHalf`).
PenEnd capEnd(QPointF outward, double cosHalf, double radius) {
    PenEnd end;
    end.cap = true;
    const auto holds = [&](QPointF direction) {
        return QPointF::dotProduct(outward, direction) >= cosHalf;
    };
    end.up = holds({0, -1});
    end.down = holds({0, 1});
    end.left = holds({-1, 0});
    end.right = holds({1, 0});
    // The arc's two ends, and its points furthest along the axes that it holds.
    const double sinHalf = std::sqrt(std::max(0.0, 1 - cosHalf * cosHalf));
    const QPointF across(-outward.y(), outward.x());
    const QPointF one = (outward * cosHalf + across * sinHalf) * radius;
    const QPointF other = (outward * cosHalf - across * sinHalf) * radius;
    end.arc = QRectF(QPointF(end.left ? -radius : std::min(one.x(), other.x()),
                             end.up ? -radius : std::min(one.y(), other.y())),
                     QPointF(end.right ? radius : std::max(one.x(), other.x()),
                             end.down ? radius : std::max(one.y(), other.y())));
    return end;
}

void addFootprint(std::vector<Footprint>& footprints, QPointF from, QPointF to, double radius) {
    const double across = std::abs(to.x() - from.x());
    const double along = std::abs(to.y() - from.y());
    const double length = std::hypot(across, along);
    const double infinity = std::numeric_limits<double>::infinity();
    Footprint footprint{Capsule(from, to, radius)};
    footprint.rowLines = linesFor(along > 0 ? across / along : infinity);
    footprint.columnLines = linesFor(across > 0 ? along / across : infinity);
    // The long sides end r × sin(angle to the rows) above and below the ends.
    const double lean = length > 0 ? radius * across / length : -radius;
    footprint.sidesTop = std::min(from.y(), to.y()) - lean;
    footprint.sidesBottom = std::max(from.y(), to.y()) + lean;
    footprints.push_back(footprint);
}

} // namespace

Footprint::Footprint(const Capsule& shape)
    : capsule(shape) {}

void addRunFootprints(std::vector<Footprint>& footprints, const QPolygonF& run, double radius) {
    const std::size_t first = footprints.size();
    footprints.reserve(first + std::size_t(run.size()));
    QPointF last = run.first();
    for (const QPointF& point : run) {
        if (point != last) {
            addFootprint(footprints, last, point, radius);
            last = point;
        }
    }
    if (footprints.size() == first) {
        addDotFootprint(footprints, last, radius);
        return;
    }
    // The run's ends: half a circle each.
    footprints[first].from = capEnd(-directionOf(footprints[first]), 0, radius);
    footprints.back().to = capEnd(directionOf(footprints.back()), 0, radius);
    for (std::size_t i = first + 1; i < footprints.size(); ++i) {
        const QPointF before = directionOf(footprints[i - 1]);
        const QPointF after = directionOf(footprints[i]);
        const double turn = std::acos(std::clamp(QPointF::dotProduct(before, after), -1.0, 1.0));
        PenEnd joint;
        if (turn >= capTurn)
            joint = capEnd(unit(before - after), std::cos(turn / 2), radius);
        else
            joint.turnLines = linesFor(turn);
        footprints[i - 1].to = joint;
        footprints[i].from = joint;
    }
}

void addDotFootprint(std::vector<Footprint>& footprints, QPointF centre, double radius) {
    addFootprint(footprints, centre, centre, radius);
    const PenEnd round = capEnd({1, 0}, -1, radius);
    footprints.back().from = round;
    footprints.back().to = round;
}

} // namespace chart
