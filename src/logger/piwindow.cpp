#include "logger/piwindow.h"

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

PiWindow::PiWindow(std::function<QString()> dataFolder, QWidget* parent)
    : QDialog(parent)
    , replies(new WifiReplies(std::move(dataFolder), WifiFraming::defaultCap, this)) {
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    CreateControls();
    connect(replies, &WifiReplies::fileListReceived, this, [this] { getList(viewThreshold()); });
    connect(replies, &WifiReplies::filesReceived, this, &PiWindow::filesReceived);
    connect(replies, &WifiReplies::settingsReceived, this, &PiWindow::settingsReceived);
    connect(replies, &WifiReplies::settingsSaved, this, &PiWindow::settingsSaved);
    Event_Open();
}

QRadioButton* PiWindow::RadioButton1(qint64 index) const {
    return index == newView || index == allView ? radioButton1[index] : nullptr;
}

void PiWindow::Event_Open() {
    connectToLogger();
    lasttime = EasyPrefs::GetPrefString(markKey, QStringLiteral("0"));
    // A stored choice other than All shows the new files.
    const bool all = EasyPrefs::GetPrefNumber(viewKey, newView) == allView;
    radioButton1[all ? allView : newView]->setChecked(true);
}

void PiWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PiWindow::done(int result) {
    tcpSocket1->disconnect(this);
    if (isConnected())
        tcpSocket1->disconnectFromHost();
    else
        tcpSocket1->abort(); // an attempt still under way ends here
    QDialog::done(result);
}

bool PiWindow::isConnected() const {
    return tcpSocket1->state() == QAbstractSocket::ConnectedState;
}

void PiWindow::connectToLogger() {
    if (tcpSocket1->state() != QAbstractSocket::UnconnectedState)
        return;
    const WifiLoggerAddress& address = seams::get<WifiLoggerAddress>();
    tcpSocket1->connectToHost(address.host(), address.port());
}

void PiWindow::TCPSocket1_Connected() {
    // Nothing of an earlier connection is awaited any more: neither the rest of a message cut
    // off nor the replies to its requests.
    replies->forgetPending();
    pendingDownloads.clear();
    canvas1->setPixmap(icons::GreenLED());
    label3->setText(Kielet::loc_connected());
    if (isConnected())
        tcpSocket1->write("lis###");
}

void PiWindow::TCPSocket1_Error() {
    showNotConnected();
    // Complete messages still buffered are handled; an unfinished one is dropped.
    TCPSocket1_DataAvailable();
}

void PiWindow::showNotConnected() {
    canvas1->setPixmap(icons::RedLED());
    label3->setText(Kielet::loc_notconnected());
    progressWheel1->hide();
}

void PiWindow::TCPSocket1_DataAvailable() {
    // A message box shown below runs the event loop; bytes arriving meanwhile are read by the
    // loop here once it has closed.
    if (handlingArrivals)
        return;
    handlingArrivals = true;
    const QPointer<PiWindow> alive(this);
    while (tcpSocket1->bytesAvailable() > 0) {
        if (!replies->receive(tcpSocket1->readAll())) {
            // A logger that never ends its message is not listened to any longer.
            tcpSocket1->abort();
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

void PiWindow::showPendingMessages() {
    while (!pendingMessages.isEmpty())
        seams::get<Messages>().showMessage(pendingMessages.takeFirst());
}

void PiWindow::filesReceived(const ReceivedFilesReport& report) {
    progressWheel1->hide();
    // A name refused alone holds nothing back; a file cut off or not written keeps the mark, so
    // the files not received stay new.
    if (!pendingDownloads.isEmpty()) {
        const std::vector<double> requested = pendingDownloads.takeFirst();
        if (report.whole && report.failed.isEmpty()) {
            lasttime = loggerfilelist::movedMark(lasttime, requested);
            EasyPrefs::SetPrefString(markKey, lasttime);
        }
    }
    listbox1->viewport()->update();
    const QStringList notWritten = report.refused + report.failed;
    if (notWritten.isEmpty())
        return;
    QStringList lines{Kielet::loc_erroraccessingfile()};
    for (const QString& name : notWritten)
        lines << shownName(name);
    pendingMessages << lines.join(u'\n');
}

void PiWindow::settingsReceived() {
    ssid = replies->ssid();
    pass = replies->password();
    textField1->setText(ssid);
    textField2->setText(pass);
}

void PiWindow::settingsSaved() {
    tcpSocket1->write("ref###");
    pendingMessages << Kielet::loc_saved();
}

double PiWindow::viewThreshold() const {
    return radioButton1[newView]->isChecked() ? loggerfilelist::markValue(lasttime) : 0;
}

void PiWindow::getList(double threshold) {
    listbox1->clear();
    for (const loggerfilelist::Row& row : loggerfilelist::rows(replies->files(), threshold)) {
        auto* item = new QTreeWidgetItem(listbox1, {row.dateText, row.shownName});
        item->setData(0, Qt::UserRole, row.negatedTime);
        item->setData(1, Qt::UserRole, row.name);
    }
}

void PiWindow::RadioButton1_Action(int index) {
    getList(index == newView ? loggerfilelist::markValue(lasttime) : 0);
    EasyPrefs::SetPrefNumber(viewKey, index);
}

QStringList PiWindow::selectedNames(std::vector<double>* negatedTimes) const {
    QStringList names;
    for (int row = 0; row < listbox1->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = listbox1->topLevelItem(row);
        if (!item->isSelected())
            continue;
        names << item->data(1, Qt::UserRole).toString();
        if (negatedTimes)
            negatedTimes->push_back(item->data(0, Qt::UserRole).toDouble());
    }
    return names;
}

void PiWindow::cMetroButton5_Action() {
    std::vector<double> negatedTimes;
    const QStringList names = selectedNames(&negatedTimes);
    if (names.isEmpty())
        return;
    if (!isConnected()) {
        connectToLogger();
        return;
    }
    pendingDownloads << negatedTimes;
    tcpSocket1->write(wifimessages::request("get", names));
    progressWheel1->show();
}

void PiWindow::cMetroButton6_Action() {
    if (listbox1->selectedItems().isEmpty())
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
        tcpSocket1->write(wifimessages::request("del", names));
    else
        connectToLogger();
}

void PiWindow::cMetroButton7_Action() {
    listbox1->selectAll();
}

PiWindow& piWindow() {
    static QPointer<PiWindow> window;
    if (!window)
        window = new PiWindow([] { return mainWindow().dFolder; });
    return *window;
}
