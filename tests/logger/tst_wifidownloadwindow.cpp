/*
 * Tests the WiFi download window against SimulatedWifiLogger, a local TCP logger whose port the
 * seams point the window at. WifiSetup gives the logger three files with fixed times and opens
 * windows that take their data folder from it; when the setup goes, it deletes any window still
 * alive. The requests the logger records, such as "lis###", "get...;###", "del...;###" and
 * "ref###", show what the window sent. The written files, the shown messages and the "lasttime"
 * and "uudet" preferences show what it did with the replies. Helpers read the list's rows, set the
 * selection, tell the connection light by pixmap cache key and find stars by grabbing the list's
 * pixels.
 */
#include "../record/filesizelimit.h"
#include "core/easyprefs.h"
#include "logger/loggerfiledelegate.h"
#include "logger/wifidownloadwindow.h"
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

#include <optional>

namespace {

// Three soundings on the logger, listed oldest in the middle.
const QByteArray fileA = "Ratapiha\r\n1234\r\n5678\r\n\r\n0,3\r\n";
// fileB holds a byte outside ASCII and a '#' in its text, so the byte-for-byte checks cover both.
// It is longer than 30 bytes, while fileC is shorter, and replyNotWhollyWrittenKeepsTheMark relies
// on that.
const QByteArray fileB = "Satama\r\n1234\r\n5679\r\n\xe4\r\nrow #1\r\n0,1\r\n";
const QByteArray fileC = "Asema\r\n1234\r\n5677\r\n\r\n0,3\r\n";
// The times are in seconds: timeB is 600 later than timeA and timeC is 10000 earlier, so newest
// first gives 5679, 5678, 5677.
constexpr qint64 timeA = 1700000000;
constexpr qint64 timeB = 1700000600;
constexpr qint64 timeC = 1699990000;

// A WiFi logger holding three files, and a WiFi window of the test's own connecting to it.
class WifiSetup {
public:
    WifiSetup() {
        EasyPrefs::InitPrefFile();
        // The window's seam is pointed at the simulated logger's port before any window opens.
        seams.wifiLogger.loggerPort = logger.port();
        logger.addFile("1234_5678_0042.vornu", fileA, timeA);
        logger.addFile("1234_5679_0042.vornu", fileB, timeB);
        logger.addFile("1234_5677_0042.vornu", fileC, timeC);
    }
    ~WifiSetup() {
        // Windows closed during a test are already deleted, and their QPointers are then null, so
        // deleting data() does nothing for them.
        for (const QPointer<WifiDownloadWindow>& window : windows)
            delete window.data();
    }
    // Copying is refused because two copies would delete the same windows.
    WifiSetup(const WifiSetup&) = delete;
    WifiSetup& operator=(const WifiSetup&) = delete;

    QString dataFolder() const {
        return QDir(seams.folders.documentsFolder()).filePath("VornU_data");
    }
    QString dataFile(const QString& name) const { return QDir(dataFolder()).filePath(name); }

    WifiDownloadWindow* open() {
        // The window is handed a function that returns the folder, not the path itself.
        auto* window = new WifiDownloadWindow([this] { return dataFolder(); });
        windows << window;
        window->show();
        return window;
    }

    // A window that has received the logger's list.
    WifiDownloadWindow* openListed() {
        WifiDownloadWindow* window = open();
        // Waits up to 30 seconds for the list and returns nullptr otherwise, which is why every
        // caller checks the result with QVERIFY.
        const bool listed = QTest::qWaitFor([window] { return !window->files().empty(); }, 30000);
        return listed ? window : nullptr;
    }

