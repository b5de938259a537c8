/*
 * Paints the folder icon unscaled at the origin and emits mouseUp on every release it receives,
 * wherever the pointer has moved since the press.
 */
#include "prefs/folderbutton.h"

#include "widgets/iconset.h"

#include <QMouseEvent>
#include <QPainter>

FolderButton::FolderButton(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void FolderButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), icons::folder());
}

void FolderButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void FolderButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT mouseUp();
}
