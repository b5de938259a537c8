#include "app/virude.h"

#include "app/opendocument.h"
#include "browser/mainwindow.h"
#include "widgets/iconset.h"

#include <QFileOpenEvent>

#include <csignal>

ViruDE::ViruDE(int& argc, char** argv)
    : QApplication(argc, argv) {
    // A write beyond the largest file the session allows then fails like any other write and is
    // reported, with the old file whole and every window's edits kept, instead of ending the
    // program.
    std::signal(SIGXFSZ, SIG_IGN);
    setApplicationName(QStringLiteral("VornU-Viewer"));
    setApplicationVersion(QStringLiteral(VORNU_VERSION));
    setOrganizationName(QStringLiteral("Halvek Oy"));
    // Lets the desktop match the program's windows with its desktop entry and icon.
    setDesktopFileName(QStringLiteral("vornu-viewer"));
    setWindowIcon(icons::application());
}

void ViruDE::start(const QStringList& documents) {
    mainWindow();
    for (const QString& path : documents)
        Event_OpenDocument(path);
}

void ViruDE::Event_OpenDocument(const QString& path) {
    openDocument(path);
}

void ViruDE::openHandedOverDocuments(const QStringList& paths) {
    if (paths.isEmpty()) {
        raiseMainWindow();
        return;
    }
    for (const QString& path : paths)
        Event_OpenDocument(path);
}

void ViruDE::raiseMainWindow() {
    MainWindow& window = mainWindow();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

bool ViruDE::event(QEvent* event) {
    if (event->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }
    return QApplication::event(event);
}
