/*
 * Draws a busy indicator: while the widget is shown, a timer advances the step every 100 ms and
 * asks for a repaint. Each paint draws eight spokes around the centre, the current one opaque and
 * the rest fading behind it.
 */
#include "widgets/busywheel.h"

#include <QPainter>

namespace {

constexpr int spokes = 8;
constexpr int stepMilliseconds = 100;

} // namespace

BusyWheel::BusyWheel(QWidget* parent)
    : QWidget(parent) {
    turn.setInterval(stepMilliseconds);
    connect(&turn, &QTimer::timeout, this, [this] {
        // Wraps from 7 back to 0, so the step stays a spoke index.
        step = (step + 1) % spokes;
        update();
    });
}

void BusyWheel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    QColor spoke = palette().color(QPalette::WindowText);
    for (int i = 0; i < spokes; ++i) {
        // The spoke at the wheel's current step is the darkest; the others fade behind it.
        spoke.setAlphaF(1.0 - float((step - i + spokes) % spokes) / spokes);
        painter.setPen(QPen(spoke, side / 8, Qt::SolidLine, Qt::RoundCap));
        // The outer end stops side/16 inside the half-side, so the round cap of a pen side/8 wide
        // stays within the square.
        painter.drawLine(QPointF(0, -side / 4), QPointF(0, -side / 2 + side / 16));
        painter.rotate(360.0 / spokes);
    }
}

void BusyWheel::showEvent(QShowEvent*) {
    // The timer runs only while the wheel is visible.
    turn.start();
}

void BusyWheel::hideEvent(QHideEvent*) {
    turn.stop();
}
