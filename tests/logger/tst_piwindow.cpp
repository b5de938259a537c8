/*
 * Tests the WiFi logger window PiWindow against a SimulatedWifiLogger that serves three sounding
 * files over TCP. WifiSetup creates fresh seams and a preferences file, points the window's logger
 * port at the simulated logger, and opens windows that write into the test's data folder. Tests
 * check the window's layout, the connection light, and the listing order and stars that follow the
 * stored "uudet" and "lasttime" preferences. They also check downloads written byte for byte under
 * free numbered names, refusal of names outside the folder, deletion after a question, and replies
 * that arrive while a message box is open. Free helpers read rows, set selections and grab pixels
 * to find drawn stars.
 */
#include "core/easyprefs.h"
#include "logger/loggerfiledelegate.h"
#include "logger/piwindow.h"
#include "simulatedwifilogger.h"
#include "testseams.h"
#include "widgets/busywheel.h"
#include "widgets/cmetrobutton.h"
#include "widgets/customcanvas.h"
#include "widgets/iconset.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTreeWidget>

namespace {

// Three soundings on the logger, listed oldest in the middle.
const QByteArray fileA = "Ratapiha\r\n1234\r\n5678\r\n\r\n0,3\r\n";
// fileB is the only file with a byte outside ASCII and an extra line, so the byte-for-byte
// download checks would catch any re-encoding.
const QByteArray fileB = "Satama\r\n1234\r\n5679\r\n\xe4\r\nrow #1\r\n0,1\r\n";
const QByteArray fileC = "Asema\r\n1234\r\n5677\r\n\r\n0,3\r\n";
// Newest first the order is B (1700000600), A (1700000000), C (1699990000), giving the rows 5679,
// 5678, 5677 that the tests expect.
constexpr qint64 timeA = 1700000000;
constexpr qint64 timeB = 1700000600;
constexpr qint64 timeC = 1699990000;

// A WiFi logger holding three files, and a WiFi window of the test's own connecting to it.
class WifiSetup {
public:
    // The preferences file is set up before any window reads it. The seams' logger port is set to
    // the simulated logger's port so every window opened here connects to that logger.
    WifiSetup() {
        EasyPrefs::InitPrefFile();
        seams.wifiLogger.loggerPort = logger.port();
        logger.addFile("1234_5678_0042.vornu", fileA, timeA);
        logger.addFile("1234_5679_0042.vornu", fileB, timeB);
        logger.addFile("1234_5677_0042.vornu", fileC, timeC);
    }
    // Windows that closed and deleted themselves are already null in their QPointer, and deleting
    // null does nothing.
    ~WifiSetup() {
        for (const QPointer<PiWindow>& window : windows)
            delete window.data();
    }
    WifiSetup(const WifiSetup&) = delete;
    WifiSetup& operator=(const WifiSetup&) = delete;

    QString dataFolder() const {
        return QDir(seams.folders.documentsFolder()).filePath("VornU_data");
    }
    QString dataFile(const QString& name) const { return QDir(dataFolder()).filePath(name); }

    PiWindow* open() {
        // The window learns its data folder only through this callable, which points it at the
        // test's temporary Documents folder.
        auto* window = new PiWindow([this] { return dataFolder(); });
        windows << window;
        window->show();
        return window;
    }

    // A window that has received the logger's list.
    PiWindow* openListed() {
        PiWindow* window = open();
        // qWaitFor uses its default timeout. A window whose list never arrives yields null, which
        // the callers reject with QVERIFY.
        const bool listed = QTest::qWaitFor([window] { return !window->files().empty(); });
        return listed ? window : nullptr;
    }

