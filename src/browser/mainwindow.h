#pragma once

#include <QWidget>

// The program's main window: the job and point browser.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The window's opening, run once before it is first shown.
    void opening();
};

// The one main window, created on first use.
MainWindow& mainWindow();
