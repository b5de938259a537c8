#include "logger/piwindow.h"

#include <QPointer>

PiWindow::PiWindow(QWidget* parent)
    : QDialog(parent) {
    setModal(true);
}

PiWindow& piWindow() {
    static QPointer<PiWindow> dialog;
    if (!dialog)
        dialog = new PiWindow;
    return *dialog;
}
