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
class RawWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int designWidth = 516;
    static constexpr int designHeight = 264;

    explicit RawWindow(QWidget* parent = nullptr);

    QPlainTextEdit* TextArea1() const { return textArea1; }
    QPushButton* PushButton1() const { return pushButton1; }
    QPushButton* PushButton2() const { return pushButton2; }

private:
    void PushButton1_Action();
    void PushButton2_Action();

    QPlainTextEdit* textArea1 = nullptr;
    QPushButton* pushButton1 = nullptr;
    QPushButton* pushButton2 = nullptr;
    LoggerTextConverter converter;
};

// The open window, or a new one when none is open.
RawWindow& rawWindow();
