#include "app/virude.h"

#include "app/opendocument.h"
#include "browser/mainwindow.h"
#include "widgets/iconset.h"

#include <QFileOpenEvent>

ViruDE::ViruDE(int& argc, char** argv)
    : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("VornU-Viewer"));
    setApplicationVersion(QStringLiteral(VORNU_VERSION));
    setOrganizationName(QStringLiteral("Halvek Oy"));
    // Lets the desktop match the program's windows with its desktop entry and icon.
    setDesktopFileName(QStringLiteral("vornu-viewer"));
    setWindowIcon(icons::application());
}

void ViruDE::start() {
    mainWindow();
    const QStringList documents = arguments().mid(1);
    for (const QString& path : documents)
        Event_OpenDocument(path);
}

void ViruDE::Event_OpenDocument(const QString& path) {
    openDocument(path);
}

bool ViruDE::event(QEvent* event) {
    if (event->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }
    return QApplication::event(event);
}
