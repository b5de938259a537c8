#pragma once

#include <QPolygonF>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

// A line stroked whole with a round pen (round caps and joins), as the share of each pixel that
// lies within the pen's reach of the line: what QPainter's stroke of the line shows drawn at a
// high resolution and reduced by averaging, without the stretches that its rasterizer counts
// twice where the stroke's outline overlaps itself. A pixel wholly within reach or wholly beyond
// it by the distance of its centre; any other along 32 lines across it, each line's covered
// stretch exact. Positions are in device pixels.

namespace strokeshares {

using Segment = std::pair<QPointF, QPointF>;

inline double distance(QPointF point, const Segment& segment) {
    const auto& [a, b] = segment;
    const QPointF along = b - a;
    const double square = QPointF::dotProduct(along, along);
    const double t =
        square > 0 ? std::clamp(QPointF::dotProduct(point - a, along) / square, 0.0, 1.0) : 0.0;
    const QPointF off = point - (a + t * along);
    return std::hypot(off.x(), off.y());
}

// Where the row line y crosses the points within `reach` of the segment: [from, to].
inline bool across(const Segment& segment, double reach, double y, double& from, double& to) {
    const auto& [a, b] = segment;
    from = std::numeric_limits<double>::infinity();
    to = -from;
    // The discs around both ends.
    for (const QPointF& end : {a, b}) {
        const double off = y - end.y();
        if (std::abs(off) <= reach) {
            const double half = std::sqrt(reach * reach - off * off);
            from = std::min(from, end.x() - half);
            to = std::max(to, end.x() + half);
        }
    }
    // The rectangle between them: points p = (x, y) with 0 <= (p - a)·d <= |d|² and
    // |(p - a) × d| <= reach × |d|, d = b - a; each a bound on x.
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0)
        return from <= to;
    double low = -std::numeric_limits<double>::infinity();
    double high = -low;
    const auto bound = [&](double factor, double rest, double least, double most) {
        // least <= factor × x + rest <= most
        if (factor == 0) {
            if (rest < least || rest > most)
                high = low - 1;
            return;
        }
        const double one = (least - rest) / factor;
        const double other = (most - rest) / factor;
        low = std::max(low, std::min(one, other));
        high = std::min(high, std::max(one, other));
    };
    const double dy = y - a.y();
    bound(d.x(), dy * d.y() - a.x() * d.x(), 0, length * length);
    bound(-d.y(), dy * d.x() + a.x() * d.y(), -reach * length, reach * length);
    if (low <= high) {
        from = std::min(from, low);
        to = std::max(to, high);
    }
    return from <= to;
}

// The share of the pixel at (x, y) within reach of some of `segments`, along 32 row lines.
inline double shareOf(int x, int y, const std::vector<const Segment*>& segments, double reach) {
    constexpr int lines = 32;
    std::vector<std::pair<double, double>> stretches;
    double covered = 0;
    for (int k = 0; k < lines; ++k) {
        stretches.clear();
        for (const Segment* segment : segments) {
            double from = 0;
            double to = 0;
            if (across(*segment, reach, y + (k + 0.5) / lines, from, to) && from < x + 1 && to > x)
                stretches.emplace_back(std::max(from, double(x)), std::min(to, x + 1.0));
        }
        std::sort(stretches.begin(), stretches.end());
        double end = x;
        for (const auto& [from, to] : stretches) {
            covered += std::max(0.0, to - std::max(from, end));
            end = std::max(end, to);
        }
    }
    return covered / lines;
}

} // namespace strokeshares

// The shares, 0 to 1, row by row, of the runs' strokes together in a picture of `size`.
inline std::vector<double> strokeShares(const std::vector<QPolygonF>& runs, double reach,
                                        QSize size) {
    using strokeshares::Segment;
    std::vector<Segment> segments;
    for (const QPolygonF& run : runs) {
        for (qsizetype i = 1; i < run.size(); ++i)
            segments.emplace_back(run[i - 1], run[i]);
    }
    // The segments that come within reach of each cell of 8 by 8 pixels.
    constexpr int cell = 8;
    const int columns = (size.width() + cell - 1) / cell;
    const int rows = (size.height() + cell - 1) / cell;
    std::vector<std::vector<const Segment*>> near(std::size_t(columns) * std::size_t(rows));
    for (const Segment& segment : segments) {
        const auto& [a, b] = segment;
        const auto first = [&](double at, int count) {
            return std::clamp(int(std::floor((at - reach - 1) / cell)), 0, count - 1);
        };
        const auto last = [&](double at, int count) {
            return std::clamp(int(std::floor((at + reach + 1) / cell)), 0, count - 1);
        };
        for (int row = first(std::min(a.y(), b.y()), rows);
             row <= last(std::max(a.y(), b.y()), rows); ++row) {
            for (int column = first(std::min(a.x(), b.x()), columns);
                 column <= last(std::max(a.x(), b.x()), columns); ++column)
                near[std::size_t(row) * std::size_t(columns) + std::size_t(column)].push_back(
                    &segment);
        }
    }
    std::vector<double> shares(std::size_t(size.width()) * std::size_t(size.height()), 0);
    std::vector<const Segment*> touching;
    const double corner = std::sqrt(0.5); // from a pixel's centre to its corners
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const auto& candidates =
                near[std::size_t(y / cell) * std::size_t(columns) + std::size_t(x / cell)];
            const QPointF centre(x + 0.5, y + 0.5);
            touching.clear();
            bool inside = false;
            for (const Segment* segment : candidates) {
                const double from = strokeshares::distance(centre, *segment);
                inside = from <= reach - corner;
                if (inside)
                    break;
                if (from < reach + corner)
                    touching.push_back(segment);
            }
            double& share = shares[std::size_t(y) * std::size_t(size.width()) + std::size_t(x)];
            if (inside)
                share = 1;
            else if (!touching.empty())
                share = strokeshares::shareOf(x, y, touching, reach);
        }
    }
    return shares;
}
