/*
 * Builds the WiFi download window's controls at fixed positions of a 524 by 560 design, gives each
 * to Anchors with the edges it follows, creates the socket and attaches every handler.
 * CreateControls must run before Event_Open, which the constructor calls next, because
 * connectToLogger uses the socket made here.
 */
#include "core/kielet.h"
#include "logger/loggerfiledelegate.h"
#include "logger/wifidownloadwindow.h"
#include "logger/wififraming.h"
#include "widgets/anchors.h"
#include "widgets/busywheel.h"
#include "widgets/cmetrobutton.h"
#include "widgets/customcanvas.h"
#include "widgets/iconset.h"

#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpSocket>
#include <QTreeWidget>

namespace {

// The size every placement below is given in; the window starts at it and may not shrink below it.
const QSize designSize(524, 560);
constexpr int maximumSide = 32000;

constexpr int listFontSize = 16;
const QColor stripGrey(0xBF, 0xBF, 0xBF);

} // namespace

void WifiDownloadWindow::CreateControls() {
    setWindowTitle(QStringLiteral("VornU2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(designSize);
    setMinimumSize(designSize);
    setMaximumSize(maximumSide, maximumSide);
    anchors = new Anchors(this, designSize);
    using A = Anchors;

    mFileList = new QTreeWidget(this);
    // Column 0 shows the date and keeps the negated time under Qt::UserRole, column 1 the shown
    // name and the real name; getList fills both and selectedNames reads them back.
    mFileList->setColumnCount(2);
    mFileList->setHeaderHidden(true);
    mFileList->setRootIsDecorated(false);
    // Several rows may be chosen at once for one download or delete request.
    mFileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mFileList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mFileList->header()->setSectionResizeMode(QHeaderView::Stretch);
    // The delegate reads the download mark each time it paints, so a mark moved by filesReceived
    // shows on the viewport update that follows.
    mFileList->setItemDelegate(new LoggerFileDelegate([this] { return lasttime; }, mFileList));
    QFont listFont = mFileList->font();
    listFont.setPixelSize(listFontSize);
    mFileList->setFont(listFont);
    // The list spans from x 119 to 517 and down to y 534, where the status strip starts, leaving 7
    // pixels on the right.
    anchors->place(mFileList, {119, 0, 398, 534}, A::Left | A::Top | A::Right | A::Bottom);

    mSocket = new QTcpSocket(this);
    // The socket takes no more than the window's buffer may hold: while the window is not reading
    // (a message box is open), the logger is held back instead of filling memory.
    mSocket->setReadBufferSize(WifiFraming::defaultCap);

    mStatusStrip = new QFrame(this);
    mStatusStrip->setAutoFillBackground(true);
    QPalette stripColours = mStatusStrip->palette();
    stripColours.setColor(QPalette::Window, stripGrey);
    mStatusStrip->setPalette(stripColours);
    anchors->place(mStatusStrip, {0, 534, 524, 26}, A::Left | A::Right | A::Bottom);

    // The strip's controls stand in its own coordinates (it begins at 0, 534) and keep their
    // height in it as it moves with the bottom edge.
    mConnectionLabel = new QLabel(Kielet::loc_notconnected(), mStatusStrip);
    mConnectionLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    anchors->place(mConnectionLabel, {48, 2, 145, 20}, A::Left | A::Top);

    mConnectionLed = new QLabel(mStatusStrip);
    mConnectionLed->setPixmap(icons::RedLED());
    anchors->place(mConnectionLed, {20, 4, 16, 16}, A::Left | A::Top);

    mBusyWheel = new BusyWheel(mStatusStrip);
    // 501 plus 16 ends at 517, 7 pixels from the strip's right edge, which it keeps as the strip
    // widens.
    anchors->place(mBusyWheel, {501, 4, 16, 16}, A::Right | A::Top);
    mBusyWheel->hide();

    download = squareToolbarButton(this, Kielet::loc_download(), icons::import());
    // The three buttons are 100 high with 5 pixels between them: download at 7, Select All at 112,
    // delete at 217.
    anchors->place(download, {7, 7, 100, 100}, A::Left | A::Top);
    deletion = squareToolbarButton(this, Kielet::loc_delete(), icons::delete_());
    anchors->place(deletion, {7, 217, 100, 100}, A::Left | A::Top);

    // The logger's WiFi settings are kept out of sight.
    mWifiBox = new QGroupBox(QStringLiteral("WiFi"), this);
    // Hidden and placed left of the window, its fields still receive the values settingsReceived
    // writes.
    anchors->place(mWifiBox, {-260, 452, 100, 98}, A::Left | A::Bottom);
    mWifiBox->hide();
    mSsidField = new QLineEdit(mWifiBox);
    mSsidField->setGeometry(9, 29, 82, 22);
    mPasswordField = new QLineEdit(mWifiBox);
    mPasswordField->setGeometry(9, 63, 82, 22);

    // Group children stand in the group's coordinates: "Show" begins at 7, 326.
    mShowBox = new QGroupBox(Kielet::loc_show(), this);
    // Anchored to the bottom, the group moves down as the window grows while the buttons above
    // stay put.
    anchors->place(mShowBox, {7, 326, 100, 83}, A::Left | A::Bottom);
    // Index 0 is New and 1 is All, matching newView and allView, the numbers viewChosen stores as
    // the view preference.
    mViewButtons[1] = new QRadioButton(Kielet::loc_all(), mShowBox);
    mViewButtons[1]->setGeometry(11, 50, 79, 20);
    mViewButtons[0] = new QRadioButton(Kielet::loc_new(), mShowBox);
    mViewButtons[0]->setGeometry(11, 25, 79, 20);
    mViewButtons[0]->setChecked(true);

    mDiskUsageBox = new QGroupBox(QStringLiteral("Levynkäyttö:"), this);
    // Like the WiFi box, hidden and placed outside the design area.
    anchors->place(mDiskUsageBox, {-260, 572, 100, 110}, A::Left | A::Bottom);
    mDiskUsageBox->hide();
    mDiskUsage = new CustomCanvas(mDiskUsageBox);
    mDiskUsage->setGeometry(10, 23, 80, 80);

    selectAll = squareToolbarButton(this, Kielet::loc_selectall(), icons::selectall());
    anchors->place(selectAll, {7, 112, 100, 100}, A::Left | A::Top);

    // Handlers are attached once every control holds its design values.
    connect(mSocket, &QTcpSocket::connected, this, &WifiDownloadWindow::socketConnected);
    connect(mSocket, &QTcpSocket::readyRead, this, &WifiDownloadWindow::socketDataAvailable);
    connect(mSocket, &QTcpSocket::errorOccurred, this, &WifiDownloadWindow::socketError);
    connect(download, &cMetroButton::Action, this, &WifiDownloadWindow::downloadSelected);
    connect(deletion, &cMetroButton::Action, this, &WifiDownloadWindow::deleteSelected);
    connect(selectAll, &cMetroButton::Action, this, &WifiDownloadWindow::selectAllFiles);
    // Each lambda keeps its own index, so a click passes 0 or 1 to viewChosen.
    for (int index = 0; index < 2; ++index)
        connect(mViewButtons[index], &QRadioButton::clicked, this,
                [this, index] { viewChosen(index); });
    connect(mDiskUsage, &CustomCanvas::Open, this, &WifiDownloadWindow::setUpDiskUsage);
    mDiskUsage->open();
}

void WifiDownloadWindow::setUpDiskUsage() {
    mDiskUsage->NoOfSegments = 100;
    mDiskUsage->setCurrentSegment(50);
    mDiskUsage->RingColor = QColor(0x0280E4);
}