    TestSeams seams;
    SimulatedWifiLogger logger;

private:
    QList<QPointer<PiWindow>> windows;
};

// Column 1 holds the sounding name without its extension.
QStringList shownNames(const PiWindow* window) {
    QStringList names;
    for (int row = 0; row < window->Listbox1()->topLevelItemCount(); ++row)
        names << window->Listbox1()->topLevelItem(row)->text(1);
    return names;
}

void select(PiWindow* window, const QList<int>& rows) {
    window->Listbox1()->clearSelection();
    for (int row : rows)
        window->Listbox1()->topLevelItem(row)->setSelected(true);
}

// Equal cache keys mean the canvas holds that very pixmap, not merely one that looks alike.
bool showsLight(const PiWindow* window, const QPixmap& light) {
    return window->Canvas1()->pixmap().cacheKey() == light.cacheKey();
}

bool showsConnected(const PiWindow* window) {
    return showsLight(window, icons::GreenLED()) && window->Label3()->text() == "Connected";
}

bool showsNotConnected(const PiWindow* window) {
    return showsLight(window, icons::RedLED()) && window->Label3()->text() == "Not connected";
}

// The rows whose name cell shows a star.
QList<int> starredRows(PiWindow* window) {
    QTreeWidget* list = window->Listbox1();
    const QImage image = list->viewport()->grab().toImage();
    const QColor background = image.pixelColor(image.width() - 2, image.height() - 2);
    QList<int> starred;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QRect cell = list->visualItemRect(list->topLevelItem(row));
        const int nameLeft = list->columnViewportPosition(1);
        const QPoint star =
            QPoint(nameLeft, cell.top()) +
            LoggerFileDelegate::starAt(list->columnWidth(1), cell.height()).toPoint();
        bool drawn = false;
        for (int x = 0; x < 16 && !drawn; ++x)
            for (int y = 0; y < 16 && !drawn; ++y)
                drawn = image.pixelColor(star + QPoint(x, y)) != background;
        if (drawn)
            starred << row;
    }
    return starred;
}

} // namespace

class PiWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void designedWindow();
    void lightFollowsTheConnection();
    void listsNewestFirstWithStars_data();
    void listsNewestFirstWithStars();
    void viewChoiceRemembered();
    void downloadWritesFilesByteForByte_data();
    void downloadWritesFilesByteForByte();
    void downloadWhileNotConnectedOnlyConnects();
    void namesOutsideTheFolderRefused();
    void downloadKeepsAnotherSoundingOfItsName();
    void closingMidFileWritesNothing();
    void messagePastTheCapClosesTheConnection();
    void deleteAsksFirst();
    void selectAllThenDownloadAll();
    void savedSettingsAreAskedForAgain();
    void escapeKeepsTheWindowAndItsPendingReply();
    void listMarksNothingButSelectedRows();
};

