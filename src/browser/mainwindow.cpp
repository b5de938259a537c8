#include "browser/mainwindow.h"

#include <QPointer>

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
{
}

void MainWindow::opening() {}

MainWindow& mainWindow()
{
    static QPointer<MainWindow> window;
    if (!window) {
        window = new MainWindow;
        window->opening();
    }
    return *window;
}
