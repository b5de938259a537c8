#include "app/dialogmessages.h"
#include "app/seams.h"
#include "browser/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    DialogMessages messages;
    seams::install<Messages>(messages);

    mainWindow().show();
    return application.exec();
}