// Port 0 means the connection fails, so the layout is checked with the window showing it is not
// connected. The light must stay red after the socket reports its error.
void PiWindowTest::designedWindow() {
    WifiSetup setup;
    setup.seams.wifiLogger.loggerPort = 0; // nothing answers
    PiWindow* window = setup.open();

    QCOMPARE(window->windowTitle(), "VornU2");
    QCOMPARE(window->size(), QSize(524, 560));
    QCOMPARE(window->minimumSize(), QSize(524, 560));
    QCOMPARE(window->Listbox1()->geometry(), QRect(119, 0, 398, 534));
    QCOMPARE(window->Rectangle1()->geometry(), QRect(0, 534, 524, 26));
    QCOMPARE(window->cMetroButton5()->geometry(), QRect(7, 7, 100, 100));
    QCOMPARE(window->cMetroButton7()->geometry(), QRect(7, 112, 100, 100));
    QCOMPARE(window->cMetroButton6()->geometry(), QRect(7, 217, 100, 100));
    QCOMPARE(window->cMetroButton5()->Caption(), "Download");
    QCOMPARE(window->cMetroButton7()->Caption(), "Select All");
    QCOMPARE(window->cMetroButton6()->Caption(), "Delete");
    QCOMPARE(window->GroupBox2()->geometry(), QRect(7, 326, 100, 83));
    QCOMPARE(window->RadioButton1(0)->mapTo(window, QPoint()), QPoint(18, 351));
    QCOMPARE(window->RadioButton1(1)->mapTo(window, QPoint()), QPoint(18, 376));
    QVERIFY(window->RadioButton1(0)->isChecked());
    QVERIFY(!window->ProgressWheel1()->isVisible());
    QVERIFY(!window->GroupBox1()->isVisible());
    QVERIFY(!window->GroupBox3()->isVisible());
    QCOMPARE(window->CustomCanvas1()->NoOfSegments, 100);
    QCOMPARE(window->CustomCanvas1()->CurrentSegment(), 50);
    QCOMPARE(window->CustomCanvas1()->RingColor, QColor(0x0280E4));
    QVERIFY(showsNotConnected(window));
    QSignalSpy failed(window->TCPSocket1(), &QTcpSocket::errorOccurred);
    QVERIFY(failed.wait());
    QVERIFY(showsNotConnected(window));

    // Growing the window by 100×100 widens and lengthens the list by 100 and moves the bottom
    // strip and GroupBox2 down by 100 (326 to 426). The command buttons stay where they were.
    window->resize(624, 660);
    QCOMPARE(window->Listbox1()->geometry(), QRect(119, 0, 498, 634));
    QCOMPARE(window->Rectangle1()->geometry(), QRect(0, 634, 624, 26));
    QCOMPARE(window->ProgressWheel1()->mapTo(window, QPoint()), QPoint(601, 638));
    QCOMPARE(window->Label3()->mapTo(window, QPoint()), QPoint(48, 636));
    QCOMPARE(window->Canvas1()->mapTo(window, QPoint()), QPoint(20, 638));
    QCOMPARE(window->cMetroButton6()->geometry(), QRect(7, 217, 100, 100));
    QCOMPARE(window->GroupBox2()->geometry(), QRect(7, 426, 100, 83));
}

// Opening a window sends one list request, "lis###". When the logger drops the connection the
// light turns red but the rows stay. A second window, once closed, disconnects and deletes itself,
// and adds nothing beyond its own list request.
void PiWindowTest::lightFollowsTheConnection() {
    WifiSetup setup;
    PiWindow* window = setup.openListed();
    QVERIFY(window);
    QVERIFY(showsConnected(window));
    QCOMPARE(setup.logger.requests, QList<QByteArray>{"lis###"});

    setup.logger.closeConnection();
    QTRY_VERIFY(showsNotConnected(window));
    QCOMPARE(window->Listbox1()->topLevelItemCount(), 3); // the list stays

    // Closing a connected window disconnects it and sends nothing.
    PiWindow* second = setup.openListed();
    QVERIFY(second);
    const QPointer<PiWindow> closed(second);
    second->close();
    QTRY_VERIFY(!setup.logger.connected());
    QTRY_VERIFY(!closed); // deleted once closed
    QCOMPARE(setup.logger.received, QByteArray("lis###lis###"));
}

// The mark is stored negated. "-1700000000" stands for timeA, so with "0" (New) only fileB is
// later than the mark, and with "1" (All) every file shows but only fileB is starred. "7" is
// treated like New, and with the mark at timeB nothing is newer, so nothing shows. With nothing
// stored, every file is new.
void PiWindowTest::listsNewestFirstWithStars_data() {
    QTest::addColumn<QString>("storedView");
    QTest::addColumn<QString>("storedMark");
    QTest::addColumn<bool>("allChosen");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("starred");
    const QStringList all{"1234_5679_0042", "1234_5678_0042", "1234_5677_0042"};
    QTest::newRow("nothing stored: new files, every one new")
        << ""
        << "" << false << all << QList<int>{0, 1, 2};
    QTest::newRow("new files after the mark")
        << "0"
        << "-1700000000" << false << QStringList{"1234_5679_0042"} << QList<int>{0};
    QTest::newRow("all files, those after the mark starred")
        << "1"
        << "-1700000000" << true << all << QList<int>{0};
    QTest::newRow("a stored choice of neither shows new files")
        << "7"
        << "-1700000600" << false << QStringList{} << QList<int>{};
}

