#include "app/applicationfont.h"
#include "app/launcharguments.h"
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
    // Before anything else is built: a launch whose documents the running program takes ends here.
    SingleProgram program;
    if (program.handOverToRunningProgram(launcharguments::documents(argc, argv)))
        return 0;

    filetypes::initialize();
    ViruDE application(argc, argv);
    program.listen();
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

    application.start(program.ownDocuments());
    return ViruDE::exec();
}
