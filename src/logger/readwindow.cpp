#include "logger/readwindow.h"

#include <QPointer>

ReadWindow::ReadWindow(QWidget* parent)
    : QDialog(parent) {
    setModal(true);
}

ReadWindow& readWindow() {
    static QPointer<ReadWindow> dialog;
    if (!dialog)
        dialog = new ReadWindow;
    return *dialog;
}
