#pragma once

#include <QPointF>
#include <QRectF>

namespace chart {

// The pen's footprint along one segment of a line: every point within `radius` of the segment
// from `from` to `to`, in device pixels (a disc where the two are one point). It is convex: a row
// or column line crosses it along one interval.
class Capsule {
public:
    Capsule(QPointF from, QPointF to, double radius);

    QPointF from() const { return a; }
    QPointF to() const { return b; }
    double radius() const { return r; }
    QRectF bounds() const;

    // How lines of one direction cross the footprint: rows (y = v) give x intervals, columns
    // (x = v) give y intervals.
    class Crossings {
    public:
        Crossings() = default;
        Crossings(QPointF from, QPointF to, double radius, double length, bool columns);

        // The interval along the line at v; false where the line misses the footprint.
        bool at(double v, double& low, double& high) const {
            if (!betweenSides(v))
                return nearEnds(v, low, high);
            const double centre = sidesCentre(v);
            low = centre - half;
            high = centre + half;
            return true;
        }

        // The lines v in [sidesFrom, sidesTo] cross the footprint between its two long sides
        // alone: the interval's centre moves by `slant` from one line to the next.
        double sidesFrom = 1;
        double sidesTo = 0;
        double slant = 0;
        bool betweenSides(double v) const { return v >= sidesFrom && v <= sidesTo; }
        double sidesCentre(double v) const { return start + (v - startAt) * slant; }
        double sidesHalf() const { return half; }

    private:
        bool nearEnds(double v, double& low, double& high) const;

        QPointF a; // the ends, as (across, along) positions
        QPointF b;
        double r = 0;
        double length = 0;
        QPointF u; // the direction, likewise
        // The band between the ends: where a line enters and leaves it along the segment, and
        // its width across the line.
        double alongPerLine = 0; // −u.y / u.x
        double alongLength = 0;  // length / u.x
        double startAt = 0;
        double start = 0;
        double half = 0;
    };
    const Crossings& rows() const { return acrossRows; }
    const Crossings& columns() const { return acrossColumns; }

private:
    QPointF a;
    QPointF b;
    double r;
    Crossings acrossRows;
    Crossings acrossColumns;
};

} // namespace chart
