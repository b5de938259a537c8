#include "graph/linepainter.h"

#include "core/textrules.h"
#include "graph/inkrows.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

namespace {

constexpr double dotDiameter = 6;
// A piece of the stroked part ends where a column of a multiple of this begins.
constexpr double pieceColumns = 16;
// A segment is steep when it rises or falls more than this many times as far as it runs, and by
// more than this many pen widths.
constexpr double steepness = 2;
constexpr double tallWidths = 3;
// Rows this far beyond a layer lie outside any chart; steps between them cannot overflow.
constexpr int farRows = 1 << 28;

} // namespace

LinePainter::LinePainter(double scaleFactor, double lineWidth, const QRectF& area)
    : scale(scaleFactor)
    , width(lineWidth * scaleFactor)
    , device(QRectF(area.topLeft() * scaleFactor, area.size() * scaleFactor).toAlignedRect()) {}

void LinePainter::addRun(const QPolygonF& run) {
    const auto pieceOf = [&](const QPointF& point) {
        return std::floor(std::floor(point.x() * scale) / pieceColumns);
    };
    qsizetype start = 0; // the first point of the piece being gathered
    for (qsizetype i = 1; i < run.size(); ++i) {
        const QPointF from = run[i - 1] * scale;
        const QPointF to = run[i] * scale;
        if (isSteep(from, to)) {
            addPiece(run, start, i - 1);
            addBand(from, to);
            start = i;
            continue;
        }
        if (pieceOf(run[i]) != pieceOf(run[i - 1]) && i - 1 > start) {
            addPiece(run, start, i - 1);
            start = i - 1;
        }
    }
    addPiece(run, start, run.size() - 1);
}

void LinePainter::addDot(const QPointF& point) {
    dots.push_back(point);
}

bool LinePainter::isSteep(const QPointF& from, const QPointF& to) const {
    const double rise = std::abs(to.y() - from.y());
    return rise > steepness * std::abs(to.x() - from.x()) && rise > tallWidths * width;
}

// A steep segment's band; one that lies within a pixel column joins the column's segments when
// it follows them.
void LinePainter::addBand(const QPointF& from, const QPointF& to) {
    const QPointF along = to - from;
    // Across a row, the band is a little wider than the pen where it slants.
    const double halfWidth = width / 2 * std::hypot(along.x(), along.y()) / std::abs(along.y());
    bands.push_back(from.y() < to.y() ? Band{from, to, halfWidth} : Band{to, from, halfWidth});
    const double column = std::floor(from.x());
    if (column != std::floor(to.x()))
        return;
    if (columns.empty() || columns.back().index != column ||
        columns.back().first + columns.back().count + 1 != bands.size())
        columns.push_back({column, bands.size() - 1, 0});
    ++columns.back().count;
}

void LinePainter::addPiece(const QPolygonF& run, qsizetype first, qsizetype last) {
    if (last > first)
        pieces.push_back(run.mid(first, last - first + 1));
}

// What the layer inks, in device pixels, within the area.
QRect LinePainter::inkBounds() const {
    QRectF bounds;
    for (const Band& band : bands) {
        const double left = std::min(band.top.x(), band.bottom.x()) - band.halfWidth;
        const double right = std::max(band.top.x(), band.bottom.x()) + band.halfWidth;
        bounds |= QRectF(left, band.top.y() - width, right - left,
                         band.bottom.y() - band.top.y() + 2 * width);
    }
    const double pen = std::max(width, dotDiameter * scale);
    for (const QPolygonF& piece : pieces) {
        const QRectF points = piece.boundingRect();
        bounds |=
            QRectF(points.topLeft() * scale, points.size() * scale).adjusted(-pen, -pen, pen, pen);
    }
    for (const QPointF& dot : dots)
        bounds |= QRectF(dot * scale, QSizeF()).adjusted(-pen, -pen, pen, pen);
    return bounds.intersected(QRectF(device)).toAlignedRect();
}

void LinePainter::paint(QPainter& painter, const QBrush& brush) const {
    const QRect area = inkBounds();
    if (area.isEmpty())
        return;
    const QRectF place(QPointF(area.topLeft()) / scale, QSizeF(area.size()) / scale);
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter ink(&layer);
    ink.translate(-area.topLeft());
    ink.scale(scale, scale);
    drawPiecesAndDots(ink);
    ink.end();
    InkRows rows(layer);
    setBands(rows, area.topLeft());
    ink.begin(&layer);
    ink.translate(-area.topLeft());
    ink.scale(scale, scale);
    ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
    ink.fillRect(place, brush);
    ink.end();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(place, layer);
    painter.restore();
}

