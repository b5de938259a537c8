/*
 * Joins the chosen soundings' texts into one text and prints it after the page-setup and print
 * dialogs, which come from the seams. The pages are drawn on a painter canvas laid over the
 * printer.
 */
#include "browser/textprinter.h"

#include "browser/painterpagecanvas.h"
#include "browser/printdialogs.h"
#include "browser/printlayout.h"
#include "core/seams.h"

#include <QPrinter>

void printWithDialogs(const QString& text, const QStringList& headerLines) {
    QPrinter printer(QPrinter::HighResolution);
    PrintDialogs& dialogs = seams::get<PrintDialogs>();
    // The dialogs run in order, so a cancelled page setup never shows the print dialog.
    if (!dialogs.pageSetup(printer) || !dialogs.print(printer))
        return;

    PainterPageCanvas canvas(printer);
    const PageResolution resolution{double(printer.logicalDpiX()), double(printer.logicalDpiY())};
    // When the painter could not start on the printer, PrintExample gets a null canvas instead of
    // an inactive one.
    PrintExample(canvas.isActive() ? &canvas : nullptr, resolution, text, headerLines);
}

void printSoundingTexts(const QStringList& soundingTexts, const QStringList& headerLines) {
    if (soundingTexts.isEmpty())
        return;
    QString text;
    for (const QString& soundingText : soundingTexts)
        text += soundingText + QStringLiteral("\r\n\r\n");
    printWithDialogs(text, headerLines);
}
