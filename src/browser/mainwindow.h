#pragma once

#include "browser/jobpointlisting.h"
#include "browser/jobpointmodel.h"
#include "record/codetables.h"
#include "record/kairaus.h"
#include "web/httpclient.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>

class Anchors;
class BusyWheel;
class JobListBox;
class QLabel;
class cMetroButton;
class QPushButton;

// The program's main window, the job and point browser: it lists the soundings of the data
// folder by job and point and holds what the other windows share (the data folder and the
// records of the last listing). Closing it ends the program.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int headerLines = 6;
    static constexpr int toolbarButtons = 8;

    explicit MainWindow(QWidget* parent = nullptr);

    // The window's opening, run once when it is created: the preferences, the title, the data
    // folder and the first listing.
    void opening();

    // The five code tables (start, stop, comment, method, soil type), filled by the opening.
    CodeTables tables;

    // The data folder the list shows.
    QString dFolder;

    // The records of the last listing: of the data folder, and of the web storage.
    const QList<KairausPtr>& lKairaukset() const { return listing.lKairaukset(); }
    const QList<KairausPtr>& Kairaukset() const { return listing.Kairaukset(); }

    // Rebuilds the list from the data folder; the jobs remembered by getFOpen are expanded
    // again, every other job is collapsed.
    void getList();
    // Remembers the expanded jobs for the next getList.
    void getFOpen();

    // The list's rows, and the listing that fills them.
    JobPointModel& listRows() { return rows; }
    const JobPointListing& jobPointListing() const { return listing; }

    // A mouse click on a cell of the list, at x, y from the cell's top-left corner: expands or
    // collapses a job row, shows a point's header in the header panel. True when the list is to
    // do nothing more with the click.
    bool listCellClick(int row, int column, int x, int y);
    // A double-click in the list opens the first selected point in a sounding window.
    void listDoubleClick();

    // Writes the selected soundings into a file the user chooses.
    void export_tek();

    // Web access to the account's web storage. Nothing in the program turns it on: while it is
    // off, nothing is listed from, fetched from or sent to the storage.
    void setOnline(bool on) { online = on; }
    // Saves the text of a stored file into a file the user chooses, suggesting the stored name.
    // Nothing in the program calls it yet.
    void getFileSave(const QString& name);

    // The window's controls.
    BusyWheel* busyWheel() const { return mBusyWheel; }
    JobListBox* jobList() const { return mJobList; }
    QLabel* headerCaption(int index) const;
    QLabel* infoLabel(int index) const;
    QLabel* titleLabel() const { return mTitleLabel; }
    cMetroButton* refreshButton() const { return toolbar[0]; }
    cMetroButton* openButton() const { return toolbar[1]; }
    cMetroButton* readButton() const { return toolbar[2]; }
    cMetroButton* exportButton() const { return toolbar[3]; }
    cMetroButton* deleteButton() const { return toolbar[4]; }
    cMetroButton* printButton() const { return toolbar[5]; }
    cMetroButton* configButton() const { return toolbar[6]; }
    cMetroButton* browseButton() const { return toolbar[7]; }
    QPushButton* pastedTextButton() const { return mPastedTextButton; }
    // The program's one HTTP client: every request to the web storage is made on it.
    HttpClient& httpClient() { return mHttpClient; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A selected point row: its record and its kind.
    struct ChosenSounding {
        KairausPtr record;
        JobPointModel::RowKind kind;
    };

    void CreateControls();
    void connectCommands();
    void setUpJobList();

    // Toolbar commands: Refresh, Open, Read, Export, Delete, Config and Browse, and the import of
    // pasted logger text.
    void refresh();
    void openSelected();
    void readLogger();
    void exportSelected();
    void deleteSelected();
    // Prints the export texts of the selected points.
    void printSelected();
    void showPreferences();
    void browseFolder();
    void importPastedText();

    // Deletes the sounding files of the selected point rows, without a question.
    void getDelete();

    // The selected point rows from the top, as they are now.
    QList<ChosenSounding> selectedSoundings() const;
    QList<KairausPtr> selectedRecords() const;
    // The folder "VornU_data" in the user's Documents folder.
    static QString defaultDataFolder();
    void showLocalHeader(int row);
    // The web branches, each acting only while web access is on and an account is known.
    bool webAccess() const;
    void listWebJobs();
    void showWebHeader(int row);
    void downloadSounding(int row);
    void uploadSounding(int row);
    // Sends the delete request of a stored sounding; false when it timed out.
    bool deleteStoredSounding(const Kairaus& record);
    void showHeader(const Kairaus& record);
    // Rebuilds the list after the data folder may have changed, keeping expanded jobs expanded.
    void relist();

    JobPointModel rows;
    JobPointListing listing{rows};
    // Web access; nothing in the program turns it on.
    bool online = false;
    HttpClient mHttpClient;

    Anchors* anchors = nullptr;
    BusyWheel* mBusyWheel = nullptr;
    JobListBox* mJobList = nullptr;
    std::array<QLabel*, headerLines> mHeaderCaptions{};
    std::array<QLabel*, headerLines> infoLabels{};
    QLabel* mTitleLabel = nullptr;
    std::array<cMetroButton*, toolbarButtons> toolbar{};
    QPushButton* mPastedTextButton = nullptr;
};

// The one main window, created and opened on first use.
MainWindow& mainWindow();
// The main window when it has been made and is not deleted yet; null otherwise. Makes none, so a
// file opened before or without the main window is opened without one.
MainWindow* existingMainWindow();
