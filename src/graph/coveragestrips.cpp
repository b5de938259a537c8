#include "graph/coveragestrips.h"

#include "graph/discarea.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <experimental/simd>
#include <numeric>

namespace chart {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Lengths along lines, as many lines at once as the processor takes.
namespace stdx = std::experimental;
using Lines = stdx::native_simd<float>;
constexpr int linesAtOnce = int(Lines::size());
// Rows this far off lie outside any picture.
constexpr int farRows = 1 << 30;

// The larger and the smaller of two values, and a value's positive part: without a branch.
double larger(double one, double other) {
    return one > other ? one : other;
}
double smaller(double one, double other) {
    return one < other ? one : other;
}
double positive(double value) {
    return 0.5 * (value + std::abs(value)); // exact
}

// floor(value) and ceil(value) as ints within [low, high].
int floorWithin(double value, int low, int high) {
    if (!(value > low))
        return low;
    return value < high ? int(std::floor(value)) : high;
}
int ceilWithin(double value, int low, int high) {
    return -floorWithin(-value, -high, -low);
}

// Each line's place among those worked out at once: 0, 1, 2 …
Lines lineNumbers() {
    return Lines([](auto i) { return float(i); });
}

// The lengths on the first `count` lines, none on the others.
Lines firstOf(Lines lengths, int count) {
    stdx::where(lineNumbers() >= float(count), lengths) = 0.0f;
    return lengths;
}

// Two bands between their long sides, crossed by lines that follow each other: each band's middle
// on the first line (from a pixel column's left edge), how far it moves from one line to the next,
// and half its width along a line.
struct TwoBands {
    float oneMiddle;
    float oneSlant;
    float oneHalf;
    float otherMiddle;
    float otherSlant;
    float otherHalf;

    // The length of [0, 1] that the two cover together on each of linesAtOnce lines.
    Lines cover() const {
        const Lines line = lineNumbers();
        const Lines none(0.0f);
        const Lines oneAt = oneMiddle + oneSlant * line;
        const Lines otherAt = otherMiddle + otherSlant * line;
        const Lines oneFrom = stdx::max(oneAt - oneHalf, none);
        const Lines oneTo = stdx::min(oneAt + oneHalf, Lines(1.0f));
        const Lines otherFrom = stdx::max(otherAt - otherHalf, none);
        const Lines otherTo = stdx::min(otherAt + otherHalf, Lines(1.0f));
        return stdx::max(oneTo - oneFrom, none) + stdx::max(otherTo - otherFrom, none) -
               stdx::max(stdx::min(oneTo, otherTo) - stdx::max(oneFrom, otherFrom), none);
    }
};

} // namespace

CoverageStrips::Span CoverageStrips::Span::operator&(const Span& other) const {
    return {larger(from, other.from), smaller(to, other.to)};
}

CoverageStrips::CoverageStrips(const std::vector<Footprint>& all, const QRect& picture,
                               std::vector<uchar>& kept)
    : footprints(all)
    , area(picture)
    , shares(kept) {
    shares.assign(std::size_t(picture.width()) * std::size_t(picture.height()), 0);
}

void CoverageStrips::paint(QImage& picture, QRgb ink) {
    fill();
    write(picture, ink);
}

// Column by column, with the footprints that reach into each: those whose first column it is
// join, those whose last column it was leave. Where none reaches a column, the next footprint's
// first column follows, unless it lies beyond the area (the clamp keeps it at the column just
// right of it).
void CoverageStrips::fill() {
    std::vector<int> firstColumn(footprints.size());
    for (std::size_t i = 0; i < footprints.size(); ++i) {
        firstColumn[i] =
            floorWithin(footprints[i].capsule.bounds().left(), area.left() - 1, area.right() + 1);
    }
    std::vector<int> order(footprints.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int one, int other) {
        return firstColumn[std::size_t(one)] < firstColumn[std::size_t(other)];
    });
    std::vector<Reaching> reaching;
    std::size_t next = 0;
    for (column = area.left(); column <= area.right(); ++column) {
        if (reaching.empty()) {
            if (next == order.size() || firstColumn[std::size_t(order[next])] > area.right())
                break;
            column = std::max(column, firstColumn[std::size_t(order[next])]);
        }
        while (next < order.size() && firstColumn[std::size_t(order[next])] <= column) {
            const Footprint& footprint = footprints[std::size_t(order[next++])];
            const Capsule& capsule = footprint.capsule;
            Reaching joining;
            joining.footprint = &footprint;
            joining.lastColumn =
                floorWithin(capsule.bounds().right(), area.left() - 1, area.right() + 1);
            if (joining.lastColumn < column)
                continue;
            capsule.columns().at(column, joining.left.from, joining.left.to);
            findPlainRows(joining);
            reaching.push_back(joining);
        }
        if (reaching.empty())
            continue;
        entries.clear();
        for (Reaching& one : reaching)
            addEntry(one);
        if (!entries.empty())
            fillColumn();
        std::erase_if(reaching, [&](const Reaching& one) { return one.lastColumn <= column; });
    }
}