// Preferences are stored before the window opens, because the window reads them when it lists.
// Column 0 of a row keeps the negated time as its data and column 1 keeps the full file name,
// extension included.
void PiWindowTest::listsNewestFirstWithStars() {
    QFETCH(QString, storedView);
    QFETCH(QString, storedMark);
    QFETCH(bool, allChosen);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, starred);
    WifiSetup setup;
    if (!storedView.isEmpty())
        EasyPrefs::SetPrefString("uudet", storedView);
    if (!storedMark.isEmpty())
        EasyPrefs::SetPrefString("lasttime", storedMark);

    PiWindow* window = setup.openListed();
    QVERIFY(window);
    QCOMPARE(window->RadioButton1(1)->isChecked(), allChosen);
    QCOMPARE(window->RadioButton1(0)->isChecked(), !allChosen);
    QCOMPARE(shownNames(window), shown);
    QCOMPARE(starredRows(window), starred);
    if (!shown.isEmpty()) {
        const QTreeWidgetItem* newest = window->Listbox1()->topLevelItem(0);
        QCOMPARE(newest->data(0, Qt::UserRole).toDouble(), -double(timeB));
        QCOMPARE(newest->data(1, Qt::UserRole).toString(), "1234_5679_0042.vornu");
        QVERIFY(!newest->text(0).isEmpty());
    }
}

// Switching views stores the choice at once, so a second window opens in the same view. Clicking
// the already chosen button lists again, which drops the selection.
void PiWindowTest::viewChoiceRemembered() {
    WifiSetup setup;
    EasyPrefs::SetPrefString("lasttime", "-1700000000");
    PiWindow* first = setup.openListed();
    QVERIFY(first);
    QCOMPARE(shownNames(first).size(), 1);

    first->RadioButton1(1)->click();
    QCOMPARE(shownNames(first).size(), 3);
    QCOMPARE(EasyPrefs::GetPrefString("uudet", ""), "1");
    select(first, {0});
    first->RadioButton1(1)->click(); // the same choice lists the files again
    QVERIFY(first->Listbox1()->selectedItems().isEmpty());
    first->close();

    PiWindow* second = setup.openListed();
    QVERIFY(second);
    QVERIFY(second->RadioButton1(1)->isChecked());
    QCOMPARE(shownNames(second).size(), 3);
    second->RadioButton1(0)->click();
    QCOMPARE(shownNames(second).size(), 1);
    QCOMPARE(EasyPrefs::GetPrefString("uudet", ""), "0");
}

// A piece size of 0 sends each reply whole; 1 and 7 split the bytes across many writes. The joined
// rows hold back the file message so that it and a fresh list reach the window together, and the
// window must split them itself.
void PiWindowTest::downloadWritesFilesByteForByte_data() {
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<bool>("joinedWithList");
    QTest::newRow("whole replies") << 0 << false;
    QTest::newRow("one-byte writes") << 1 << false;
    QTest::newRow("files and list in one write") << 0 << true;
    QTest::newRow("files and list, seven bytes at a time") << 7 << true;
}

