#pragma once

#include "graph/chartrecipe.h"

#include <QWidget>

#include <functional>
#include <memory>

// The canvas that shows a chart scrolled to a value: it paints only the part of the chart that
// it shows, so its memory does not grow with the chart's width. Mouse presses, drags and
// releases are handed to the owner, which decides whether the chart pans.
class GraphCanvas : public QWidget {
    Q_OBJECT

public:
    explicit GraphCanvas(QWidget* parent = nullptr);

    // The chart shown; none draws nothing.
    void setChart(std::shared_ptr<const chart::Recipe> recipe);
    const chart::Recipe* chart() const { return mChart.get(); }

    // The chart point shown at the canvas's left edge.
    void setScrollValue(int value);
    int scrollValue() const { return mScrollValue; }

    // Answers whether a press at canvas x starts a drag; drags and the release follow only then.
    std::function<bool(int x)> mouseDown;
    std::function<void(int x)> mouseDrag;
    std::function<void(int x)> mouseUp;

Q_SIGNALS:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<const chart::Recipe> mChart;
    int mScrollValue = 0;
    bool dragging = false;
};
