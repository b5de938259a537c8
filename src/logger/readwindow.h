#pragma once

#include <QDialog>

// The serial reading dialog, where soundings are read from a logger on a serial port into the
// default data folder. Its controls are not built yet: it opens empty.
// Shown modally; the call that shows it returns when the user has closed it.
class ReadWindow : public QDialog {
    Q_OBJECT

public:
    explicit ReadWindow(QWidget* parent = nullptr);
};

// The one dialog, created on first use.
ReadWindow& readWindow();
