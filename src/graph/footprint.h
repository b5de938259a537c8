#pragma once

#include "graph/capsule.h"

#include <QPolygonF>
#include <QRectF>

#include <vector>

namespace chart {

// An end of a footprint. Where the line ends or turns sharply the pen's round cap shows there:
// the arc of its edge; where the line turns only slightly, its edges have a kink.
struct PenEnd {
    bool cap = false;
    int turnLines = 1; // the lines across a pixel that a kink needs
    QRectF arc;        // where the cap's arc reaches, from the end
    bool up = false;   // the arc turns back at its top, bottom, left or right point
    bool down = false;
    bool left = false;
    bool right = false;
};

// The pen's footprint along one segment of a line, with what measuring its share of a pixel
// needs: the lines across a pixel that its long sides need, along rows and along columns, in the
// rows that the sides pass, and its ends.
struct Footprint {
    explicit Footprint(const Capsule& shape);

    Capsule capsule;
    int rowLines = 1;
    int columnLines = 1;
    double sidesTop = 0;
    double sidesBottom = 0;
    PenEnd from;
    PenEnd to;
};

// Adds the footprints of a run of points, each end's cap or kink worked out; a run whose points
// are all one point is a dot of the pen's size.
void addRunFootprints(std::vector<Footprint>& footprints, const QPolygonF& run, double radius);

// Adds a dot: a footprint that is a disc, round all about.
void addDotFootprint(std::vector<Footprint>& footprints, QPointF centre, double radius);

} // namespace chart