    TestSeams seams;
    SimulatedWifiLogger logger;

private:
    // QPointers let the destructor tell deleted windows from live ones.
    QList<QPointer<WifiDownloadWindow>> windows;
};

QStringList shownNames(const WifiDownloadWindow* window) {
    QStringList names;
    for (int row = 0; row < window->fileList()->topLevelItemCount(); ++row)
        names << window->fileList()->topLevelItem(row)->text(1);
    return names;
}

void select(WifiDownloadWindow* window, const QList<int>& rows) {
    // The selection is cleared first, so only the given rows end up selected.
    window->fileList()->clearSelection();
    for (int row : rows)
        window->fileList()->topLevelItem(row)->setSelected(true);
}

bool showsLight(const WifiDownloadWindow* window, const QPixmap& light) {
    // Comparing cache keys matches only a pixmap that shares the icon's data, not one that merely
    // looks the same.
    return window->connectionLed()->pixmap().cacheKey() == light.cacheKey();
}

bool showsConnected(const WifiDownloadWindow* window) {
    return showsLight(window, icons::GreenLED()) &&
           window->connectionLabel()->text() == "Connected";
}

bool showsNotConnected(const WifiDownloadWindow* window) {
    return showsLight(window, icons::RedLED()) &&
           window->connectionLabel()->text() == "Not connected";
}

// The rows whose name cell shows a star.
QList<int> starredRows(WifiDownloadWindow* window) {
    QTreeWidget* list = window->fileList();
    const QImage image = list->viewport()->grab().toImage();
    // A pixel two in from the bottom-right corner serves as the background colour. Rows must be
    // unselected when this runs, since the selection colour would otherwise count as drawn, which
    // is why tests clear the selection first.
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

class WifiDownloadWindowTest : public QObject {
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
    void replyNotWhollyWrittenKeepsTheMark_data();
    void replyNotWhollyWrittenKeepsTheMark();
    void closingMidFileWritesNothing();
    void messagePastTheCapClosesTheConnection();
    void deleteAsksFirst();
    void selectAllThenDownloadAll();
    void savedSettingsAreAskedForAgain();
    void escapeKeepsTheWindowAndItsPendingReply();
    void listMarksNothingButSelectedRows();
};

void WifiDownloadWindowTest::designedWindow() {
    WifiSetup setup;
    setup.seams.wifiLogger.loggerPort = 0; // nothing answers
    WifiDownloadWindow* window = setup.open();

    QCOMPARE(window->windowTitle(), "VornU2");
    QCOMPARE(window->size(), QSize(524, 560));
    QCOMPARE(window->minimumSize(), QSize(524, 560));
    // At the designed size, the list, the status strip, the three buttons and the view box each
    // have a fixed place.
    QCOMPARE(window->fileList()->geometry(), QRect(119, 0, 398, 534));
    QCOMPARE(window->statusStrip()->geometry(), QRect(0, 534, 524, 26));
    QCOMPARE(window->downloadButton()->geometry(), QRect(7, 7, 100, 100));
    QCOMPARE(window->selectAllButton()->geometry(), QRect(7, 112, 100, 100));
    QCOMPARE(window->deleteButton()->geometry(), QRect(7, 217, 100, 100));
    QCOMPARE(window->downloadButton()->Caption(), "Download");
    QCOMPARE(window->selectAllButton()->Caption(), "Select All");
    QCOMPARE(window->deleteButton()->Caption(), "Delete");
    QCOMPARE(window->showBox()->geometry(), QRect(7, 326, 100, 83));
    QCOMPARE(window->viewButton(0)->mapTo(window, QPoint()), QPoint(18, 351));
    QCOMPARE(window->viewButton(1)->mapTo(window, QPoint()), QPoint(18, 376));
    QVERIFY(window->viewButton(0)->isChecked());
    QVERIFY(!window->busyWheel()->isVisible());
    QVERIFY(!window->wifiBox()->isVisible());
    QVERIFY(!window->diskUsageBox()->isVisible());
    // The disk usage ring, though hidden, starts at 50 of its 100 segments.
    QCOMPARE(window->diskUsage()->NoOfSegments, 100);
    QCOMPARE(window->diskUsage()->CurrentSegment(), 50);
    QCOMPARE(window->diskUsage()->RingColor, QColor(0x0280E4));
    QVERIFY(showsNotConnected(window));
    // The light is red both before the failed connection and after it; the wait ends on the
    // socket's error, after at most 30 seconds.
    QSignalSpy failed(window->socket(), &QTcpSocket::errorOccurred);
    QVERIFY(failed.wait(30000));
    QVERIFY(showsNotConnected(window));

    // Growing by 100 in each direction makes the list and the status strip grow with the window,
    // keeps the buttons in place and moves the view box down by the same 100, from 326 to 426.
    window->resize(624, 660);
    QCOMPARE(window->fileList()->geometry(), QRect(119, 0, 498, 634));
    QCOMPARE(window->statusStrip()->geometry(), QRect(0, 634, 624, 26));
    QCOMPARE(window->busyWheel()->mapTo(window, QPoint()), QPoint(601, 638));
    QCOMPARE(window->connectionLabel()->mapTo(window, QPoint()), QPoint(48, 636));
    QCOMPARE(window->connectionLed()->mapTo(window, QPoint()), QPoint(20, 638));
    QCOMPARE(window->deleteButton()->geometry(), QRect(7, 217, 100, 100));
    QCOMPARE(window->showBox()->geometry(), QRect(7, 426, 100, 83));
}

void WifiDownloadWindowTest::lightFollowsTheConnection() {
    WifiSetup setup;
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    QVERIFY(showsConnected(window));
    // A connected window has sent nothing but its list request.
    QCOMPARE(setup.logger.requests, QList<QByteArray>{"lis###"});

    setup.logger.closeConnection();
    QTRY_VERIFY_WITH_TIMEOUT(showsNotConnected(window), 30000);
    // Losing the connection turns the light red but leaves the rows in place.
    QCOMPARE(window->fileList()->topLevelItemCount(), 3); // the list stays

    // Closing a connected window disconnects it and sends nothing.
    WifiDownloadWindow* second = setup.openListed();
    QVERIFY(second);
    const QPointer<WifiDownloadWindow> closed(second);
    second->close();
    QTRY_VERIFY_WITH_TIMEOUT(!setup.logger.connected(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!closed, 30000); // deleted once closed
    // Two list requests, one for each window, and nothing more: closing the second window sent no
    // request of its own.
    QCOMPARE(setup.logger.received, QByteArray("lis###lis###"));
}

void WifiDownloadWindowTest::listsNewestFirstWithStars_data() {
    QTest::addColumn<QString>("storedView");
    QTest::addColumn<QString>("storedMark");
    QTest::addColumn<bool>("allChosen");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("starred");
    const QStringList all{"1234_5679_0042", "1234_5678_0042", "1234_5677_0042"};
    // uudet holds the view choice, 0 for new files and 1 for all, and lasttime holds the mark as a
    // negated time. With a mark of -1700000000, which is timeA, only timeB is later, so the New
    // view shows only 5679 and the All view stars only row 0; with -1700000600 nothing is later.
    QTest::newRow("nothing stored: new files, every one new")
        << ""
        << "" << false << all << QList<int>{0, 1, 2};
    QTest::newRow("new files after the mark")
        << "0"
        << "-1700000000" << false << QStringList{"1234_5679_0042"} << QList<int>{0};
    QTest::newRow("all files, those after the mark starred")
        << "1"
        << "-1700000000" << true << all << QList<int>{0};
    // A stored 7 is treated as 0, with the New button checked.
    QTest::newRow("a stored choice of neither shows new files")
        << "7"
        << "-1700000600" << false << QStringList{} << QList<int>{};
}

void WifiDownloadWindowTest::listsNewestFirstWithStars() {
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

    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    QCOMPARE(window->viewButton(1)->isChecked(), allChosen);
    QCOMPARE(window->viewButton(0)->isChecked(), !allChosen);
    QCOMPARE(shownNames(window), shown);
    QCOMPARE(starredRows(window), starred);
    if (!shown.isEmpty()) {
        const QTreeWidgetItem* newest = window->fileList()->topLevelItem(0);
        // The sort key in column 0 is the negated time; since -1700000600 < -1700000000 <
        // -1699990000, ascending order of this key puts the newest row first.
        QCOMPARE(newest->data(0, Qt::UserRole).toDouble(), -double(timeB));
        // Column 1 keeps the full file name, extension included, although its text drops it.
        QCOMPARE(newest->data(1, Qt::UserRole).toString(), "1234_5679_0042.vornu");
        // Column 0 shows some text for the time, whose exact form is not checked.
        QVERIFY(!newest->text(0).isEmpty());
    }
}

void WifiDownloadWindowTest::viewChoiceRemembered() {
    WifiSetup setup;
    EasyPrefs::SetPrefString("lasttime", "-1700000000");
    WifiDownloadWindow* first = setup.openListed();
    QVERIFY(first);
    // With the mark at timeA, only fileB counts as new.
    QCOMPARE(shownNames(first).size(), 1);

    first->viewButton(1)->click();
    QCOMPARE(shownNames(first).size(), 3);
    QCOMPARE(EasyPrefs::GetPrefString("uudet", ""), "1");
    select(first, {0});
    first->viewButton(1)->click(); // the same choice lists the files again
    // Listing again clears the selection that was made just before.
    QVERIFY(first->fileList()->selectedItems().isEmpty());
    first->close();

    // The second window starts from the stored choice alone.
    WifiDownloadWindow* second = setup.openListed();
    QVERIFY(second);
    QVERIFY(second->viewButton(1)->isChecked());
    QCOMPARE(shownNames(second).size(), 3);
    second->viewButton(0)->click();
    QCOMPARE(shownNames(second).size(), 1);
    QCOMPARE(EasyPrefs::GetPrefString("uudet", ""), "0");
}

void WifiDownloadWindowTest::downloadWritesFilesByteForByte_data() {
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<bool>("joinedWithList");
    // pieceSize 0 sends each reply whole, while 1 and 7 split it into pieces of that many bytes.
    // joinedWithList holds the files reply back so that a list message travels with it in one
    // write.
    QTest::newRow("whole replies") << 0 << false;
    QTest::newRow("one-byte writes") << 1 << false;
    QTest::newRow("files and list in one write") << 0 << true;
    QTest::newRow("files and list, seven bytes at a time") << 7 << true;
}

void WifiDownloadWindowTest::downloadWritesFilesByteForByte() {
    QFETCH(int, pieceSize);
    QFETCH(bool, joinedWithList);
    WifiSetup setup;
    QDir().mkpath(setup.dataFolder());
    // An existing file under fileB's name, with different bytes, which the download must leave
    // alone.
    writeBytes(setup.dataFile("1234_5679_0042.vornu"), "an older copy");
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    setup.logger.pieceSize = pieceSize;
    if (joinedWithList)
        setup.logger.hold();

    // Rows 0 and 2 hold fileB and fileC, and the get request below names them in that row order.
    select(window, {0, 2});
    // The button's Action signal is emitted directly instead of clicking the button.
    Q_EMIT window->downloadButton()->Action();
    QVERIFY(window->busyWheel()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(setup.logger.requests.size(), 2, 30000);
    QCOMPARE(setup.logger.requests[1], "get1234_5679_0042.vornu;1234_5677_0042.vornu;###");
    if (joinedWithList) {
        setup.logger.send(setup.logger.fileListMessage());
        setup.logger.releaseHeld();
    }

    QTRY_VERIFY_WITH_TIMEOUT(!window->busyWheel()->isVisible(), 20000);
    // The mark moved once the files were written.
    QCOMPARE(window->lasttime, "-1700000600");
    // The mark is now timeB negated, the newest of the written files, and it is saved in the
    // preferences as well.
    QCOMPARE(EasyPrefs::GetPrefString("lasttime", ""), "-1700000600");
    // Another sounding of the name stays; the download takes the next numbered name.
    QCOMPARE(readBytes(setup.dataFile("1234_5679_0042.vornu")), QByteArray("an older copy"));
    QCOMPARE(readBytes(setup.dataFile("1234_5679_0042_1.vornu")), fileB);
    QCOMPARE(readBytes(setup.dataFile("1234_5677_0042.vornu")), fileC);
    // Three files: the older copy, fileB under its numbered name, and fileC.
    QCOMPARE(QDir(setup.dataFolder()).entryList(QDir::Files).size(), 3);
    QVERIFY(setup.seams.messages.shown.isEmpty());
    if (joinedWithList) // the list after the files, newer than the mark: none
        QTRY_COMPARE_WITH_TIMEOUT(shownNames(window), QStringList{}, 30000);
    else { // rows stay until the next list, their stars follow the mark
        QCOMPARE(shownNames(window).size(), 3);
        window->fileList()->clearSelection();
        QCOMPARE(starredRows(window), QList<int>{});
    }

    // Files older than the mark leave it where it is; the request still goes.
    window->viewButton(1)->click();
    select(window, {1});
    Q_EMIT window->downloadButton()->Action();
    // Row 1 in the All view is fileA, which is older than the mark, so the mark stays both right
    // after the request and once the file is written.
    QCOMPARE(window->lasttime, "-1700000600");
    QTRY_VERIFY_WITH_TIMEOUT(!window->busyWheel()->isVisible(), 20000);
    QCOMPARE(readBytes(setup.dataFile("1234_5678_0042.vornu")), fileA);
}

void WifiDownloadWindowTest::downloadWhileNotConnectedOnlyConnects() {
    WifiSetup setup;
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    setup.logger.closeConnection();
    QTRY_VERIFY_WITH_TIMEOUT(showsNotConnected(window), 30000);

    select(window, {0});
    Q_EMIT window->downloadButton()->Action();
    // lasttime still holds its starting "0", and nothing was stored.
    QCOMPARE(window->lasttime, "0");
    QCOMPARE(EasyPrefs::GetPrefString("lasttime", "none"), "none");
    QVERIFY(!window->busyWheel()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(showsConnected(window), 30000);
    // A second connection, with its own list request, is all the button caused.
    QCOMPARE(setup.logger.connections, 2);
    QTRY_COMPARE_WITH_TIMEOUT(setup.logger.requests, (QList<QByteArray>{"lis###", "lis###"}),
                              30000);
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(window).size(), 3, 30000); // listed again, all still new
}

void WifiDownloadWindowTest::namesOutsideTheFolderRefused() {
    WifiSetup setup;
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    // Files the window never asked for are still handled: the plain name is written and the three
    // other names are refused.
    setup.logger.send(SimulatedWifiLogger::filesMessage({{"../escaped.vornu", "x"},
                                                         {"", "y"},
                                                         {"sub/z.vornu", "z"},
                                                         {"1234_5678_0042.vornu", fileA}}));

    QTRY_COMPARE_WITH_TIMEOUT(setup.seams.messages.shown.size(), 1, 30000);
    // One message lists every refused name, each quoted on its own line after the error text.
    QCOMPARE(setup.seams.messages.shown[0],
             "Error accessing file\n\"../escaped.vornu\"\n\"\"\n\"sub/z.vornu\"");
    QCOMPARE(QDir(setup.dataFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"1234_5678_0042.vornu"});
    QCOMPARE(readBytes(setup.dataFile("1234_5678_0042.vornu")), fileA);
    // Nothing appears in the documents folder above the data folder either.
    QVERIFY(!QFile::exists(QDir(setup.seams.folders.documentsFolder()).filePath("escaped.vornu")));
}

void WifiDownloadWindowTest::downloadKeepsAnotherSoundingOfItsName() {
    WifiSetup setup;
    QDir().mkpath(setup.dataFolder());
    // A sounding annotated since it came from the logger, and one just as the logger holds it.
    const QByteArray annotated = QByteArray(fileA).replace("0,3", "0,3\r\nannotated");
    writeBytes(setup.dataFile("1234_5678_0042.vornu"), annotated);
    writeBytes(setup.dataFile("1234_5677_0042.vornu"), fileC);
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    // After the first download, fileA's bytes take the _1 name beside the annotated file, while
    // fileC, identical byte for byte, adds nothing.
    const QStringList afterFirst{"1234_5677_0042.vornu", "1234_5678_0042.vornu",
                                 "1234_5678_0042_1.vornu"};

    for (int download = 0; download < 2; ++download) {
        select(window, {1, 2});
        Q_EMIT window->downloadButton()->Action();
        QTRY_VERIFY_WITH_TIMEOUT(!window->busyWheel()->isVisible(), 20000);
        QCOMPARE(readBytes(setup.dataFile("1234_5678_0042.vornu")), annotated);
        QCOMPARE(readBytes(setup.dataFile("1234_5678_0042_1.vornu")), fileA);
        QCOMPARE(readBytes(setup.dataFile("1234_5677_0042.vornu")), fileC);
        // The second download of the same bytes adds nothing.
        QCOMPARE(QDir(setup.dataFolder()).entryList(QDir::Files, QDir::Name), afterFirst);
    }
    // One list request plus one get request for each of the two downloads.
    QCOMPARE(setup.logger.requests.size(), 3);
    // Files already in place count as written: the mark moves.
    QCOMPARE(window->lasttime, "-1700000000");
    QVERIFY(setup.seams.messages.shown.isEmpty());
}

void WifiDownloadWindowTest::replyNotWhollyWrittenKeepsTheMark_data() {
    QTest::addColumn<bool>("cutInSecondFile");
    QTest::addColumn<int>("fileSizeLimit"); // 0: none
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("messages");
    // The reply still ends with its "###", so it is handled as a message of its own.
    QTest::newRow("second file cut off")
        << true << 0 << QStringList{"1234_5679_0042.vornu"} << QStringList();
    // The limit lies between the two files' sizes: the first cannot be written, the second can.
    QTest::newRow("first file not written")
        << false << 30 << QStringList{"1234_5677_0042.vornu"}
        << QStringList{"Error accessing file\n\"1234_5679_0042.vornu\""};
}

void WifiDownloadWindowTest::replyNotWhollyWrittenKeepsTheMark() {
    QFETCH(bool, cutInSecondFile);
    QFETCH(int, fileSizeLimit);
    QFETCH(QStringList, written);
    QFETCH(QStringList, messages);
    // Checks that the chosen limit lies below fileB's size and above fileC's, as the second row
    // needs.
    QVERIFY(fileB.size() > qsizetype(fileSizeLimit) || fileSizeLimit == 0);
    QVERIFY(fileC.size() < qsizetype(fileSizeLimit) || fileSizeLimit == 0);
    WifiSetup setup;
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    setup.logger.hold();
    select(window, {0, 2});
    Q_EMIT window->downloadButton()->Action();
    QTRY_COMPARE_WITH_TIMEOUT(setup.logger.requests.size(), 2, 20000);
    // The held reply is taken back unsent, so the test can send it itself, cut or whole.
    QByteArray reply = setup.logger.takeHeld();
    QCOMPARE(reply, SimulatedWifiLogger::filesMessage(
                        {{"1234_5679_0042.vornu", fileB}, {"1234_5677_0042.vornu", fileC}}));
    if (cutInSecondFile)
        reply = reply.left(reply.indexOf(fileC) + 5) + "###";
    {
        // The size limit exists only inside this block, while the reply is sent and handled.
        std::optional<FileSizeLimit> limit;
        if (fileSizeLimit > 0)
            limit.emplace(rlim_t(fileSizeLimit));
        setup.logger.send(reply);
        QTRY_VERIFY_WITH_TIMEOUT(!window->busyWheel()->isVisible(), 20000);
    }

    // What arrived whole was written, the rest was not.
    QCOMPARE(QDir(setup.dataFolder()).entryList(QDir::Files), written);
    QCOMPARE(setup.seams.messages.shown, messages);
    for (const QString& name : written)
        QCOMPARE(readBytes(setup.dataFile(name)), name.contains("5679") ? fileB : fileC);
    // The mark stays, so the file not received keeps its star, here and when listed again.
    QCOMPARE(window->lasttime, "0");
    QCOMPARE(EasyPrefs::GetPrefString("lasttime", "none"), "none");
    window->fileList()->clearSelection();
    // The selection is cleared so that highlighting cannot pass for stars; all three rows stay
    // starred.
    QCOMPARE(starredRows(window), (QList<int>{0, 1, 2}));
    window->close();
    WifiDownloadWindow* reopened = setup.openListed();
    QVERIFY(reopened);
    QCOMPARE(starredRows(reopened), (QList<int>{0, 1, 2}));
}

void WifiDownloadWindowTest::closingMidFileWritesNothing() {
    WifiSetup setup;
    QDir().mkpath(setup.dataFolder());
    writeBytes(setup.dataFile("1234_5677_0042.vornu"), "kept");
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    // The logger goes away in the middle of the second file.
    const QByteArray put = SimulatedWifiLogger::filesMessage(
        {{"1234_5679_0042.vornu", fileB}, {"1234_5677_0042.vornu", fileC}});
    // The connection is cut five bytes into fileC, after fileB has arrived whole.
    setup.logger.closeAfter(put.indexOf(fileC) + 5);

    select(window, {0, 2});
    Q_EMIT window->downloadButton()->Action();
    QTRY_VERIFY_WITH_TIMEOUT(showsNotConnected(window), 30000);
    QVERIFY(!window->busyWheel()->isVisible());
    // A short wait, so that any write coming late after the close would show up.
    QTest::qWait(50);
    // Not even fileB, which arrived whole, is written, and the existing fileC is left as it was.
    QCOMPARE(QDir(setup.dataFolder()).entryList(QDir::Files), QStringList{"1234_5677_0042.vornu"});
    QCOMPARE(readBytes(setup.dataFile("1234_5677_0042.vornu")), QByteArray("kept"));
    QVERIFY(setup.seams.messages.shown.isEmpty());

    // Nothing arrived, so the mark stayed: connected again, New lists and stars every file.
    QCOMPARE(window->lasttime, "0");
    QCOMPARE(EasyPrefs::GetPrefString("lasttime", "none"), "none");
    Q_EMIT window->downloadButton()->Action(); // not connected: connects
    QTRY_COMPARE_WITH_TIMEOUT(setup.logger.connections, 2, 20000);
    // The list reply fills the list again, which clears the selection.
    QTRY_VERIFY_WITH_TIMEOUT(window->fileList()->selectedItems().isEmpty(), 20000);
    QCOMPARE(shownNames(window).size(), 3);
    QCOMPARE(starredRows(window), (QList<int>{0, 1, 2}));
    // What arrived of the cut message was not taken into the new connection's replies.
    QCOMPARE(QDir(setup.dataFolder()).entryList(QDir::Files), QStringList{"1234_5677_0042.vornu"});
    window->close();
    WifiDownloadWindow* reopened = setup.openListed();
    QVERIFY(reopened);
    QCOMPARE(shownNames(reopened).size(), 3);
    QCOMPARE(starredRows(reopened), (QList<int>{0, 1, 2}));
}

void WifiDownloadWindowTest::messagePastTheCapClosesTheConnection() {
    WifiSetup setup;
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    // The message never reaches an end marker and is already longer than WifiFraming::defaultCap
    // by the three bytes of "put".
    setup.logger.send("put" + QByteArray(WifiFraming::defaultCap, 'x'));

    QTRY_VERIFY_WITH_TIMEOUT(!setup.logger.connected(), 60000);
    QVERIFY(showsNotConnected(window));
    // The data folder may not exist at all; if it does, it holds no file.
    QVERIFY(!QDir(setup.dataFolder()).exists() ||
            QDir(setup.dataFolder()).entryList(QDir::Files).isEmpty());
}

void WifiDownloadWindowTest::deleteAsksFirst() {
    WifiSetup setup;
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    Q_EMIT window->deleteButton()->Action();
    QVERIFY(setup.seams.messages.asked.isEmpty()); // no selection: no question

    select(window, {1});
    setup.seams.messages.answer = false;
    Q_EMIT window->deleteButton()->Action();
    QCOMPARE(setup.seams.messages.asked,
             QStringList{"You really want to delete selected drillings?"});
    QCOMPARE(setup.seams.messages.askedTitles, QStringList{QString()}); // a question without title
    // Answering no keeps the selection and sends nothing, since the request count below reaches
    // only two.
    QCOMPARE(window->fileList()->selectedItems().size(), 1);

    setup.seams.messages.answer = true;
    Q_EMIT window->deleteButton()->Action();
    QTRY_COMPARE_WITH_TIMEOUT(setup.logger.requests.size(), 2, 30000);
    // Row 1 is fileA, so its name is the only one in the delete request.
    QCOMPARE(setup.logger.requests[1], "del1234_5678_0042.vornu;###");
    // Deleting does not move the mark.
    QCOMPARE(window->lasttime, "0");
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(window), (QStringList{"1234_5679_0042", "1234_5677_0042"}),
                              30000);
}

void WifiDownloadWindowTest::selectAllThenDownloadAll() {
    WifiSetup setup;
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    Q_EMIT window->selectAllButton()->Action();
    // Select All selects all three rows, and the get request then names them in row order, newest
    // first.
    QCOMPARE(window->fileList()->selectedItems().size(), 3);
    Q_EMIT window->downloadButton()->Action();
    QTRY_COMPARE_WITH_TIMEOUT(setup.logger.requests.size(), 2, 30000);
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
        // Spinning the event loop while waiting, as a modal box does, lets the window's socket
        // keep sending and receiving.
        answeredMeanwhile =
            QTest::qWaitFor([this] { return logger.requests.contains("ref###"); }, 30000);
        // A further 50 ms keeps the box open a little longer.
        QTest::qWait(50);
    }
    // Every question is answered no.
    bool askYesNo(const QString&, const QString&) override { return false; }

    SimulatedWifiLogger& logger;
    QStringList shown;
    bool answeredMeanwhile = false;
};

void WifiDownloadWindowTest::savedSettingsAreAskedForAgain() {
    WifiSetup setup;
    WaitingMessages messages(setup.logger);
    // For this scope, the window's messages go to the waiting box instead of the seams' own.
    const seams::Override<Messages> messagesOverride(messages);
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    // The logger reports saved settings without being asked.
    setup.logger.send("sav###");

    QTRY_COMPARE_WITH_TIMEOUT(messages.shown, QStringList{"Saved"}, 30000);
    QVERIFY(messages.answeredMeanwhile); // "ref###" went out before the box
    // The settings arrived while the box was open.
    QTRY_COMPARE_WITH_TIMEOUT(window->ssidField()->text(), "VornU-0042", 30000);
    // Both fields, and the window's ssid and pass members, hold the settings the logger sent back.
    QCOMPARE(window->passwordField()->text(), "kaira2026");
    QCOMPARE(window->ssid, "VornU-0042");
    QCOMPARE(window->pass, "kaira2026");
}

void WifiDownloadWindowTest::escapeKeepsTheWindowAndItsPendingReply() {
    WifiSetup setup;
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    setup.logger.hold(); // the reply is on its way while the keys are pressed
    select(window, {0});
    Q_EMIT window->downloadButton()->Action();
    QTRY_COMPARE_WITH_TIMEOUT(setup.logger.requests.size(), 2, 20000);

    // Escape is pressed on the window and on the list, and neither closes the window or the
    // connection.
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window->fileList(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QVERIFY(setup.logger.connected());

    // The held reply, released only after the key presses, is still written, and the mark moves to
    // timeB.
    setup.logger.releaseHeld();
    QTRY_VERIFY_WITH_TIMEOUT(!window->busyWheel()->isVisible(), 20000);
    QCOMPARE(readBytes(setup.dataFile("1234_5679_0042.vornu")), fileB);
    QCOMPARE(window->lasttime, "-1700000600");
    // The title bar's close button still closes it.
    const QPointer<WifiDownloadWindow> closed(window);
    window->close();
    // The window is deleted some time after close() returns.
    QTRY_VERIFY_WITH_TIMEOUT(!closed, 20000);
}

void WifiDownloadWindowTest::listMarksNothingButSelectedRows() {
    WifiSetup setup;
    EasyPrefs::SetPrefString("lasttime", "-1700000600"); // no stars
    EasyPrefs::SetPrefString("uudet", "1");
    WifiDownloadWindow* window = setup.openListed();
    QVERIFY(window);
    QTreeWidget* list = window->fileList();
    // The All view with a mark at timeB shows all three rows, none of them starred.
    QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 3, 20000);
    window->activateWindow();
    // The window must be active for the list to show keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(window, 30000));
    // The user reaches the list with Tab, after which the platform shows where the focus is.
    for (int press = 0; press < 20 && !list->hasFocus(); ++press)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Tab);
    QVERIFY(list->hasFocus());
    const QRect row1 = list->visualItemRect(list->topLevelItem(1));
    // A picture of the list before any row is current, kept for comparison.
    const QImage unmarked = list->viewport()->grab().toImage();

    // Row 1 becomes the current row, unselected, in a list that has the focus.
    list->setCurrentItem(list->topLevelItem(1), 0, QItemSelectionModel::NoUpdate);
    QVERIFY(list->selectedItems().isEmpty());
    const QImage current = list->viewport()->grab().toImage();
    // Row 1's pixels must not change when it becomes the current row in column 0.
    QCOMPARE(current.copy(row1), unmarked.copy(row1));
    list->setCurrentItem(list->topLevelItem(1), 1, QItemSelectionModel::NoUpdate);
    // Nor may they change when the current cell moves to the name column.
    QCOMPARE(list->viewport()->grab().toImage().copy(row1), unmarked.copy(row1));
}

QTEST_MAIN(WifiDownloadWindowTest)
#include "tst_wifidownloadwindow.moc"
