/*
 * Shows a chart scrolled to a value and hands mouse presses, drags and releases to the owner's
 * callbacks. A paint renders only the widget's width of chart points, starting at the scroll
 * value, through chart::renderPart, and stretches that image over the whole widget. A left press
 * asks mouseDown whether to drag; only a yes lets later moves reach mouseDrag and the left release
 * reach mouseUp. The cursor shows an open hand, or a closed one while dragging. A resize is only
 * announced through resized(), so the owner decides whether to redraw.
 */
#include "graph/graphcanvas.h"

#include "graph/chartpainter.h"

#include <QMouseEvent>
#include <QPainter>

GraphCanvas::GraphCanvas(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setCursor(Qt::OpenHandCursor);
}

void GraphCanvas::setChart(std::shared_ptr<const chart::Recipe> recipe) {
    mChart = std::move(recipe);
    update();
}

void GraphCanvas::setScrollValue(int value) {
    // An unchanged value skips the repaint.
    if (value == mScrollValue)
        return;
    mScrollValue = value;
    update();
}

void GraphCanvas::paintEvent(QPaintEvent*) {
    if (!mChart)
        return;
    QImage part = chart::renderPart(*mChart, mScrollValue, width());
    // The image holds scaleFactor pixels per point, so the painter maps it onto the widget's
    // points.
    part.setDevicePixelRatio(mChart->scaleFactor);
    QPainter painter(this);
    painter.drawImage(QRectF(0, 0, width(), height()), part);
}

void GraphCanvas::mousePressEvent(QMouseEvent* event) {
    const int x = int(event->position().x());
    // A press counts as a drag only for the left button and only when mouseDown is set and answers
    // yes.
    dragging = event->button() == Qt::LeftButton && mouseDown && mouseDown(x);
    if (dragging)
        setCursor(Qt::ClosedHandCursor);
}

void GraphCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    if (mouseDrag)
        mouseDrag(int(event->position().x()));
}

void GraphCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging || event->button() != Qt::LeftButton)
        return;
    dragging = false;
    if (mouseUp)
        mouseUp(int(event->position().x()));
    setCursor(Qt::OpenHandCursor);
}

void GraphCanvas::enterEvent(QEnterEvent*) {
    setCursor(Qt::OpenHandCursor);
}

void GraphCanvas::leaveEvent(QEvent*) {
    // During a drag the closed hand stays even outside the widget.
    if (!dragging)
        setCursor(Qt::ArrowCursor);
}

void GraphCanvas::resizeEvent(QResizeEvent*) {
    Q_EMIT resized();
}
