#pragma once

#include <QPointF>
#include <QRectF>

namespace chart {

// The area of `box` that the disc of `radius` around `centre` covers, worked out exactly.
double discArea(QPointF centre, double radius, const QRectF& box);

} // namespace chart
