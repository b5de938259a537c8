#pragma once

#include "graph/chartrecipe.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>

#include <vector>

class QFontMetricsF;
class QPainter;

namespace chart {

// A chart colour as a QColor; `fallback` stands for the default colour.
QColor toQColor(Colour colour, QColor fallback = Qt::black);

// A layer's paint as a brush: its colour, or its gradient in chart points.
QBrush toQBrush(const Paint& paint);

// The chart's bold font at `pixelSize` points.
QFont chartFont(double pixelSize);

// The range and label step an axis takes for its values.
struct Scale {
    double low = 0;
    double high = 1;
    double step = 1;
    friend bool operator==(const Scale&, const Scale&) = default;
};

// The nice range of the finite values in [minimum, maximum] (both infinite or NaN when there is
// none): zero affinity, the top and bottom extensions, then whole steps of 1, 2 or 5 × 10^n for
// about `ticks` labels. A range that spans nothing runs from its value to its value + 1; no
// value gives 0 to 1.
Scale autoScale(double minimum, double maximum, const AutoScale& rule, int ticks);

// The lines an axis title stands in when a line may be `room` points long: the whole title on one
// line when it fits, else its own lines, a line too long broken at its blanks. A word is never
// cut, even where it is longer than the room. On one line, a line of the title that ends in a
// hyphen joins the next without a blank and without the hyphen ("Kärki-" and "vastus" read
// "Kärkivastus"); on their own lines it keeps the hyphen.
QStringList titleLines(const QString& title, const QFontMetricsF& metrics, double room);

// A text of the chart and the box it takes, in chart points.
struct TextBox {
    QRectF rect;
    QStringList lines;
    bool turned = false; // read from bottom to top, along a y axis
};

// Where one axis stands: its scale, its labels and its title.
struct AxisLayout {
    Scale scale;
    bool hasData = false;
    std::vector<TextBox> labels;
    TextBox title; // no lines: no title
};

// Where every part of a chart stands, as the painter draws it: the plot area, each axis and the
// legend's entries.
struct Layout {
    QRectF plot;
    double xFrom = 0; // the points where the x axis's low and high values stand
    double xTo = 1;
    AxisLayout x;
    std::vector<AxisLayout> y;   // one per Recipe::yAxes entry
    std::vector<TextBox> legend; // one per layer: its colour mark and its name
};

// The layout of a chart; without a plot area everything but the legend is empty.
Layout layOut(const Recipe& recipe);

// Paints the chart on `painter`, whose coordinates are chart points (the painter scaled by the
// recipe's scale factor). Only what falls into `visible` (chart points) needs to show.
void paint(QPainter& painter, const Recipe& recipe, const QRectF& visible);

// The part of the chart from `left` to `left + width` points, at the recipe's scale factor: the
// same pixels as that part of the whole picture.
QImage renderPart(const Recipe& recipe, int left, int width);

// The whole picture, the chart's size times the scale factor in pixels.
QImage render(const Recipe& recipe);

} // namespace chart
