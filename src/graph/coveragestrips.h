#pragma once

#include "graph/footprint.h"
#include "graph/pixellines.h"

#include <QImage>
#include <QRect>

#include <array>
#include <limits>
#include <vector>

namespace chart {

// The share of each pixel of an area (device pixels) that footprints cover together, worked out
// pixel column by pixel column, from the left:
// - rows where a footprint covers the column's whole width (or two do, from its two edges) are
//   covered whole;
// - runs of rows that the same footprints cross between their long sides, away from their caps,
//   take the stretch that they cover along each row's middle (or along a few lines across it);
// - any other pixel takes the mean of the lengths that they cover together along lines across it,
//   along rows or along columns, as many as their edges there need (see PixelLines); a pixel that
//   only the disc at one end of theirs reaches, as at a peak's tip, exactly.
class CoverageStrips {
public:
    // `shares` is where the shares are worked out, one per pixel of the area: its memory is
    // kept by the caller from one use to the next.
    CoverageStrips(const std::vector<Footprint>& footprints, const QRect& area,
                   std::vector<uchar>& shares);

    // Sets each pixel of `picture` (the area's size, Format_ARGB32_Premultiplied) to `ink`
    // (premultiplied) times its share, rounded as QPainter rounds a colour laid on through an
    // alpha.
    void paint(QImage& picture, QRgb ink);

private:
    // An interval of positions along a line.
    struct Span {
        double from = std::numeric_limits<double>::infinity();
        double to = -std::numeric_limits<double>::infinity();
        bool empty() const { return !(from <= to); }
        Span operator&(const Span& other) const;
    };
    // Where a footprint crosses a pixel's row lines: kept for the next column's pixel in the
    // same row, which most often takes the same lines.
    struct RowCrossings {
        PixelLines lines{std::numeric_limits<int>::min()};
        std::array<Span, mostLines> along;
    };
    // A footprint that reaches into the column at hand or a column after it.
    struct Reaching {
        const Footprint* footprint = nullptr;
        int lastColumn = 0;
        Span left; // where it crosses the column's left edge
        // The rows where a run takes its share: it crosses them between its long sides, away
        // from its caps, with plainLines row lines across each pixel.
        int plainTop = 1;
        int plainBottom = 0;
        int plainLines = 1;
        RowCrossings rows;
    };
    // A footprint within the column at hand.
    struct Entry {
        Reaching* reaching;
        Span whole; // the y where it covers the column's whole width
        Span touch; // the y where it reaches into the column
    };

    void fill();
    void write(QImage& picture, QRgb ink) const;
    static void findPlainRows(Reaching& reaching);
    void addEntry(Reaching& reaching);
    void findWholeRows();
    void addPairs();
    void fillColumn();
    void fillRun(int first, int last, int lines);

    double shareOf(int row, std::size_t wholeAt);
    bool capAlone(int row, QPointF& centre, double& radius) const;
    double shareAlong(const PixelLines& lines, int row, bool alongRows, std::size_t wholeAt);
    double unionLength(int at, double from);
    double shareBetweenSides(int row, int lines);
    static void insertByStart(Span* first, Span*& last, const Span& part);
    static double joinedLength(const Span* first, const Span* last, double from);
    bool inWhole(std::size_t wholeAt, double y) const;

    // The share of the pixel at `row` in the column at hand.
    uchar* shareAt(int row) {
        return shares.data() + std::size_t(column - area.left()) * std::size_t(area.height()) +
               std::size_t(row - area.top());
    }

    const std::vector<Footprint>& footprints;
    const QRect area;
    std::vector<uchar>& shares; // column by column
    // The column at hand: its footprints, where they cover its whole width (joined), and those
    // that reach into the row at hand.
    int column = 0;
    std::vector<Entry> entries;
    std::vector<Span> whole;
    std::vector<const Entry*> active;
    // Kept from one use to the next.
    std::vector<Span> parts;
    std::vector<const Span*> crossings; // each active footprint's, line by line
    std::vector<std::array<Span, mostLines>> columnCrossings;
    std::vector<std::pair<const Capsule::Crossings*, Span>> lefts;
    std::vector<std::pair<const Capsule::Crossings*, Span>> rights;
};

} // namespace chart
