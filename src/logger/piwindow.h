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
class PiWindow : public QDialog {
    Q_OBJECT

public:
    // Downloaded files go into the folder `dataFolder` gives at their arrival.
    explicit PiWindow(std::function<QString()> dataFolder, QWidget* parent = nullptr);

    // The download mark: the negated time of the newest file selected for download, as text.
    QString lasttime;
    // The logger's WiFi password and network name, as its last settings message gave them.
    QString pass;
    QString ssid;

    // The logger's files of its last list, newest first.
    const std::vector<wifimessages::LoggerFile>& files() const { return replies->files(); }

    QTreeWidget* Listbox1() const { return listbox1; }
    QTcpSocket* TCPSocket1() const { return tcpSocket1; }
    QFrame* Rectangle1() const { return rectangle1; }
    QLabel* Label3() const { return label3; }
    QLabel* Canvas1() const { return canvas1; }
    BusyWheel* ProgressWheel1() const { return progressWheel1; }
    cMetroButton* cMetroButton5() const { return download; }
    cMetroButton* cMetroButton6() const { return deletion; }
    QGroupBox* GroupBox1() const { return groupBox1; }
    QLineEdit* TextField1() const { return textField1; }
    QLineEdit* TextField2() const { return textField2; }
    QGroupBox* GroupBox2() const { return groupBox2; }
    QRadioButton* RadioButton1(qint64 index) const;
    QGroupBox* GroupBox3() const { return groupBox3; }
    CustomCanvas* CustomCanvas1() const { return customCanvas1; }
    cMetroButton* cMetroButton7() const { return selectAll; }

    // Download: asks the logger for the selected files. The download mark moves once the logger's
    // reply has arrived whole and its files have been written.
    void cMetroButton5_Action();
    // Delete: asks first, then asks the logger to delete the selected files.
    void cMetroButton6_Action();
    // Select All.
    void cMetroButton7_Action();
    // The New/All choice: lists the files again and remembers the choice.
    void RadioButton1_Action(int index);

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
    void CustomCanvas1_Open();

    void TCPSocket1_Connected();
    void TCPSocket1_DataAvailable();
    void TCPSocket1_Error();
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
    QTreeWidget* listbox1 = nullptr;
    QTcpSocket* tcpSocket1 = nullptr;
    QFrame* rectangle1 = nullptr;
    QLabel* label3 = nullptr;
    QLabel* canvas1 = nullptr;
    BusyWheel* progressWheel1 = nullptr;
    cMetroButton* download = nullptr;
    cMetroButton* deletion = nullptr;
    QGroupBox* groupBox1 = nullptr;
    QLineEdit* textField1 = nullptr;
    QLineEdit* textField2 = nullptr;
    QGroupBox* groupBox2 = nullptr;
    std::array<QRadioButton*, 2> radioButton1{};
    QGroupBox* groupBox3 = nullptr;
    CustomCanvas* customCanvas1 = nullptr;
    cMetroButton* selectAll = nullptr;
};

// The open window, or a new one writing into the main window's data folder.
PiWindow& piWindow();