// The shares into the picture, a block of columns at a time, through a table of the ink times
// each share.
void CoverageStrips::write(QImage& picture, QRgb ink) const {
    QRgb inked[256];
    for (uint share = 0; share < 256; ++share) {
        QRgb pixel = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // The channel times share / 255, rounded.
            const uint times = ((ink >> shift) & 0xFF) * share + 0x80;
            pixel |= ((times + (times >> 8)) >> 8) << shift;
        }
        inked[share] = pixel;
    }
    constexpr int block = 16;
    const std::size_t height = std::size_t(area.height());
    uchar* const bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    for (int left = 0; left < area.width(); left += block) {
        const int right = std::min(area.width(), left + block);
        for (int y = 0; y < area.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
            const uchar* share = shares.data() + std::size_t(left) * height + std::size_t(y);
            for (int x = left; x < right; ++x, share += height)
                line[x] = inked[*share];
        }
    }
}

// The rows within its long sides that no arc of its caps reaches into.
void CoverageStrips::findPlainRows(Reaching& reaching) {
    const Footprint& footprint = *reaching.footprint;
    const Capsule& capsule = footprint.capsule;
    const Capsule::Crossings& rows = capsule.rows();
    if (rows.sidesFrom > rows.sidesTo)
        return;
    int top = ceilWithin(rows.sidesFrom, -farRows, farRows);
    int bottom = floorWithin(rows.sidesTo, -farRows, farRows) - 1;
    for (const auto& [at, end] :
         {std::pair(capsule.from(), footprint.from), std::pair(capsule.to(), footprint.to)}) {
        reaching.plainLines = std::max({reaching.plainLines, footprint.rowLines, end.turnLines});
        if (!end.cap)
            continue;
        const int first = floorWithin(at.y() + end.arc.top(), -farRows, farRows);
        const int last = ceilWithin(at.y() + end.arc.bottom(), -farRows, farRows) - 1;
        if (first <= top)
            top = std::max(top, last + 1);
        if (last >= bottom)
            bottom = std::min(bottom, first - 1);
    }
    reaching.plainTop = top;
    reaching.plainBottom = bottom;
}

// Where the footprint covers the column's whole width: where it crosses both its edges (it is
// convex); where it reaches into the column: those crossings, and the furthest points of its
// ends' discs that lie within the column.
void CoverageStrips::addEntry(Reaching& reaching) {
    const Capsule& capsule = reaching.footprint->capsule;
    Span right;
    capsule.columns().at(column + 1, right.from, right.to);
    Entry entry{&reaching, reaching.left & right, reaching.left};
    const auto take = [&](double y) {
        entry.touch.from = smaller(entry.touch.from, y);
        entry.touch.to = larger(entry.touch.to, y);
    };
    if (!right.empty()) {
        take(right.from);
        take(right.to);
    }
    const double r = capsule.radius();
    for (const QPointF& end : {capsule.from(), capsule.to()}) {
        if (end.x() >= column && end.x() <= column + 1) {
            take(end.y() - r);
            take(end.y() + r);
        }
        for (const double x : {end.x() - r, end.x() + r}) {
            if (x >= column && x <= column + 1)
                take(end.y());
        }
    }
    if (!entry.touch.empty())
        entries.push_back(entry);
    reaching.left = right;
}

// The rows of the column that its footprints cover whole, alone or two together, joined.
void CoverageStrips::findWholeRows() {
    whole.clear();
    for (const Entry& entry : entries) {
        if (!entry.whole.empty())
            whole.push_back(entry.whole);
    }
    const auto join = [&] {
        std::sort(whole.begin(), whole.end(),
                  [](const Span& one, const Span& other) { return one.from < other.from; });
        std::size_t kept = 0;
        for (const Span& span : whole) {
            if (kept > 0 && span.from <= whole[kept - 1].to)
                whole[kept - 1].to = larger(whole[kept - 1].to, span.to);
            else
                whole[kept++] = span;
        }
        whole.resize(kept);
    };
    join();
    const std::size_t alone = whole.size();
    addPairs();
    if (whole.size() > alone)
        join();
}

