/*
 * Tests the browser's web storage features: listing, expanding, header fetches, download, upload,
 * delete and save-as. Every test builds an OpenedBrowser and a ServedStorage, and scripts the
 * local StorageServer's answer for each path. It then drives the MainWindow through clicks,
 * buttons and calls. Finally it checks the recorded request paths and bodies, the files in the
 * data folder, the listed rows and the messages shown. The anonymous-namespace helpers build test
 * data and read that state back, and openWebAndLocalJobs sets up the common five-row layout most
 * tests start from.
 */
#include "browser/joblistbox.h"
#include "browser/mainwindow.h"
#include "browserfixture.h"
#include "rowkindname.h"
#include "sounding/soundingedits.h"
#include "sounding/soundingwindow.h"
#include "storageserver.h"
#include "web/gzip.h"
#include "widgets/busywheel.h"
#include "widgets/cmetrobutton.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using Ending = StorageServer::Ending;
using Reply = StorageServer::Reply;

namespace {

// A 200 reply with Ending::Never, so a request answered with it runs into the browser's timeout;
// the tests expect the "timeout" message after it.
const Reply noReply{200, {}, 0, 1, 0, Ending::Never};

// Reads the header info labels in label order. An empty panel gives headerLines empty strings,
// which is what QStringList(MainWindow::headerLines) builds for comparison.
QStringList panelOf(const MainWindow& window) {
    QStringList texts;
    for (int i = 0; i < MainWindow::headerLines; ++i)
        texts << window.infoLabel(i)->text();
    return texts;
}

// The kinds of the list's rows, from the top.
QStringList rowTags(JobPointModel& rows) {
    QStringList tags;
    // Only column 0's tag is read; it gives the row kind, while column 1 holds the download and
    // upload marks checked elsewhere.
    for (int row = 0; row < rows.listRowCount(); ++row)
        tags << kindName(rows.cellTag(row, 0));
    return tags;
}

// A sounding of many rows, so that half its gzip stream still holds its header and rows.
QByteArray longSounding() {
    QByteArray text = soundingFile("Ratapiha", "12", "1");
    // Drops the closing "1,3\r\n" line so that the 200 generated rows go before it; the return
    // puts it back at the very end.
    text.chop(QByteArray("1,3\r\n").size());
    // Each row starts with 200 + 25 * row, zero-padded to five digits, e.g. row 0 gives "00200"
    // and row 199 gives "05175". The field before the last cycles through "00" to "89" via row %
    // 90.
    for (int row = 0; row < 200; ++row)
        text += QByteArray::number(200 + 25 * row).rightJustified(5, '0') +
                ",0470,0000,0130,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,+0000,+0000,0000,0000,"
                "0000,0000,0," +
                QByteArray::number(row % 90).rightJustified(2, '0') + ",0,\r\n";
    return text + "1,3\r\n";
}

// Paths of every recorded request in arrival order, so tests check both which scripts were called
// and their sequence, e.g. a download followed by a fresh list2.php.
QList<QByteArray> requestedPaths(const StorageServer& server) {
    QList<QByteArray> paths;
    for (const StorageServer::Request& request : server.requests)
        paths << request.path;
    return paths;
}

// The browser with web access on, listing the storage's complete file 12_1_a.vornu and partial
// file 12_2_b.vornupart above the data folder's 12_3_a.vornu, every job expanded and painted:
// rows 0 web job 12, 1 its point 1, 2 its point 2, 3 local job 12, 4 its point 3.
void openWebAndLocalJobs(OpenedBrowser& opened, ServedStorage& storage) {
    opened.addSounding("12_3_a.vornu", soundingFile("Satama", "12", "3"));
    storage.server.answer("list2.php", "ok 12_1_a.vornu 12_2_b.vornupart");
    MainWindow& window = opened.window();
    window.setOnline(true);
    window.getList();
    // Row 1 (the local job) is expanded first, because expanding row 0 inserts two web points and
    // moves the local job from row 1 to row 3.
    opened.rows().setExpanded(1, true);
    opened.rows().setExpanded(0, true);
    window.jobList()->grab(); // the painting puts the marks on the points
    // Clears the listing request so each test sees only the requests its own actions send.
    storage.server.requests.clear();
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row.
class WebBrowsingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void withoutWebAccessNothingIsSent();
    void webJobsAreListedAboveTheLocalOnes_data();
    void webJobsAreListedAboveTheLocalOnes();
    void webJobExpandsIntoItsStoredFiles();
    void listingThatTimesOutKeepsTheWebList();
    void failedListingEmptiesTheWebList_data();
    void failedListingEmptiesTheWebList();
    void webHeaderIsFetchedOnce();
    void webHeaderThatTimesOutEmptiesThePanel();
    void webHeaderIsNotFetchedOverUnsavedEdits();
    void downloadWritesIntoTheDefaultDataFolder();
    void downloadKeepsAnAnnotatedSounding();
    void failedDownloadWritesNothing_data();
    void failedDownloadWritesNothing();
    void uploadSendsTheLocalSounding();
    void uploadOfAnUnreadableSoundingSendsNothing();
    void uploadSendsUnsavedEditsAsHeld();
    void uploadOfAnEditedRecordWhoseReadFailedSendsNothing_data();
    void uploadOfAnEditedRecordWhoseReadFailedSendsNothing();
    void deleteSendsOneRequestPerStoredFile();
    void deleteEndsAtATimeOut();
    void storedFileIsSavedWhereTheUserChooses();
};

void WebBrowsingTest::withoutWebAccessNothingIsSent() {
    OpenedBrowser opened;
    ServedStorage storage; // a storage and an account are known; web access stays off
    storage.server.answer("list2.php", "12_1_a.vornu");
    opened.addSounding("12_3_a.vornu", soundingFile("Satama", "12", "3"));
    opened.addSounding("12_4_a.vornu", soundingFile("Satama", "12", "4"));
    MainWindow& window = opened.window();
    // With web access off only the local job is listed, so row 0 is local job 12 and expanding it
    // shows points 3 and 4.
    opened.rows().setExpanded(0, true);
    window.jobList()->grab();

    QCOMPARE(rowTags(opened.rows()), (QStringList{"LocalJob", "LocalPoint", "LocalPoint"}));
    QVERIFY(!window.listCellClick(1, 1, 10, 10)); // the upload mark
    window.listCellClick(1, 0, 30, 10);
    Q_EMIT window.refreshButton()->Action(); // Refresh
    // Row 1 is local point 3. Deleting it removes only the local file, leaving "12" and "  4" in
    // the list.
    opened.select({1});
    Q_EMIT window.deleteButton()->Action(); // Delete
    QTest::qWait(50);
    // connections() counts connections, so zero means not even a connection was opened for the
    // refresh, click or delete.
    QCOMPARE(storage.server.connections(), 0);
    QCOMPARE(listedRows(window), (QStringList{"12", "  4"}));

    // Web access on, but no account: still nothing is sent.
    storage.service.token.clear();
    window.setOnline(true);
    window.getList();
    QTest::qWait(50);
    QCOMPARE(storage.server.connections(), 0);
}

void WebBrowsingTest::webJobsAreListedAboveTheLocalOnes_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("jobs");
    // "ok" is dropped and the double space gives an empty item that is skipped. The partial file
    // 12_2_b joins 12_1_a under one web job 12, since both are job 12 and adjacent.
    QTest::newRow("ok, names and an empty item")
        << QByteArray("ok 12_1_a.vornu  12_2_b.vornupart 13_1_c.vornu")
        << QStringList{"WebJob 12", "WebJob 13", "LocalJob 12"};
    // Names of the same job are grouped only while they follow each other, so job 12 split by job
    // 13 gives two web job 12 rows.
    QTest::newRow("jobs alternating")
        << QByteArray("12_1_a.vornu 13_1_b.vornu 12_2_c.vornu")
        << QStringList{"WebJob 12", "WebJob 13", "WebJob 12", "LocalJob 12"};
    // A bare "ok" lists no web jobs; only the local job remains.
    QTest::newRow("ok alone") << QByteArray("ok") << QStringList{"LocalJob 12"};
}

