#pragma once

#include "graph/footprint.h"

#include <QImage>
#include <QPolygonF>

#include <vector>

namespace chart {

// How much of each pixel a stroke covers: the pen's footprints along every segment of its runs,
// and its dots, taken together (where footprints overlap, a pixel takes its ink once), each pixel
// the share of its area that they cover. Positions are in device pixels.
class StrokeCoverage {
public:
    explicit StrokeCoverage(double penRadius);

    // A run of points; one whose points are all one point is a dot of the pen's size.
    void addRun(const QPolygonF& points);
    void addDot(QPointF centre, double radius);

    QRectF bounds() const;

    // Sets each pixel of `picture` (Format_ARGB32_Premultiplied), whose pixel (0, 0) stands at
    // `origin`, to `ink` (premultiplied) times its share.
    void paint(QImage& picture, QPoint origin, QRgb ink) const;

private:
    const double radius;
    std::vector<Footprint> footprints;
};

} // namespace chart