// An older, different file already has fileB's name, so fileB must be written as "_1". The request
// names each selected file followed by ";" and ends with "###". The mark becomes that of the
// newest downloaded file, timeB, and is saved. With a list joined after the files, the New view
// then shows nothing, because no file is newer than timeB.
void PiWindowTest::downloadWritesFilesByteForByte() {
    QFETCH(int, pieceSize);
    QFETCH(bool, joinedWithList);
    WifiSetup setup;
    QDir().mkpath(setup.dataFolder());
    writeBytes(setup.dataFile("1234_5679_0042.vornu"), "an older copy");
    PiWindow* window = setup.openListed();
    QVERIFY(window);
    setup.logger.pieceSize = pieceSize;
    if (joinedWithList)
        setup.logger.hold();

    select(window, {0, 2});
    Q_EMIT window->cMetroButton5()->Action();
    QVERIFY(window->ProgressWheel1()->isVisible());
    QTRY_COMPARE(setup.logger.requests.size(), 2);
    QCOMPARE(setup.logger.requests[1], "get1234_5679_0042.vornu;1234_5677_0042.vornu;###");
    if (joinedWithList) {
        setup.logger.send(setup.logger.fileListMessage());
        setup.logger.releaseHeld();
    }

    QTRY_VERIFY_WITH_TIMEOUT(!window->ProgressWheel1()->isVisible(), 20000);
    // The mark moved once the files were written.
    QCOMPARE(window->lasttime, "-1700000600");
    QCOMPARE(EasyPrefs::GetPrefString("lasttime", ""), "-1700000600");
    // Another sounding of the name stays; the download takes the next numbered name.
    QCOMPARE(readBytes(setup.dataFile("1234_5679_0042.vornu")), QByteArray("an older copy"));
    QCOMPARE(readBytes(setup.dataFile("1234_5679_0042_1.vornu")), fileB);
    QCOMPARE(readBytes(setup.dataFile("1234_5677_0042.vornu")), fileC);
    QCOMPARE(QDir(setup.dataFolder()).entryList(QDir::Files).size(), 3);
    QVERIFY(setup.seams.messages.shown.isEmpty());
    if (joinedWithList) // the list after the files, newer than the mark: none
        QTRY_COMPARE(shownNames(window), QStringList{});
    else { // rows stay until the next list, their stars follow the mark
        QCOMPARE(shownNames(window).size(), 3);
        window->Listbox1()->clearSelection();
        QCOMPARE(starredRows(window), QList<int>{});
    }

    // Files older than the mark leave it where it is; the request still goes.
    window->RadioButton1(1)->click();
    select(window, {1});
    Q_EMIT window->cMetroButton5()->Action();
    QCOMPARE(window->lasttime, "-1700000600");
    QTRY_VERIFY_WITH_TIMEOUT(!window->ProgressWheel1()->isVisible(), 20000);
    QCOMPARE(readBytes(setup.dataFile("1234_5678_0042.vornu")), fileA);
}

// While disconnected, Download reconnects and asks for the list instead of requesting files. No
// mark is set, the busy wheel stays hidden, and the fresh list shows all three files as new.
void PiWindowTest::downloadWhileNotConnectedOnlyConnects() {
    WifiSetup setup;
    PiWindow* window = setup.openListed();
    QVERIFY(window);
    setup.logger.closeConnection();
    QTRY_VERIFY(showsNotConnected(window));

    select(window, {0});
    Q_EMIT window->cMetroButton5()->Action();
    QCOMPARE(window->lasttime, "0");
    QCOMPARE(EasyPrefs::GetPrefString("lasttime", "none"), "none");
    QVERIFY(!window->ProgressWheel1()->isVisible());
    QTRY_VERIFY(showsConnected(window));
    QCOMPARE(setup.logger.connections, 2);
    QTRY_COMPARE(setup.logger.requests, (QList<QByteArray>{"lis###", "lis###"}));
    QTRY_COMPARE(shownNames(window).size(), 3); // listed again, all still new
}

// Names that climb out of the folder, are empty, or name a subfolder are each quoted on their own
// line in a single message. Only the plain name is written, and nothing appears beside the data
// folder or in a new subfolder.
void PiWindowTest::namesOutsideTheFolderRefused() {
    WifiSetup setup;
    PiWindow* window = setup.openListed();
    QVERIFY(window);
    setup.logger.send(SimulatedWifiLogger::filesMessage({{"../escaped.vornu", "x"},
                                                         {"", "y"},
                                                         {"sub/z.vornu", "z"},
                                                         {"1234_5678_0042.vornu", fileA}}));

    QTRY_COMPARE(setup.seams.messages.shown.size(), 1);
    QCOMPARE(setup.seams.messages.shown[0],
             "Error accessing file\n\"../escaped.vornu\"\n\"\"\n\"sub/z.vornu\"");
    QCOMPARE(QDir(setup.dataFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"1234_5678_0042.vornu"});
    QCOMPARE(readBytes(setup.dataFile("1234_5678_0042.vornu")), fileA);
    QVERIFY(!QFile::exists(QDir(setup.seams.folders.documentsFolder()).filePath("escaped.vornu")));
}

