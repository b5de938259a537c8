#pragma once

#include <QBrush>
#include <QPolygonF>
#include <QRect>

#include <vector>

class QPainter;

namespace chart {

class InkRows;

// Paints one line layer as if its whole line were stroked with its pen (round caps and joins,
// antialiased), at a cost in proportion to the pixels it covers rather than to how often the line
// crosses itself. The layer is drawn opaque on a picture of its own, which is then laid on the
// chart once through the pen's colour or gradient, so that no joint where two parts overlap is
// darker:
// - a steep segment is set into the picture row by row of device pixels, as the band of the
//   pen's width around its centre line (with the pen's round cap at each end), each pixel as much
//   as the band covers of it;
// - where two or more steep segments that lie within one pixel column follow each other (the
//   line goes up and down between rows that fall into one column), the rows that two of them
//   cross take the band around all their points, as the rows the column stands for would show;
// - the rest of the line is stroked in short pieces, which join at shared points with round caps
//   (the same to the eye as round joins);
// - a point with no finite neighbour shows as a dot.
// Where the segments and pieces fall depends only on the points, never on the view, so a view
// shows the same pixels as the whole chart there.
class LinePainter {
public:
    // `area` is where the layer shows, in chart points: its plot area within the view.
    LinePainter(double scaleFactor, double lineWidth, const QRectF& area);

    // A run of two or more points with finite values, in chart points.
    void addRun(const QPolygonF& run);
    void addDot(const QPointF& point);

    void paint(QPainter& painter, const QBrush& brush) const;

private:
    // A steep segment in device pixels: its higher and its lower end, and half its band's width
    // across a row.
    struct Band {
        QPointF top;
        QPointF bottom;
        double halfWidth = 0;
    };
    // Steep segments that follow each other within one pixel column: [first, first + count) of
    // `bands`.
    struct Column {
        double index = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    bool isSteep(const QPointF& from, const QPointF& to) const;
    void addBand(const QPointF& from, const QPointF& to);
    void addPiece(const QPolygonF& run, qsizetype first, qsizetype last);
    QRect inkBounds() const;
    void drawPiecesAndDots(QPainter& painter) const;
    static int rowAt(double y, const QPoint& origin);
    void setBands(InkRows& ink, const QPoint& origin) const;
    void setColumn(InkRows& ink, const QPoint& origin, const Column& column) const;
    void setBand(InkRows& ink, const QPoint& origin, const Band& band, int from, int to) const;

    const double scale;
    const double width; // the pen's width in device pixels
    const QRect device; // the area in device pixels
    std::vector<Band> bands;
    std::vector<Column> columns;
    std::vector<QPolygonF> pieces;
    std::vector<QPointF> dots;
};

} // namespace chart
