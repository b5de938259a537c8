#include "widgets/cmetrobutton.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal edgeHeight = 4;

} // namespace

cMetroButton::cMetroButton(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Every state covers the whole button, so nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cMetroButton::setCaption(const QString& caption) {
    mCaption = caption;
    repaint();
}

cMetroButton::State cMetroButton::state() const {
    if (cDisabled)
        return State::Disabled;
    if (mDown)
        return State::Pressed;
    if (mHighlight)
        return State::Hover;
    return State::Normal;
}

QFont cMetroButton::captionFont() const {
    QFont captionFont = font();
    // The design's sizes are device-independent pixels: a caption has the same size on every
    // screen and fits its button in every language.
    captionFont.setPixelSize(static_cast<int>(std::max<qint64>(captionSize, 1)));
    if (!typeSquare)
        captionFont.setBold(true);
    return captionFont;
}

QColor cMetroButton::shade(float valueShift) const {
    float hue = 0;
    float saturation = 0;
    float value = 0;
    cBack.getHsvF(&hue, &saturation, &value);
    // A shade past white or black stays at white or black rather than becoming an invalid colour.
    return QColor::fromHsvF(hue, saturation, std::clamp(value + valueShift, 0.0f, 1.0f));
}

cMetroButton::Look cMetroButton::look() const {
    const qreal w = width();
    const qreal h = height();
    const QRectF top(0, 0, w, h - edgeHeight);
    const QRectF bottom(0, h - edgeHeight, w, h);

    Look look;
    switch (state()) {
    case State::Disabled:
        look.face = QColor(0x999999);
        look.faceRect = top;
        look.edge = QColor(0x888888);
        look.edgeRect = bottom;
        break;
    case State::Pressed:
        look.face = shade(-0.1f);
        look.faceRect = QRectF(0, edgeHeight, w, h);
        look.edge = shade(-0.4f);
        look.edgeRect = QRectF(0, 0, w, edgeHeight);
        break;
    case State::Hover:
        look.face = shade(0.1f);
        look.faceRect = top;
        look.edge = shade(-0.4f);
        look.edgeRect = bottom;
        break;
    case State::Normal:
        look.face = cBack;
        look.faceRect = top;
        look.edge = shade(-0.4f);
        look.edgeRect = bottom;
        break;
    }

    if (cDisabled)
        look.text = typeSquare ? QColor(0xAAAAAA) : QColor(0xCCCCCC);
    else
        look.text = cFront;

    // A missing icon counts as an empty one: nothing is drawn and the caption keeps its place.
    look.icon = cDisabled ? disabledIcon : enabledIcon;
    const QSizeF iconSize =
        enabledIcon.isNull() ? QSizeF(0, 0) : enabledIcon.deviceIndependentSize();
    if (typeSquare) {
        look.iconAt = QPointF((w - iconSize.width()) / 2, (h - iconSize.height()) / 2 - 4);
        look.captionAt = QPointF(6, h - 8);
    } else {
        const qreal lineHeight = QFontMetricsF(captionFont()).height();
        look.iconAt = QPointF(6, (h - iconSize.height()) / 2);
        look.captionAt = QPointF(iconSize.width() + 12, h / 2 + lineHeight / 4);
    }
    return look;
}

void cMetroButton::mousePressEvent(QMouseEvent* event) {
    // The press is taken even while disabled, so its release comes back to this button.
    event->accept();
    if (cDisabled || event->button() != Qt::LeftButton)
        return;
    mDown = true;
    update();
}

void cMetroButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (cDisabled || event->button() != Qt::LeftButton)
        return;
    mDown = false;
    const qreal x = std::floor(event->position().x());
    const qreal y = std::floor(event->position().y());
    // The handler may close the window that holds the button.
    const QPointer<cMetroButton> self(this);
    if (x > 0 && x < width() && y > 0 && y < height())
        Q_EMIT Action();
    if (self)
        update();
}

void cMetroButton::enterEvent(QEnterEvent*) {
    if (cDisabled)
        return;
    mHighlight = true;
    repaint();
}

void cMetroButton::leaveEvent(QEvent*) {
    if (cDisabled)
        return;
    mHighlight = false;
    repaint();
}

void cMetroButton::paintEvent(QPaintEvent*) {
    const Look look = this->look();
    QPainter painter(this);
    painter.fillRect(look.faceRect, look.face);
    painter.fillRect(look.edgeRect, look.edge);
    if (!look.icon.isNull())
        painter.drawPixmap(look.iconAt, look.icon);
    painter.setPen(look.text);
    painter.setFont(captionFont());
    painter.drawText(look.captionAt, mCaption);
}

cMetroButton* squareToolbarButton(QWidget* parent, const QString& caption, const QPixmap& icon) {
    auto* button = new cMetroButton(parent);
    button->setCaption(caption);
    button->enabledIcon = icon;
    button->disabledIcon = icon;
    button->captionSize = 12;
    button->typeSquare = true;
    return button;
}
