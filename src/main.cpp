#include "app/applicationfont.h"
#include "app/singleprogram.h"
#include "app/virude.h"
#include "browser/platformprintdialogs.h"
#include "core/filetypes.h"
#include "core/seams.h"
#include "core/translation.h"
#include "widgets/dialogmessages.h"

#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    filetypes::initialize();
    ViruDE application(argc, argv);
    const QStringList documents = application.documentArguments();
    SingleProgram program;
    if (program.handOverToRunningProgram(documents))
        return 0;
    QObject::connect(&program, &SingleProgram::documentsHandedOver, &application,
                     &ViruDE::openHandedOverDocuments);

    ViruDE::setFont(applicationFont());
    QTranslator translation;
    if (loadTranslation(translation, QLocale::system()))
        ViruDE::installTranslator(&translation);
    DialogMessages messages;
    seams::install<Messages>(messages);
    PlatformPrintDialogs printDialogs;
    seams::install<PrintDialogs>(printDialogs);

    application.start(documents);
    return ViruDE::exec();
}
