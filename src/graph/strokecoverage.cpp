/*
 * Reuses memory per thread across strokes. The constructor takes the kept footprint vector, addRun
 * and addDot fill it, and paint hands the footprints and the kept share buffer to CoverageStrips.
 * The destructor gives the vector back when its capacity beats what is kept.
 */
#include "graph/strokecoverage.h"

#include "graph/coveragestrips.h"

#include <utility>

namespace chart {

namespace {

struct Kept {
    std::vector<Footprint> footprints;
    std::vector<uchar> shares;
};

Kept& kept() {
    thread_local Kept memory;
    return memory;
}

} // namespace

StrokeCoverage::StrokeCoverage(double penRadius)
    : radius(penRadius)
    , footprints(std::exchange(kept().footprints, {})) {
    // The taken vector still holds the footprints of the stroke that gave it back; clearing drops
    // them but keeps the capacity.
    footprints.clear();
}

StrokeCoverage::~StrokeCoverage() {
    if (footprints.capacity() > kept().footprints.capacity())
        kept().footprints = std::move(footprints);
}

void StrokeCoverage::addRun(const QPolygonF& points) {
    addRunFootprints(footprints, points, radius);
}

void StrokeCoverage::addDot(QPointF centre, double dotRadius) {
    addDotFootprint(footprints, centre, dotRadius);
}

QRectF StrokeCoverage::bounds() const {
    QRectF all;
    for (const Footprint& footprint : footprints)
        all |= footprint.capsule.bounds();
    return all;
}

void StrokeCoverage::paint(QImage& picture, QPoint origin, QRgb ink) const {
    CoverageStrips(footprints, QRect(origin, picture.size()), kept().shares).paint(picture, ink);
}

} // namespace chart
