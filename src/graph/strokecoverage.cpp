#include "graph/strokecoverage.h"

#include "graph/coveragestrips.h"

namespace chart {

StrokeCoverage::StrokeCoverage(double penRadius)
    : radius(penRadius) {}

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
    CoverageStrips(footprints, QRect(origin, picture.size())).paint(picture, ink);
}

} // namespace chart
