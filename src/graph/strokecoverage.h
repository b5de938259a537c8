#pragma once

#include "graph/footprint.h"

#include <QImage>
#include <QPolygonF>

#include <vector>

namespace chart {

// How much of each pixel a stroke covers: the pen's footprints along every segment of its runs,
// and its dots, taken together (where footprints overlap, a pixel takes its ink once), each pixel
// the share of its area that they cover. Positions are in device pixels.
//
// The footprints (a few hundred bytes per segment) and the shares (one byte per pixel) are worked
// out in memory kept from one stroke to the next on each thread, as large as the largest so far:
// a stroke takes the kept footprints' memory for its life and gives it back at its end (a second
// stroke alive at the same time takes memory of its own).
class StrokeCoverage {
public:
    explicit StrokeCoverage(double penRadius);
    ~StrokeCoverage();
    StrokeCoverage(const StrokeCoverage&) = delete;
    StrokeCoverage& operator=(const StrokeCoverage&) = delete;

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