void LinePainter::drawPiecesAndDots(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, width / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& piece : pieces)
        painter.drawPolyline(piece);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPointF& dot : dots)
        painter.drawEllipse(dot, dotDiameter / 2, dotDiameter / 2);
}

// The layer's row whose centre is the first at or below `y` (a row beyond the layer for a place
// far outside it).
int LinePainter::rowAt(double y, const QPoint& origin) {
    return std::clamp(textrules::saturatingInt(std::ceil(y - 0.5) - origin.y()), -farRows, farRows);
}

// Each steep segment's band; the segments that follow each other within a pixel column together.
void LinePainter::setBands(InkRows& ink, const QPoint& origin) const {
    std::vector<bool> inColumn(bands.size(), false);
    for (const Column& column : columns) {
        if (column.count < 2)
            continue;
        setColumn(ink, origin, column);
        std::fill(inColumn.begin() + qsizetype(column.first),
                  inColumn.begin() + qsizetype(column.first + column.count), true);
    }
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (!inColumn[i])
            setBand(ink, origin, bands[i], 0, ink.rows());
    }
}

// The rows that two or more of the column's segments cross take the band around all of the
// column's points; the other rows each segment's own band.
void LinePainter::setColumn(InkRows& ink, const QPoint& origin, const Column& column) const {
    const double half = width / 2;
    const Band* const first = bands.data() + column.first;
    const Band* const end = first + column.count;
    int top = ink.rows();
    int bottom = 0;
    double leftmost = std::numeric_limits<double>::infinity();
    double rightmost = -leftmost;
    double widest = 0;
    for (const Band* band = first; band != end; ++band) {
        top = std::min(top, std::max(rowAt(band->top.y() - half, origin), 0));
        bottom = std::max(bottom, std::min(rowAt(band->bottom.y() + half, origin), ink.rows()));
        leftmost = std::min({leftmost, band->top.x(), band->bottom.x()});
        rightmost = std::max({rightmost, band->top.x(), band->bottom.x()});
        widest = std::max(widest, band->halfWidth);
    }
    if (top >= bottom)
        return;
    // How many of the segments cross each row.
    std::vector<int> crossings(std::size_t(bottom - top) + 1, 0);
    const auto at = [&](double y) {
        return std::size_t(std::clamp(rowAt(y, origin), top, bottom) - top);
    };
    for (const Band* band = first; band != end; ++band) {
        ++crossings[at(band->top.y() - half)];
        --crossings[at(band->bottom.y() + half)];
    }
    for (std::size_t row = 1; row < crossings.size(); ++row)
        crossings[row] += crossings[row - 1];
    for (int row = top; row < bottom;) {
        const bool shared = crossings[std::size_t(row - top)] >= 2;
        int next = row + 1;
        while (next < bottom && (crossings[std::size_t(next - top)] >= 2) == shared)
            ++next;
        if (shared) {
            ink.addBand(row, row, next, leftmost - widest - origin.x(), 0,
                        rightmost - leftmost + 2 * widest);
        } else {
            for (const Band* band = first; band != end; ++band)
                setBand(ink, origin, *band, row, next);
        }
        row = next;
    }
}

// The band's rows within [from, to): those whose centres lie on the segment, and at its ends
// those within half a pen's width of it, as the pen's round cap.
void LinePainter::setBand(InkRows& ink, const QPoint& origin, const Band& band, int from,
                          int to) const {
    const double half = width / 2;
    const QPointF& top = band.top;
    const QPointF& bottom = band.bottom;
    const int onTop = rowAt(top.y(), origin);
    const int onEnd = rowAt(bottom.y(), origin);
    const auto capRows = [&](int first, int end, const QPointF& at) {
        for (int row = std::max(first, from); row < std::min(end, to); ++row) {
            const double beyond = std::abs(origin.y() + row + 0.5 - at.y());
            const double reach =
                band.halfWidth - half + std::sqrt(std::max(0.0, half * half - beyond * beyond));
            ink.addSpan(row, at.x() - reach - origin.x(), at.x() + reach - origin.x());
        }
    };
    capRows(rowAt(top.y() - half, origin), onTop, top);
    // The band's left edge in its first row, worked out in the chart's pixels.
    const double slant = (bottom.x() - top.x()) / (bottom.y() - top.y());
    const double left =
        top.x() - band.halfWidth + (std::ceil(top.y() - 0.5) + 0.5 - top.y()) * slant;
    ink.addBand(onTop, std::max(onTop, from), std::min(onEnd, to), left - origin.x(), slant,
                2 * band.halfWidth);
    capRows(std::max(onEnd, onTop), rowAt(bottom.y() + half, origin), bottom);
}

} // namespace chart