// Where two footprints cover the column's width together between their long sides: one from the
// column's left edge, the other to its right edge, meeting in between. Every bound is linear in y.
void CoverageStrips::addPairs() {
    const auto solve = [](double at, double slope, double least, double most) {
        // The y where least <= at + slope × y <= most.
        if (slope == 0)
            return at >= least && at <= most ? Span{-infinity, infinity} : Span{};
        const double one = (least - at) / slope;
        const double other = (most - at) / slope;
        return Span{smaller(one, other), larger(one, other)};
    };
    const auto covered = [&](const Span& span) {
        const auto after =
            std::upper_bound(whole.begin(), whole.end(), span.from,
                             [](double from, const Span& one) { return from < one.from; });
        return after != whole.begin() && std::prev(after)->to >= span.to;
    };
    lefts.clear();
    rights.clear();
    for (const Entry& entry : entries) {
        const Capsule::Crossings& rows = entry.reaching->footprint->capsule.rows();
        if (rows.sidesFrom > rows.sidesTo)
            continue;
        const Span sides{rows.sidesFrom, rows.sidesTo};
        const double half = rows.sidesHalf();
        const double start = rows.sidesCentre(0);
        const Span left = sides & solve(start - column, rows.slant, -half, half);
        const Span right = sides & solve(start - column - 1, rows.slant, -half, half);
        if (!left.empty() && !covered(left))
            lefts.push_back({&rows, left});
        if (!right.empty())
            rights.push_back({&rows, right});
    }
    for (const auto& [one, oneOver] : lefts) {
        for (const auto& [other, otherOver] : rights) {
            if (one == other)
                continue;
            // one's right edge at or beyond the other's left edge
            const Span meet = solve(one->sidesCentre(0) + one->sidesHalf() - other->sidesCentre(0) +
                                        other->sidesHalf(),
                                    one->slant - other->slant, 0, infinity);
            const Span both = oneOver & otherOver & meet;
            if (!both.empty())
                whole.push_back(both);
        }
    }
}

void CoverageStrips::fillColumn() {
    findWholeRows();
    std::sort(entries.begin(), entries.end(), [](const Entry& one, const Entry& other) {
        return one.touch.from < other.touch.from ||
               (one.touch.from == other.touch.from && one.reaching < other.reaching);
    });
    double lowest = -infinity;
    for (const Entry& entry : entries)
        lowest = larger(lowest, entry.touch.to);
    const int top = floorWithin(entries.front().touch.from, area.top(), area.bottom() + 1);
    const int bottom = floorWithin(lowest, area.top() - 1, area.bottom());
    active.clear();
    std::size_t next = 0;
    std::size_t wholeAt = 0;
    for (int row = top; row <= bottom; ++row) {
        while (wholeAt < whole.size() && whole[wholeAt].to < row + 1)
            ++wholeAt;
        if (wholeAt < whole.size() && whole[wholeAt].from <= row) {
            const int last = floorWithin(whole[wholeAt].to, row, bottom + 1) - 1;
            std::fill_n(shareAt(row), last - row + 1, uchar(255));
            row = last;
            continue;
        }
        while (next < entries.size() && entries[next].touch.from < row + 1)
            active.push_back(&entries[next++]);
        std::erase_if(active, [&](const Entry* entry) { return entry->touch.to <= row; });
        if (active.empty())
            continue;
        // A run of rows that the same footprints cross plainly.
        int last = next < entries.size()
                       ? floorWithin(entries[next].touch.from, row - 1, bottom + 1) - 1
                       : bottom;
        if (wholeAt < whole.size())
            last = std::min(last, floorWithin(whole[wholeAt].from, row - 1, bottom + 1) - 1);
        int lines = 1;
        for (const Entry* entry : active) {
            const Reaching& reaching = *entry->reaching;
            last = row >= reaching.plainTop ? std::min(last, reaching.plainBottom) : row - 1;
            lines = std::max(lines, reaching.plainLines);
        }
        if (last < row) {
            *shareAt(row) = uchar(shareOf(row, wholeAt) * 255 + 0.5);
            continue;
        }
        fillRun(row, last, lines);
        row = last;
    }
}