void WebBrowsingTest::webJobsAreListedAboveTheLocalOnes() {
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, jobs);
    OpenedBrowser opened;
    ServedStorage storage;
    storage.server.answer("list2.php", reply);
    opened.addSounding("12_3_a.vornu", soundingFile("Satama", "12", "3"));
    MainWindow& window = opened.window();
    window.setOnline(true);
    window.getList();

    QStringList listed;
    // Each row is read as its kind name plus its text, so both grouping and job numbers are
    // checked in one list.
    for (int row = 0; row < opened.rows().listRowCount(); ++row)
        listed << kindName(opened.rows().cellTag(row, 0)) + " " + opened.rows().cellText(row);
    QCOMPARE(listed, jobs);
    QCOMPARE(requestedPaths(storage.server), QList<QByteArray>{"/virude2/list2.php"});
    // The listing sends the account token as field b and nothing else.
    QCOMPARE(storage.server.requests.first().body, "b=tok");
}

void WebBrowsingTest::webJobExpandsIntoItsStoredFiles() {
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);

    QCOMPARE(listedRows(opened.window()), (QStringList{"12", "  1", "  2", "12", "  3"}));
    QCOMPARE(rowTags(opened.rows()), (QStringList{"WebJob", "CompleteWebPoint", "PartialWebPoint",
                                                  "LocalJob", "LocalPoint"}));
    // A complete point gets the "job" picture and a download mark; a partial point gets "job2" and
    // no mark, while the local point carries an upload mark.
    QCOMPARE(opened.rows().rowPicture(1), "job");
    QCOMPARE(opened.rows().rowPicture(2), "job2");
    QCOMPARE(opened.rows().cellTag(1, 1), JobPointModel::RowKind::DownloadMark);
    QCOMPARE(opened.rows().cellTag(2, 1), JobPointModel::RowKind::None);
    QCOMPARE(opened.rows().cellTag(4, 1), JobPointModel::RowKind::UploadMark);
    QCOMPARE(opened.rows().rowTag(1)->fName(), "12_1_a.vornu");
    // The web point's record knows its stored name but has no local file behind it.
    QVERIFY(opened.rows().rowTag(1)->localFile.isEmpty());
}

