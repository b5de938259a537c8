/*
 * Keeps the zoom within its bounds and turns a press, then drags, into scroll values; panning is
 * refused at the smallest zoom.
 */
#include "graph/chartviewport.h"

#include <algorithm>

void ChartViewport::zoomIn() {
    mZoom = std::min(mZoom + 1, largestZoom);
}

void ChartViewport::zoomOut() {
    mZoom = std::max(mZoom - 1, smallestZoom);
}

void ChartViewport::zoomOneToOne() {
    mZoom = smallestZoom;
}

int ChartViewport::scrollMaximum(int chartWidth, int canvasWidth) {
    return std::max(0, chartWidth - canvasWidth);
}

bool ChartViewport::press(int x, int scrollValue) {
    if (mZoom == smallestZoom)
        return false;
    pressX = x;
    pressScrollValue = scrollValue;
    return true;
}

int ChartViewport::dragTo(int x, int maximum) const {
    // Pressed at x 100 with scroll 40, a drag to 70 asks 40 + 100 - 70 = 70; long long keeps the
    // sum from overflowing.
    const long long asked = static_cast<long long>(pressScrollValue) + pressX - x;
    return int(std::clamp<long long>(asked, 0, std::max(maximum, 0)));
}
