// The main window's exchange with the account's web storage: the web rows of the listing, the
// header, download and upload clicks, the deletion of stored soundings and the save of a stored
// file. Each acts only while web access is on and an account is known.

#include "browser/mainwindow.h"
#include "core/filetypes.h"
#include "core/messages.h"
#include "core/savefiledialog.h"
#include "core/seams.h"
#include "web/soundingexchange.h"
#include "web/webmessages.h"
#include "web/webstorage.h"
#include "widgets/busywheel.h"

bool MainWindow::webAccess() const {
    return online && WebStorage::accountKnown();
}

void MainWindow::listWebJobs() {
    const HttpReply reply = WebStorage(mHttpClient).list();
    if (reply.timedOut()) {
        seams::get<Messages>().showMessage(webmessages::timeout);
        return;
    }
    // A failed request lists no web soundings: the web list is emptied, an error page never read
    // as names.
    listing.addWebJobs(reply.succeeded() ? QString::fromUtf8(reply.body) : QString());
}

void MainWindow::showWebHeader(int row) {
    const KairausPtr record = rows.rowTag(row);
    if (!record || !webAccess())
        return;
    const BusyWhile busy(mBusyWheel);
    // The stored header lines never replace edits that are not saved.
    if (!record->holdsHeader() && !record->hasUnsavedEdits())
        soundingexchange::getInfo(*record, mHttpClient);
    showHeader(*record);
}

void MainWindow::downloadSounding(int row) {
    const KairausPtr record = rows.rowTag(row);
    if (!record || !webAccess())
        return;
    // Downloads go to the default data folder, which the list shows from now on.
    dFolder = defaultDataFolder();
    const BusyWhile busy(mBusyWheel);
    if (soundingexchange::downloadInto(dFolder, record->fName(), mHttpClient))
        relist();
}

void MainWindow::uploadSounding(int row) {
    const KairausPtr record = rows.rowTag(row);
    if (!record)
        return;
    const BusyWhile busy(mBusyWheel);
    // A record whose file cannot be read is cleared: sending it would replace the stored sounding
    // with an empty one, also once an edit has given it a project name. One holding edits that
    // are not saved is sent as it is.
    if ((record->holdsHeader() && record->done()) || record->getFileLocalUnlessEdited())
        soundingexchange::sendAllWeb(*record, mHttpClient);
    else
        seams::get<Messages>().showMessage(webmessages::saveFailed);
    relist();
}

bool MainWindow::deleteStoredSounding(const Kairaus& record) {
    if (!webAccess())
        return true;
    if (WebStorage(mHttpClient).remove(record.fName()).timedOut()) {
        seams::get<Messages>().showMessage(webmessages::timeout);
        return false;
    }
    return true;
}

void MainWindow::getFileSave(const QString& name) {
    if (!webAccess())
        return;
    SaveFileDialog::Request request;
    request.suggestedName = name;
    if (const FileType* vornu = filetypes::VornU())
        request.fileTypes << QStringLiteral("%1 (*%2)").arg(vornu->name, vornu->extensions);
    const QString path = seams::get<SaveFileDialog>().chooseSaveFile(request);
    if (path.isEmpty())
        return;
    soundingexchange::saveStoredText(name, path, mHttpClient);
}