// The existing fileA copy differs from the logger's, so the download goes to "_1". The existing
// fileC copy is identical, so nothing new is written for it. Repeating the download finds "_1"
// already holding the same bytes and adds nothing. Three requests means one list and two gets. The
// mark still moves to timeA, the newest of the files.
void PiWindowTest::downloadKeepsAnotherSoundingOfItsName() {
    WifiSetup setup;
    QDir().mkpath(setup.dataFolder());
    // A sounding annotated since it came from the logger, and one just as the logger holds it.
    const QByteArray annotated = QByteArray(fileA).replace("0,3", "0,3\r\nannotated");
    writeBytes(setup.dataFile("1234_5678_0042.vornu"), annotated);
    writeBytes(setup.dataFile("1234_5677_0042.vornu"), fileC);
    PiWindow* window = setup.openListed();
    QVERIFY(window);
    const QStringList afterFirst{"1234_5677_0042.vornu", "1234_5678_0042.vornu",
                                 "1234_5678_0042_1.vornu"};

    for (int download = 0; download < 2; ++download) {
        select(window, {1, 2});
        Q_EMIT window->cMetroButton5()->Action();
        QTRY_VERIFY_WITH_TIMEOUT(!window->ProgressWheel1()->isVisible(), 20000);
        QCOMPARE(readBytes(setup.dataFile("1234_5678_0042.vornu")), annotated);
        QCOMPARE(readBytes(setup.dataFile("1234_5678_0042_1.vornu")), fileA);
        QCOMPARE(readBytes(setup.dataFile("1234_5677_0042.vornu")), fileC);
        // The second download of the same bytes adds nothing.
        QCOMPARE(QDir(setup.dataFolder()).entryList(QDir::Files, QDir::Name), afterFirst);
    }
    QCOMPARE(setup.logger.requests.size(), 3);
    // Files already in place count as written: the mark moves.
    QCOMPARE(window->lasttime, "-1700000000");
    QVERIFY(setup.seams.messages.shown.isEmpty());
}

// The connection is cut five bytes into fileC's content. No file from the unfinished message is
// written, not even fileB, whose bytes had fully arrived, and the existing "kept" file is
// untouched.
void PiWindowTest::closingMidFileWritesNothing() {
    WifiSetup setup;
    QDir().mkpath(setup.dataFolder());
    writeBytes(setup.dataFile("1234_5677_0042.vornu"), "kept");
    PiWindow* window = setup.openListed();
    QVERIFY(window);
    // The logger goes away in the middle of the second file.
    const QByteArray put = SimulatedWifiLogger::filesMessage(
        {{"1234_5679_0042.vornu", fileB}, {"1234_5677_0042.vornu", fileC}});
    setup.logger.closeAfter(put.indexOf(fileC) + 5);

    select(window, {0, 2});
    Q_EMIT window->cMetroButton5()->Action();
    QTRY_VERIFY(showsNotConnected(window));
    QVERIFY(!window->ProgressWheel1()->isVisible());
    QTest::qWait(50);
    QCOMPARE(QDir(setup.dataFolder()).entryList(QDir::Files), QStringList{"1234_5677_0042.vornu"});
    QCOMPARE(readBytes(setup.dataFile("1234_5677_0042.vornu")), QByteArray("kept"));
    QVERIFY(setup.seams.messages.shown.isEmpty());

    // Nothing arrived, so the mark stayed: connected again, New lists and stars every file.
    QCOMPARE(window->lasttime, "0");
    QCOMPARE(EasyPrefs::GetPrefString("lasttime", "none"), "none");
    Q_EMIT window->cMetroButton5()->Action(); // not connected: connects
    QTRY_COMPARE_WITH_TIMEOUT(setup.logger.connections, 2, 20000);
    // The list reply fills the list again, which clears the selection.
    QTRY_VERIFY_WITH_TIMEOUT(window->Listbox1()->selectedItems().isEmpty(), 20000);
    QCOMPARE(shownNames(window).size(), 3);
    QCOMPARE(starredRows(window), (QList<int>{0, 1, 2}));
    // What arrived of the cut message was not taken into the new connection's replies.
    QCOMPARE(QDir(setup.dataFolder()).entryList(QDir::Files), QStringList{"1234_5677_0042.vornu"});
    window->close();
    PiWindow* reopened = setup.openListed();
    QVERIFY(reopened);
    QCOMPARE(shownNames(reopened).size(), 3);
    QCOMPARE(starredRows(reopened), (QList<int>{0, 1, 2}));
}

