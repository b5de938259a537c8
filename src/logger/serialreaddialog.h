#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class SerialReading;

// The serial reading dialog, where soundings are read from a first-generation logger on a serial
// port into "VornU_data" in the Documents folder. A status line tells how the search and the
// transfer go; a busy bar shows while the reading works, and the OK button, which closes the
// dialog, only when it has ended: until then the dialog cannot be closed. Shown modally; the call
// that shows it returns when the user has closed it, and the dialog is deleted then.
class SerialReadDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int designWidth = 460;
    static constexpr int designHeight = 94;

    // Builds the controls and starts the reading: the search begins 100 ms later.
    explicit SerialReadDialog(QWidget* parent = nullptr);

    QLabel* statusLabel() const { return mStatusLabel; }
    QProgressBar* busyBar() const { return mBusyBar; }
    QPushButton* okButton() const { return mOkButton; }
    QTimer* deviceTimeout() const;
    QTimer* searchStart() const;
    QTimer* transferEnd() const;

    // The reading this dialog shows.
    SerialReading& serialReading() const { return *reading; }

    // Every way the dialog ends stores the remembered port.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void okClicked();
    void readingEnded();
    bool working() const;

    SerialReading* reading = nullptr;
    QProgressBar* mBusyBar = nullptr;
    QPushButton* mOkButton = nullptr;
    QLabel* mStatusLabel = nullptr;
};

// The open dialog, or a new one when none is open.
SerialReadDialog& serialReadDialog();
