#include "logger/wifidownloadwindow.h"

#include "browser/mainwindow.h"
#include "core/easyprefs.h"
#include "core/kielet.h"
#include "core/messages.h"
#include "core/seams.h"
#include "logger/loggerfilelist.h"
#include "logger/loggernetwork.h"
#include "widgets/busywheel.h"
#include "widgets/iconset.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTcpSocket>
#include <QTreeWidget>

namespace {

const QString markKey = QStringLiteral("lasttime");
const QString viewKey = QStringLiteral("uudet");

constexpr int newView = 0;
constexpr int allView = 1;

// A name shown to the user with its control characters made visible.
QString shownName(QString name) {
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return u'"' + name + u'"';
}

} // namespace

WifiDownloadWindow::WifiDownloadWindow(std::function<QString()> dataFolder, QWidget* parent)
    : QDialog(parent)
    , replies(new WifiReplies(std::move(dataFolder), WifiFraming::defaultCap, this)) {
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    CreateControls();
    connect(replies, &WifiReplies::fileListReceived, this, [this] { getList(viewThreshold()); });
    connect(replies, &WifiReplies::filesReceived, this, &WifiDownloadWindow::filesReceived);
    connect(replies, &WifiReplies::settingsReceived, this, &WifiDownloadWindow::settingsReceived);
    connect(replies, &WifiReplies::settingsSaved, this, &WifiDownloadWindow::settingsSaved);
    Event_Open();
}

QRadioButton* WifiDownloadWindow::viewButton(qint64 index) const {
    return index == newView || index == allView ? mViewButtons[index] : nullptr;
}

void WifiDownloadWindow::Event_Open() {
    connectToLogger();
    lasttime = EasyPrefs::GetPrefString(markKey, QStringLiteral("0"));
    // A stored choice other than All shows the new files.
    const bool all = EasyPrefs::GetPrefNumber(viewKey, newView) == allView;
    mViewButtons[all ? allView : newView]->setChecked(true);
}

void WifiDownloadWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WifiDownloadWindow::done(int result) {
    mSocket->disconnect(this);
    if (isConnected())
        mSocket->disconnectFromHost();
    else
        mSocket->abort(); // an attempt still under way ends here
    QDialog::done(result);
}

bool WifiDownloadWindow::isConnected() const {
    return mSocket->state() == QAbstractSocket::ConnectedState;
}

void WifiDownloadWindow::connectToLogger() {
    if (mSocket->state() != QAbstractSocket::UnconnectedState)
        return;
    const WifiLoggerAddress& address = seams::get<WifiLoggerAddress>();
    mSocket->connectToHost(address.host(), address.port());
}

void WifiDownloadWindow::socketConnected() {
    // Nothing of an earlier connection is awaited any more: neither the rest of a message cut
    // off nor the replies to its requests.
    replies->forgetPending();
    pendingDownloads.clear();
    mConnectionLed->setPixmap(icons::GreenLED());
    mConnectionLabel->setText(Kielet::loc_connected());
    if (isConnected())
        mSocket->write("lis###");
}

void WifiDownloadWindow::socketError() {
    showNotConnected();
    // Complete messages still buffered are handled; an unfinished one is dropped.
    socketDataAvailable();
}

void WifiDownloadWindow::showNotConnected() {
    mConnectionLed->setPixmap(icons::RedLED());
    mConnectionLabel->setText(Kielet::loc_notconnected());
    mBusyWheel->hide();
}

void WifiDownloadWindow::socketDataAvailable() {
    // A message box shown below runs the event loop; bytes arriving meanwhile are read by the
    // loop here once it has closed.
    if (handlingArrivals)
        return;
    handlingArrivals = true;
    const QPointer<WifiDownloadWindow> alive(this);
    while (mSocket->bytesAvailable() > 0) {
        if (!replies->receive(mSocket->readAll())) {
            // A logger that never ends its message is not listened to any longer.
            mSocket->abort();
            showNotConnected();
        }
        showPendingMessages();
        if (!alive)
            return;
    }
    if (!isConnected())
        replies->forgetPending();
    handlingArrivals = false;
}

