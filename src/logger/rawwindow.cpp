#include "logger/rawwindow.h"

#include <QPointer>

RawWindow::RawWindow(QWidget* parent)
    : QDialog(parent) {
    setModal(true);
}

RawWindow& rawWindow() {
    static QPointer<RawWindow> dialog;
    if (!dialog)
        dialog = new RawWindow;
    return *dialog;
}
