/*
 * Both boxes are modal and open over the active window. showMessage titles its box with the
 * application's name, and askYesNo treats any answer but Yes as no.
 */
#include "widgets/dialogmessages.h"

#include <QApplication>
#include <QMessageBox>

void DialogMessages::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool DialogMessages::askYesNo(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}