void WebBrowsingTest::listingThatTimesOutKeepsTheWebList() {
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    const QList<KairausPtr> webList = opened.window().Kairaukset();
    // The next listing gets no answer at all.
    storage.server.answer("list2.php", noReply);

    opened.window().getList();
    QCOMPARE(opened.seams.messages.shown, QStringList{"timeout"});
    // After a timeout the window keeps its earlier web list, yet the rows show only the local job,
    // and a "timeout" message is shown.
    QCOMPARE(opened.window().Kairaukset(), webList);
    QCOMPARE(rowTags(opened.rows()), QStringList{"LocalJob"});
}

void WebBrowsingTest::failedListingEmptiesTheWebList_data() {
    QTest::addColumn<Reply>("reply");
    // Every row is a reply the listing must reject: a non-200 status, a body compressed although
    // asked not to, or a body one byte short of its declared length.
    QTest::newRow("error page of names") << Reply{404, "ok 12_1_a.vornu 13_1_b.vornu"};
    QTest::newRow("server failure of one name") << Reply{500, "12_1_a.vornu"};
    QTest::newRow("names on a redirection") << Reply{302, "ok 12_1_a.vornu 13_1_b.vornu"};
    QTest::newRow("names compressed although asked not to")
        << compressedReply("ok 12_1_a.vornu 13_1_b.vornu");
    QTest::newRow("names one byte short")
        << Reply{200, "12_1_a.vornu 13_1_b.vornu", 0, 1, 0, Ending::OneByteShort};
}

