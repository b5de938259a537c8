/*
 * Lays out and paints a chart Recipe with QPainter. ChartLayouter first turns the recipe into a
 * Layout: axis scales from the layers' finite values, label and title boxes, and legend rows.
 * ChartPainter builds that Layout on construction and rebuilds the value-to-point mappings from
 * it. It then paints the background, plot area, layers, axes and legend in that order, doing
 * per-row work only for rows near the visible rectangle. renderPart paints into an image sized by
 * the scale factor, so a wide chart can be drawn one strip at a time.
 */
#include "graph/chartpainter.h"

#include "core/textrules.h"
#include "graph/linepainter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

namespace {

constexpr double tickLength = 4;
constexpr double labelGap = 2;
constexpr double titleGap = 3;
// Lengths here are chart points; the label densities ask for plot height / 40 ticks on y and plot
// width / 80 on x, so a 400-point-tall plot asks for 10.
constexpr double pixelsPerYLabel = 40;
constexpr double pixelsPerXLabel = 80;
// How far outside a view a row may stand and still show in it: half a bar, a line's width, a dot.
constexpr double viewPadding = 16;
constexpr double legendGap = 12;
// The plot frame's colour when the plot area leaves its edge at the default.
const QColor plotEdgeColour(0x80, 0x80, 0x80);

// Divides the span by the number of ticks and rounds the result up to 1, 2 or 5 times a power of
// ten, or to the next power. A span of 730 over 10 ticks gives 73, magnitude 10 and 7.3 → 10, so a
// step of 100. Fewer than one tick counts as one.
double niceStep(double span, int ticks) {
    const double raw = span / std::max(ticks, 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double normal = raw / magnitude;
    const double nice = normal <= 1 ? 1 : normal <= 2 ? 2 : normal <= 5 ? 5 : 10;
    return nice * magnitude;
}

// The x value of row `row` of `rows`.
double xAt(const XData& x, qsizetype row, qsizetype rows) {
    // A row past the end of the x list gets NaN, which every caller skips as a non-finite row.
    if (const auto* values = std::get_if<QList<double>>(&x))
        return row < values->size() ? values->at(row) : std::numeric_limits<double>::quiet_NaN();
    const XSpan& span = std::get<XSpan>(x);
    if (rows < 2)
        return span.first;
    // Rows spread evenly from first to last: with 0.5 to 5 over 11 rows, row 4 stands at 0.5 + 4 ×
    // 4.5 / 10 = 2.3.
    return span.first + double(row) * (span.last - span.first) / double(rows - 1);
}

// Starts empty, its minimum above its maximum, and stays so when only non-finite values are added;
// callers read minimum <= maximum as having data.
struct Extent {
    double minimum = std::numeric_limits<double>::infinity();
    double maximum = -std::numeric_limits<double>::infinity();
    void add(double value) {
        if (!std::isfinite(value))
            return;
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
    }
};

// The decimals that show a step's labels exactly.
int decimalsFor(double step) {
    // A step of 0.05 gives log10 −1.30, floor −2, so 2 decimals; a step of 100 gives −2, clamped
    // to 0. The 1e-9 keeps a step of 0.1 at 1 decimal if its logarithm comes out a hair below −1.
    return std::clamp(textrules::saturatingInt(-std::floor(std::log10(step) + 1e-9)), 0, 10);
}

QString label(double value, int decimals) {
    // From ten million up, the 'g' form with 4 significant digits keeps the label short: 12345678
    // reads 1.235e+07.
    if (std::abs(value) >= 1e7)
        return QString::number(value, 'g', 4); // a huge value in a short label
    QString text = QString::number(value, 'f', decimals);
    // The text is a negative zero when it holds only its minus sign, zeros and decimal point:
    // "-0.00" has 3 zeros + 1 sign + 1 point = 5 characters.
    if (text.startsWith(QLatin1Char('-')) &&
        text.count(QLatin1Char('0')) + 1 + text.count(QLatin1Char('.')) == text.size())
        text.remove(0, 1); // "-0" and "-0.0" read as 0
    return text;
}

// Maps values to chart points. It works in halves, so that a range wider than the largest
// double still maps its values apart.
struct Mapping {
    // With low −1.2e308 and high 1.2e308, high − low overflows to infinity, but high/2 − low/2 is
    // 1.2e308, so a value of 0 still lands halfway between from and to.
    Scale scale;
    double from = 0; // the point of scale.low
    double to = 1;   // the point of scale.high
    double at(double value) const {
        const double fraction = (value / 2 - scale.low / 2) / (scale.high / 2 - scale.low / 2);
        return from + fraction * (to - from);
    }
    // Multiples of the step from the first at or above low to the last at or below high: 0 to 700
    // by 100 gives 8 ticks. The 1e-9 absorbs an end that divides to a hair off a whole number, and
    // the list stops at 1000 values.
    std::vector<double> ticks() const {
        std::vector<double> values;
        const double first = std::ceil(scale.low / scale.step - 1e-9);
        const double last = std::floor(scale.high / scale.step + 1e-9);
        for (double k = first; k <= last && values.size() < 1000; ++k)
            values.push_back(k * scale.step);
        return values;
    }
};

// A bar layer without a positive width is drawn 10 wide.
double barWidthOf(const Layer& layer) {
    return layer.barWidth > 0 ? layer.barWidth : 10;
}

// Half the widest bar and a pixel: the room the x axis keeps at each end for a whole bar.
double barRoom(const Recipe& recipe) {
    double room = 0;
    for (const Layer& layer : recipe.layers) {
        if (layer.kind == LayerKind::Bar)
            room = std::max(room, barWidthOf(layer) / 2.0 + 1);
    }
    return room;
}

class ChartLayouter {
public:
    explicit ChartLayouter(const Recipe& chart)
        : recipe(chart) {}

    // The plot rectangle must be set before the scales, and the scales before the labels; a recipe
    // without a plot area gets only its legend laid out.
    Layout run() {
        if (recipe.plotArea) {
            layout.plot = QRectF(recipe.plotArea->rect);
            scaleAxes();
            layOutYAxes();
            layOutXAxis();
        }
        if (recipe.legend)
            layOutLegend();
        return std::move(layout);
    }

private:
    // Only rows whose x and y are both finite count. All layers share the x extent, and each y
    // axis takes the extent of the layers pointing at it; a layer whose axis index is out of range
    // widens the x extent alone. An axis without data still gets a scale, 0 to 1 from autoScale,
    // but keeps hasData false.
    void scaleAxes() {
        const QRectF& plot = layout.plot;
        Extent xs;
        std::vector<Extent> ys(recipe.yAxes.size());
        for (const Layer& layer : recipe.layers) {
            const qsizetype rows = layer.data.size();
            for (qsizetype row = 0; row < rows; ++row) {
                const double xValue = xAt(layer.x, row, rows);
                const double yValue = layer.data.at(row);
                if (!std::isfinite(xValue) || !std::isfinite(yValue))
                    continue;
                xs.add(xValue);
                if (std::size_t(layer.yAxis) < ys.size())
                    ys[std::size_t(layer.yAxis)].add(yValue);
            }
        }
        const Axis& xAxis = recipe.xAxis;
        const QMargins margin = xAxis.margin.value_or(QMargins());
        const double room = barRoom(recipe);
        layout.x.scale = autoScale(xs.minimum, xs.maximum, xAxis.autoScale.value_or(AutoScale{}),
                                   int(plot.width() / pixelsPerXLabel));
        layout.x.hasData = xs.minimum <= xs.maximum;
        // The x ends move in by the larger of the axis margin and the bar room, not their sum:
        // plot left 100 with margin 5 and room 6 gives 106.
        layout.xFrom = plot.left() + std::max(double(margin.left()), room);
        layout.xTo = plot.right() - std::max(double(margin.right()), room);
        const int yTicks = int(plot.height() / pixelsPerYLabel);
        for (std::size_t i = 0; i < recipe.yAxes.size(); ++i) {
            AxisLayout axis;
            axis.scale = autoScale(ys[i].minimum, ys[i].maximum,
                                   recipe.yAxes[i].autoScale.value_or(AutoScale{}), yTicks);
            axis.hasData = ys[i].minimum <= ys[i].maximum;
            layout.y.push_back(axis);
        }
    }

    // An axis without data gets no labels and no title. Each label's baseline sits half a cap
    // height below its tick, so the digits stand centred on it, and `outer` follows the farthest
    // label edge so the title clears the widest label.
    void layOutYAxes() {
        for (std::size_t i = 0; i < recipe.yAxes.size(); ++i) {
            const Axis& axis = recipe.yAxes[i];
            AxisLayout& placed = layout.y[i];
            if (!placed.hasData)
                continue;
            const bool left = axis.side != Side::Right;
            const double at = axisLineOf(recipe, layout.plot, axis);
            const Mapping mapping{placed.scale, layout.plot.bottom(), layout.plot.top()};
            const QFontMetricsF metrics(chartFont(axis.labelFontSize));
            const int decimals = decimalsFor(mapping.scale.step);
            double outer = at - (left ? tickLength : -tickLength);
            for (double value : mapping.ticks()) {
                // Ticks are rounded to a whole point and moved by half, the centre of a one-point
                // line; the painter computes them the same way, so labels and ticks meet.
                const double tickAt = std::round(mapping.at(value)) + 0.5;
                const QString text = label(value, decimals);
                const double width = metrics.horizontalAdvance(text);
                const double textLeft =
                    left ? at - tickLength - labelGap - width : at + tickLength + labelGap;
                const double baseline = tickAt + metrics.capHeight() / 2;
                placed.labels.push_back({QRectF(textLeft, baseline - metrics.ascent(), width,
                                                metrics.ascent() + metrics.descent()),
                                         {text},
                                         false});
                outer = left ? std::min(outer, textLeft) : std::max(outer, textLeft + width);
            }
            if (!axis.title.isEmpty())
                placed.title = turnedTitle(axis, left, outer);
        }
    }

    // The title stands along its axis, turned a quarter, outside its labels and centred on the
    // plot's height.
    TextBox turnedTitle(const Axis& axis, bool left, double outer) const {
        const QFontMetricsF metrics(chartFont(axis.titleFontSize));
        // The title is wrapped to the plot's height. The box, given before turning, is as wide as
        // there are lines (lines × line height) and as tall as the longest line, and true marks it
        // as turned.
        const QStringList lines = titleLines(axis.title, metrics, layout.plot.height());
        double length = 0;
        for (const QString& line : lines)
            length = std::max(length, metrics.horizontalAdvance(line));
        const double thickness = double(lines.size()) * metrics.height();
        const double boxLeft = left ? outer - titleGap - thickness : outer + titleGap;
        return {QRectF(boxLeft, layout.plot.center().y() - length / 2, thickness, length), lines,
                true};
    }

    // A label is laid out for every tick, in the view or not, centred under its tick; the title
    // goes below the labels by one label line plus 2 points, centred on the plot.
    void layOutXAxis() {
        const Axis& axis = recipe.xAxis;
        const double at = layout.plot.bottom() + 0.5;
        const Mapping mapping{layout.x.scale, layout.xFrom, layout.xTo};
        const QFontMetricsF metrics(chartFont(axis.labelFontSize));
        const int decimals = decimalsFor(mapping.scale.step);
        for (double value : mapping.ticks()) {
            const double tickAt = std::round(mapping.at(value)) + 0.5;
            const QString text = label(value, decimals);
            const double width = metrics.horizontalAdvance(text);
            layout.x.labels.push_back({QRectF(tickAt - width / 2, at + tickLength + labelGap, width,
                                              metrics.ascent() + metrics.descent()),
                                       {text},
                                       false});
        }
        if (axis.title.isEmpty())
            return;
        const QFontMetricsF titleMetrics(chartFont(axis.titleFontSize));
        const double width = titleMetrics.horizontalAdvance(axis.title);
        const double top = at + tickLength + labelGap + metrics.height() + 2;
        layout.x.title = {QRectF(layout.plot.center().x() - width / 2, top, width,
                                 titleMetrics.ascent() + titleMetrics.descent()),
                          {axis.title},
                          false};
    }

    // The entries stand in rows no wider than the chart; with alignment 2 the last row's bottom
    // centre is the legend's point and earlier rows stand above it, else the first row's top
    // left corner is.
    void layOutLegend() {
        const Legend& legend = *recipe.legend;
        const QFontMetricsF metrics(chartFont(legend.fontSize));
        const double swatch = metrics.ascent() * 0.8;
        const double height = metrics.height() + 4;
        const double widest = std::max(1.0, recipe.size.width() - 8.0);
        std::vector<std::vector<std::pair<std::size_t, double>>> rows(1);
        double rowWidth = 0;
        // Entries fill a row until the next would make it wider than the chart less 8. A row never
        // stays empty, so an entry wider than that still gets a row. With widest 400, gap 12 and
        // three entries of 150, the widths run 150, 312, then 474 > 400, which starts a second
        // row.
        for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
            const double width = swatch + 4 + metrics.horizontalAdvance(recipe.layers[i].name);
            const double grown = rows.back().empty() ? width : rowWidth + legendGap + width;
            if (!rows.back().empty() && grown > widest) {
                rows.emplace_back();
                rowWidth = width;
            } else {
                rowWidth = grown;
            }
            rows.back().emplace_back(i, width);
        }
        layout.legend.resize(recipe.layers.size());
        const bool bottomCentre = legend.alignment == 2;
        // For the bottom-centre alignment the first row starts rows × height above the point: two
        // rows of 16 under a point at y 40 start at y 8.
        double top = bottomCentre ? legend.at.y() - double(rows.size()) * height : legend.at.y();
        for (const auto& row : rows) {
            // Each row is centred on its own width, with the gaps between its entries counted
            // once.
            double width = 0;
            for (const auto& [index, entry] : row)
                width += entry + legendGap;
            width = std::max(0.0, width - legendGap);
            double left = bottomCentre ? legend.at.x() - width / 2 : legend.at.x();
            for (const auto& [index, entry] : row) {
                // The boxes are stored by layer index, so entry i names layer i when painted.
                layout.legend[index] = {
                    QRectF(left, top, entry, height), {recipe.layers[index].name}, false};
                left += entry + legendGap;
            }
            top += height;
        }
    }

    const Recipe& recipe;
    Layout layout;

public:
    // Where the line of a y axis stands, in chart points.
    static double axisLineOf(const Recipe& recipe, const QRectF& plot, const Axis& axis) {
        // The offset is in device pixels, set as points × scale factor by the builder; dividing by
        // the scale factor gives points again, so 100 at scale 2 stands 50 points out. The half
        // point centres the one-point line.
        const double offset = axis.offset / recipe.scaleFactor;
        return axis.side == Side::Right ? plot.right() + offset + 0.5 : plot.left() - offset - 0.5;
    }
};

// The points of a bar or area layer's rows that a view needs, each device pixel column's rows drawn
// as what that column shows: its first, lowest, highest and last point, in the rows' order.
class RowReducer {
public:
    // Columns are device pixel columns, a point's x times the scale factor floored: at scale 2,
    // points at x 10.2 and 10.4 share column 20.
    RowReducer(double scaleFactor, bool bars)
        : scale(scaleFactor)
        , barsOnly(bars) {}

