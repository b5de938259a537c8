#include "browser/mainwindow.h"

#include "core/easyprefs.h"
#include "core/folders.h"
#include "core/seams.h"
#include "prefs/prefwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>

namespace {

const QString dataFolderName = QStringLiteral("VornU_data");

// The one main window; null until it is made and once it is deleted.
QPointer<MainWindow>& theMainWindow() {
    static QPointer<MainWindow> window;
    return window;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent) {
    CreateControls();
    connectCommands();
}

void MainWindow::opening() {
    EasyPrefs::InitPrefFile();
    // The preferences window is created hidden: its controls are the live settings from now on.
    prefWindow();
    setWindowTitle(QStringLiteral("VornU-Viewer (%1)").arg(QCoreApplication::applicationVersion()));
    tables = CodeTables::filled();
    dFolder = defaultDataFolder();
    QDir().mkpath(dFolder);
    getList();
}

QString MainWindow::defaultDataFolder() {
    return QDir(seams::get<Folders>().documentsFolder()).filePath(dataFolderName);
}

void MainWindow::getList() {
    rows.removeAllRows();
    if (webAccess())
        listWebJobs();
    listing.addLocalJobs(dFolder);
    listing.expandRememberedJobs();
}

void MainWindow::getFOpen() {
    listing.rememberExpandedJobs();
}

QLabel* MainWindow::headerCaption(int index) const {
    return index >= 0 && index < headerLines ? mHeaderCaptions[index] : nullptr;
}

QLabel* MainWindow::infoLabel(int index) const {
    return index >= 0 && index < headerLines ? infoLabels[index] : nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Settings changed in a preferences window still open are written before the program ends.
    closePrefWindow();
    event->accept();
    QCoreApplication::exit(0);
}

void MainWindow::setUpJobList() {
    rows.setColumnHeading(1, QStringLiteral(" "));
}

MainWindow* existingMainWindow() {
    return theMainWindow().data();
}

MainWindow& mainWindow() {
    QPointer<MainWindow>& window = theMainWindow();
    if (!window) {
        window = new MainWindow;
        window->opening();
        window->show();
    }
    return *window;
}
