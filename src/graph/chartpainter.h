#pragma once

#include "graph/chartrecipe.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>

class QFontMetricsF;
class QPainter;

namespace chart {

// A chart colour as a QColor; `fallback` stands for the default colour.
QColor toQColor(Colour colour, QColor fallback = Qt::black);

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

// The lines an axis title stands in when `room` points are free beside its axis: its own lines,
// a line too wide broken at its blanks, and a word still too wide cut where the room ends (at
// least one character a line), so that no title reaches over its neighbour's.
QStringList titleLines(const QString& title, const QFontMetricsF& metrics, double room);

// Paints the chart on `painter`, whose coordinates are chart points (the painter scaled by the
// recipe's scale factor). Only what falls into `visible` (chart points) needs to show.
void paint(QPainter& painter, const Recipe& recipe, const QRectF& visible);

// The part of the chart from `left` to `left + width` points, at the recipe's scale factor: the
// same pixels as that part of the whole picture.
QImage renderPart(const Recipe& recipe, int left, int width);

// The whole picture, the chart's size times the scale factor in pixels.
QImage render(const Recipe& recipe);

} // namespace chart
