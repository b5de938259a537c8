#pragma once

// The rules of a zoomed chart's view: the zoom from 1 to 10, the scroll range of a chart wider
// than its canvas and panning by dragging, which moves the chart with the mouse within that range.
class ChartViewport {
public:
    static constexpr int smallestZoom = 1;
    static constexpr int largestZoom = 10;

    int zoom() const { return mZoom; }
    void zoomIn();
    void zoomOut();
    void zoomOneToOne();

    // The largest scroll value for a chart `chartWidth` points wide on a canvas `canvasWidth`
    // wide: never below 0.
    static int scrollMaximum(int chartWidth, int canvasWidth);

    // A press at canvas x `x` while the chart is scrolled to `scrollValue`: starts panning and
    // returns true, except at zoom 1, where the chart does not pan.
    bool press(int x, int scrollValue);
    // The scroll value that a drag or release at `x` asks for, limited to 0 to `maximum`.
    int dragTo(int x, int maximum) const;

private:
    int mZoom = smallestZoom;
    int pressX = 0;          // where the drag began
    int pressScrollValue = 0; // the scroll value when it began
};
