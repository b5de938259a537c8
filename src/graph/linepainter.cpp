#include "graph/linepainter.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace chart {

namespace {

constexpr double dotDiameter = 6;

// A picture of `size` on pixels kept from one layer to the next on each thread, as many as the
// largest layer's so far; valid until the next call.
QImage keptPicture(QSize size) {
    thread_local std::vector<QRgb> pixels;
    pixels.resize(std::size_t(size.width()) * std::size_t(size.height()));
    return QImage(reinterpret_cast<uchar*>(pixels.data()), size.width(), size.height(),
                  qsizetype(size.width()) * qsizetype(sizeof(QRgb)),
                  QImage::Format_ARGB32_Premultiplied);
}

} // namespace

LinePainter::LinePainter(double scaleFactor, double lineWidth, const QRectF& area)
    : scale(scaleFactor)
    , device(QRectF(area.topLeft() * scaleFactor, area.size() * scaleFactor).toAlignedRect())
    , coverage(lineWidth * scaleFactor / 2) {}

void LinePainter::addRun(const QPolygonF& run) {
    QPolygonF pixels;
    pixels.reserve(run.size());
    for (const QPointF& point : run)
        pixels << point * scale;
    coverage.addRun(pixels);
}

void LinePainter::addDot(const QPointF& point) {
    coverage.addDot(point * scale, dotDiameter / 2 * scale);
}

void LinePainter::paint(QPainter& painter, const QBrush& brush) const {
    const QRect area = coverage.bounds().toAlignedRect().intersected(device);
    if (area.isEmpty())
        return;
    const QRectF place(QPointF(area.topLeft()) / scale, QSizeF(area.size()) / scale);
    QImage layer = keptPicture(area.size());
    // A plain colour goes on with the coverage; a gradient through it afterwards.
    const bool plain = brush.style() == Qt::SolidPattern;
    coverage.paint(layer, area.topLeft(), plain ? qPremultiply(brush.color().rgba()) : 0xFF000000);
    if (!plain) {
        QPainter ink(&layer);
        ink.translate(-area.topLeft());
        ink.scale(scale, scale);
        ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
        ink.fillRect(place, brush);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(place, layer);
    painter.restore();
}

} // namespace chart
