/*
 * Tests the Wi-Fi logger message path. WifiFraming splits incoming bytes into messages, each a
 * three-letter code and a payload ended by "###". The wifimessages parsers read file lists, file
 * bundles and settings out of those payloads. filenames and loggerfilelist check names and turn
 * lists into rows and marks. WifiReplies ties these together: it frames each arrival, acts on the
 * code, writes received files into the folder its callback returns and reports through signals
 * that QSignalSpy captures. Data-driven slots pair each X_data row table with X through QFETCH,
 * and the chunking test reuses the shared session stream.
 */
#include "../record/filesizelimit.h"
#include "core/filenames.h"
#include "logger/loggerfilelist.h"
#include "logger/wififraming.h"
#include "logger/wifimessages.h"
#include "logger/wifireplies.h"
#include "simulatedwifilogger.h"
#include "testseams.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using wifimessages::LoggerFile;

namespace {

// "code|payload" of every message the arrivals complete, in order.
QStringList framed(const QList<QByteArray>& arrivals, qsizetype cap = WifiFraming::defaultCap) {
    // Each arrival is appended and then drained with next() until no complete message is left, so
    // several messages finished by one arrival are all collected before the next bytes come in.
    WifiFraming framing(cap);
    QStringList messages;
    for (const QByteArray& bytes : arrivals) {
        framing.append(bytes);
        // The optional declared in the condition ends the loop as soon as next() returns nullopt,
        // which means the buffered bytes do not yet hold a finished message.
        while (const std::optional<WifiMessage> message = framing.next())
            messages << QString::fromLatin1(message->code + '|' + message->payload);
    }
    return messages;
}

// Splits the stream into one-byte arrivals, the finest chunking, so that every partial code and
// every partial terminator gets buffered at some point.
QList<QByteArray> oneByteArrivals(const QByteArray& stream) {
    QList<QByteArray> arrivals;
    for (char byte : stream)
        arrivals << QByteArray(1, byte);
    return arrivals;
}

// A session's worth of logger messages, one after the other.
const QByteArray session =
    SimulatedWifiLogger::filesMessage({{"1_2_3.vornu", "a\r\nb#\r\n"}, {"1_2_4.vornu", "c\r\n"}}) +
    "lis100 /a/b/c/d/1_2_3.vornu\n###" + "sav###" + "ref\"VornU\";\"pw\";###" + "lis###";

} // namespace

// QTest runs the private slots in declaration order, and it calls each X_data slot to build the
// rows that X fetches.
class WifiMessagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void framing_data();
    void framing();
    void framingDoesNotDependOnHowBytesArrive();
    void framingCap();
    void fileList_data();
    void fileList();
    void files_data();
    void files();
    void settings_data();
    void settings();
    void plainFileNames_data();
    void plainFileNames();
    void listedRows();
    void movedMark_data();
    void movedMark();
    void repliesWriteFilesByteForByte();
    void repliesRefuseNamesOutsideTheFolder();
    void repliesReportFilesNotWritten();
    void repliesActByCode();
    void repliesGiveUpPastTheCap();
};

