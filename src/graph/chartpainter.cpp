#include "graph/chartpainter.h"

#include "app/textrules.h"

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
constexpr double pixelsPerYLabel = 40;
constexpr double pixelsPerXLabel = 80;
const QColor plotEdgeColour(0x80, 0x80, 0x80);

double niceStep(double span, int ticks) {
    const double raw = span / std::max(ticks, 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double normal = raw / magnitude;
    const double nice = normal <= 1 ? 1 : normal <= 2 ? 2 : normal <= 5 ? 5 : 10;
    return nice * magnitude;
}

// The x value of row `row` of `rows`.
double xAt(const XData& x, qsizetype row, qsizetype rows) {
    if (const auto* values = std::get_if<QList<double>>(&x))
        return row < values->size() ? values->at(row) : std::numeric_limits<double>::quiet_NaN();
    const XSpan& span = std::get<XSpan>(x);
    if (rows < 2)
        return span.first;
    return span.first + double(row) * (span.last - span.first) / double(rows - 1);
}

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
    return std::clamp(textrules::saturatingInt(-std::floor(std::log10(step) + 1e-9)), 0, 10);
}

QString label(double value, int decimals) {
    if (std::abs(value) >= 1e7)
        return QString::number(value, 'g', 4); // a huge value in a short label
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) &&
        text.count(QLatin1Char('0')) + 1 + text.count(QLatin1Char('.')) == text.size())
        text.remove(0, 1); // "-0" and "-0.0" read as 0
    return text;
}

QBrush brushOf(const Paint& paint) {
    if (const auto* colour = std::get_if<Colour>(&paint))
        return toQColor(*colour);
    const Gradient& gradient = std::get<Gradient>(paint);
    QLinearGradient linear(gradient.start, gradient.end);
    linear.setColorAt(0, toQColor(gradient.startColour));
    linear.setColorAt(1, toQColor(gradient.endColour));
    return linear;
}

// Maps values to chart points inside the plot area.
struct Mapping {
    Scale scale;
    double from = 0; // the point of scale.low
    double to = 1;   // the point of scale.high
    double at(double value) const {
        return from + (value - scale.low) / (scale.high - scale.low) * (to - from);
    }
    std::vector<double> ticks() const {
        std::vector<double> values;
        const double first = std::ceil(scale.low / scale.step - 1e-9);
        const double last = std::floor(scale.high / scale.step + 1e-9);
        for (double k = first; k <= last && values.size() < 1000; ++k)
            values.push_back(k * scale.step);
        return values;
    }
};

class ChartPainter {
public:
    ChartPainter(QPainter& painter, const Recipe& chart, const QRectF& shown)
        : p(painter)
        , recipe(chart)
        , visible(shown) {}

