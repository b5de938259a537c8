#pragma once

#include "record/loggertextconverter.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The pasted-text window, where logger text pasted by the user becomes soundings in "VornU_data"
// in the Documents folder. OK converts the whole text and closes the window; a text the
// converter refuses, or a conversion that could not write, leaves the window open with its text.
// Cancel closes it and writes nothing. Shown modally; the call that shows it returns when the
// window has closed, and the window is deleted then.
class PastedTextWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int designWidth = 516;
    static constexpr int designHeight = 264;

    explicit PastedTextWindow(QWidget* parent = nullptr);

    QPlainTextEdit* pastedText() const { return mPastedText; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

private:
    void convert();
    void cancel();

    QPlainTextEdit* mPastedText = nullptr;
    QPushButton* mOkButton = nullptr;
    QPushButton* mCancelButton = nullptr;
    LoggerTextConverter converter;
};

// The open window, or a new one when none is open.
PastedTextWindow& pastedTextWindow();