// The rows expect the payload to keep its terminator, and they expect "###" to end a message only
// where what follows is a code or the end of the input.
void WifiMessagesTest::framing_data() {
    QTest::addColumn<QList<QByteArray>>("arrivals");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("one message") << QList<QByteArray>{"lis1 /a\n###"}
                                 << QStringList{"lis|1 /a\n###"};
    QTest::newRow("no terminator yet") << QList<QByteArray>{"lis1 /a\n", "##"} << QStringList{};
    QTest::newRow("terminator split")
        << QList<QByteArray>{"lis1 /a\n#", "##"} << QStringList{"lis|1 /a\n###"};
    QTest::newRow("two messages in one arrival")
        << QList<QByteArray>{"lis###put###"} << QStringList{"lis|###", "put|###"};
    QTest::newRow("a code of any case starts a message")
        << QList<QByteArray>{"lis###PUT###"} << QStringList{"lis|###", "PUT|###"};
    // Here the "###" is followed by "y#=", which is no code, so the message goes on to the final
    // "####".
    QTest::newRow("### inside a message")
        << QList<QByteArray>{"putA#=#=#x###y#=#=####"} << QStringList{"put|A#=#=#x###y#=#=####"};
    // The "li" at the end could still grow into a code, and once "s###" arrives the rows expect a
    // second "lis" message.
    QTest::newRow("a code still arriving after ###")
        << QList<QByteArray>{"lis###li", "s###"} << QStringList{"lis|###", "lis|###"};
    // The expected output shows that stray '#' bytes left after a finished message are dropped
    // rather than starting a message of their own.
    QTest::newRow("the rest of a terminator after its message")
        << QList<QByteArray>{"put###", "#", "#lis###"} << QStringList{"put|###", "lis|###"};
    // The unknown code "xyz" still ends at its own "###", so the "sav" after it is framed
    // separately.
    QTest::newRow("an unknown code is a message of its own")
        << QList<QByteArray>{"xyz1###sav###"} << QStringList{"xyz|1###", "sav|###"};
}

void WifiMessagesTest::framing() {
    QFETCH(QList<QByteArray>, arrivals);
    QFETCH(QStringList, messages);
    QCOMPARE(framed(arrivals), messages);
}

// Frames session whole, one byte at a time and cut in two at every position, then compares the
// results once each terminator has been normalised.
void WifiMessagesTest::framingDoesNotDependOnHowBytesArrive() {
    // A terminator longer than "###" may end its message early, the rest dropped: the parsers read
    // the same items either way.
    const auto withPlainTerminators = [](QStringList messages) {
        // Strips all trailing '#' and appends exactly "###", so that for example "…#=#=####" and
        // "…#=#=###" compare equal.
        for (QString& message : messages) {
            while (message.endsWith(u'#'))
                message.chop(1);
            message += "###";
        }
        return messages;
    };
    const QStringList whole = framed({session});
    // The session holds five messages: files, lis, sav, ref and lis.
    QCOMPARE(whole.size(), 5);
    // Framed whole, the files message keeps its longer "#=#=####" ending.
    QVERIFY(whole[0].endsWith("#=#=####"));
    QCOMPARE(withPlainTerminators(framed(oneByteArrivals(session))), withPlainTerminators(whole));
    // Cuts run from 1 to size-1, so every two-piece split of the stream is checked and neither
    // piece is ever empty.
    for (qsizetype cut = 1; cut < session.size(); ++cut)
        QCOMPARE(withPlainTerminators(framed({session.left(cut), session.mid(cut)})),
                 withPlainTerminators(whole));
}

// With a cap of 16, the first 12 bytes stay under it, and adding 4 more brings the buffer to 16
// bytes with no message finished, which counts as overflowed.
void WifiMessagesTest::framingCap() {
    WifiFraming framing(16);
    framing.append("lis123456789");
    QVERIFY(!framing.overflowed());
    framing.append("abcd");
    QVERIFY(framing.overflowed());
    // After clear() the framer reads new bytes afresh, just as it would after a fresh
    // construction.
    framing.clear();
    framing.append("sav###");
    QVERIFY(framing.next().has_value());
}