// The rows from `first` to `last` of a run that the active footprints cross between their long
// sides, with `lines` row lines across each pixel; one footprint or two as fast as they go.
void CoverageStrips::fillRun(int first, int last, int lines) {
    // Kept in a local: the shares written may alias anything.
    uchar* const run = shareAt(first);
    if (active.size() > 2) {
        for (int row = first; row <= last; ++row)
            run[row - first] = uchar(shareBetweenSides(row, lines) * 255 + 0.5);
        return;
    }
    // One footprint alone counts as two that are the same.
    const Capsule::Crossings& one = active.front()->reaching->footprint->capsule.rows();
    const Capsule::Crossings& other = active.back()->reaching->footprint->capsule.rows();
    // Each band's middle on a line, from the column's left edge: small enough for floats.
    const auto bandsFrom = [&](double y, double step) {
        return TwoBands{float(one.sidesCentre(y) - column),
                        float(one.slant * step),
                        float(one.sidesHalf()),
                        float(other.sidesCentre(y) - column),
                        float(other.slant * step),
                        float(other.sidesHalf())};
    };
    std::array<float, std::size_t(linesAtOnce)> covered;
    if (lines == 1) {
        for (int row = first; row <= last; row += linesAtOnce) {
            const Lines shareOfRows = bandsFrom(row + 0.5, 1).cover() * 255.0f + 0.5f;
            shareOfRows.copy_to(covered.data(), stdx::element_aligned);
            const int count = std::min(linesAtOnce, last - row + 1);
            for (int line = 0; line < count; ++line)
                run[row - first + line] = uchar(covered[std::size_t(line)]);
        }
        return;
    }
    // A row's lines a few at a time.
    const double step = 1.0 / lines;
    for (int row = first; row <= last; ++row) {
        Lines sum(0.0f);
        for (int line = 0; line < lines; line += linesAtOnce)
            sum += firstOf(bandsFrom(row + (line + 0.5) * step, step).cover(), lines - line);
        run[row - first] = uchar(stdx::reduce(sum) * float(step) * 255 + 0.5f);
    }
}

// The share of the pixel that the active footprints cover: the disc's exact share where only a
// round cap reaches into it, else from lines across it, along rows or along columns where the
// footprints' edges there need fewer of those.
double CoverageStrips::shareOf(int row, std::size_t wholeAt) {
    QPointF cap;
    double capRadius = 0;
    if (capAlone(row, cap, capRadius))
        return discArea(cap, capRadius, QRectF(column, row, 1, 1));
    const QPointF centre(column + 0.5, row + 0.5);
    PixelLines acrossRows(row);
    PixelLines acrossColumns(column);
    bool sides = true; // each crosses the whole row between its long sides
    for (const Entry* entry : active) {
        const Footprint& footprint = *entry->reaching->footprint;
        const Capsule& capsule = footprint.capsule;
        if (row < footprint.sidesBottom && row + 1 > footprint.sidesTop) {
            acrossRows.need(footprint.rowLines);
            acrossColumns.need(footprint.columnLines);
        }
        const double r = capsule.radius();
        const double reach = r + M_SQRT1_2;
        for (const auto& [at, end] :
             {std::pair(capsule.from(), footprint.from), std::pair(capsule.to(), footprint.to)}) {
            const QPointF off = centre - at;
            if (!end.cap) {
                if (off.x() * off.x() + off.y() * off.y() <= reach * reach) {
                    acrossRows.need(end.turnLines);
                    acrossColumns.need(end.turnLines);
                }
                continue;
            }
            if (off.x() + 0.5 < end.arc.left() || off.x() - 0.5 > end.arc.right() ||
                off.y() + 0.5 < end.arc.top() || off.y() - 0.5 > end.arc.bottom())
                continue; // the arc passes elsewhere
            if (end.up || end.down)
                acrossRows.needCap(at.y() - r, r, end.up, end.down);
            else
                acrossRows.need(capLines);
            if (end.left || end.right)
                acrossColumns.needCap(at.x() - r, r, end.left, end.right);
            else
                acrossColumns.need(capLines);
        }
        const Capsule::Crossings& rows = capsule.rows();
        sides = sides && rows.betweenSides(row) && rows.betweenSides(row + 1);
    }
    if (acrossColumns.count() < acrossRows.count())
        return shareAlong(acrossColumns, row, false, wholeAt);
    if (sides && !acrossRows.turns())
        return shareBetweenSides(row, acrossRows.evenLines());
    return shareAlong(acrossRows, row, true, wholeAt);
}

