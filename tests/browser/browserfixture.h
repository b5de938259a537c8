#pragma once

#include "browser/mainwindow.h"
#include "core/networkinterfaces.h"
#include "core/savefiledialog.h"
#include "record/kairaus.h"
#include "testseams.h"
#include "widgets/folderchooser.h"

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class SoundingWindow;

// Save and folder dialogs answered from a script; every request is kept.
class ScriptedFileDialogs final : public SaveFileDialog, public FolderChooser {
public:
    QString chooseSaveFile(const Request& request) override {
        saveRequests << request;
        return saveAnswer;
    }
    QString chooseFolder(QWidget*) override {
        ++folderRequests;
        return folderAnswer;
    }

    QList<Request> saveRequests;
    QString saveAnswer; // empty: the user cancels
    int folderRequests = 0;
    QString folderAnswer; // empty: the user cancels
};

// Network interfaces with set addresses.
class FakeNetworkInterfaces final : public NetworkInterfaces {
public:
    QStringList ipv4Addresses() const override { return addresses; }
    QStringList addresses;
};

// Watches the windows being shown: keeps the sounding windows in the order they were shown, and
// closes every modal dialog as soon as it is shown, after running `whileShown`, keeping the class
// names of the dialogs in order.
class WindowWatcher final : public QObject {
public:
    WindowWatcher();
    ~WindowWatcher() override;

    QList<QPointer<SoundingWindow>> soundingWindows;
    QStringList dialogs;
    std::function<void()> whileShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The main window as the program opens it, on the test's own folders, with scripted dialogs and
// network interfaces. Windows left open by a test are closed with it.
class OpenedBrowser {
public:
    OpenedBrowser();
    ~OpenedBrowser();
    OpenedBrowser(const OpenedBrowser&) = delete;
    OpenedBrowser& operator=(const OpenedBrowser&) = delete;

    TestSeams seams;
    ScriptedFileDialogs dialogs;
    FakeNetworkInterfaces interfaces;
    WindowWatcher watcher;

    QString dataFolder() const;
    // Writes a sounding file into the data folder; returns its path.
    QString addSounding(const QString& name, const QByteArray& bytes) const;

    MainWindow& window() const { return mainWindow(); }
    JobPointModel& rows() const { return window().listRows(); }
    // Selects exactly the given rows of the list.
    void select(const QList<int>& rowsToSelect) const;
    // Opens the sounding window of a point row as a double-click on it does.
    SoundingWindow* openSoundingWindow(int row);

private:
    seams::Override<SaveFileDialog> saveDialogOverride;
    seams::Override<FolderChooser> folderChooserOverride;
    seams::Override<NetworkInterfaces> interfacesOverride;
};

// The texts of the list, point rows indented.
QStringList listedRows(MainWindow& window);

// A sounding file: 20 header lines (project, job, point, user, then line 8 the date and line 9
// the machine number), two data lines of a percussion sounding and the start and stop codes 1,3.
QByteArray soundingFile(const QString& project, const QString& job, const QString& point);

// The same sounding stopped at its first depth: one data line, too few for an export text.
QByteArray soundingFileOfOneRow(const QString& project, const QString& job, const QString& point);