// Each payload line is "time path\n"; the parsed files come newest first, carrying the negated
// time, so the order is ascending negatedTime.
void WifiMessagesTest::fileList_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QList<double>>("negatedTimes");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("no files") << QByteArray("###") << QList<double>{} << QStringList{};
    QTest::newRow("newest first") << QByteArray("100 /x/a\n300 /x/b\n###")
                                  << QList<double>{-300, -100} << QStringList{"/x/b", "/x/a"};
    // The row expects a last line not ended by LF, here "300 /x/b", to be left out.
    QTest::newRow("a last line without LF")
        << QByteArray("100 /x/a\n300 /x/b###") << QList<double>{-100} << QStringList{"/x/a"};
    // A time that is not a number reads as 0 and sorts last, the path stops at the first blank,
    // and a CR before the LF stays part of the path.
    QTest::newRow("time not a number, path cut at a blank, CR kept")
        << QByteArray("later /x/a\n200 /x/my file\n300 /x/c\r\n###") << QList<double>{-300, -200, 0}
        << QStringList{"/x/c\r", "/x/my", "/x/a"};
    // The sort is stable, so equal times keep their input order, and a line with no path gives an
    // empty one.
    QTest::newRow("equal times keep their order, a missing path is empty")
        << QByteArray("5 /x/b\n5 /x/a\n5\n###") << QList<double>{-5, -5, -5}
        << QStringList{"/x/b", "/x/a", ""};
    QTest::newRow("UTF-8 path") << QByteArray("7 /x/p\xc3\xa4\xc3\xa4.vornu\n###")
                                << QList<double>{-7} << QStringList{u"/x/pää.vornu"_qs};
}

void WifiMessagesTest::fileList() {
    QFETCH(QByteArray, payload);
    QFETCH(QList<double>, negatedTimes);
    QFETCH(QStringList, paths);
    QList<double> gotTimes;
    QStringList gotPaths;
    for (const LoggerFile& file : wifimessages::parseFileList(payload)) {
        gotTimes << file.negatedTime;
        gotPaths << file.path;
    }
    QCOMPARE(gotTimes, negatedTimes);
    QCOMPARE(gotPaths, paths);
}

// Names and contents alternate, each one closed by "#=#=#", and whole reports whether the payload
// reached its end cleanly.
void WifiMessagesTest::files_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<bool>("whole");
    QTest::newRow("none") << QByteArray("###") << QStringList{} << QList<QByteArray>{} << true;
    // File "b" has an empty content, and the final "#=#=####" is the closing separator followed by
    // "###".
    QTest::newRow("three files") << QByteArray("a#=#=#1\r\n#=#=#b#=#=##=#=#c#=#=#3\xff#=#=####")
                                 << QStringList{"a", "b", "c"}
                                 << QList<QByteArray>{"1\r\n", "", "3\xff"} << true;
    // Because "2" is never closed by "#=#=#", file "b" is dropped and whole is false.
    QTest::newRow("the last content runs into the terminator")
        << QByteArray("a#=#=#1#=#=#b#=#=#2###") << QStringList{"a"} << QList<QByteArray>{"1"}
        << false;
    QTest::newRow("a message ended inside a name")
        << QByteArray("a#=#=#1#=#=#b.vor###") << QStringList{"a"} << QList<QByteArray>{"1"}
        << false;
    // The parser keeps an empty name, and WifiReplies later refuses it (see
    // repliesRefuseNamesOutsideTheFolder).
    QTest::newRow("an empty name is kept for the caller to refuse")
        << QByteArray("#=#=#1#=#=#b#=#=#2#=#=####") << QStringList{"", "b"}
        << QList<QByteArray>{"1", "2"} << true;
}

void WifiMessagesTest::files() {
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, contents);
    QFETCH(bool, whole);
    QStringList gotNames;
    QList<QByteArray> gotContents;
    const wifimessages::ReceivedFiles received = wifimessages::parseFiles(payload);
    for (const wifimessages::ReceivedFile& file : received.files) {
        gotNames << file.name;
        gotContents << file.content;
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotContents, contents);
    QCOMPARE(received.whole, whole);
}

// Settings are two quoted fields, each one followed by ';'; read tells whether parseSettings
// returned a value.
void WifiMessagesTest::settings_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::newRow("both fields closed")
        << QByteArray("\"VornU\";\"salasana\";###") << true << "VornU"
        << "salasana";
    QTest::newRow("password runs into the terminator")
        << QByteArray("\"VornU\";\"pw###") << true << "VornU"
        << "pw##";
    // A single field is not enough, so parseSettings returns nullopt.
    QTest::newRow("one field") << QByteArray("\"VornU\"###") << false << ""
                               << "";
    // The first field "x" has no quotes, and the row expects nullopt.
    QTest::newRow("a field too short") << QByteArray("x;\"pw\";###") << false << ""
                                       << "";
}