void WebBrowsingTest::failedListingEmptiesTheWebList() {
    QFETCH(Reply, reply);
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    QCOMPARE(opened.window().Kairaukset().size(), 2);
    storage.server.answer("list2.php", reply);

    opened.window().getList();
    // Unlike a timeout, a rejected reply clears the web list and shows no message.
    QVERIFY(opened.window().Kairaukset().isEmpty());
    QCOMPARE(rowTags(opened.rows()), QStringList{"LocalJob"});
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

void WebBrowsingTest::webHeaderIsFetchedOnce() {
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    storage.server.answer("getzinfo.php", "Ratapiha\n12\n1\nMatti\n\n\n\n\n12062026\nV42");
    MainWindow& window = opened.window();

    QVERIFY(!window.listCellClick(1, 0, 30, 10));
    QCOMPARE(panelOf(window), (QStringList{"Ratapiha", "12", "1", "Matti", "V42", "12062026"}));
    // A second click on the same point sends no second request, as the requested paths show only
    // one getzinfo.php.
    window.listCellClick(1, 0, 30, 10);
    QCOMPARE(requestedPaths(storage.server), QList<QByteArray>{"/virude2/getzinfo.php"});
    // The header request sends the token as b and the stored file name as c.
    QCOMPARE(storage.server.requests.first().body, "b=tok&c=12_1_a.vornu");
    QVERIFY(!window.busyWheel()->isVisible());
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

void WebBrowsingTest::webHeaderThatTimesOutEmptiesThePanel() {
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    // A partial point's header comes from getinfo.php, not getzinfo.php, and this one never
    // answers.
    storage.server.answer("getinfo.php", noReply);
    MainWindow& window = opened.window();
    // Fills the panel first, so the later check shows that the timeout empties a panel that held
    // text.
    window.listCellClick(4, 0, 30, 10); // the local point fills the panel

    QVERIFY(!window.listCellClick(2, 0, 30, 10));
    QCOMPARE(opened.seams.messages.shown, QStringList{"timeout"});
    QCOMPARE(panelOf(window), QStringList(MainWindow::headerLines));
    QCOMPARE(requestedPaths(storage.server), QList<QByteArray>{"/virude2/getinfo.php"});
}

void WebBrowsingTest::webHeaderIsNotFetchedOverUnsavedEdits() {
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    storage.server.answer("getzinfo.php", "Ratapiha\n12\n1\nMatti\n\n\n\n\n12062026\nV42");
    const KairausPtr record = opened.rows().rowTag(1);
    QVERIFY(soundingedits::storeHeaderLine(*record, 3, QStringLiteral("Liisa")));

    // With unsaved edits the click sends nothing; the panel shows the record as held, with only
    // the edited line filled.
    QVERIFY(!opened.window().listCellClick(1, 0, 30, 10));
    QVERIFY(storage.server.requests.isEmpty());
    QCOMPARE(record->header(HeaderLine::User), "Liisa");
    QVERIFY(record->hasUnsavedEdits());
    QCOMPARE(panelOf(opened.window()), (QStringList{"", "", "", "Liisa", "", ""}));
}

void WebBrowsingTest::downloadWritesIntoTheDefaultDataFolder() {
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    QByteArray stored = soundingFile("Ratapiha", "12", "1");
    // The server sends the sounding gzipped and with \n line endings. The file checked below
    // equals soundingFile's output, so the written file differs from the served bytes.
    storage.server.answer("tok/12_1_a.vornu", gzipped(stored.replace("\r\n", "\n")));
    // After the download only 12_1_a is stored, so the list that follows has one web point.
    storage.server.answer("list2.php", "12_1_a.vornu");
    MainWindow& window = opened.window();
    // The user had chosen another folder.
    window.dFolder = opened.seams.folders.root();

    QVERIFY(window.listCellClick(1, 1, 10, 10));
    // The download resets dFolder to the default data folder, whatever the user had chosen.
    QCOMPARE(window.dFolder, opened.dataFolder());
    QCOMPARE(readBytes(opened.dataFolder() + "/12_1_a.vornu"), soundingFile("Ratapiha", "12", "1"));
    QCOMPARE(requestedPaths(storage.server),
             (QList<QByteArray>{"/virude2/tok/12_1_a.vornu", "/virude2/list2.php"}));
    // Listed again, the expanded jobs kept expanded.
    QCOMPARE(listedRows(window), (QStringList{"12", "  1", "12", "  1", "  3"}));
    QVERIFY(!window.busyWheel()->isVisible());
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

void WebBrowsingTest::downloadKeepsAnAnnotatedSounding() {
    OpenedBrowser opened;
    ServedStorage storage;
    const QByteArray annotated = soundingFile("Ratapiha, annotated", "12", "1");
    // A local file of the same name but different content is in the way before the listing.
    opened.addSounding("12_1_a.vornu", annotated);
    openWebAndLocalJobs(opened, storage);
    const QByteArray stored = soundingFile("Ratapiha", "12", "1");
    storage.server.answer("tok/12_1_a.vornu", gzipped(stored));
    MainWindow& window = opened.window();

    // The second download of the same sounding adds nothing.
    for (int click = 0; click < 2; ++click) {
        window.jobList()->grab(); // the painting puts the marks on the listed points
        QVERIFY(window.listCellClick(1, 1, 10, 10));
        QCOMPARE(readBytes(opened.dataFolder() + "/12_1_a.vornu"), annotated);
        // The downloaded sounding goes under the name with "_1" added, leaving the annotated file
        // untouched.
        QCOMPARE(readBytes(opened.dataFolder() + "/12_1_a_1.vornu"), stored);
        QCOMPARE(QDir(opened.dataFolder()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"12_1_a.vornu", "12_1_a_1.vornu", "12_3_a.vornu"}));
    }
    QCOMPARE(storage.server.requests.size(), 4); // two downloads, each listed again
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

void WebBrowsingTest::failedDownloadWritesNothing_data() {
    QTest::addColumn<Reply>("reply");
    // Sent as an extra header line, so the body is declared gzip-encoded.
    const QByteArray encoding = "Content-Encoding: gzip\r\n";
    QTest::newRow("body over 64 MiB") << Reply{200, {}, 0, 1, 0, Ending::Endless};
    // longSounding makes even half the stream decode into a header and rows, so only the cut
    // itself can make the download fail.
    QTest::newRow("gzip encoding cut in half, no length")
        << Reply{200, gzipped(longSounding()), 0, 1, 0, Ending::CutWithoutLength, encoding};
}

void WebBrowsingTest::failedDownloadWritesNothing() {
    QFETCH(Reply, reply);
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    storage.server.answer("tok/12_1_a.vornu", reply);
    MainWindow& window = opened.window();
    const QStringList rowsBefore = listedRows(window);

    // Clicking the download mark returns true although the download fails.
    QVERIFY(window.listCellClick(1, 1, 10, 10));
    QCOMPARE(opened.seams.messages.shown, QStringList{"Lataus epäonnistui"});
    // No partial file is left in the data folder.
    QVERIFY(!QFile::exists(opened.dataFolder() + "/12_1_a.vornu"));
    QCOMPARE(requestedPaths(storage.server), QList<QByteArray>{"/virude2/tok/12_1_a.vornu"});
    // After a failed download there is no new listing and the rows stay as they were.
    QCOMPARE(listedRows(window), rowsBefore); // not listed again
    QVERIFY(!window.busyWheel()->isVisible());
}

void WebBrowsingTest::uploadSendsTheLocalSounding() {
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    // An upper-case "OK" still leads to no message and a new listing.
    storage.server.answer("full.php", "OK");
    MainWindow& window = opened.window();

    QVERIFY(!window.listCellClick(4, 1, 10, 10));
    QCOMPARE(requestedPaths(storage.server),
             (QList<QByteArray>{"/virude2/full.php", "/virude2/list2.php"}));
    const StorageServer::Request& upload = storage.server.requests.first();
    QCOMPARE(upload.field("c"), "12_3_a.vornu");
    // Field a holds the gzipped bytes of the local file, decoded here with a limit of 1 << 20 =
    // 1048576 bytes and compared byte for byte.
    QCOMPARE(gzip::sGunzip(upload.field("a"), 1 << 20),
             std::optional(soundingFile("Satama", "12", "3")));
    QVERIFY(opened.seams.messages.shown.isEmpty());
    QVERIFY(!window.busyWheel()->isVisible());
}

void WebBrowsingTest::uploadOfAnUnreadableSoundingSendsNothing() {
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    storage.server.answer("full.php", "ok");
    // With the local file gone the upload cannot read it.
    QVERIFY(QFile::remove(opened.dataFolder() + "/12_3_a.vornu"));

    QVERIFY(!opened.window().listCellClick(4, 1, 10, 10));
    QCOMPARE(opened.seams.messages.shown, QStringList{"Tallennus epäonnistui"});
    // Nothing goes to full.php, yet the list is still asked for again.
    QCOMPARE(requestedPaths(storage.server), QList<QByteArray>{"/virude2/list2.php"});
}

// A sounding without a project name, as the converter writes every one, would be read again
// before the upload; while its window holds edits not saved yet, it is sent as it is held.
void WebBrowsingTest::uploadSendsUnsavedEditsAsHeld() {
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    // A sounding without a project name, written over the local file before its window opens.
    const QByteArray file = soundingFile("", "12", "3");
    writeBytes(opened.dataFolder() + "/12_3_a.vornu", file);
    SoundingWindow* window = opened.openSoundingWindow(4);
    QVERIFY(window);
    // Appends text to the user header line in the open window, which leaves unsaved edits.
    QTest::keyClicks(window->headerField(HeaderLine::User), " + Liisa");
    storage.server.answer("full.php", "ok");
    storage.server.requests.clear();

    QVERIFY(!opened.window().listCellClick(4, 1, 10, 10));
    QCOMPARE(requestedPaths(storage.server),
             (QList<QByteArray>{"/virude2/full.php", "/virude2/list2.php"}));
    // The sent bytes are the file with only the user line changed, taken from the window's record
    // rather than from disk.
    QCOMPARE(gzip::sGunzip(storage.server.requests.first().field("a"), 1 << 20),
             std::optional(QByteArray(file).replace("Matti", "Matti + Liisa")));
    const KairausPtr record = window->oKairaus();
    QCOMPARE(record->header(HeaderLine::User), "Matti + Liisa");
    QVERIFY(record->hasUnsavedEdits()); // sent, but not in its file
    // The upload does not save the edits into the local file.
    QCOMPARE(readBytes(opened.dataFolder() + "/12_3_a.vornu"), file);
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

void WebBrowsingTest::uploadOfAnEditedRecordWhoseReadFailedSendsNothing_data() {
    QTest::addColumn<HeaderLine>("headerLine");
    QTest::newRow("user") << HeaderLine::User;
    QTest::newRow("project name") << HeaderLine::Project;
}

// A record whose read failed holds nothing of its sounding, also once it has been edited:
// sending it would replace the stored sounding with an almost empty one.
void WebBrowsingTest::uploadOfAnEditedRecordWhoseReadFailedSendsNothing() {
    QFETCH(HeaderLine, headerLine);
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    const QString path = opened.dataFolder() + "/12_3_a.vornu";
    const QByteArray file = readBytes(path);
    SoundingWindow* window = opened.openSoundingWindow(4);
    QVERIFY(window);
    // For a while a folder stands where the file was, and the window's Refresh fails to read it.
    QVERIFY(QFile::remove(path));
    // A directory at the file's path makes the window's Refresh fail to read it.
    QVERIFY(QDir().mkpath(path));
    Q_EMIT window->refreshButton()->Action();
    QCOMPARE(opened.seams.messages.shown, QStringList{"Error accessing file"});
    const KairausPtr record = window->oKairaus();
    // The failed read leaves the record without a single row.
    QCOMPARE(record->rowCount(), 0);
    QVERIFY(QDir().rmdir(path));
    writeBytes(path, file);
    // Editing the emptied record marks it as holding unsaved edits.
    QTest::keyClicks(window->headerField(headerLine), "Liisa");
    QVERIFY(record->hasUnsavedEdits());
    storage.server.answer("full.php", "ok");

    // The upload is refused with a message added after the earlier one, and only the listing is
    // requested.
    QVERIFY(!opened.window().listCellClick(4, 1, 10, 10));
    QCOMPARE(opened.seams.messages.shown,
             (QStringList{"Error accessing file", "Tallennus epäonnistui"}));
    QCOMPARE(requestedPaths(storage.server), QList<QByteArray>{"/virude2/list2.php"});
    QVERIFY(record->hasUnsavedEdits());
    // The file restored on disk stays as it was, and the record keeps its edits.
    QCOMPARE(readBytes(path), file);
}

void WebBrowsingTest::deleteSendsOneRequestPerStoredFile() {
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    // Any answer text to delete.php counts as done, so the run goes on to the listing.
    storage.server.answer("delete.php", "whatever");
    // Rows 1 and 2 are the web points and row 4 is the local point.
    opened.select({1, 2, 4});

    Q_EMIT opened.window().deleteButton()->Action();
    QCOMPARE(
        requestedPaths(storage.server),
        (QList<QByteArray>{"/virude2/delete.php", "/virude2/delete.php", "/virude2/list2.php"}));
    // One delete.php per stored file, in row order, each with the token and the stored name; the
    // local point is deleted from disk without a request.
    QCOMPARE(storage.server.requests[0].body, "b=tok&c=12_1_a.vornu");
    QCOMPARE(storage.server.requests[1].body, "b=tok&c=12_2_b.vornupart");
    QVERIFY(!QFile::exists(opened.dataFolder() + "/12_3_a.vornu"));
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

void WebBrowsingTest::deleteEndsAtATimeOut() {
    OpenedBrowser opened;
    ServedStorage storage;
    openWebAndLocalJobs(opened, storage);
    // Only the first delete.php request is sent; it never answers, so the run ends there.
    storage.server.answer("delete.php", noReply);
    opened.select({1, 2, 4});
    const QStringList rowsBefore = listedRows(opened.window());

    Q_EMIT opened.window().deleteButton()->Action();
    QCOMPARE(opened.seams.messages.shown, QStringList{"timeout"});
    QCOMPARE(requestedPaths(storage.server), QList<QByteArray>{"/virude2/delete.php"});
    // The local file survives, and the rows are not listed again.
    QVERIFY(QFile::exists(opened.dataFolder() + "/12_3_a.vornu"));
    QCOMPARE(listedRows(opened.window()), rowsBefore);
}

void WebBrowsingTest::storedFileIsSavedWhereTheUserChooses() {
    OpenedBrowser opened;
    ServedStorage storage;
    storage.server.answer("getfile.php", soundingFile("Ratapiha", "12", "2"));
    MainWindow& window = opened.window();

    // Without web access nothing is asked or sent.
    window.getFileSave("12_2_b.vornupart");
    // Offline, not even the save dialog is opened.
    QVERIFY(opened.dialogs.saveRequests.isEmpty());

    window.setOnline(true);
    // No saveAnswer is set, so the dialog counts as cancelled and no connection is opened.
    window.getFileSave("12_2_b.vornupart"); // cancelled
    QCOMPARE(opened.dialogs.saveRequests.size(), 1);
    // The dialog suggests the stored name, partial extension included, with only the vornu filter.
    QCOMPARE(opened.dialogs.saveRequests[0].suggestedName, "12_2_b.vornupart");
    QCOMPARE(opened.dialogs.saveRequests[0].fileTypes, QStringList{"vornu (*.vornu)"});
    QCOMPARE(storage.server.connections(), 0);

    opened.dialogs.saveAnswer = opened.seams.folders.root() + "/chosen.vornu";
    window.getFileSave("12_2_b.vornupart");
    // The getfile.php body is written as received to the chosen path, and the success message is
    // shown.
    QCOMPARE(readBytes(opened.dialogs.saveAnswer), soundingFile("Ratapiha", "12", "2"));
    QCOMPARE(opened.seams.messages.shown, QStringList{"Tallennettu"});
    QCOMPARE(storage.server.requests.first().body, "b=tok&c=12_2_b.vornupart");
}

// QTEST_MAIN supplies main. The moc include is needed because this .cpp file declares a Q_OBJECT
// class.
QTEST_MAIN(WebBrowsingTest)
#include "tst_webbrowsing.moc"