    void run() {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        const QRectF chartRect(QPointF(0, 0), QSizeF(recipe.size));
        p.fillRect(chartRect, toQColor(recipe.background, Qt::white));
        p.setPen(QPen(toQColor(recipe.edge, Qt::transparent), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(chartRect.adjusted(0.5, 0.5, -0.5, -0.5));
        if (recipe.plotArea) {
            plot = QRectF(recipe.plotArea->rect);
            mapAxes();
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
    void mapAxes() {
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
        x.scale = autoScale(xs.minimum, xs.maximum, xAxis.autoScale.value_or(AutoScale{}),
                            int(plot.width() / pixelsPerXLabel));
        x.from = plot.left() + margin.left();
        x.to = plot.right() - margin.right();
        const int yTicks = int(plot.height() / pixelsPerYLabel);
        for (std::size_t i = 0; i < recipe.yAxes.size(); ++i) {
            Mapping mapping;
            mapping.scale = autoScale(ys[i].minimum, ys[i].maximum,
                                      recipe.yAxes[i].autoScale.value_or(AutoScale{}), yTicks);
            mapping.from = plot.bottom();
            mapping.to = plot.top();
            y.push_back(mapping);
            hasData.push_back(ys[i].minimum <= ys[i].maximum);
        }
    }

    void paintPlotArea() {
        const PlotArea& area = *recipe.plotArea;
        p.fillRect(plot, toQColor(area.background, Qt::white));
        // The horizontal grid follows the left axis, or the first axis with data.
        std::size_t gridAxis = 0;
        while (gridAxis < y.size() && !hasData[gridAxis])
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

    // The runs of rows whose x and y are both finite, as points of the chart.
    std::vector<QPolygonF> runs(const Layer& layer) const {
        std::vector<QPolygonF> result;
        const Mapping& ys = y[std::size_t(layer.yAxis)];
        QPolygonF run;
        const qsizetype rows = layer.data.size();
        for (qsizetype row = 0; row < rows; ++row) {
            const double xValue = xAt(layer.x, row, rows);
            const double yValue = layer.data.at(row);
            if (std::isfinite(xValue) && std::isfinite(yValue)) {
                run << QPointF(x.at(xValue), ys.at(yValue));
            } else if (!run.isEmpty()) {
                result.push_back(std::exchange(run, {}));
            }
        }
        if (!run.isEmpty())
            result.push_back(run);
        return result;
    }

    // Areas first, then bars, then lines, so that no shaded layer hides a line.
    void paintLayers() {
        p.save();
        p.setClipRect(plot);
        for (const LayerKind kind : {LayerKind::Area, LayerKind::Bar, LayerKind::Line}) {
            for (const Layer& layer : recipe.layers) {
                if (layer.kind == kind && std::size_t(layer.yAxis) < y.size())
                    paintLayer(layer);
            }
        }
        p.restore();
    }

    void paintLayer(const Layer& layer) {
        const Mapping& ys = y[std::size_t(layer.yAxis)];
        const double base = ys.at(std::clamp(0.0, ys.scale.low, ys.scale.high));
        const QBrush brush = brushOf(layer.paint);
        p.setRenderHint(QPainter::Antialiasing, layer.kind != LayerKind::Bar);
        for (const QPolygonF& run : runs(layer)) {
            switch (layer.kind) {
            case LayerKind::Line:
                p.setPen(QPen(brush, layer.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                if (run.size() == 1)
                    p.drawPoint(run.first());
                else
                    p.drawPolyline(run);
                break;
            case LayerKind::Bar: {
                const double width = layer.barWidth > 0 ? layer.barWidth : 10;
                for (const QPointF& point : run) {
                    if (point.x() + width / 2 < visible.left() ||
                        point.x() - width / 2 > visible.right())
                        continue;
                    p.fillRect(QRectF(point.x() - width / 2, std::min(point.y(), base), width,
                                      std::abs(base - point.y())),
                               brush);
                }
                break;
            }
            case LayerKind::Area: {
                QPolygonF area = run;
                area << QPointF(run.last().x(), base) << QPointF(run.first().x(), base);
                p.setPen(Qt::NoPen);
                p.setBrush(brush);
                p.drawPolygon(area);
                p.setBrush(Qt::NoBrush);
                break;
            }
            }
        }
    }

    QColor axisColour(const Axis& axis) const { return toQColor(axis.axisColour, Qt::black); }
    QColor labelColour(const Axis& axis) const {
        return toQColor(axis.labelColour, toQColor(axis.labelFontColour));
    }
    QColor titleColour(const Axis& axis) const {
        return toQColor(axis.titleColour, toQColor(axis.titleFontColour));
    }

    // Where the line of a y axis stands, in chart points.
    double axisLine(const Axis& axis) const {
        const double offset = axis.offset / recipe.scaleFactor;
        return axis.side == Side::Right ? plot.right() + offset + 0.5 : plot.left() - offset - 0.5;
    }

    // How far the title of an axis may reach outward: to the next axis with a title further out
    // on its side, else to the chart's edge.
    double titleLimit(const Axis& axis) const {
        const bool left = axis.side != Side::Right;
        const double at = axisLine(axis);
        double limit = left ? 2 : recipe.size.width() - 2;
        for (const Axis& other : recipe.yAxes) {
            if (other.side != axis.side || other.title.isEmpty())
                continue;
            const double otherAt = axisLine(other);
            if (left && otherAt < at)
                limit = std::max(limit, otherAt + 2);
            else if (!left && otherAt > at)
                limit = std::min(limit, otherAt - 2);
        }
        return limit;
    }

    void paintYAxes() {
        for (std::size_t i = 0; i < recipe.yAxes.size(); ++i) {
            const Axis& axis = recipe.yAxes[i];
            const bool left = axis.side != Side::Right;
            const double outward = left ? -1 : 1;
            const double at = axisLine(axis);
            const QColor colour = axisColour(axis);
            p.setPen(QPen(colour, 1));
            p.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
            if (!hasData[i])
                continue;
            const Mapping& mapping = y[i];
            const QFont font = chartFont(axis.labelFontSize);
            p.setFont(font);
            const QFontMetricsF metrics(font);
            const int decimals = decimalsFor(mapping.scale.step);
            for (double value : mapping.ticks()) {
                const double tickAt = std::round(mapping.at(value)) + 0.5;
                p.setPen(QPen(toQColor(axis.tickColour, colour), 1));
                p.drawLine(QPointF(at, tickAt), QPointF(at + outward * tickLength, tickAt));
                const QString text = label(value, decimals);
                const double width = metrics.horizontalAdvance(text);
                const double textLeft =
                    left ? at - tickLength - labelGap - width : at + tickLength + labelGap;
                p.setPen(labelColour(axis));
                p.drawText(QPointF(textLeft, tickAt + metrics.capHeight() / 2), text);
            }
            if (!axis.title.isEmpty())
                paintYTitle(axis, at);
        }
    }

    // The title stands above the axis: right-aligned to the axis line on the left side,
    // left-aligned on the right side, in the room up to the next axis further out.
    void paintYTitle(const Axis& axis, double at) {
        const QFont font = chartFont(axis.titleFontSize);
        const QFontMetricsF metrics(font);
        const bool left = axis.side != Side::Right;
        const double limit = titleLimit(axis);
        const QStringList lines = titleLines(axis.title, metrics, std::abs(at - limit));
        double width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        double blockLeft = left ? std::max(at - width, limit) : std::min(at, limit - width);
        blockLeft = std::clamp(blockLeft, 2.0, std::max(2.0, recipe.size.width() - 2.0 - width));
        double baseline =
            plot.top() - 4 - metrics.descent() - double(lines.size() - 1) * metrics.lineSpacing();
        p.setFont(font);
        p.setPen(titleColour(axis));
        for (const QString& line : lines) {
            const double lineWidth = metrics.horizontalAdvance(line);
            const double lineLeft = left ? blockLeft + width - lineWidth : blockLeft;
            p.drawText(QPointF(lineLeft, baseline), line);
            baseline += metrics.lineSpacing();
        }
    }

    void paintXAxis() {
        const Axis& axis = recipe.xAxis;
        const double at = plot.bottom() + 0.5;
        const QColor colour = axisColour(axis);
        p.setPen(QPen(colour, 1));
        p.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        const QFont font = chartFont(axis.labelFontSize);
        const QFontMetricsF metrics(font);
        p.setFont(font);
        const int decimals = decimalsFor(x.scale.step);
        for (double value : x.ticks()) {
            const double tickAt = std::round(x.at(value)) + 0.5;
            if (tickAt < visible.left() - 100 || tickAt > visible.right() + 100)
                continue;
            p.setPen(QPen(toQColor(axis.tickColour, colour), 1));
            p.drawLine(QPointF(tickAt, at), QPointF(tickAt, at + tickLength));
            const QString text = label(value, decimals);
            p.setPen(labelColour(axis));
            p.drawText(QPointF(tickAt - metrics.horizontalAdvance(text) / 2,
                               at + tickLength + labelGap + metrics.ascent()),
                       text);
        }
        if (axis.title.isEmpty())
            return;
        const QFont titleFont = chartFont(axis.titleFontSize);
        const QFontMetricsF titleMetrics(titleFont);
        p.setFont(titleFont);
        p.setPen(titleColour(axis));
        p.drawText(
            QPointF(plot.center().x() - titleMetrics.horizontalAdvance(axis.title) / 2,
                    at + tickLength + labelGap + metrics.height() + 2 + titleMetrics.ascent()),
            axis.title);
    }

    void paintLegend() {
        const Legend& legend = *recipe.legend;
        const QFont font = chartFont(legend.fontSize);
        const QFontMetricsF metrics(font);
        const double swatch = metrics.ascent() * 0.8;
        const double gap = 12;
        double width = 0;
        for (const Layer& layer : recipe.layers)
            width += swatch + 4 + metrics.horizontalAdvance(layer.name) + gap;
        if (width == 0)
            return;
        width -= gap;
        const double height = metrics.height() + 4;
        // Alignment 2 anchors the legend's bottom centre; any other value its top left corner.
        const QPointF topLeft = legend.alignment == 2
                                    ? QPointF(legend.at.x() - width / 2, legend.at.y() - height)
                                    : QPointF(legend.at);
        const QRectF box(topLeft, QSizeF(width, height));
        p.fillRect(box.adjusted(-4, 0, 4, 0), toQColor(legend.background, Qt::transparent));
        p.setPen(QPen(toQColor(legend.edge, Qt::transparent), 0));
        p.drawRect(box.adjusted(-4, 0, 4, 0));
        p.setFont(font);
        double left = box.left();
        const double baseline = box.top() + 2 + metrics.ascent();
        for (const Layer& layer : recipe.layers) {
            const QRectF mark(left, baseline - swatch, swatch, swatch);
            p.fillRect(mark, brushOf(layer.paint));
            left += swatch + 4;
            p.setPen(Qt::black);
            p.drawText(QPointF(left, baseline), layer.name);
            left += metrics.horizontalAdvance(layer.name) + gap;
        }
    }

    QPainter& p;
    const Recipe& recipe;
    const QRectF visible;
    QRectF plot;
    Mapping x;
    std::vector<Mapping> y;
    std::vector<bool> hasData;
};

QImage blankImage(QSize points, double scaleFactor) {
    const QSize pixels(std::max(1, textrules::saturatingInt(points.width() * scaleFactor)),
                       std::max(1, textrules::saturatingInt(points.height() * scaleFactor)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QColor toQColor(Colour colour, QColor fallback) {
    if (colour == defaultColour)
        return fallback;
    if (colour == textColour)
        return Qt::black;
    return QColor::fromRgb(int((colour >> 16) & 0xFF), int((colour >> 8) & 0xFF),
                           int(colour & 0xFF), 255 - int(colour >> 24));
}

QFont chartFont(double pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setBold(true);
    font.setPixelSize(std::max(1, int(pixelSize)));
    return font;
}

Scale autoScale(double minimum, double maximum, const AutoScale& rule, int ticks) {
    if (!(minimum <= maximum) || !std::isfinite(minimum) || !std::isfinite(maximum))
        return Scale{0, 1, niceStep(1, std::max(ticks, 1))};
    double low = minimum;
    double high = maximum;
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
    high += rule.topExtension * span;
    low -= rule.bottomExtension * span;
    if (!std::isfinite(high - low))
        return Scale{minimum, maximum, std::max(std::abs(maximum), 1.0)};
    const double step = niceStep(high - low, std::max(ticks, 1));
    const double niceLow = std::floor(low / step) * step;
    const double niceHigh = std::ceil(high / step) * step;
    if (niceHigh - niceLow <= 0)
        return Scale{low, high, high - low};
    return Scale{niceLow, niceHigh, step};
}

QStringList titleLines(const QString& title, const QFontMetricsF& metrics, double room) {
    QStringList lines;
    // A word too wide for the room is cut into the longest pieces that fit, one character at
    // least.
    const auto addCut = [&](QStringView word) {
        while (!word.isEmpty()) {
            qsizetype length = 1;
            while (length < word.size() &&
                   metrics.horizontalAdvance(word.first(length + 1).toString()) <= room)
                ++length;
            lines << word.first(length).toString();
            word = word.sliced(length);
        }
    };
    for (const QString& line : title.split(QLatin1Char('\n'))) {
        if (metrics.horizontalAdvance(line) <= room) {
            lines << line;
            continue;
        }
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            addCut(word);
    }
    return lines;
}

void paint(QPainter& painter, const Recipe& recipe, const QRectF& visible) {
    ChartPainter(painter, recipe, visible).run();
}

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
