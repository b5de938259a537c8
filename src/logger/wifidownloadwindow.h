#pragma once

#include "logger/wifireplies.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class Anchors;
class BusyWheel;
class CustomCanvas;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTcpSocket;
class QTreeWidget;
class cMetroButton;

// The WiFi download window: lists the sounding files stored on a WiFi logger, newest first,
// starring those newer than the download mark, downloads the chosen ones into the data folder and
// deletes files on the logger. It connects to the logger when it is made and disconnects when it
// closes; a closed window is deleted, and the next one starts afresh.
class WifiDownloadWindow : public QDialog {
    Q_OBJECT

public:
    // Downloaded files go into the folder `dataFolder` gives at their arrival.
    explicit WifiDownloadWindow(std::function<QString()> dataFolder, QWidget* parent = nullptr);

    // The download mark: the negated time of the newest file selected for download, as text.
    QString lasttime;
    // The logger's WiFi password and network name, as its last settings message gave them.
    QString pass;
    QString ssid;

    // The logger's files of its last list, newest first.
    const std::vector<wifimessages::LoggerFile>& files() const { return replies->files(); }

    QTreeWidget* fileList() const { return mFileList; }
    QTcpSocket* socket() const { return mSocket; }
    QFrame* statusStrip() const { return mStatusStrip; }
    QLabel* connectionLabel() const { return mConnectionLabel; }
    QLabel* connectionLed() const { return mConnectionLed; }
    BusyWheel* busyWheel() const { return mBusyWheel; }
    cMetroButton* downloadButton() const { return download; }
    cMetroButton* deleteButton() const { return deletion; }
    QGroupBox* wifiBox() const { return mWifiBox; }
    QLineEdit* ssidField() const { return mSsidField; }
    QLineEdit* passwordField() const { return mPasswordField; }
    QGroupBox* showBox() const { return mShowBox; }
    QRadioButton* viewButton(qint64 index) const;
    QGroupBox* diskUsageBox() const { return mDiskUsageBox; }
    CustomCanvas* diskUsage() const { return mDiskUsage; }
    cMetroButton* selectAllButton() const { return selectAll; }

    // Download: asks the logger for the selected files. The download mark moves once the logger's
    // reply has arrived whole and its files have been written.
    void downloadSelected();
    // Delete: asks first, then asks the logger to delete the selected files.
    void deleteSelected();
    // Select All.
    void selectAllFiles();
    // The New/All choice, clicked on its button: lists the files again and remembers the choice.
    void viewChosen(int index);

protected:
    // The window's closing: a connected logger is disconnected, and nothing more it sends is
    // read.
    void done(int result) override;
    // Escape does not close the window: it closes only through its title bar, so no key press
    // throws away a reply on its way.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    void setUpDiskUsage();

    void socketConnected();
    void socketDataAvailable();
    void socketError();
    void showNotConnected();
    void filesReceived(const ReceivedFilesReport& report);
    void settingsReceived();
    void settingsSaved();

    // Refills the list with the files whose negated time lies below `threshold`.
    void getList(double threshold);
    // The threshold of the chosen view: the mark's number for New, 0 for All.
    double viewThreshold() const;
    // The selected rows' names, in row order, and their negated times.
    QStringList selectedNames(std::vector<double>* negatedTimes = nullptr) const;
    bool isConnected() const;
    // Starts a connection unless one is open or under way.
    void connectToLogger();
    void showPendingMessages();

    WifiReplies* replies;
    // The negated times of each download request whose reply has not arrived, oldest first.
    QList<std::vector<double>> pendingDownloads;
    QStringList pendingMessages;
    bool handlingArrivals = false;

    Anchors* anchors = nullptr;
    QTreeWidget* mFileList = nullptr;
    QTcpSocket* mSocket = nullptr;
    QFrame* mStatusStrip = nullptr;
    QLabel* mConnectionLabel = nullptr;
    QLabel* mConnectionLed = nullptr;
    BusyWheel* mBusyWheel = nullptr;
    cMetroButton* download = nullptr;
    cMetroButton* deletion = nullptr;
    QGroupBox* mWifiBox = nullptr;
    QLineEdit* mSsidField = nullptr;
    QLineEdit* mPasswordField = nullptr;
    QGroupBox* mShowBox = nullptr;
    std::array<QRadioButton*, 2> mViewButtons{};
    QGroupBox* mDiskUsageBox = nullptr;
    CustomCanvas* mDiskUsage = nullptr;
    cMetroButton* selectAll = nullptr;
};

// The open window, or a new one writing into the main window's data folder.
WifiDownloadWindow& wifiDownloadWindow();
