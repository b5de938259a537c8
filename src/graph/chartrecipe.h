#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// A sounding chart as plain data: everything the painter draws and the tests inspect, with no
// widget and no drawing. Sizes and positions are in chart points (the chart's device pixels
// divided by the scale factor), except the offsets of added axes, which are device pixels.
//
// Colours are 32-bit &hAARRGGBB values whose alpha byte counts transparency: &h00 is opaque, &h60
// translucent, &hFF000000 fully transparent. Two values have a meaning of their own.
namespace chart {

using Colour = quint32;
inline constexpr Colour transparent = 0xFF000000;
inline constexpr Colour textColour = 0xFFFF0002; // the chart's text colour, black
inline constexpr Colour defaultColour = 0xFFFFFFFF; // "not given": the painter's default

// A vertical or slanted colour run between two points of the chart, not repeated.
struct Gradient {
    QPoint start;
    QPoint end;
    Colour startColour = 0;
    Colour endColour = 0;
    friend bool operator==(const Gradient&, const Gradient&) = default;
};

using Paint = std::variant<Colour, Gradient>;

struct PlotArea {
    QRect rect;
    Colour background = 0xFFFFFF;
    Colour edge = defaultColour;
    Colour horizontalGrid = defaultColour;
    Colour verticalGrid = defaultColour;
};

// Legend entries stand in a row whose anchor point is given by `alignment` (2: bottom centre).
struct Legend {
    QPoint at;
    double fontSize = 10;
    int alignment = 2;
    Colour background = defaultColour;
    Colour edge = defaultColour;
};

// How an axis finds its range from its data: `topExtension` of the data's span is added above
// the largest value; a `zeroAffinity` of 1 starts a range of positive values at zero.
struct AutoScale {
    double topExtension = 0;
    double bottomExtension = 0;
    double zeroAffinity = 0;
    friend bool operator==(const AutoScale&, const AutoScale&) = default;
};

enum class Side { Left, Right, Bottom };

// An axis without data is drawn as a bare line.
struct Axis {
    Side side = Side::Left;
    int offset = 0; // device pixels outside the plot area's edge
    QString title;
    double titleFontSize = 9;
    Colour titleFontColour = textColour;
    Colour axisColour = defaultColour;
    Colour labelColour = defaultColour;
    Colour titleColour = defaultColour;
    Colour tickColour = defaultColour;
    std::optional<AutoScale> autoScale;
    double labelFontSize = 9;
    Colour labelFontColour = textColour;
    std::optional<QMargins> margin; // left and right ends of an x axis, in points
};

enum class LayerKind { Line, Bar, Area };

// The x values of a layer: one per row, or an even spread from the first to the last value.
struct XSpan {
    double first = 0;
    double last = 0;
    friend bool operator==(const XSpan&, const XSpan&) = default;
};
using XData = std::variant<QList<double>, XSpan>;

struct Layer {
    LayerKind kind = LayerKind::Line;
    QList<double> data;
    Paint paint = Colour(0);
    QString name; // the legend entry
    int lineWidth = 1;
    int barWidth = 0; // 0: the painter's own width
    int yAxis = 0;    // index into Recipe::yAxes
    XData x = QList<double>{};
};

// One series switch as the chart leaves it.
struct SwitchView {
    bool visible = false;
    QString caption;
};

inline Axis axisOn(Side side) {
    Axis axis;
    axis.side = side;
    return axis;
}

struct Recipe {
    QSize size;            // chart points: canvas width × zoom, canvas height
    double scaleFactor = 1; // device pixels per point
    Colour background = 0xCCCCCC;
    Colour edge = 0xCCCCCC;

    std::optional<PlotArea> plotArea;
    std::optional<Legend> legend;
    Axis xAxis = axisOn(Side::Bottom);
    // yAxes[0] is the standard left axis, yAxes[1] the standard right one, further entries the
    // added axes in the order they were added.
    std::vector<Axis> yAxes{axisOn(Side::Left), axisOn(Side::Right)};
    std::vector<Layer> layers;
    std::vector<SwitchView> switches;
};

} // namespace chart
