/*
 * Wires the main window's toolbar buttons, the pasted-text button and the job list's clicks to
 * their commands, and carries out the commands that act on the selected rows. Commands that change
 * what the folder holds end with relist, which calls getFOpen and then getList. Commands that need
 * a selection return early when the list has no selected index. Slower commands show the busy
 * wheel through a BusyWhile guard that lasts until the guard goes out of scope. The selected rows
 * are read through selectedSoundings, which pairs each row's record with the kind tagged on its
 * first cell.
 */
#include "browser/joblistbox.h"
#include "browser/mainwindow.h"
#include "core/kielet.h"
#include "core/messages.h"
#include "core/networkinterfaces.h"
#include "core/seams.h"
#include "logger/loggernetwork.h"
#include "logger/pastedtextwindow.h"
#include "logger/serialreaddialog.h"
#include "logger/wifidownloadwindow.h"
#include "prefs/prefwindow.h"
#include "sounding/soundingopening.h"
#include "widgets/busywheel.h"
#include "widgets/cmetrobutton.h"
#include "widgets/folderchooser.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A null button counts as not chosen, so when neither logger option is chosen readLogger does
// nothing.
bool isChosen(const QRadioButton* button) {
    return button && button->isChecked();
}

} // namespace

void MainWindow::connectCommands() {
    connect(refreshButton(), &cMetroButton::Action, this, &MainWindow::refresh);
    connect(openButton(), &cMetroButton::Action, this, &MainWindow::openSelected);
    connect(readButton(), &cMetroButton::Action, this, &MainWindow::readLogger);
    connect(exportButton(), &cMetroButton::Action, this, &MainWindow::exportSelected);
    connect(deleteButton(), &cMetroButton::Action, this, &MainWindow::deleteSelected);
    connect(printButton(), &cMetroButton::Action, this, &MainWindow::printSelected);
    connect(configButton(), &cMetroButton::Action, this, &MainWindow::showPreferences);
    connect(browseButton(), &cMetroButton::Action, this, &MainWindow::browseFolder);
    connect(mPastedTextButton, &QPushButton::clicked, this, &MainWindow::importPastedText);
    // The handler hands listCellClick's result back to the list.
    mJobList->setCellClickHandler(
        [this](int row, int column, int x, int y) { return listCellClick(row, column, x, y); });
    connect(mJobList, &JobListBox::listDoubleClicked, this, &MainWindow::listDoubleClick);
}

void MainWindow::refresh() {
    const BusyWhile busy(mBusyWheel);
    relist();
}

void MainWindow::openSelected() {
    // A negative selection index means no row is selected, and then no busy wheel is shown either.
    if (mJobList->selectionIndex() < 0)
        return;
    const BusyWhile busy(mBusyWheel);
    for (const KairausPtr& record : selectedRecords())
        openSoundingWindow(record);
}

void MainWindow::readLogger() {
    PrefWindow& preferences = prefWindow();
    // Option 0 leads to the WiFi download and option 1 to the serial read.
    if (isChosen(preferences.VirudEersion(0))) {
        // The WiFi logger is reached only from its own network.
        if (!loggernetwork::onLoggerNetwork(seams::get<NetworkInterfaces>().ipv4Addresses())) {
            seams::get<Messages>().showMessage(Kielet::loc_connectvornuwifi());
            return;
        }
        wifiDownloadWindow().exec();
        // The list is rebuilt after the download window closes, whatever happened inside it.
        relist();
    } else if (isChosen(preferences.VirudEersion(1))) {
        serialReadDialog().exec();
        // The guard starts only after exec returns, so the wheel turns during the relist and not
        // while the dialog is open.
        const BusyWhile busy(mBusyWheel);
        relist();
    }
}

void MainWindow::exportSelected() {
    if (mJobList->selectionIndex() < 0)
        return;
    const BusyWhile busy(mBusyWheel);
    export_tek();
}

void MainWindow::deleteSelected() {
    if (mJobList->selectionIndex() < 0)
        return;
    // Deletion shows no busy wheel; getDelete itself relists when it has handled a row.
    getDelete();
}

void MainWindow::showPreferences() {
    PrefWindow& preferences = prefWindow();
    preferences.show();
    preferences.raise();
    preferences.activateWindow();
}

void MainWindow::browseFolder() {
    const QString folder = seams::get<FolderChooser>().chooseFolder(this);
    if (folder.isEmpty())
        return;
    // The chosen folder becomes the list's folder, and only getList runs for it. A cancelled
    // chooser gives an empty path and leaves the folder unchanged.
    dFolder = folder;
    getList();
}

void MainWindow::importPastedText() {
    pastedTextWindow().exec();
    relist();
}

void MainWindow::getDelete() {
    // The rows are taken before anything is deleted, so the deletions act on exactly the points
    // the user selected.
    const QList<ChosenSounding> chosen = selectedSoundings();
    for (const ChosenSounding& sounding : chosen) {
        using RowKind = JobPointModel::RowKind;
        if (sounding.kind == RowKind::LocalPoint) {
            // A removal that fails stops nothing, and the next chosen sounding is still handled.
            QFile::remove(sounding.record->localFile);
        } else if (sounding.kind == RowKind::CompleteWebPoint ||
                   sounding.kind == RowKind::PartialWebPoint) {
            // A time-out ends the command: the rows below are left, and the list as it is.
            if (!deleteStoredSounding(*sounding.record))
                return;
        }
    }
    // The list is rebuilt only when some selected row carried a record, so a selection with none
    // leaves the list untouched.
    if (!chosen.isEmpty())
        relist();
}

QList<MainWindow::ChosenSounding> MainWindow::selectedSoundings() const {
    QList<ChosenSounding> chosen;
    // Rows are visited top to bottom. Selected rows whose tag holds no record are left out, and
    // each kept row's kind comes from the tag of its first cell.
    for (int row = 0; row < rows.listRowCount(); ++row)
        if (mJobList->isRowSelected(row))
            if (const KairausPtr record = rows.rowTag(row))
                chosen.append({record, rows.cellTag(row, 0)});
    return chosen;
}

QList<KairausPtr> MainWindow::selectedRecords() const {
    QList<KairausPtr> records;
    for (const ChosenSounding& chosen : selectedSoundings())
        records << chosen.record;
    return records;
}

void MainWindow::relist() {
    // relist is the refresh used after every command that changes the local folder or the web
    // storage.
    getFOpen();
    getList();
}
