#pragma once

#include <QDialog>

// The pasted-text window, where pasted logger text becomes soundings in the default data
// folder. Its controls are not built yet: it opens empty.
// Shown modally; the call that shows it returns when the user has closed it.
class RawWindow : public QDialog {
    Q_OBJECT

public:
    explicit RawWindow(QWidget* parent = nullptr);
};

// The one dialog, created on first use.
RawWindow& rawWindow();
