#pragma once

#include <QDialog>

// The WiFi download dialog, where the logger's soundings are downloaded into the data folder.
// Its controls are not built yet: it opens empty.
// Shown modally; the call that shows it returns when the user has closed it.
class PiWindow : public QDialog {
    Q_OBJECT

public:
    explicit PiWindow(QWidget* parent = nullptr);
};

// The one dialog, created on first use.
PiWindow& piWindow();
