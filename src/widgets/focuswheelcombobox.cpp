/*
 * Passes wheel events to the combo box only while it has focus; otherwise it ignores them, so they
 * reach the parent.
 */
#include "widgets/focuswheelcombobox.h"

#include <QWheelEvent>

FocusWheelComboBox::FocusWheelComboBox(QWidget* parent)
    : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void FocusWheelComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
