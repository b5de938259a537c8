/*
 * Prints the selected soundings: without a selection nothing happens; otherwise their texts and
 * the box header lines are printed.
 */
#include "browser/joblistbox.h"
#include "browser/mainwindow.h"
#include "browser/printjob.h"
#include "browser/textprinter.h"
#include "prefs/prefwindow.h"

void MainWindow::printSelected() {
    if (mJobList->selectionIndex() < 0)
        return;
    const PrintJob job = soundingPrintJob(selectedRecords(), liveExportSettings(), tables);
    printSoundingTexts(job.soundingTexts, job.headerLines);
}