    // Adds the next finite row.
    void add(const QPointF& point) {
        const double column = std::floor(point.x() * scale);
        // A row in another column closes the current column before it starts a new one.
        if (count > 0 && column != current)
            flush();
        if (count == 0) {
            current = column;
            first = low = high = last = point;
            lowAt = highAt = 0;
        }
        last = point;
        // Low and high compare y in painter points, where y grows downward, so `low` is the point
        // standing highest on screen; ties keep the earlier row.
        if (point.y() < low.y()) {
            low = point;
            lowAt = count;
        }
        if (point.y() > high.y()) {
            high = point;
            highAt = count;
        }
        ++count;
        ++rowsInRun;
    }

    // Ends the run of finite rows: returns its points and whether it was a single row.
    QPolygonF endRun(bool& single) {
        flush();
        single = rowsInRun == 1;
        rowsInRun = 0;
        // The points are handed out and the list left empty for the next run.
        return std::exchange(points, {});
    }

private:
    // Reduces the current column to the points it draws, then empties it.
    void flush() {
        if (count == 0)
            return;
        if (barsOnly) {
            // A bar column shows its highest and its lowest bar; the others lie inside them.
            points << low;
            if (highAt != lowAt)
                points << high;
        } else {
            // An area column keeps its first point, its two extremes in the order they came, and
            // its last, skipping an extreme that is the first or last row. For y values 5, 9, 7,
            // 2, 6 it keeps 5, 9, 2, 6, and the 7 drops.
            points << first;
            const qsizetype lastAt = count - 1;
            const auto addAt = [&](qsizetype at, const QPointF& point) {
                if (at != 0 && at != lastAt)
                    points << point;
            };
            if (lowAt <= highAt) {
                addAt(lowAt, low);
                if (highAt != lowAt)
                    addAt(highAt, high);
            } else {
                addAt(highAt, high);
                addAt(lowAt, low);
            }
            // A column of one row already gave its point as the first.
            if (lastAt != 0)
                points << last;
        }
        count = 0;
    }