void WifiMessagesTest::settings() {
    QFETCH(QByteArray, payload);
    QFETCH(bool, read);
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    const std::optional<wifimessages::WifiSettings> settings = wifimessages::parseSettings(payload);
    QCOMPARE(settings.has_value(), read);
    if (read) {
        QCOMPARE(settings->ssid, ssid);
        QCOMPARE(settings->password, password);
    }
}

// The rows accept a name only if it names one entry directly inside a folder. Separators, "." and
// "..", NUL and line ends are all refused, while inner dots and non-ASCII letters are accepted.
void WifiMessagesTest::plainFileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("sounding") << "1234_5678_0042.vornu" << true;
    QTest::newRow("dots inside") << "a..b.vornu" << true;
    QTest::newRow("non-ASCII") << u"pää.vornu"_qs << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("slash") << "../x.vornu" << false;
    QTest::newRow("absolute") << "/etc/x" << false;
    QTest::newRow("backslash") << "..\\x.vornu" << false;
    QTest::newRow("NUL") << QString::fromUtf8("a\0b", 3) << false;
    QTest::newRow("line end") << "a\nb.vornu" << false;
}

void WifiMessagesTest::plainFileNames() {
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(filenames::isPlainFileName(name), plain);
}

// The rows keep only files whose negatedTime is strictly below the threshold. The name is the path
// segment after "/a/b/c/d/", or empty when the path has no such segment, and shownName drops
// ".vornu" or is empty when the name lacks that ending.
void WifiMessagesTest::listedRows() {
    const std::vector<LoggerFile> files{{-300, "/a/b/c/d/1_2_3.vornu"},
                                        {-200, "/a/b/c/d/e/f.vornu"},
                                        {-100, "/x/short"},
                                        {0, "/a/b/c/d/never.vornu"}};
    const auto rows = [&files](double threshold) {
        QStringList shown;
        for (const loggerfilelist::Row& row : loggerfilelist::rows(files, threshold))
            shown << row.name + '|' + row.shownName;
        return shown;
    };
    // A threshold of 0 keeps -300, -200 and -100 and drops the file at 0. "/x/short" gives an
    // empty name, and "e" gives an empty shownName.
    QCOMPARE(rows(0), (QStringList{"1_2_3.vornu|1_2_3", "e|", "|"}));
    QCOMPARE(rows(-200), QStringList{"1_2_3.vornu|1_2_3"}); // the mark's own file is not new
    QCOMPARE(rows(-300), QStringList{});
}

// The rows expect the mark to move to the smallest value among itself and the selected times,
// returned as text.
void WifiMessagesTest::movedMark_data() {
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QList<double>>("selected");
    QTest::addColumn<QString>("moved");
    QTest::newRow("nothing downloaded yet")
        << "0" << QList<double>{-1700000000, -1700000600} << "-1700000600";
    // Here the selected -1700000000 is larger than the mark, so the mark stays as it is.
    QTest::newRow("older than the mark")
        << "-1700000600" << QList<double>{-1700000000} << "-1700000600";
    // When the values are equal, the original text "-300.0" is returned unchanged rather than
    // reformatted.
    QTest::newRow("equal keeps the text") << "-300.0" << QList<double>{-300} << "-300.0";
    QTest::newRow("a mark that is no number") << "abc" << QList<double>{-5} << "-5";
}

void WifiMessagesTest::movedMark() {
    QFETCH(QString, mark);
    QFETCH(QList<double>, selected);
    QFETCH(QString, moved);
    // The QList is handed over through an iterator-range constructor to whatever container
    // movedMark takes.
    QCOMPARE(loggerfilelist::movedMark(mark, {selected.begin(), selected.end()}), moved);
}

