#pragma once

#include "graph/chartrecipe.h"

#include <QSize>

#include <vector>

class Kairaus;

namespace chart {

// What shapes a sounding's chart besides the sounding itself.
struct BuildInputs {
    QSize canvas;            // the chart canvas, in points
    int zoom = 1;            // horizontal magnification, 1 to 10
    double scaleFactor = 1;  // device pixels per point of the canvas's window
    bool depthChart = true;  // false: the chart against time
    // The check state of each series switch; series past the last switch have none and are drawn.
    std::vector<bool> switchOn = std::vector<bool>(5, true);
};

// Builds the chart of `sounding`: the bare chart for a method without a chart of its own, else
// the method's depth or time chart with one axis and one layer for each series whose switch is
// on. Every switch is returned hidden and captionless except those of the chart's series.
Recipe build(const Kairaus& sounding, const BuildInputs& inputs);

// The time of the last row of a time chart: half the index of the last row.
double endTime(qsizetype rows);

// An axis title from a text whose "_" marks the line break: the text before the first "_", the
// text after it (up to a second "_"), then the unit in parentheses, one per line.
QString brokenTitle(const QString& text, const QString& unit);

} // namespace chart