    const double scale;
    const bool barsOnly;
    QPolygonF points;
    double current = 0;
    qsizetype count = 0;
    qsizetype rowsInRun = 0;
    QPointF first, low, high, last;
    qsizetype lowAt = 0, highAt = 0;
};

class ChartPainter {
public:
    // The layout is made here from the same recipe, so the painter and the layout agree on every
    // tick and label.
    ChartPainter(QPainter& painter, const Recipe& chart, const QRectF& shown)
        : p(painter)
        , recipe(chart)
        , visible(shown)
        , layout(layOut(chart)) {}

    void run() {
        p.save();
        // Antialiasing stays off except for area layers. The chart's background defaults to white
        // and its edge to transparent. The plot area goes under the layers, and the axes go over
        // them.
        p.setRenderHint(QPainter::Antialiasing, false);
        const QRectF chartRect(QPointF(0, 0), QSizeF(recipe.size));
        p.fillRect(chartRect, toQColor(recipe.background, Qt::white));
        p.setPen(QPen(toQColor(recipe.edge, Qt::transparent), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(chartRect.adjusted(0.5, 0.5, -0.5, -0.5));
        if (recipe.plotArea) {
            plot = layout.plot;
            x = Mapping{layout.x.scale, layout.xFrom, layout.xTo};
            for (const AxisLayout& axis : layout.y)
                y.push_back(Mapping{axis.scale, plot.bottom(), plot.top()});
            paintPlotArea();
            paintLayers();
            paintYAxes();
            paintXAxis();
        }
        if (recipe.legend)
            paintLegend();
        p.restore();
    }

private:
    // A zero-width pen draws cosmetic one-pixel lines at any scale. Vertical grid lines are drawn
    // only within a point of the view.
    void paintPlotArea() {
        const PlotArea& area = *recipe.plotArea;
        p.fillRect(plot, toQColor(area.background, Qt::white));
        // The horizontal grid follows the left axis, or the first axis with data.
        std::size_t gridAxis = 0;
        // With no axis holding data, no horizontal grid is drawn.
        while (gridAxis < y.size() && !layout.y[gridAxis].hasData)
            ++gridAxis;
        const QColor horizontal = toQColor(area.horizontalGrid, Qt::transparent);
        if (gridAxis < y.size() && horizontal.alpha() > 0) {
            p.setPen(QPen(horizontal, 0));
            for (double value : y[gridAxis].ticks()) {
                const double at = std::round(y[gridAxis].at(value)) + 0.5;
                p.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
            }
        }
        const QColor vertical = toQColor(area.verticalGrid, Qt::transparent);
        if (vertical.alpha() > 0) {
            p.setPen(QPen(vertical, 0));
            for (double value : x.ticks()) {
                const double at = std::round(x.at(value)) + 0.5;
                if (at >= visible.left() - 1 && at <= visible.right() + 1)
                    p.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
            }
        }
        p.setPen(QPen(toQColor(area.edge, plotEdgeColour), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(plot.adjusted(0.5, 0.5, -0.5, -0.5));
    }

    // The rows from `first` to `last` that the view needs: those whose x falls into it, with a
    // margin for what reaches into it, and the one on each side that carries a line into it. Rows
    // whose x values rise (or stay) are found by halving; others are all taken.
    std::pair<qsizetype, qsizetype> rowsInView(const Layer& layer) const {
        const qsizetype rows = layer.data.size();
        const auto pointAt = [&](qsizetype row) { return x.at(xAt(layer.x, row, rows)); };
        bool rising = true;
        if (const auto* values = std::get_if<QList<double>>(&layer.x)) {
            // A list shorter than the rows, or with a falling or non-finite value, counts as not
            // rising, and then every row is taken.
            rising = values->size() >= rows;
            for (qsizetype row = 1; rising && row < rows; ++row)
                rising = values->at(row - 1) <= values->at(row);
            for (qsizetype row = 0; rising && row < rows; ++row)
                rising = std::isfinite(values->at(row));
        } else {
            const XSpan& span = std::get<XSpan>(layer.x);
            rising =
                span.first <= span.last && std::isfinite(span.first) && std::isfinite(span.last);
        }
        // No rows give the empty range 0 to −1, which the callers' loops skip.
        if (!rising || rows == 0)
            return {0, rows - 1};
        const double from = visible.left() - viewPadding;
        const double to = visible.right() + viewPadding;
        qsizetype low = 0;
        qsizetype high = rows;
        while (low < high) { // the first row at or after `from`
            const qsizetype middle = low + (high - low) / 2;
            if (pointAt(middle) < from)
                low = middle + 1;
            else
                high = middle;
        }
        // One row before the first in view is kept, and below, one after the last, so a line
        // entering or leaving the view is drawn. With rows at 0, 10, …, 100 points and a padded
        // view of 19 to 71, the searches find rows 2 and 8, giving rows 1 to 8.
        const qsizetype first = std::max<qsizetype>(0, low - 1);
        high = rows;
        while (low < high) { // the first row after `to`
            const qsizetype middle = low + (high - low) / 2;
            if (pointAt(middle) <= to)
                low = middle + 1;
            else
                high = middle;
        }
        return {first, std::min(rows - 1, low)};
    }

    // Areas first, then bars, then lines, so that no shaded layer hides a line.
    void paintLayers() {
        p.save();
        p.setClipRect(plot);
        for (const LayerKind kind : {LayerKind::Area, LayerKind::Bar, LayerKind::Line}) {
            for (const Layer& layer : recipe.layers) {
                // Layers whose y axis index has no mapping are not drawn.
                if (layer.kind == kind && std::size_t(layer.yAxis) < y.size())
                    paintLayer(layer);
            }
        }
        p.restore();
    }

    // Bars and areas are reduced to a few points per pixel column. A non-finite row ends the
    // current run, so a gap in the data shows as a gap in the chart, and each run is painted on
    // its own.
    void paintLayer(const Layer& layer) {
        const Mapping& ys = y[std::size_t(layer.yAxis)];
        const QBrush brush = toQBrush(layer.paint);
        if (layer.kind == LayerKind::Line) {
            paintLine(layer, ys, brush);
            return;
        }
        // The base is the point of value 0, held to the scale's ends: on a scale of 10 to 50, bars
        // and areas start at 10, the plot's bottom.
        const double base = ys.at(std::clamp(0.0, ys.scale.low, ys.scale.high));
        // Areas are antialiased; bars keep sharp edges.
        p.setRenderHint(QPainter::Antialiasing, layer.kind != LayerKind::Bar);
        RowReducer reducer(recipe.scaleFactor, layer.kind == LayerKind::Bar);
        const qsizetype rows = layer.data.size();
        const auto [first, last] = rowsInView(layer);
        for (qsizetype row = first; row <= last; ++row) {
            const double xValue = xAt(layer.x, row, rows);
            const double yValue = layer.data.at(row);
            const bool finite = std::isfinite(xValue) && std::isfinite(yValue);
            if (finite)
                reducer.add(QPointF(x.at(xValue), ys.at(yValue)));
            if (!finite || row == last) {
                bool single = false;
                const QPolygonF run = reducer.endRun(single);
                if (run.isEmpty())
                    continue;
                if (layer.kind == LayerKind::Bar)
                    paintBars(layer, run, brush, base);
                else
                    paintArea(run, single, brush, base);
            }
        }
    }

    // Every row of a line in the view: the line painter takes each run of finite rows whole,
    // however many of them fall into one pixel column.
    void paintLine(const Layer& layer, const Mapping& ys, const QBrush& brush) {
        // The line painter clips to the part of the plot that is in view.
        LinePainter line(recipe.scaleFactor, layer.lineWidth, plot.intersected(visible));
        const qsizetype rows = layer.data.size();
        const auto [first, last] = rowsInView(layer);
        QPolygonF run;
        for (qsizetype row = first; row <= last; ++row) {
            const double xValue = xAt(layer.x, row, rows);
            const double yValue = layer.data.at(row);
            const bool finite = std::isfinite(xValue) && std::isfinite(yValue);
            if (finite)
                run << QPointF(x.at(xValue), ys.at(yValue));
            if ((!finite || row == last) && !run.isEmpty()) {
                if (run.size() == 1)
                    line.addDot(run.first()); // a point with no finite neighbour
                else
                    line.addRun(run);
                run.clear();
            }
        }
        line.paint(p, brush);
    }

    // Each bar is centred on its row's x and runs from the base to its value, up or down; bars
    // lying wholly outside the view are skipped.
    void paintBars(const Layer& layer, const QPolygonF& run, const QBrush& brush, double base) {
        const double width = barWidthOf(layer);
        for (const QPointF& point : run) {
            if (point.x() + width / 2 < visible.left() || point.x() - width / 2 > visible.right())
                continue;
            p.fillRect(QRectF(point.x() - width / 2, std::min(point.y(), base), width,
                              std::abs(base - point.y())),
                       brush);
        }
    }

    void paintArea(const QPolygonF& run, bool single, const QBrush& brush, double base) {
        if (single) {
            // A single row's area is its line from the base.
            p.setPen(QPen(brush, 2, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(run.first().x(), base), run.first());
            return;
        }
        QPolygonF area = run;
        // The run is closed along the base, from below its last point back to below its first.
        area << QPointF(run.last().x(), base) << QPointF(run.first().x(), base);
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        p.drawPolygon(area, Qt::WindingFill);
        p.setBrush(Qt::NoBrush);
    }

    // Axis lines default to black; labels and titles fall back on the axis's font colour fields
    // when their own colour is left at the default.
    QColor axisColour(const Axis& axis) const { return toQColor(axis.axisColour, Qt::black); }
    QColor labelColour(const Axis& axis) const {
        return toQColor(axis.labelColour, toQColor(axis.labelFontColour));
    }
    QColor titleColour(const Axis& axis) const {
        return toQColor(axis.titleColour, toQColor(axis.titleFontColour));
    }

    // Only a box's first line is drawn, its top at the box's top.
    void paintLabel(const TextBox& box, const QFontMetricsF& metrics) {
        p.drawText(QPointF(box.rect.left(), box.rect.top() + metrics.ascent()), box.lines.first());
    }

    // Every axis gets its line, even without data. Ticks and labels come only with data, paired by
    // index with the labels the layout made from the same ticks, and ticks default to the axis
    // colour.
    void paintYAxes() {
        for (std::size_t i = 0; i < recipe.yAxes.size(); ++i) {
            const Axis& axis = recipe.yAxes[i];
            const bool left = axis.side != Side::Right;
            const double outward = left ? -1 : 1;
            const double at = ChartLayouter::axisLineOf(recipe, plot, axis);
            const QColor colour = axisColour(axis);
            p.setPen(QPen(colour, 1));
            p.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
            const AxisLayout& placed = layout.y[i];
            if (!placed.hasData)
                continue;
            const QFont font = chartFont(axis.labelFontSize);
            p.setFont(font);
            const QFontMetricsF metrics(font);
            const std::vector<double> ticks = y[i].ticks();
            for (std::size_t k = 0; k < ticks.size() && k < placed.labels.size(); ++k) {
                const double tickAt = std::round(y[i].at(ticks[k])) + 0.5;
                p.setPen(QPen(toQColor(axis.tickColour, colour), 1));
                p.drawLine(QPointF(at, tickAt), QPointF(at + outward * tickLength, tickAt));
                p.setPen(labelColour(axis));
                paintLabel(placed.labels[k], metrics);
            }
            if (!placed.title.lines.isEmpty())
                paintTurnedTitle(axis, placed.title);
        }
    }

    // Each line centred along the box, read from bottom to top.
    void paintTurnedTitle(const Axis& axis, const TextBox& title) {
        const QFont font = chartFont(axis.titleFontSize);
        const QFontMetricsF metrics(font);
        p.save();
        p.setFont(font);
        p.setPen(titleColour(axis));
        // After turning a quarter back about the box's bottom-left corner, x runs up the axis and
        // y to the right, so each next line stands further right, and each is centred on the box's
        // height.
        p.translate(title.rect.bottomLeft());
        p.rotate(-90);
        double baseline = metrics.ascent();
        for (const QString& line : title.lines) {
            p.drawText(
                QPointF((title.rect.height() - metrics.horizontalAdvance(line)) / 2, baseline),
                line);
            baseline += metrics.height();
        }
        p.restore();
    }

    // Ticks and labels more than 100 points outside the view are skipped; within that margin, a
    // label centred on a tick just outside can still reach in.
    void paintXAxis() {
        const Axis& axis = recipe.xAxis;
        const double at = plot.bottom() + 0.5;
        const QColor colour = axisColour(axis);
        p.setPen(QPen(colour, 1));
        p.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        const QFont font = chartFont(axis.labelFontSize);
        const QFontMetricsF metrics(font);
        p.setFont(font);
        const std::vector<double> ticks = x.ticks();
        for (std::size_t k = 0; k < ticks.size() && k < layout.x.labels.size(); ++k) {
            const double tickAt = std::round(x.at(ticks[k])) + 0.5;
            if (tickAt < visible.left() - 100 || tickAt > visible.right() + 100)
                continue;
            p.setPen(QPen(toQColor(axis.tickColour, colour), 1));
            p.drawLine(QPointF(tickAt, at), QPointF(tickAt, at + tickLength));
            p.setPen(labelColour(axis));
            paintLabel(layout.x.labels[k], metrics);
        }
        if (layout.x.title.lines.isEmpty())
            return;
        const QFont titleFont = chartFont(axis.titleFontSize);
        p.setFont(titleFont);
        p.setPen(titleColour(axis));
        paintLabel(layout.x.title, QFontMetricsF(titleFont));
    }

    // The legend's box is the union of its entries, widened by 4 points on each side and filled
    // and framed transparent unless the recipe sets colours. Each swatch is a square standing on
    // the text baseline, and the text is always black.
    void paintLegend() {
        if (layout.legend.empty())
            return;
        const Legend& legend = *recipe.legend;
        const QFont font = chartFont(legend.fontSize);
        const QFontMetricsF metrics(font);
        const double swatch = metrics.ascent() * 0.8;
        QRectF box;
        for (const TextBox& entry : layout.legend)
            box = box.united(entry.rect);
        p.fillRect(box.adjusted(-4, 0, 4, 0), toQColor(legend.background, Qt::transparent));
        p.setPen(QPen(toQColor(legend.edge, Qt::transparent), 0));
        p.drawRect(box.adjusted(-4, 0, 4, 0));
        p.setFont(font);
        for (std::size_t i = 0; i < layout.legend.size(); ++i) {
            const QRectF& entry = layout.legend[i].rect;
            const double baseline = entry.top() + 2 + metrics.ascent();
            p.fillRect(QRectF(entry.left(), baseline - swatch, swatch, swatch),
                       toQBrush(recipe.layers[i].paint));
            p.setPen(Qt::black);
            p.drawText(QPointF(entry.left() + swatch + 4, baseline), recipe.layers[i].name);
        }
    }

    QPainter& p;
    const Recipe& recipe;
    const QRectF visible;
    const Layout layout;
    QRectF plot;
    Mapping x;
    std::vector<Mapping> y;
};

// Never smaller than 1 × 1 pixel: 800 × 600 points at scale 1.5 give 1200 × 900 pixels, starting
// transparent.
QImage blankImage(QSize points, double scaleFactor) {
    const QSize pixels(std::max(1, textrules::saturatingInt(points.width() * scaleFactor)),
                       std::max(1, textrules::saturatingInt(points.height() * scaleFactor)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A title's lines on one line, each after a blank; a line that ends in a hyphen broke a word
// there, so the next one follows it straight, the hyphen left out.
QString oneLine(const QStringList& lines) {
    QString joined;
    for (const QString& line : lines) {
        // "abc-", "def" and "(g)" become "abcdef (g)".
        if (joined.endsWith(QLatin1Char('-')))
            joined.chop(1);
        else if (!joined.isEmpty())
            joined += QLatin1Char(' ');
        joined += line;
    }
    return joined;
}

} // namespace

// Colours are 0xAARRGGBB, with the top byte counting transparency rather than opacity: 0 is
// opaque, and 0x60 gives alpha 255 − 96 = 159. Two reserved values stand for the fallback and for
// black text.
QColor toQColor(Colour colour, QColor fallback) {
    if (colour == defaultColour)
        return fallback;
    if (colour == textColour)
        return Qt::black;
    return QColor::fromRgb(int((colour >> 16) & 0xFF), int((colour >> 8) & 0xFF),
                           int(colour & 0xFF), 255 - int(colour >> 24));
}

// A gradient runs linearly between its two points, in the painter's coordinates, from its start
// colour to its end colour.
QBrush toQBrush(const Paint& paint) {
    if (const auto* colour = std::get_if<Colour>(&paint))
        return toQColor(*colour);
    const Gradient& gradient = std::get<Gradient>(paint);
    QLinearGradient linear(gradient.start, gradient.end);
    linear.setColorAt(0, toQColor(gradient.startColour));
    linear.setColorAt(1, toQColor(gradient.endColour));
    return linear;
}

// Bold, at a pixel size cut to a whole number and at least 1, in the first of the listed families
// the system has.
QFont chartFont(double pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setBold(true);
    font.setPixelSize(std::max(1, int(pixelSize)));
    return font;
}

Scale autoScale(double minimum, double maximum, const AutoScale& rule, int ticks) {
    // An empty or non-finite range gets 0 to 1.
    if (!(minimum <= maximum) || !std::isfinite(minimum) || !std::isfinite(maximum))
        return Scale{0, 1, niceStep(1, std::max(ticks, 1))};
    double low = minimum;
    double high = maximum;
    // With a zero affinity of 1.0, positive data from 30 to 100 start at 0, as 30 ≤ 100 × 1.0;
    // all-negative data likewise end at 0.
    if (rule.zeroAffinity > 0) {
        if (low > 0 && low <= high * rule.zeroAffinity)
            low = 0;
        else if (high < 0 && high >= low * rule.zeroAffinity)
            high = 0;
    }
    // A flat range runs to its value + 1; for a value so large that adding 1 changes nothing,
    // to a value a little above it.
    if (high - low <= 0)
        high = std::max(low + 1, low + std::abs(low) * 1e-9);
    const double span = high - low;
    // The extensions are shares of the span: data from 0 to 100 with 0.2 on top reach 120. With 10
    // ticks, niceStep turns 12 into a step of 20, and the ends are rounded outward to whole steps,
    // here 0 and 120.
    high += rule.topExtension * span;
    low -= rule.bottomExtension * span;
    if (!std::isfinite(high - low)) {
        // Wider than the largest double: scaled in quarters, or else the values' own range with
        // its ends and middle as labels.
        const Scale quarter = autoScale(minimum / 4, maximum / 4, rule, ticks);
        // Scaling a quarter of the values and multiplying back by 4 gives a scale of the same
        // shape without the overflow.
        const Scale whole{quarter.low * 4, quarter.high * 4, quarter.step * 4};
        if (std::isfinite(whole.low) && std::isfinite(whole.high))
            return whole;
        return Scale{minimum, maximum, maximum / 2 - minimum / 2};
    }
    const double step = niceStep(high - low, std::max(ticks, 1));
    const double niceLow = std::floor(low / step) * step;
    const double niceHigh = std::ceil(high / step) * step;
    // When rounding to whole steps collapses the range, the unrounded range is kept, with a single
    // step across it.
    if (niceHigh - niceLow <= 0)
        return Scale{low, high, high - low};
    return Scale{niceLow, niceHigh, step};
}

// The title is first tried on one line. If that is wider than `room`, each of its own lines is
// wrapped at blanks, filled word by word, and a word wider than the room still stands alone on its
// line.
QStringList titleLines(const QString& title, const QFontMetricsF& metrics, double room) {
    QStringList lines = title.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString joined = oneLine(lines);
    if (metrics.horizontalAdvance(joined) <= room)
        return {joined};
    QStringList broken;
    for (const QString& line : lines) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                broken << current;
                current = word;
            } else {
                current = longer;
            }
        }
        if (!current.isEmpty())
            broken << current;
    }
    return broken;
}

Layout layOut(const Recipe& recipe) {
    return ChartLayouter(recipe).run();
}

void paint(QPainter& painter, const Recipe& recipe, const QRectF& visible) {
    ChartPainter(painter, recipe, visible).run();
}

// Scaling before translating puts the translation in chart points: chart x `left` lands at the
// image's left edge and `width` points of the chart fill it. The view rectangle lets the painter
// skip what falls outside.
QImage renderPart(const Recipe& recipe, int left, int width) {
    QImage image = blankImage(QSize(width, recipe.size.height()), recipe.scaleFactor);
    QPainter painter(&image);
    painter.scale(recipe.scaleFactor, recipe.scaleFactor);
    painter.translate(-left, 0);
    paint(painter, recipe, QRectF(left, 0, width, recipe.size.height()));
    return image;
}

QImage render(const Recipe& recipe) {
    return renderPart(recipe, 0, recipe.size.width());
}

} // namespace chart