// Writing "old" first puts a file in the way of the incoming "a.vornu", so the test can check that
// nothing is overwritten.
void WifiMessagesTest::repliesWriteFilesByteForByte() {
    QTemporaryDir folder;
    const QByteArray content("Ratapiha\r\n\xe4\r\nrow#1\n");
    writeBytes(folder.filePath("a.vornu"), "old");
    WifiReplies replies([&folder] { return folder.path(); });
    QSignalSpy received(&replies, &WifiReplies::filesReceived);

    // A name beginning with ":" is a plain name too; it must not be taken for a resource path,
    // which would be written into the working directory.
    QVERIFY(replies.receive(SimulatedWifiLogger::filesMessage(
        {{"a.vornu", content}, {"b.vornu", "b\r\n"}, {":c.vornu", "c"}})));
    // One files message gives exactly one filesReceived signal, and its first argument carries the
    // ReceivedFilesReport.
    QCOMPARE(received.size(), 1);
    const auto report = received[0][0].value<ReceivedFilesReport>();
    // The report lists the names the message asked for, even though "a.vornu" landed as
    // "a_1.vornu".
    QCOMPARE(report.written, (QStringList{"a.vornu", "b.vornu", ":c.vornu"}));
    // Another file of the name stays; the file takes the next numbered name.
    QCOMPARE(readBytes(folder.filePath("a.vornu")), QByteArray("old"));
    QCOMPARE(readBytes(folder.filePath("a_1.vornu")), content);
    QCOMPARE(readBytes(folder.filePath("b.vornu")), QByteArray("b\r\n"));
    QCOMPARE(readBytes(folder.path() + "/:c.vornu"), QByteArray("c"));
    QVERIFY(!QFile::exists(QDir::currentPath() + "/:c.vornu"));
}

// The data folder does not exist yet, and the callback returns its path anyway.
void WifiMessagesTest::repliesRefuseNamesOutsideTheFolder() {
    QTemporaryDir root;
    const QString data = root.filePath("data/VornU_data"); // created on the first file
    WifiReplies replies([&data] { return data; });
    QSignalSpy received(&replies, &WifiReplies::filesReceived);

    QVERIFY(replies.receive(SimulatedWifiLogger::filesMessage(
        {{"../escaped.vornu", "x"}, {"", "x"}, {"sub/x.vornu", "x"}, {"ok.vornu", "ok"}})));
    const auto report = received[0][0].value<ReceivedFilesReport>();
    // Names with a separator, names climbing out with "..", and the empty name are refused in
    // message order.
    QCOMPARE(report.refused, (QStringList{"../escaped.vornu", "", "sub/x.vornu"}));
    QCOMPARE(report.written, QStringList{"ok.vornu"});
    // Only "ok.vornu" is in the data folder, which confirms that the folder was created and the
    // refused names wrote nothing there.
    QCOMPARE(QDir(data).entryList(QDir::Files), QStringList{"ok.vornu"});
    QVERIFY(!QFile::exists(root.filePath("data/escaped.vornu")));
}