// A message one cap's worth longer than its "put" prefix makes the window drop the connection
// without writing anything. The folder may not exist at all.
void PiWindowTest::messagePastTheCapClosesTheConnection() {
    WifiSetup setup;
    PiWindow* window = setup.openListed();
    QVERIFY(window);
    setup.logger.send("put" + QByteArray(WifiFraming::defaultCap, 'x'));

    QTRY_VERIFY_WITH_TIMEOUT(!setup.logger.connected(), 60000);
    QVERIFY(showsNotConnected(window));
    QVERIFY(!QDir(setup.dataFolder()).exists() ||
            QDir(setup.dataFolder()).entryList(QDir::Files).isEmpty());
}

// With nothing selected no question is asked. A "no" answer keeps the selection and sends nothing,
// and a "yes" sends "del" with the selected name. Deleting leaves the mark unchanged, and the rows
// that remain are those of the next list.
void PiWindowTest::deleteAsksFirst() {
    WifiSetup setup;
    PiWindow* window = setup.openListed();
    QVERIFY(window);
    Q_EMIT window->cMetroButton6()->Action();
    QVERIFY(setup.seams.messages.asked.isEmpty()); // no selection: no question

    select(window, {1});
    setup.seams.messages.answer = false;
    Q_EMIT window->cMetroButton6()->Action();
    QCOMPARE(setup.seams.messages.asked,
             QStringList{"You really want to delete selected drillings?"});
    QCOMPARE(setup.seams.messages.askedTitles, QStringList{QString()}); // a question without title
    QCOMPARE(window->Listbox1()->selectedItems().size(), 1);

    setup.seams.messages.answer = true;
    Q_EMIT window->cMetroButton6()->Action();
    QTRY_COMPARE(setup.logger.requests.size(), 2);
    QCOMPARE(setup.logger.requests[1], "del1234_5678_0042.vornu;###");
    QCOMPARE(window->lasttime, "0");
    QTRY_COMPARE(shownNames(window), (QStringList{"1234_5679_0042", "1234_5677_0042"}));
}

// Select All selects every row, and the get request names all three in the list's newest-first
// order.
void PiWindowTest::selectAllThenDownloadAll() {
    WifiSetup setup;
    PiWindow* window = setup.openListed();
    QVERIFY(window);
    Q_EMIT window->cMetroButton7()->Action();
    QCOMPARE(window->Listbox1()->selectedItems().size(), 3);
    Q_EMIT window->cMetroButton5()->Action();
    QTRY_COMPARE(setup.logger.requests.size(), 2);
    QCOMPARE(setup.logger.requests[1],
             "get1234_5679_0042.vornu;1234_5678_0042.vornu;1234_5677_0042.vornu;###");
}

