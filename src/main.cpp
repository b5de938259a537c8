#include "app/dialogmessages.h"
#include "app/seams.h"
#include "app/translation.h"
#include "browser/mainwindow.h"
#include "browser/platformprintdialogs.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTranslator translation;
    if (loadTranslation(translation, QLocale::system()))
        QApplication::installTranslator(&translation);
    DialogMessages messages;
    seams::install<Messages>(messages);
    PlatformPrintDialogs printDialogs;
    seams::install<PrintDialogs>(printDialogs);

    mainWindow().show();
    return application.exec();
}
