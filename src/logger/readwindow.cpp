/*
 * Shows a SerialReading in a fixed-size dialog. The reading's status text goes straight to the
 * label, and its ended signal swaps the busy bar for the OK button. Whether the reading still
 * works is read from that button's visibility, so Escape and window closes are refused until
 * readingEnded has run. done() lets the reading store its port before the dialog closes. The timer
 * accessors forward to the reading.
 */
#include "logger/readwindow.h"

#include "logger/serialreading.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

ReadWindow::ReadWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("readWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(designWidth, designHeight);

    reading = new SerialReading(this);

    progressBar1 = new QProgressBar(this);
    progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1->setGeometry(20, 54, 420, 20);
    progressBar1->setRange(0, 0); // busy, no amount
    progressBar1->setTextVisible(false);

    pushButton1 = new QPushButton(QStringLiteral("OK"), this);
    pushButton1->setObjectName(QStringLiteral("PushButton1"));
    pushButton1->setGeometry(360, 54, 80, 20);
    pushButton1->setDefault(true);
    // Hidden until the reading ends; working() depends on this being the only place it starts
    // hidden.
    pushButton1->hide();

    label1 = new QLabel(this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(20, 20, 420, 20);
    QFont font = label1->font();
    font.setPixelSize(16);
    label1->setFont(font);
    label1->setAlignment(Qt::AlignCenter);
    QPalette palette = label1->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label1->setPalette(palette);

    connect(pushButton1, &QPushButton::clicked, this, &ReadWindow::PushButton1_Action);
    connect(reading, &SerialReading::statusChanged, label1, &QLabel::setText);
    connect(reading, &SerialReading::ended, this, &ReadWindow::readingEnded);
    // Started last, after the connections, so the status emitted at once by Event_Open already
    // reaches the label.
    reading->Event_Open();
}

QTimer* ReadWindow::Timer1() const {
    return reading->Timer1();
}

QTimer* ReadWindow::Timer2() const {
    return reading->Timer2();
}

QTimer* ReadWindow::Timer3() const {
    return reading->Timer3();
}

// accept() and reject() both end here, so Event_Close runs once on each way the dialog finishes.
void ReadWindow::done(int result) {
    reading->Event_Close();
    QDialog::done(result);
}

void ReadWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the dialog only once the reading has ended.
    if (event->key() == Qt::Key_Escape && working()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ReadWindow::closeEvent(QCloseEvent* event) {
    if (working()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ReadWindow::PushButton1_Action() {
    accept();
}

void ReadWindow::readingEnded() {
    progressBar1->hide();
    pushButton1->show();
}

bool ReadWindow::working() const {
    // The OK button is shown only by readingEnded, so a hidden button means the reading has not
    // ended.
    return pushButton1->isHidden();
}

ReadWindow& readWindow() {
    // The QPointer turns null once WA_DeleteOnClose has deleted the dialog, so the next call
    // builds a new one.
    static QPointer<ReadWindow> dialog;
    if (!dialog)
        dialog = new ReadWindow;
    return *dialog;
}