// Waits, as a message box would, until the logger has answered the request sent before it.
class WaitingMessages final : public Messages {
public:
    explicit WaitingMessages(SimulatedWifiLogger& watched)
        : logger(watched) {}
    void showMessage(const QString& text) override {
        shown << text;
        answeredMeanwhile = QTest::qWaitFor([this] { return logger.requests.contains("ref###"); });
        QTest::qWait(50);
    }
    bool askYesNo(const QString&, const QString&) override { return false; }

    SimulatedWifiLogger& logger;
    QStringList shown;
    bool answeredMeanwhile = false;
};

// When the logger reports "sav###", the window must send "ref###" before its "Saved" message. The
// settings reply that comes in during the message then fills both text fields and the window's
// ssid and pass.
void PiWindowTest::savedSettingsAreAskedForAgain() {
    WifiSetup setup;
    WaitingMessages messages(setup.logger);
    const seams::Override<Messages> messagesOverride(messages);
    PiWindow* window = setup.openListed();
    QVERIFY(window);
    setup.logger.send("sav###");

    QTRY_COMPARE(messages.shown, QStringList{"Saved"});
    QVERIFY(messages.answeredMeanwhile); // "ref###" went out before the box
    // The settings arrived while the box was open.
    QTRY_COMPARE(window->TextField1()->text(), "VornU-0042");
    QCOMPARE(window->TextField2()->text(), "kaira2026");
    QCOMPARE(window->ssid, "VornU-0042");
    QCOMPARE(window->pass, "kaira2026");
}

// The reply is held back while Escape is pressed on both the window and the list. Neither closes
// the window or its connection, and the held download still completes and moves the mark.
void PiWindowTest::escapeKeepsTheWindowAndItsPendingReply() {
    WifiSetup setup;
    PiWindow* window = setup.openListed();
    QVERIFY(window);
    setup.logger.hold(); // the reply is on its way while the keys are pressed
    select(window, {0});
    Q_EMIT window->cMetroButton5()->Action();
    QTRY_COMPARE_WITH_TIMEOUT(setup.logger.requests.size(), 2, 20000);

    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window->Listbox1(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QVERIFY(setup.logger.connected());

    setup.logger.releaseHeld();
    QTRY_VERIFY_WITH_TIMEOUT(!window->ProgressWheel1()->isVisible(), 20000);
    QCOMPARE(readBytes(setup.dataFile("1234_5679_0042.vornu")), fileB);
    QCOMPARE(window->lasttime, "-1700000600");
    // The title bar's close button still closes it.
    const QPointer<PiWindow> closed(window);
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!closed, 20000);
}

// The mark at timeB and the All view leave no stars that could change the row's pixels. Tab is
// pressed up to 20 times until the list has the focus.
void PiWindowTest::listMarksNothingButSelectedRows() {
    WifiSetup setup;
    EasyPrefs::SetPrefString("lasttime", "-1700000600"); // no stars
    EasyPrefs::SetPrefString("uudet", "1");
    PiWindow* window = setup.openListed();
    QVERIFY(window);
    QTreeWidget* list = window->Listbox1();
    QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 3, 20000);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The user reaches the list with Tab, after which the platform shows where the focus is.
    for (int press = 0; press < 20 && !list->hasFocus(); ++press)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Tab);
    QVERIFY(list->hasFocus());
    const QRect row1 = list->visualItemRect(list->topLevelItem(1));
    const QImage unmarked = list->viewport()->grab().toImage();

    // Row 1 becomes the current row, unselected, in a list that has the focus.
    list->setCurrentItem(list->topLevelItem(1), 0, QItemSelectionModel::NoUpdate);
    QVERIFY(list->selectedItems().isEmpty());
    const QImage current = list->viewport()->grab().toImage();
    QCOMPARE(current.copy(row1), unmarked.copy(row1));
    list->setCurrentItem(list->topLevelItem(1), 1, QItemSelectionModel::NoUpdate);
    QCOMPARE(list->viewport()->grab().toImage().copy(row1), unmarked.copy(row1));
}

QTEST_MAIN(PiWindowTest)
#include "tst_piwindow.moc"
