#pragma once

#include "record/kairaus.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

// The chart benchmarks' baseline: the rows [first, first + count) of each series drawn as
// antialiased polylines on a white picture of the canvas's size, without axes, labels or legend.
// Row r stands at x = 100 + 800 × position(r); each series runs from 0 to its highest value.
template <class Series, class Position>
QImage paintBarePolylines(const Kairaus& record, const Series& series, QSize canvas, int first,
                          int count, Position position) {
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::red, 2));
    for (const auto list : series) {
        const QList<double>& values = record.*list;
        const double top = *std::max_element(values.begin(), values.end());
        QPolygonF line;
        line.reserve(count);
        for (int row = first; row < first + count; ++row)
            line << QPointF(100 + position(row) * 800, 465 - values[row] / top * 415);
        painter.drawPolyline(line);
    }
    painter.end();
    return image;
}
