/*
 * Shows a SerialReading in a fixed-size dialog. The status line takes each statusChanged text, and
 * the ended signal hides the busy bar and shows the OK button. Until that happens, working() is
 * true and both Escape and window close requests are swallowed. done() calls Event_Close so the
 * reading stores its port however the dialog ends. serialReadDialog() returns the one live dialog.
 */
#include "logger/serialreaddialog.h"

#include "logger/serialreading.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

SerialReadDialog::SerialReadDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("readWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(designWidth, designHeight);

    reading = new SerialReading(this);

    mBusyBar = new QProgressBar(this);
    mBusyBar->setObjectName(QStringLiteral("busyBar"));
    mBusyBar->setGeometry(20, 54, 420, 20);
    mBusyBar->setRange(0, 0); // busy, no amount
    mBusyBar->setTextVisible(false);

    mOkButton = new QPushButton(QStringLiteral("OK"), this);
    mOkButton->setObjectName(QStringLiteral("okButton"));
    mOkButton->setGeometry(360, 54, 80, 20);
    mOkButton->setDefault(true);
    // Hidden at start; its visibility is the dialog's only record of whether the reading has
    // ended.
    mOkButton->hide();

    mStatusLabel = new QLabel(this);
    mStatusLabel->setObjectName(QStringLiteral("statusLabel"));
    mStatusLabel->setGeometry(20, 20, 420, 20);
    QFont font = mStatusLabel->font();
    font.setPixelSize(16);
    mStatusLabel->setFont(font);
    mStatusLabel->setAlignment(Qt::AlignCenter);
    QPalette palette = mStatusLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    mStatusLabel->setPalette(palette);

    connect(mOkButton, &QPushButton::clicked, this, &SerialReadDialog::okClicked);
    connect(reading, &SerialReading::statusChanged, mStatusLabel, &QLabel::setText);
    connect(reading, &SerialReading::ended, this, &SerialReadDialog::readingEnded);
    // Called after the connections so the first status reaches the label; the search itself starts
    // when the reading's 100 ms search timer fires.
    reading->Event_Open();
}

QTimer* SerialReadDialog::deviceTimeout() const {
    return reading->deviceTimeout();
}

QTimer* SerialReadDialog::searchStart() const {
    return reading->searchStart();
}

QTimer* SerialReadDialog::transferEnd() const {
    return reading->transferEnd();
}

// accept() and reject() both pass through done(), so Event_Close runs on every ending before the
// dialog closes and is deleted.
void SerialReadDialog::done(int result) {
    reading->Event_Close();
    QDialog::done(result);
}

void SerialReadDialog::keyPressEvent(QKeyEvent* event) {
    // Escape closes the dialog only once the reading has ended.
    if (event->key() == Qt::Key_Escape && working()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SerialReadDialog::closeEvent(QCloseEvent* event) {
    if (working()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SerialReadDialog::okClicked() {
    accept();
}

void SerialReadDialog::readingEnded() {
    mBusyBar->hide();
    mOkButton->show();
}

bool SerialReadDialog::working() const {
    // Only readingEnded shows the OK button, so while it is hidden the reading is still searching
    // or transferring.
    return mOkButton->isHidden();
}

SerialReadDialog& serialReadDialog() {
    // The QPointer is cleared when the dialog is deleted on close, so a later call creates a fresh
    // dialog and reading.
    static QPointer<SerialReadDialog> dialog;
    if (!dialog)
        dialog = new SerialReadDialog;
    return *dialog;
}
