/*
 * Draws the ring in two passes: drawRing repaints the shared off-screen picture in device pixels,
 * then paintEvent scales it back to points and writes the count over it. The grey track, painted
 * first, bounds where sector and seam land.
 */
#include "widgets/customcanvas.h"

#include "core/seams.h"
#include "core/textrules.h"
#include "widgets/scalefactor.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QImage& buffer() {
    static QImage shared;
    return shared;
}

int pixels(double points) {
    return textrules::saturatingInt(points);
}

} // namespace

CustomCanvas::CustomCanvas(QWidget* parent)
    : QWidget(parent) {}

void CustomCanvas::setCurrentSegment(qint64 segments) {
    // A count above NoOfSegments becomes 0, and a count of 0 keeps the previous sweep. Example: 2
    // of 8 gives 2 / 8 × 6.28318 ≈ 1.571 radians, a quarter ring.
    mCurrentSegment = segments <= NoOfSegments ? segments : 0;
    if (mCurrentSegment != 0 && NoOfSegments != 0)
        mPercentage =
            static_cast<double>(mCurrentSegment) / static_cast<double>(NoOfSegments) * fullSweep;
    else if (mCurrentSegment != 0)
        mPercentage = 0; // a negative count of no segments fills nothing
    update();
}

void CustomCanvas::open() {
    Q_EMIT Open();
}

QPolygon CustomCanvas::sectorPolygon(QSize size, double scale, double sweep) {
    if (std::isnan(sweep))
        sweep = 0;
    sweep = std::clamp(sweep, 0.0, fullSweep);

    const int cx = pixels(size.width() * 0.5 * scale);
    const int cy = pixels(size.height() * 0.5 * scale);
    const int radius = pixels(size.width() * scale);
    // Angle 0 points to 12 o'clock, and angles grow clockwise because y grows downwards.
    auto at = [&](double angle) {
        return QPoint(pixels(cx + radius * std::sin(angle)), pixels(cy - radius * std::cos(angle)));
    };

    QPolygon polygon;
    polygon << QPoint(cx, cy);
    // Under winding fill, the edges from one radian past the sweep back to the sweep cancel the
    // overshoot near the centre. What is left lies outside the ring, since a one-radian chord on
    // twice its radius stays 2 × cos 0.5 ≈ 1.76 outer radii out.
    for (int angle = 0; angle <= sweep + 1; ++angle)
        polygon << at(angle);
    polygon << at(sweep);
    return polygon;
}

// Example: a ring of 60 × 60 points, a caption 20 wide and text size 10 give (22, 34): roughly
// centred across, with the baseline half a text size below the middle, less one.
QPoint CustomCanvas::captionAt(int width, int height, double captionWidth, double textSize) {
    return {pixels(width / 2.0 - captionWidth / 2 + 2),
            pixels((height / 2.0 - textSize / 2) + textSize - 1)};
}

const QImage& CustomCanvas::sharedBuffer() {
    return buffer();
}

void CustomCanvas::paintEvent(QPaintEvent*) {
    const int w = width();
    const int h = height();
    const double scale = seams::get<ScaleFactor>().of(*this);
    if (pixels(w * scale) <= 0 || pixels(h * scale) <= 0)
        return;

    // The picture is redrawn before every showing, as the shared picture may still hold another
    // ring's last paint.
    drawRing(scale);

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, w, h), buffer());

    // The text is a sixth of the ring's width high, in device-independent pixels (whole ones: the
    // toolkit has no finer pixel size); the designed size places it.
    const float textSize = static_cast<float>(w / 6.0);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(std::max(1, qRound(textSize)));
    painter.setFont(font);
    painter.setPen(RingColor);
    const QString caption = QString::number(mCurrentSegment) + QLatin1Char('%');
    const QFontMetricsF metrics(font, this);
    painter.drawText(captionAt(w, h, metrics.horizontalAdvance(caption), textSize), caption);
}

void CustomCanvas::drawRing(double scale) {
    const int w = width();
    const int h = height();
    QImage& picture = buffer();
    // Reallocated only when the size in device pixels differs; otherwise it is only cleared, since
    // another ring may have drawn there.
    if (picture.isNull() || picture.width() / scale != w || picture.height() / scale != h)
        picture = QImage(pixels(w * scale), pixels(h * scale), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // The track: the ring between the whole control and the centred ellipse of half its size.
    QPainterPath ring;
    ring.addEllipse(QRectF(0, 0, w * scale, h * scale));
    ring.addEllipse(
        QRectF(w / 4.0 * scale, h / 4.0 * scale, (w - w / 2.0) * scale, (h - h / 2.0) * scale));
    ring.setFillRule(Qt::OddEvenFill);
    painter.fillPath(ring, QColor(0xAAAAAA));

    // The sector and the seam are painted onto the track only.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(RingColor);
    painter.drawPolygon(sectorPolygon(size(), scale, mPercentage), Qt::WindingFill);

    // The seam runs at 12 o'clock from the outer edge to the inner ellipse when every segment is
    // filled, and also when both counts are 0.
    if (mCurrentSegment == NoOfSegments) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(RingColor, 0));
        const double x = (w / 2.0 - 1) * scale;
        painter.drawLine(QPointF(x, 0), QPointF(x, h / 4.0 * scale));
    }
}