void WifiDownloadWindow::showPendingMessages() {
    while (!pendingMessages.isEmpty())
        seams::get<Messages>().showMessage(pendingMessages.takeFirst());
}

void WifiDownloadWindow::filesReceived(const ReceivedFilesReport& report) {
    mBusyWheel->hide();
    // A name refused alone holds nothing back; a file cut off or not written keeps the mark, so
    // the files not received stay new.
    if (!pendingDownloads.isEmpty()) {
        const std::vector<double> requested = pendingDownloads.takeFirst();
        if (report.whole && report.failed.isEmpty()) {
            lasttime = loggerfilelist::movedMark(lasttime, requested);
            EasyPrefs::SetPrefString(markKey, lasttime);
        }
    }
    mFileList->viewport()->update();
    const QStringList notWritten = report.refused + report.failed;
    if (notWritten.isEmpty())
        return;
    QStringList lines{Kielet::loc_erroraccessingfile()};
    for (const QString& name : notWritten)
        lines << shownName(name);
    pendingMessages << lines.join(u'\n');
}

void WifiDownloadWindow::settingsReceived() {
    ssid = replies->ssid();
    pass = replies->password();
    mSsidField->setText(ssid);
    mPasswordField->setText(pass);
}

void WifiDownloadWindow::settingsSaved() {
    mSocket->write("ref###");
    pendingMessages << Kielet::loc_saved();
}

double WifiDownloadWindow::viewThreshold() const {
    return mViewButtons[newView]->isChecked() ? loggerfilelist::markValue(lasttime) : 0;
}

void WifiDownloadWindow::getList(double threshold) {
    mFileList->clear();
    for (const loggerfilelist::Row& row : loggerfilelist::rows(replies->files(), threshold)) {
        auto* item = new QTreeWidgetItem(mFileList, {row.dateText, row.shownName});
        item->setData(0, Qt::UserRole, row.negatedTime);
        item->setData(1, Qt::UserRole, row.name);
    }
}

void WifiDownloadWindow::viewChosen(int index) {
    // The chosen view's button is checked by the time its click is reported.
    getList(viewThreshold());
    EasyPrefs::SetPrefNumber(viewKey, index);
}

QStringList WifiDownloadWindow::selectedNames(std::vector<double>* negatedTimes) const {
    QStringList names;
    for (int row = 0; row < mFileList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = mFileList->topLevelItem(row);
        if (!item->isSelected())
            continue;
        names << item->data(1, Qt::UserRole).toString();
        if (negatedTimes)
            negatedTimes->push_back(item->data(0, Qt::UserRole).toDouble());
    }
    return names;
}

void WifiDownloadWindow::downloadSelected() {
    std::vector<double> negatedTimes;
    const QStringList names = selectedNames(&negatedTimes);
    if (names.isEmpty())
        return;
    if (!isConnected()) {
        connectToLogger();
        return;
    }
    pendingDownloads << negatedTimes;
    mSocket->write(wifimessages::request("get", names));
    mBusyWheel->show();
}

void WifiDownloadWindow::deleteSelected() {
    if (mFileList->selectedItems().isEmpty())
        return;
    // The question has no title.
    if (!seams::get<Messages>().askYesNo(QString(),
                                         Kielet::loc_youreallywanttodeleteselecteddrillings()))
        return;
    // The rows are taken as they stand once the question is answered.
    const QStringList names = selectedNames();
    if (names.isEmpty())
        return;
    if (isConnected())
        mSocket->write(wifimessages::request("del", names));
    else
        connectToLogger();
}

void WifiDownloadWindow::selectAllFiles() {
    mFileList->selectAll();
}

WifiDownloadWindow& wifiDownloadWindow() {
    static QPointer<WifiDownloadWindow> window;
    if (!window)
        window = new WifiDownloadWindow([] { return mainWindow().dFolder; });
    return *window;
}