// A directory that already holds the target name counts as taken, not as a failure.
void WifiMessagesTest::repliesReportFilesNotWritten() {
    QTemporaryDir folder;
    // A folder where the file would go stays; the file takes the next numbered name.
    QVERIFY(QDir(folder.path()).mkdir("taken.vornu"));
    WifiReplies replies([&folder] { return folder.path(); });
    QSignalSpy received(&replies, &WifiReplies::filesReceived);

    QVERIFY(replies.receive(
        SimulatedWifiLogger::filesMessage({{"taken.vornu", "x"}, {"free.vornu", "y"}})));
    const auto report = received[0][0].value<ReceivedFilesReport>();
    QCOMPARE(report.written, (QStringList{"taken.vornu", "free.vornu"}));
    QVERIFY(report.failed.isEmpty());
    QVERIFY(QFileInfo(folder.filePath("taken.vornu")).isDir());
    QCOMPARE(readBytes(folder.filePath("taken_1.vornu")), QByteArray("x"));

    // A write that fails at its last flush (a file larger than the disk allows) keeps the old file.
    writeBytes(folder.filePath("kept.vornu"), "old");
    {
        // Inside this scope the probe checks that a 4096-byte write does not complete, by either a
        // short write or a failed flush, so the reply below is sure to hit the limit.
        const FileSizeLimit limit(1024);
        QFile probe(folder.filePath("probe"));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        QVERIFY(probe.write(QByteArray(4096, 'x')) != 4096 || !probe.flush());
        probe.close();
        probe.remove();
        QVERIFY(replies.receive(
            SimulatedWifiLogger::filesMessage({{"kept.vornu", QByteArray(4096, 'n')}})));
    }
    // The second report, at spy index 1, marks "kept.vornu" as failed. Its old content survives,
    // and no numbered fallback file is left behind.
    QCOMPARE(received[1][0].value<ReceivedFilesReport>().failed, QStringList{"kept.vornu"});
    QCOMPARE(readBytes(folder.filePath("kept.vornu")), QByteArray("old"));
    QVERIFY(!QFile::exists(folder.filePath("kept_1.vornu")));

    // No data folder: nothing is written, not into the working directory either.
    WifiReplies unplaced([] { return QString(); });
    QSignalSpy unplacedReceived(&unplaced, &WifiReplies::filesReceived);
    // With an empty folder path, receive still returns true, but the file is reported as failed
    // and nothing appears in the working directory.
    QVERIFY(unplaced.receive(SimulatedWifiLogger::filesMessage({{"stray.vornu", "z"}})));
    QCOMPARE(unplacedReceived[0][0].value<ReceivedFilesReport>().failed,
             QStringList{"stray.vornu"});
    QVERIFY(!QFile::exists("stray.vornu"));
}

void WifiMessagesTest::repliesActByCode() {
    WifiReplies replies([] { return QString(); });
    QSignalSpy listed(&replies, &WifiReplies::fileListReceived);
    QSignalSpy settings(&replies, &WifiReplies::settingsReceived);
    QSignalSpy saved(&replies, &WifiReplies::settingsSaved);

    // A message of an unknown code is dropped whole, the "lis" inside it too.
    QVERIFY(replies.receive("xyzlis9 /y\n###"));
    // The unknown code swallows the embedded "lis", so no file list is emitted.
    QVERIFY(listed.isEmpty());
    // In one arrival the lis and ref messages complete, while the trailing "sav" has no terminator
    // yet and waits in the buffer.
    QVERIFY(replies.receive("lis10 /a/b/c/d/x.vornu\n###ref\"S\";\"P\";###sav"));
    QCOMPARE(listed.size(), 1);
    QCOMPARE(replies.files().size(), 1U);
    QCOMPARE(settings.size(), 1);
    QCOMPARE(replies.ssid(), "S");
    QCOMPARE(replies.password(), "P");
    QVERIFY(saved.isEmpty()); // not complete yet
    // The "###" completes sav and emits settingsSaved. "ref;" cannot be read, so settingsReceived
    // is not emitted again and the ssid stays "S".
    QVERIFY(replies.receive("###ref;###"));
    QCOMPARE(saved.size(), 1);
    QCOMPARE(settings.size(), 1); // unreadable settings keep the old ones
    QCOMPARE(replies.ssid(), "S");
}

void WifiMessagesTest::repliesGiveUpPastTheCap() {
    QTemporaryDir folder;
    // The second argument sets the framing cap to 64 bytes.
    WifiReplies replies([&folder] { return folder.path(); }, 64);
    // That is 43 buffered bytes, still under the cap, so receive returns true.
    QVERIFY(replies.receive("put" + QByteArray(40, 'x')));
    // Another 30 bytes make 73, past the cap, and receive returns false.
    QVERIFY(!replies.receive(QByteArray(30, 'x')));
    // What follows is read afresh.
    QVERIFY(replies.receive(SimulatedWifiLogger::filesMessage({{"a.vornu", "a"}})));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.vornu"});
}

// The test runs without a GUI application, and the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(WifiMessagesTest)
#include "tst_wifimessages.moc"
