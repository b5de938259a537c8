/*
 * Implements page graphics with a QPainter on a paged device. The font face and the text size are
 * kept apart: the size is held in device units and turned into points at the device's vertical
 * logical resolution whenever a font is needed. Metrics are measured against the device itself, so
 * they come out in device units. Pen changes copy the current pen, so width and colour are set
 * independently.
 */
#include "browser/painterpagecanvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPen>

// Members start in declaration order, so `face` is already the default font when the text size is
// taken from it; 12 points at 600 dpi gives 100 device units.
PainterPageCanvas::PainterPageCanvas(QPagedPaintDevice& pagedDevice)
    : device(pagedDevice)
    , painter(&pagedDevice)
    , textSize(face.pointSizeF() * device.logicalDpiY() / 72.0) {
    painter.setPen(QPen(Qt::black, 1));
    applyFont();
}

double PainterPageCanvas::width() const {
    return device.width();
}

double PainterPageCanvas::height() const {
    return device.height();
}

// Only the width is used.
void PainterPageCanvas::setPenSize(double width, double) {
    QPen pen = painter.pen();
    pen.setWidthF(width);
    painter.setPen(pen);
}

void PainterPageCanvas::setColor(const QColor& color) {
    QPen pen = painter.pen();
    pen.setColor(color);
    painter.setPen(pen);
}

void PainterPageCanvas::setFont(const QFont& newFace) {
    face = newFace;
    applyFont();
}

void PainterPageCanvas::setTextSize(double size) {
    textSize = size;
    applyFont();
}

double PainterPageCanvas::textHeight() const {
    return QFontMetricsF(sizedFont(), &device).height();
}

double PainterPageCanvas::textAscent() const {
    return QFontMetricsF(sizedFont(), &device).ascent();
}

double PainterPageCanvas::stringWidth(const QString& text) const {
    return QFontMetricsF(sizedFont(), &device).horizontalAdvance(text);
}

void PainterPageCanvas::drawString(const QString& text, double x, double baseline) {
    painter.drawText(QPointF(x, baseline), text);
}

void PainterPageCanvas::drawLine(double x1, double y1, double x2, double y2) {
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterPageCanvas::nextPage() {
    device.newPage();
}

// The face at the text size: a point size is relative to the device's resolution.
QFont PainterPageCanvas::sizedFont() const {
    // A size of zero or less leaves the face's own size; otherwise 100 units at 600 dpi becomes 12
    // points.
    QFont sized = face;
    if (textSize > 0)
        sized.setPointSizeF(textSize * 72.0 / device.logicalDpiY());
    return sized;
}

void PainterPageCanvas::applyFont() {
    // An inactive painter takes no font, but the metrics above still work from `face` and
    // `textSize`.
    if (painter.isActive())
        painter.setFont(sizedFont());
}