// Whether the active footprints reach into the row only with the disc around one end of theirs,
// the same for all (as at the tip of a peak): that disc's centre and radius.
bool CoverageStrips::capAlone(int row, QPointF& centre, double& radius) const {
    for (const Entry* entry : active) {
        const Footprint& footprint = *entry->reaching->footprint;
        const Capsule& capsule = footprint.capsule;
        const bool above = row + 1 <= footprint.sidesTop;
        if (!above && row < footprint.sidesBottom)
            return false; // its long sides pass the row
        const QPointF from = capsule.from();
        const QPointF to = capsule.to();
        const bool fromNearer = (from.y() < to.y()) == above;
        const QPointF near = fromNearer ? from : to;
        const QPointF far = fromNearer ? to : from;
        const double r = capsule.radius();
        if (above ? far.y() - r < row + 1 : far.y() + r > row)
            return false; // the disc at its other end reaches the row too
        if (entry != active.front() && (near != centre || r != radius))
            return false;
        centre = near;
        radius = r;
    }
    return true;
}

bool CoverageStrips::inWhole(std::size_t wholeAt, double y) const {
    return wholeAt < whole.size() && whole[wholeAt].from <= y && y <= whole[wholeAt].to;
}

// The pixel's share from `lines` across it along rows or along columns: on each, the union of
// where the active footprints cross it within the pixel.
double CoverageStrips::shareAlong(const PixelLines& lines, int row, bool alongRows,
                                  std::size_t wholeAt) {
    // Where each footprint crosses the lines; along rows kept from the column before.
    crossings.clear();
    if (parts.size() < active.size())
        parts.resize(active.size());
    if (columnCrossings.size() < active.size())
        columnCrossings.resize(active.size());
    for (const Entry* entry : active) {
        const Capsule& capsule = entry->reaching->footprint->capsule;
        RowCrossings& kept = entry->reaching->rows;
        if (alongRows && kept.lines == lines) {
            crossings.push_back(kept.along.data());
            continue;
        }
        Span* along = alongRows ? kept.along.data() : columnCrossings[crossings.size()].data();
        int line = 0;
        lines.forEachLine([&](double position, double) {
            Span& part = along[line++];
            if (!(alongRows ? capsule.rows() : capsule.columns()).at(position, part.from, part.to))
                part = Span{};
        });
        if (alongRows)
            kept.lines = lines;
        crossings.push_back(along);
    }
    const double from = alongRows ? column : row; // the pixel along the lines
    double covered = 0;
    int line = 0;
    lines.forEachLine([&](double position, double weight) {
        const int at = line++;
        if (alongRows &&
            ((wholeAt > 0 && inWhole(wholeAt - 1, position)) || inWhole(wholeAt, position))) {
            covered += weight;
            return;
        }
        covered += weight * unionLength(at, from);
    });
    return covered;
}

// Puts `part` among the spans from `first` to `last`, kept sorted by their starts, unless it is
// empty.
void CoverageStrips::insertByStart(Span* first, Span*& last, const Span& part) {
    if (!(part.from < part.to))
        return;
    Span* place = last++;
    for (; place > first && part.from < place[-1].from; --place)
        *place = place[-1];
    *place = part;
}

// The length that the spans from `first` to `last`, sorted by their starts, cover together
// beyond `from`.
double CoverageStrips::joinedLength(const Span* first, const Span* last, double from) {
    double length = 0;
    double end = from;
    for (const Span* part = first; part < last; ++part) {
        length += positive(part->to - larger(part->from, end));
        end = larger(end, part->to);
    }
    return length;
}

// The length within [from, from + 1] that the active footprints' crossings of line `at` cover
// together.
double CoverageStrips::unionLength(int at, double from) {
    Span* last = parts.data();
    for (const Span* along : crossings)
        insertByStart(parts.data(), last,
                      {larger(along[at].from, from), smaller(along[at].to, from + 1)});
    return joinedLength(parts.data(), last, from);
}

// The pixel's share from `lines` row lines across it, that the active footprints each cross
// between their long sides.
double CoverageStrips::shareBetweenSides(int row, int lines) {
    if (parts.size() < active.size())
        parts.resize(active.size());
    const double left = column;
    const double right = left + 1;
    double covered = 0;
    for (int line = 0; line < lines; ++line) {
        const double y = row + (line + 0.5) / lines;
        Span* last = parts.data();
        for (const Entry* entry : active) {
            const Capsule::Crossings& rows = entry->reaching->footprint->capsule.rows();
            const double middle = rows.sidesCentre(y);
            insertByStart(parts.data(), last,
                          {larger(middle - rows.sidesHalf(), left),
                           smaller(middle + rows.sidesHalf(), right)});
        }
        covered += joinedLength(parts.data(), last, left);
    }
    return covered / lines;
}

} // namespace chart
