// The program, started by a launch that no running program took the documents of (main.cpp).
#include "app/applicationfont.h"
#include "app/launchdecision.h"
#include "app/singleprogram.h"
#include "app/virude.h"
#include "browser/platformprintdialogs.h"
#include "core/filetypes.h"
#include "core/seams.h"
#include "core/translation.h"
#include "widgets/dialogmessages.h"

#include <QLocale>
#include <QTranslator>

extern "C" Q_DECL_EXPORT int runProgram(int argc, char** argv, LaunchDecision* launch) {
    SingleProgram program(std::move(*launch));
    filetypes::initialize();
    ViruDE application(argc, argv);
    program.listen();
    QObject::connect(&program, &SingleProgram::documentsHandedOver, &application,
                     &ViruDE::openHandedOverDocuments);

    ViruDE::setFont(applicationFont());
    // The translator, message and print-dialog objects live in this frame, so everything installed
    // from them stays valid until exec returns.
    QTranslator translation;
    // When no translation loads for the system locale, the texts stay as built in.
    if (loadTranslation(translation, QLocale::system()))
        ViruDE::installTranslator(&translation);
    DialogMessages messages;
    seams::install<Messages>(messages);
    PlatformPrintDialogs printDialogs;
    seams::install<PrintDialogs>(printDialogs);

    // This launch's own documents open now; documents of later launches arrive through the
    // documentsHandedOver connection made above.
    application.start(program.ownDocuments());
    return ViruDE::exec();
}
