#pragma once

#include "graph/strokecoverage.h"

#include <QBrush>
#include <QPolygonF>
#include <QRect>

class QPainter;

namespace chart {

// Paints one line layer as QPainter would stroke its whole line with its pen (round caps and
// joins, antialiased), each pixel as much as the pen's footprint covers of it, however often the
// line crosses itself there. The layer's coverage is set on a picture of its own, which is then
// laid on the chart once through the pen's colour or gradient, so that no joint where two parts
// overlap is darker. That picture (four bytes per pixel of the layer) is kept from one layer and
// one paint to the next, as the coverage keeps its footprints and shares: taken afresh, the
// allocator may hand their megabytes back to the system after one paint and the next one pays for
// every page again, so that what a paint costs would depend on what the program did before. A
// point with no finite neighbour shows as a dot. What a pixel shows depends only on the points
// near it, never on the view, so a view shows the same pixels as the whole chart there.
//
// The round caps and joins are no pen setting here: they are the footprint's geometry. Each
// segment's footprint is a capsule, the points within the pen's reach of it, round at both ends
// (capsule.h); footprint.h marks where a run ends or turns sharply enough for that round arc to
// show; coveragestrips.h takes the arcs into each pixel's share.
class LinePainter {
public:
    // `area` is where the layer shows, in chart points: its plot area within the view.
    LinePainter(double scaleFactor, double lineWidth, const QRectF& area);

    // A run of two or more points with finite values, in chart points.
    void addRun(const QPolygonF& run);
    void addDot(const QPointF& point);

    void paint(QPainter& painter, const QBrush& brush) const;

private:
    const double scale;
    const QRect device; // the area in device pixels
    StrokeCoverage coverage;
};

} // namespace chart
