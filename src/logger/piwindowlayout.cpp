/*
 * Builds the logger window's controls at a 524 by 560 design size and hands each one to Anchors,
 * which keeps it at its design distance from the edges named by its flags as the window is
 * resized. The file list fills the right side. A grey strip along the bottom holds the connection
 * label, the LED and the busy wheel. Three square toolbar buttons and the "Show" radio group stand
 * on the left, and two group boxes are placed off the window and hidden. Signal handlers are
 * connected only after every control is built, and customCanvas1 gets its Open handler before
 * open() is called on it.
 */
#include "core/kielet.h"
#include "logger/loggerfiledelegate.h"
#include "logger/piwindow.h"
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

// The size the window opens at and may not shrink below; every rectangle given to anchors->place
// below is in these coordinates.
const QSize designSize(524, 560);
constexpr int maximumSide = 32000;

constexpr int listFontSize = 16;
const QColor stripGrey(0xBF, 0xBF, 0xBF);

} // namespace

void PiWindow::CreateControls() {
    setWindowTitle(QStringLiteral("VornU2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Resizing to the design size and using it as the minimum means anchored controls only ever
    // move or stretch outward from their design rectangles.
    resize(designSize);
    setMinimumSize(designSize);
    setMaximumSize(maximumSide, maximumSide);
    // Anchors must exist before any place call; it records each rectangle against designSize to
    // work out later offsets.
    anchors = new Anchors(this, designSize);
    using A = Anchors;

    listbox1 = new QTreeWidget(this);
    listbox1->setColumnCount(2);
    listbox1->setHeaderHidden(true);
    listbox1->setRootIsDecorated(false);
    listbox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listbox1->header()->setSectionResizeMode(QHeaderView::Stretch);
    // The lambda captures this, so the delegate reads lasttime as it is at each call rather than
    // the value at construction.
    listbox1->setItemDelegate(new LoggerFileDelegate([this] { return lasttime; }, listbox1));
    QFont listFont = listbox1->font();
    listFont.setPixelSize(listFontSize);
    listbox1->setFont(listFont);
    // x 119 plus width 398 ends at 517, a 7 px margin from the right edge; height 534 ends where
    // the bottom strip begins, and all four anchors make the list take up any growth.
    anchors->place(listbox1, {119, 0, 398, 534}, A::Left | A::Top | A::Right | A::Bottom);

    tcpSocket1 = new QTcpSocket(this);
    // The socket takes no more than the window's buffer may hold: while the window is not reading
    // (a message box is open), the logger is held back instead of filling memory.
    tcpSocket1->setReadBufferSize(WifiFraming::defaultCap);

    rectangle1 = new QFrame(this);
    rectangle1->setAutoFillBackground(true);
    QPalette stripColours = rectangle1->palette();
    stripColours.setColor(QPalette::Window, stripGrey);
    rectangle1->setPalette(stripColours);
    // The strip spans y 534 to 560, the full design width; without a Top anchor it keeps its 26 px
    // height and follows the bottom edge.
    anchors->place(rectangle1, {0, 534, 524, 26}, A::Left | A::Right | A::Bottom);

    // The strip's controls stand in its own coordinates (it begins at 0, 534) and keep their
    // height in it as it moves with the bottom edge.
    label3 = new QLabel(Kielet::loc_notconnected(), rectangle1);
    label3->setTextInteractionFlags(Qt::NoTextInteraction);
    anchors->place(label3, {48, 2, 145, 20}, A::Left | A::Top);

    canvas1 = new QLabel(rectangle1);
    canvas1->setPixmap(icons::RedLED());
    anchors->place(canvas1, {20, 4, 16, 16}, A::Left | A::Top);

    progressWheel1 = new BusyWheel(rectangle1);
    // Anchored Right, so 501 + 16 = 517 keeps the wheel 7 px from the strip's right end at any
    // width; it stays hidden until shown elsewhere.
    anchors->place(progressWheel1, {501, 4, 16, 16}, A::Right | A::Top);
    progressWheel1->hide();

    download = squareToolbarButton(this, Kielet::loc_download(), icons::import());
    anchors->place(download, {7, 7, 100, 100}, A::Left | A::Top);
    deletion = squareToolbarButton(this, Kielet::loc_delete(), icons::delete_());
    // Buttons are 100 px squares at y 7, 112 and 217, leaving 5 px gaps; the one at 112 is created
    // further down.
    anchors->place(deletion, {7, 217, 100, 100}, A::Left | A::Top);

    // The logger's WiFi settings are kept out of sight.
    groupBox1 = new QGroupBox(QStringLiteral("WiFi"), this);
    // x -260 puts the group left of the window's edge, and hide() keeps it out of the layout as
    // well.
    anchors->place(groupBox1, {-260, 452, 100, 98}, A::Left | A::Bottom);
    groupBox1->hide();
    textField1 = new QLineEdit(groupBox1);
    textField1->setGeometry(9, 29, 82, 22);
    textField2 = new QLineEdit(groupBox1);
    textField2->setGeometry(9, 63, 82, 22);

    // Group children stand in the group's coordinates: "Show" begins at 7, 326.
    groupBox2 = new QGroupBox(Kielet::loc_show(), this);
    // Placed just below the deletion button (217 + 100 + 9 = 326) but anchored Bottom, so it keeps
    // 151 px to the bottom edge as the window grows.
    anchors->place(groupBox2, {7, 326, 100, 83}, A::Left | A::Bottom);
    radioButton1[1] = new QRadioButton(Kielet::loc_all(), groupBox2);
    radioButton1[1]->setGeometry(11, 50, 79, 20);
    // Index 0 is the upper button and starts checked; the array index is what RadioButton1_Action
    // receives, so 0 means this button and 1 the one below.
    radioButton1[0] = new QRadioButton(Kielet::loc_new(), groupBox2);
    radioButton1[0]->setGeometry(11, 25, 79, 20);
    radioButton1[0]->setChecked(true);

    groupBox3 = new QGroupBox(QStringLiteral("Levynkäyttö:"), this);
    // Like the WiFi group, this one starts off-window (x -260, y 572 lies below the 560 design
    // height) and hidden.
    anchors->place(groupBox3, {-260, 572, 100, 110}, A::Left | A::Bottom);
    groupBox3->hide();
    customCanvas1 = new CustomCanvas(groupBox3);
    customCanvas1->setGeometry(10, 23, 80, 80);

    selectAll = squareToolbarButton(this, Kielet::loc_selectall(), icons::selectall());
    anchors->place(selectAll, {7, 112, 100, 100}, A::Left | A::Top);

    // Handlers are attached once every control holds its design values.
    connect(tcpSocket1, &QTcpSocket::connected, this, &PiWindow::TCPSocket1_Connected);
    connect(tcpSocket1, &QTcpSocket::readyRead, this, &PiWindow::TCPSocket1_DataAvailable);
    connect(tcpSocket1, &QTcpSocket::errorOccurred, this, &PiWindow::TCPSocket1_Error);
    connect(download, &cMetroButton::Action, this, &PiWindow::cMetroButton5_Action);
    connect(deletion, &cMetroButton::Action, this, &PiWindow::cMetroButton6_Action);
    connect(selectAll, &cMetroButton::Action, this, &PiWindow::cMetroButton7_Action);
    // Each lambda captures its own copy of index, so each button reports its own position in
    // radioButton1.
    for (int index = 0; index < 2; ++index)
        connect(radioButton1[index], &QRadioButton::clicked, this,
                [this, index] { RadioButton1_Action(index); });
    connect(customCanvas1, &CustomCanvas::Open, this, &PiWindow::CustomCanvas1_Open);
    customCanvas1->open();
}

void PiWindow::CustomCanvas1_Open() {
    // 100 segments with the current one at 50 marks the canvas half full; RingColor is set
    // alongside.
    customCanvas1->NoOfSegments = 100;
    customCanvas1->setCurrentSegment(50);
    customCanvas1->RingColor = QColor(0x0280E4);
}
