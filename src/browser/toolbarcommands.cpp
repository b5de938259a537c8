#include "browser/joblistbox.h"
#include "browser/mainwindow.h"
#include "core/kielet.h"
#include "core/messages.h"
#include "core/networkinterfaces.h"
#include "core/seams.h"
#include "core/textrules.h"
#include "logger/loggernetwork.h"
#include "logger/piwindow.h"
#include "logger/rawwindow.h"
#include "logger/readwindow.h"
#include "prefs/prefwindow.h"
#include "widgets/busywheel.h"
#include "widgets/cmetrobutton.h"
#include "widgets/folderchooser.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>

namespace {

bool isChosen(const QRadioButton* button) {
    return button && button->isChecked();
}

} // namespace

void MainWindow::connectCommands() {
    connect(cMetroButton1(), &cMetroButton::Action, this, &MainWindow::cMetroButton1_Action);
    connect(cMetroButton2(), &cMetroButton::Action, this, &MainWindow::cMetroButton2_Action);
    connect(cMetroButton3(), &cMetroButton::Action, this, &MainWindow::cMetroButton3_Action);
    connect(cMetroButton4(), &cMetroButton::Action, this, &MainWindow::cMetroButton4_Action);
    connect(cMetroButton5(), &cMetroButton::Action, this, &MainWindow::cMetroButton5_Action);
    connect(cMetroButton6(), &cMetroButton::Action, this, &MainWindow::cMetroButton6_Action);
    connect(cMetroButton7(), &cMetroButton::Action, this, &MainWindow::cMetroButton7_Action);
    connect(cMetroButton8(), &cMetroButton::Action, this, &MainWindow::cMetroButton8_Action);
    connect(pushButton1, &QPushButton::clicked, this, &MainWindow::PushButton1_Action);
    listbox1->setCellClickHandler([this](int row, int column, int x, int y) {
        return Listbox1_CellClick(row, column, x, y);
    });
    connect(listbox1, &JobListBox::listDoubleClicked, this, &MainWindow::Listbox1_DoubleClick);
}

void MainWindow::cMetroButton1_Action() {
    const BusyWhile busy(progressWheel1);
    relist();
}

void MainWindow::cMetroButton2_Action() {
    if (listbox1->selectionIndex() < 0)
        return;
    const BusyWhile busy(progressWheel1);
    for (const KairausPtr& record : selectedRecords())
        openSoundingWindow(record);
}

void MainWindow::cMetroButton3_Action() {
    PrefWindow& preferences = prefWindow();
    if (isChosen(preferences.VirudEersion(0))) {
        // The WiFi logger is reached only from its own network.
        if (!loggernetwork::onLoggerNetwork(seams::get<NetworkInterfaces>().ipv4Addresses())) {
            seams::get<Messages>().showMessage(Kielet::loc_connectvornuwifi());
            return;
        }
        piWindow().exec();
        relist();
    } else if (isChosen(preferences.VirudEersion(1))) {
        readWindow().exec();
        const BusyWhile busy(progressWheel1);
        relist();
    }
}

void MainWindow::cMetroButton4_Action() {
    if (listbox1->selectionIndex() < 0)
        return;
    const BusyWhile busy(progressWheel1);
    export_tek();
}

void MainWindow::cMetroButton5_Action() {
    if (listbox1->selectionIndex() < 0)
        return;
    getDelete();
}

void MainWindow::cMetroButton7_Action() {
    PrefWindow& preferences = prefWindow();
    preferences.show();
    preferences.raise();
    preferences.activateWindow();
}

void MainWindow::cMetroButton8_Action() {
    const QString folder = seams::get<FolderChooser>().chooseFolder(this);
    if (folder.isEmpty())
        return;
    dFolder = folder;
    getList();
}

void MainWindow::PushButton1_Action() {
    rawWindow().exec();
    relist();
}

void MainWindow::getDelete() {
    // The rows are taken before anything is deleted, so the deletions act on exactly the points
    // the user selected.
    const QList<ChosenSounding> chosen = selectedSoundings();
    for (const ChosenSounding& sounding : chosen) {
        if (textrules::textEq(sounding.tag, u"t2")) {
            QFile::remove(sounding.record->localFile);
        } else if (textrules::textEq(sounding.tag, u"t1") ||
                   textrules::textEq(sounding.tag, u"tp")) {
            // A time-out ends the command: the rows below are left, and the list as it is.
            if (!deleteStoredSounding(*sounding.record))
                return;
        }
    }
    if (!chosen.isEmpty())
        relist();
}

QList<MainWindow::ChosenSounding> MainWindow::selectedSoundings() const {
    QList<ChosenSounding> chosen;
    for (int row = 0; row < rows.listRowCount(); ++row)
        if (listbox1->isRowSelected(row))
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
    getFOpen();
    getList();
}
