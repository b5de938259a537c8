/*
 * Runs Qt's page-setup and print dialogs modally on the given printer; each returns true only when
 * the user accepts.
 */
#include "browser/platformprintdialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

bool PlatformPrintDialogs::pageSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

bool PlatformPrintDialogs::print(QPrinter& printer) {
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}
