/*
 * Supports the browser tests. WindowWatcher filters every event of the application to note each
 * sounding window as it is shown and to dismiss each modal dialog. OpenedBrowser puts scripted
 * dialogs and fake network interfaces in place of the real ones and prepares the data folder. The
 * free functions build sounding file bytes and read the list back as text.
 */
#include "browserfixture.h"

#include "core/filetypes.h"
#include "openwindows.h"
#include "prefs/prefwindow.h"
#include "sounding/soundingwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QTest>

#include "browser/joblistbox.h"

WindowWatcher::WindowWatcher() {
    qApp->installEventFilter(this);
}

WindowWatcher::~WindowWatcher() {
    qApp->removeEventFilter(this);
}

bool WindowWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show)
        return false;
    if (auto* window = qobject_cast<SoundingWindow*>(watched))
        soundingWindows << window;
    // whileShown runs while the dialog is still open; reject is queued so it runs from the event
    // loop after the showing has finished, for example inside the dialog's own exec loop.
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal()) {
        dialogs << QString::fromLatin1(dialog->metaObject()->className());
        if (whileShown)
            whileShown();
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
    // Returns false in every case, so each event still reaches its object.
    return false;
}

// dialogs and interfaces are declared before the overrides, so they are already built when each
// override takes them.
OpenedBrowser::OpenedBrowser()
    : saveDialogOverride(dialogs)
    , folderChooserOverride(dialogs)
    , interfacesOverride(interfaces) {
    QCoreApplication::setApplicationVersion(QStringLiteral("1.4.0"));
    filetypes::initialize();
    QDir(dataFolder()).mkpath(QStringLiteral("."));
}

OpenedBrowser::~OpenedBrowser() {
    deleteOpenWindows();
}

QString OpenedBrowser::dataFolder() const {
    return seams.folders.documentsFolder() + QStringLiteral("/VornU_data");
}

QString OpenedBrowser::addSounding(const QString& name, const QByteArray& bytes) const {
    const QString path = QDir(dataFolder()).filePath(name);
    writeBytes(path, bytes);
    return path;
}

void OpenedBrowser::select(const QList<int>& rowsToSelect) const {
    QItemSelectionModel* selection = window().jobList()->selectionModel();
    selection->clearSelection();
    for (int row : rowsToSelect)
        selection->select(rows().indexOfRow(row),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

SoundingWindow* OpenedBrowser::openSoundingWindow(int row) {
    select({row});
    window().listDoubleClick();
    // Takes the most recent window the watcher saw shown; this is the double-clicked one when the
    // click showed a window, and null only if no window was ever shown.
    return watcher.soundingWindows.isEmpty() ? nullptr : watcher.soundingWindows.last().data();
}

QStringList listedRows(MainWindow& window) {
    QStringList texts;
    JobPointModel& rows = window.listRows();
    for (int row = 0; row < rows.listRowCount(); ++row)
        texts << (rows.isFolder(row) ? QString() : QStringLiteral("  ")) + rows.cellText(row);
    return texts;
}

QByteArray soundingFile(const QString& project, const QString& job, const QString& point) {
    const QByteArray crlf = "\r\n";
    // The list starts as headerLineCount empty entries; only the named ones are filled, and the
    // rest are written as empty lines.
    QList<QByteArray> header(Kairaus::headerLineCount);
    header[0] = project.toUtf8();
    header[1] = job.toUtf8();
    header[2] = point.toUtf8();
    header[3] = "Matti";
    header[8] = "12062026";
    header[9] = "V42";
    QByteArray text;
    for (const QByteArray& line : header)
        text += line + crlf;
    text += "00125,0456,0000,0123,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,+0000,+0000,0000,"
            "0000,0000,0000,0,07,0," +
            crlf;
    text += "00150,0470,0000,0130,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,+0000,+0000,0000,"
            "0000,0000,0000,0,02,1,stone" +
            crlf;
    return text + "1,3" + crlf;
}

QByteArray soundingFileOfOneRow(const QString& project, const QString& job, const QString& point) {
    QByteArray text = soundingFile(project, job, point);
    // The CRLF before the second data line marks its start: if it sat at offset 300, second is
    // 302, and the removal runs to just past that line's own CRLF.
    const qsizetype second = text.indexOf("\r\n00150,") + 2;
    return text.remove(second, text.indexOf("\r\n", second) + 2 - second);
}
