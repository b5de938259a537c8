/*
 * Tests soundingexchange, which moves soundings between Kairaus records, local files and the web
 * storage, against a local StorageServer through HttpClient. getInfo replaces a record's first ten
 * header lines, sendAllWeb uploads a record's text gzipped and reads the reply as its acceptance,
 * getFile loads a record, downloadInto writes a stored sounding into a folder, and saveStoredText
 * writes a partial file's text to a chosen path. For a partial name, getFile asks getfile.php
 * first and can fall back to the complete file. Each test sets up TestSeams (folders and shown
 * messages) and a ServedStorage, then answers the paths its calls need. The failure cases check
 * that records, files and folders are left as they were.
 */
#include "../record/filesizelimit.h"
#include "core/textrules.h"
#include "record/kairaus.h"
#include "record/soundingfileformat.h"
#include "storageserver.h"
#include "testseams.h"
#include "web/gzip.h"
#include "web/httpclient.h"
#include "web/soundingexchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using Ending = StorageServer::Ending;
using Reply = StorageServer::Reply;
using Routes = QList<QPair<QByteArray, Reply>>;

namespace {

// Used wherever a time-out is the case under test; with short seconds it ends quickly.
const Reply noReply{200, {}, 0, 1, 0, Ending::Never};

// A record read from a stored sounding's text.
Kairaus soundingRecord(const QByteArray& project, const QString& name) {
    Kairaus record;
    soundingfileformat::readInto(record, QString::fromUtf8(storedSounding(project)));
    record.setFName(name);
    return record;
}

// Joins "line0", "line1", … with the given end and no end after the last: lines(3, "\n") is
// "line0\nline1\nline2", and a count of 0 gives an empty text.
QByteArray lines(int count, const QByteArray& end) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += (i ? end : QByteArray()) + "line" + QByteArray::number(i);
    return text;
}

// Turns each CR LF into LF, to show that stored text with bare LF ends reads the same.
QByteArray withLfEnds(QByteArray text) {
    return text.replace("\r\n", "\n");
}

// A stream that decompresses to one byte more than any body may hold.
QByteArray overgrownStream() {
    // maxBodySize + 1 zeros compress to a small stream, so only the inflated size can pass the
    // limit.
    return gzipped(QByteArray(HttpClient::maxBodySize + 1, '0'));
}

QByteArray damagedStream() {
    QByteArray stream = gzipped(storedSounding("Ratapiha"));
    // Flips bits in the middle byte, inside the compressed data, while the length stays right.
    stream[stream.size() / 2] = char(stream[stream.size() / 2] ^ 0x5A);
    return stream;
}

} // namespace

// Lets a column hold the list of path and reply pairs that a row answers.
Q_DECLARE_METATYPE(Routes)

class SoundingExchangeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void getInfo_data();
    void getInfo();
    void sendAllWeb_data();
    void sendAllWeb();
    void sendAllWebOfARecordWithoutRows();
    void uploadedSoundingComesBackUnchanged();
    void getFile_data();
    void getFile();
    void downloadKeepsAnotherSoundingOfItsName();
    void downloadOfTheHeaderAlone_data();
    void downloadOfTheHeaderAlone();
    void failedDownloadWritesNothing_data();
    void failedDownloadWritesNothing();
    void cutReplyChangesNothing_data();
    void cutReplyChangesNothing();
    void saveStoredText_data();
    void saveStoredText();
    void fileThatCannotBeWrittenIsReported();
};

void SoundingExchangeTest::getInfo_data() {
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QStringList>("messages");
    // Exactly ten lines are applied, with LF, CR LF or stray CRs as ends; the CRs are dropped from
    // the values.
    QTest::newRow("ten lines") << Reply{200, "P\nJ\nPt\nU\n\n\n\n\n0806\nM1"} << true
                               << QStringList();
    QTest::newRow("ten lines ended by CR LF")
        << Reply{200, "P\r\nJ\r\nPt\r\nU\r\n\r\n\r\n\r\n\r\n0806\r\nM1"} << true << QStringList();
    QTest::newRow("ten lines with CRs inside them")
        << Reply{200, "\rP\r\nJ\r\r\nPt\nU\r\r\n\n\r\n\n\n0806\nM1\r"} << true << QStringList();
    // With a final line end after the tenth line the reply is refused.
    QTest::newRow("ten lines and a final line end")
        << Reply{200, lines(10, "\n") + "\n"} << false << QStringList();
    QTest::newRow("nine lines") << Reply{200, lines(9, "\n")} << false << QStringList();
    QTest::newRow("error page of ten lines")
        << Reply{404, lines(10, "\n")} << false << QStringList();
    QTest::newRow("redirection of ten lines")
        << Reply{302, lines(10, "\n")} << false << QStringList();
    // Sent one byte short, the body ends "M1" and would read as the ten valid lines, so only the
    // detection of the cut keeps it from being applied.
    QTest::newRow("ten lines one byte short")
        << Reply{200, "P\nJ\nPt\nU\n\n\n\n\n0806\nM1x", 0, 1, 0, Ending::OneByteShort} << false
        << QStringList();
    // Only the time-out shows a message; the other refusals are silent.
    QTest::newRow("no reply") << noReply << false << QStringList{"timeout"};
}

void SoundingExchangeTest::getInfo() {
    QFETCH(Reply, reply);
    QFETCH(bool, applied);
    QFETCH(QStringList, messages);
    TestSeams seams;
    ServedStorage storage;
    storage.server.answer("getzinfo.php", reply);
    HttpClient client;
    Kairaus record = soundingRecord("Old", "12_3_a.vornu");
    // Rows where nothing is applied expect this copy unchanged.
    const auto before = record.info;

    soundingexchange::getInfo(record, client);
    QCOMPARE(seams.messages.shown, messages);
    auto expected = before;
    if (applied) {
        const QStringList shown{"P", "J", "Pt", "U", "", "", "", "", "0806", "M1"};
        // On success the ten values replace the first ten entries, and the entries after them
        // stay.
        std::copy(shown.begin(), shown.end(), expected.begin());
    }
    QCOMPARE(record.info, expected);
    QCOMPARE(record.rowCount(), 2); // nothing but the header lines changes
}

void SoundingExchangeTest::sendAllWeb_data() {
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("accepted");
    // Only the body "ok" or "OK", exactly, on a 2xx status is acceptance: "ok\n", an empty body,
    // and "ok" on 500 or 303 are refusals.
    QTest::newRow("ok") << Reply{200, "ok"} << true;
    QTest::newRow("OK") << Reply{200, "OK"} << true;
    QTest::newRow("no") << Reply{200, "no"} << false;
    QTest::newRow("ok and a line end") << Reply{200, "ok\n"} << false;
    QTest::newRow("empty") << Reply{200, ""} << false;
    QTest::newRow("ok on an error page") << Reply{500, "ok"} << false;
    QTest::newRow("ok on a redirection") << Reply{303, "ok"} << false;
    QTest::newRow("no reply") << noReply << false;
}

void SoundingExchangeTest::sendAllWeb() {
    QFETCH(Reply, reply);
    QFETCH(bool, accepted);
    TestSeams seams;
    ServedStorage storage;
    storage.server.answer("full.php", reply);
    HttpClient client;
    const Kairaus record = soundingRecord("Ratapiha", "12_3_a.vornu");

    QCOMPARE(soundingexchange::sendAllWeb(record, client), accepted);
    // A refusal shows one message and a success none.
    QCOMPARE(seams.messages.shown, accepted ? QStringList() : QStringList{"Tallennus epäonnistui"});
    QCOMPARE(storage.server.requests.size(), 1);
    const StorageServer::Request& sent = storage.server.requests.first();
    QCOMPARE(sent.field("b"), "tok");
    QCOMPARE(sent.field("c"), "12_3_a.vornu");
    // Field a must inflate to exactly the text the record was read from, so the upload writes the
    // record back byte for byte.
    QCOMPARE(gzip::sGunzip(sent.field("a"), 1 << 20), std::optional(storedSounding("Ratapiha")));
}

void SoundingExchangeTest::sendAllWebOfARecordWithoutRows() {
    TestSeams seams;
    ServedStorage storage;
    storage.server.answer("full.php", "ok");
    HttpClient client;
    Kairaus record;
    record.newClean();
    record.setFName("12_3_a.vornu");

    // A record cleared by newClean still uploads: 20 empty header lines and the line "0,6", each
    // ended by CR LF.
    QVERIFY(soundingexchange::sendAllWeb(record, client));
    QCOMPARE(gzip::sGunzip(storage.server.requests.first().field("a"), 1 << 20),
             std::optional(QByteArray("\r\n").repeated(20) + "0,6\r\n"));
}

void SoundingExchangeTest::uploadedSoundingComesBackUnchanged() {
    TestSeams seams;
    ServedStorage storage;
    storage.server.answer("full.php", "ok");
    HttpClient client;
    // A line that is not UTF-8 and a free comment with characters beyond ASCII.
    QByteArray text = storedSounding("Pääkatu \xE4");
    text.replace("stone", "kivi, öljy");
    Kairaus sent;
    // Read with textrules::decodeLines, as the program reads such text, rather than as UTF-8.
    soundingfileformat::readInto(sent, textrules::decodeLines(text));
    sent.setFName("12_3_a.vornu");
    QVERIFY(soundingexchange::sendAllWeb(sent, client));
    // The uploaded field a is served back as the complete file, so the round trip uses the very
    // bytes the storage received.
    storage.server.answer("tok/12_3_a.vornu", storage.server.requests.first().field("a"));

    Kairaus received;
    received.setFName("12_3_a.vornu");
    QVERIFY(soundingexchange::getFile(received, client));
    // The record that getFile loads and the file that downloadInto writes must both match the text
    // of the record that was sent, the file as UTF-8.
    QCOMPARE(soundingfileformat::textOf(received), soundingfileformat::textOf(sent));
    QVERIFY(soundingexchange::downloadInto(seams.folders.root(), "12_3_a.vornu", client));
    QCOMPARE(readBytes(seams.folders.root() + "/12_3_a.vornu"),
             soundingfileformat::textOf(sent).toUtf8());
    QVERIFY(seams.messages.shown.isEmpty());
}

namespace {

// What a record holds after a load: what it held before, nothing, or the stored sounding.
enum class Held { Before, Nothing, Stored };

} // namespace

// Lets Held be stored in a QTest column.
Q_DECLARE_METATYPE(Held)

void SoundingExchangeTest::getFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Routes>("routes");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<Held>("held");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<QByteArray>>("requested");
    const QByteArray stored = storedSounding("Stored");
    // Paths as the server logs them: the script for a partial name and the file for a complete
    // name.
    const QByteArray getfile = "/virude2/getfile.php";
    const QByteArray complete = "/virude2/tok/123_4_5.vornu";

    QTest::newRow("complete name")
        << "123_4_5.vornu" << Routes{{"tok/123_4_5.vornu", {200, gzipped(stored)}}} << true
        << "123_4_5.vornu" << Held::Stored << QStringList() << QList<QByteArray>{complete};
    // A stored file that is not a stream, here with LF ends, still loads as plain text.
    QTest::newRow("complete name stored plain")
        << "123_4_5.vornu" << Routes{{"tok/123_4_5.vornu", {200, withLfEnds(stored)}}} << true
        << "123_4_5.vornu" << Held::Stored << QStringList() << QList<QByteArray>{complete};
    QTest::newRow("partial name, text")
        << "123_4_5.vornupart" << Routes{{"getfile.php", {200, stored}}} << true
        << "123_4_5.vornupart" << Held::Stored << QStringList() << QList<QByteArray>{getfile};
    // "NO", or "no" as in the next row, on a 2xx status sends the load to the complete file, and
    // the record takes the .vornu name even when that download then times out.
    QTest::newRow("partial name, no, complete file")
        << "123_4_5.vornupart"
        << Routes{{"getfile.php", {200, "NO"}}, {"tok/123_4_5.vornu", {200, gzipped(stored)}}}
        << true << "123_4_5.vornu" << Held::Stored << QStringList()
        << QList<QByteArray>{getfile, complete};
    QTest::newRow("partial name, no, complete file times out")
        << "123_4_5.vornupart"
        << Routes{{"getfile.php", {200, "no"}}, {"tok/123_4_5.vornu", noReply}} << false
        << "123_4_5.vornu" << Held::Before << QStringList{"timeout"}
        << QList<QByteArray>{getfile, complete};
    QTest::newRow("time-out") << "123_4_5.vornu" << Routes{{"tok/123_4_5.vornu", noReply}} << false
                              << "123_4_5.vornu" << Held::Before << QStringList{"timeout"}
                              << QList<QByteArray>{complete};
    // With no route the server answers 404, a failure that shows no message.
    QTest::newRow("not found") << "123_4_5.vornu" << Routes() << false << "123_4_5.vornu"
                               << Held::Before << QStringList() << QList<QByteArray>{complete};
    // After a failed or redirected getfile.php there is no fallback request: only a 2xx "no" leads
    // on to the complete file.
    QTest::newRow("partial name, failed request")
        << "123_4_5.vornupart" << Routes{{"getfile.php", {500, "no"}}} << false
        << "123_4_5.vornupart" << Held::Before << QStringList() << QList<QByteArray>{getfile};
    QTest::newRow("partial name, no on a redirection")
        << "123_4_5.vornupart"
        << Routes{{"getfile.php", {302, "no"}}, {"tok/123_4_5.vornu", {200, gzipped(stored)}}}
        << false << "123_4_5.vornupart" << Held::Before << QStringList()
        << QList<QByteArray>{getfile};
    QTest::newRow("partial name, text on a redirection")
        << "123_4_5.vornupart" << Routes{{"getfile.php", {301, stored}}} << false
        << "123_4_5.vornupart" << Held::Before << QStringList() << QList<QByteArray>{getfile};
    // A gzip body marked as content-encoded is refused even though it holds the right text.
    QTest::newRow("partial name, text compressed although asked not to")
        << "123_4_5.vornupart" << Routes{{"getfile.php", compressedReply(stored)}} << false
        << "123_4_5.vornupart" << Held::Before << QStringList() << QList<QByteArray>{getfile};
    QTest::newRow("complete name on a redirection")
        << "123_4_5.vornu" << Routes{{"tok/123_4_5.vornu", {307, gzipped(stored)}}} << false
        << "123_4_5.vornu" << Held::Before << QStringList() << QList<QByteArray>{complete};
    QTest::newRow("cut short") << "123_4_5.vornu"
                               << Routes{{"tok/123_4_5.vornu",
                                          {200, gzipped(stored), 0, 1, 0, Ending::CutShort}}}
                               << false << "123_4_5.vornu" << Held::Before << QStringList()
                               << QList<QByteArray>{complete};
    QTest::newRow("damaged stream")
        << "123_4_5.vornu" << Routes{{"tok/123_4_5.vornu", {200, damagedStream()}}} << false
        << "123_4_5.vornu" << Held::Before << QStringList() << QList<QByteArray>{complete};
    QTest::newRow("stream growing past 64 MiB")
        << "123_4_5.vornu" << Routes{{"tok/123_4_5.vornu", {200, overgrownStream()}}} << false
        << "123_4_5.vornu" << Held::Before << QStringList() << QList<QByteArray>{complete};
    // Nineteen lines are too few for a sounding: the call fails, and the record is left empty
    // rather than as it was.
    QTest::newRow("19 lines") << "123_4_5.vornupart"
                              << Routes{{"getfile.php", {200, lines(19, "\r\n")}}} << false
                              << "123_4_5.vornupart" << Held::Nothing << QStringList()
                              << QList<QByteArray>{getfile};
}

void SoundingExchangeTest::getFile() {
    QFETCH(QString, name);
    QFETCH(Routes, routes);
    QFETCH(bool, loaded);
    QFETCH(QString, nameAfter);
    QFETCH(Held, held);
    QFETCH(QStringList, messages);
    QFETCH(QList<QByteArray>, requested);
    TestSeams seams;
    ServedStorage storage;
    for (const auto& [path, reply] : routes)
        storage.server.answer(path, reply);
    HttpClient client;
    Kairaus record = soundingRecord("Before", name);
    // Marked unfinished, so that the Stored case can show that loading set it again.
    record.setDone(false);

    QCOMPARE(soundingexchange::getFile(record, client), loaded);
    QCOMPARE(record.fName(), nameAfter);
    QCOMPARE(seams.messages.shown, messages);
    QList<QByteArray> paths;
    // Paths in arrival order, which shows the order of the fallback.
    for (const StorageServer::Request& request : storage.server.requests)
        paths << request.path;
    QCOMPARE(paths, requested);
    switch (held) {
    case Held::Before:
        QCOMPARE(record.header(HeaderLine::Project), "Before");
        QCOMPARE(record.rowCount(), 2);
        QVERIFY(!record.done());
        break;
    case Held::Nothing:
        QVERIFY(record.header(HeaderLine::Project).isEmpty());
        QCOMPARE(record.rowCount(), 0);
        break;
    case Held::Stored:
        QCOMPARE(record.header(HeaderLine::Project), "Stored");
        QCOMPARE(record.rowCount(), 2);
        QCOMPARE(record.dataVoima, (QList<double>{5.0, 0.0}));
        QVERIFY(record.done()); // the trailer was read
        break;
    }
}

void SoundingExchangeTest::downloadKeepsAnotherSoundingOfItsName() {
    TestSeams seams;
    ServedStorage storage;
    // 12_3_a is stored with LF ends and differs from the local copy, while 12_4_a matches its
    // local copy byte for byte.
    storage.server.answer("tok/12_3_a.vornu", gzipped(withLfEnds(storedSounding("Stored"))));
    storage.server.answer("tok/12_4_a.vornu", gzipped(storedSounding("Same")));
    HttpClient client;
    const QString folder = seams.folders.root() + "/VornU_data";
    QDir().mkpath(folder);
    // A sounding annotated since it was stored, and one just as it is stored.
    writeBytes(folder + "/12_3_a.vornu", storedSounding("Local"));
    writeBytes(folder + "/12_4_a.vornu", storedSounding("Same"));

    // Downloaded again, nothing is added.
    for (int download = 0; download < 2; ++download) {
        QVERIFY(soundingexchange::downloadInto(folder, "12_3_a.vornu", client));
        QVERIFY(soundingexchange::downloadInto(folder, "12_4_a.vornu", client));
        // The local annotated file stays, and the differing stored one goes to the name with _1
        // before the extension, written with CR LF ends although it was stored with LF.
        QCOMPARE(readBytes(folder + "/12_3_a.vornu"), storedSounding("Local"));
        QCOMPARE(readBytes(folder + "/12_3_a_1.vornu"), storedSounding("Stored"));
        QCOMPARE(readBytes(folder + "/12_4_a.vornu"), storedSounding("Same"));
        // The second round adds no file: neither the one already written as _1 nor the identical
        // sounding is written again.
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                 (QStringList{"12_3_a.vornu", "12_3_a_1.vornu", "12_4_a.vornu"}));
    }
    QVERIFY(seams.messages.shown.isEmpty());
}

void SoundingExchangeTest::downloadOfTheHeaderAlone_data() {
    QTest::addColumn<QByteArray>("stored");
    // A sounding's 20 header lines without rows are a sounding; fewer lines are not.
    QTest::newRow("20 lines") << lines(20, "\r\n");
    QTest::newRow("20 lines, each ended") << lines(20, "\r\n") + "\r\n";
}

void SoundingExchangeTest::downloadOfTheHeaderAlone() {
    QFETCH(QByteArray, stored);
    TestSeams seams;
    ServedStorage storage;
    storage.server.answer("tok/12_3_a.vornu", gzipped(stored));
    HttpClient client;
    const QString folder = seams.folders.root() + "/VornU_data";

    QVERIFY(soundingexchange::downloadInto(folder, "12_3_a.vornu", client));
    // The file is written as stored, with or without a final line end.
    QCOMPARE(readBytes(folder + "/12_3_a.vornu"), stored);
    QVERIFY(seams.messages.shown.isEmpty());
}

void SoundingExchangeTest::failedDownloadWritesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<int>("requests");
    const QByteArray stream = gzipped(storedSounding("Stored"));
    QTest::newRow("time-out") << "12_3_a.vornu" << noReply << 1;
    QTest::newRow("not found") << "12_3_a.vornu" << Reply{404, stream} << 1;
    QTest::newRow("redirection") << "12_3_a.vornu" << Reply{301, stream} << 1;
    QTest::newRow("stream named a content encoding")
        << "12_3_a.vornu" << compressedReply(storedSounding("Stored")) << 1;
    QTest::newRow("cut short") << "12_3_a.vornu" << Reply{200, stream, 0, 1, 0, Ending::CutShort}
                               << 1;
    QTest::newRow("body over 64 MiB")
        << "12_3_a.vornu" << Reply{200, {}, 0, 1, 0, Ending::Endless} << 1;
    QTest::newRow("damaged stream") << "12_3_a.vornu" << Reply{200, damagedStream()} << 1;
    QTest::newRow("stream growing past 64 MiB")
        << "12_3_a.vornu" << Reply{200, overgrownStream()} << 1;
    // An empty body and 19 lines fail like a damaged stream: neither is a sounding.
    QTest::newRow("empty body") << "12_3_a.vornu" << Reply{200, ""} << 1;
    QTest::newRow("19 lines") << "12_3_a.vornu" << Reply{200, gzipped(lines(19, "\n"))} << 1;
    // A name that leaves the folder or holds a line end is refused before any request, so the
    // server sees none.
    QTest::newRow("name leading out of the folder") << "../12_3_a.vornu" << Reply{200, stream} << 0;
    QTest::newRow("name with a line end") << "12_3_a\n.vornu" << Reply{200, stream} << 0;
}

void SoundingExchangeTest::failedDownloadWritesNothing() {
    QFETCH(QString, name);
    QFETCH(Reply, reply);
    QFETCH(int, requests);
    TestSeams seams;
    ServedStorage storage;
    // The route uses the percent-encoded name, so that even a refused name would be answered if it
    // were ever requested.
    storage.server.answer("tok/" + QUrl::toPercentEncoding(name), reply);
    HttpClient client;
    const QString folder = seams.folders.root() + "/VornU_data";
    QDir().mkpath(folder);
    writeBytes(folder + "/12_3_a.vornu", storedSounding("Local"));
    // Listing the root as well catches a file that a name such as ../12_3_a.vornu would put beside
    // the folder.
    const QStringList before =
        QDir(seams.folders.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    // Every case shows the one download message and keeps the local file and the folder as they
    // were.
    QVERIFY(!soundingexchange::downloadInto(folder, name, client));
    QCOMPARE(seams.messages.shown, QStringList{"Lataus epäonnistui"});
    QCOMPARE(storage.server.requests.size(), requests);
    QCOMPARE(readBytes(folder + "/12_3_a.vornu"), storedSounding("Local"));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"12_3_a.vornu"});
    QCOMPARE(QDir(seams.folders.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void SoundingExchangeTest::cutReplyChangesNothing_data() {
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("plainText"); // the reply serves the file-text request as well
    QTest::addColumn<int>("repeats");
    const QByteArray stored = storedSounding("Stored");
    const QByteArray encoding = "Content-Encoding: gzip\r\n";
    QTest::newRow("gzip encoding cut in half")
        << Reply{200, gzipped(stored), 0, 1, 0, Ending::CutShort, encoding} << false << 1;
    QTest::newRow("gzip encoding cut in half, no length")
        << Reply{200, gzipped(stored), 0, 1, 0, Ending::CutWithoutLength, encoding} << false << 1;
    // Cut at its last byte, the text still reads as a whole sounding; the network takes such a
    // reply as whole only now and then, so it is asked for many times.
    QTest::newRow("plain text one byte short")
        << Reply{200, stored, 0, 1, 0, Ending::OneByteShort} << true << 50;
}

void SoundingExchangeTest::cutReplyChangesNothing() {
    QFETCH(Reply, reply);
    QFETCH(bool, plainText);
    QFETCH(int, repeats);
    TestSeams seams;
    ServedStorage storage;
    storage.server.answer("tok/12_3_a.vornu", reply);
    if (plainText)
        storage.server.answer("getfile.php", reply);
    HttpClient client;
    const QString folder = seams.folders.root() + "/VornU_data";
    QDir().mkpath(folder);
    writeBytes(folder + "/12_3_a.vornu", storedSounding("Local"));
    const QString chosen = seams.folders.root() + "/chosen.vornu";
    // "kept" shows whether the chosen file is ever overwritten.
    writeBytes(chosen, "kept");

    for (int repeat = 0; repeat < repeats; ++repeat) {
        // Cleared each round, so that each round's list is checked on its own.
        seams.messages.shown.clear();
        QVERIFY(!soundingexchange::downloadInto(folder, "12_3_a.vornu", client));
        QCOMPARE(seams.messages.shown, QStringList{"Lataus epäonnistui"});
        QCOMPARE(readBytes(folder + "/12_3_a.vornu"), storedSounding("Local"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"12_3_a.vornu"});

        QStringList names{"12_3_a.vornu"};
        if (plainText)
            names << "12_3_a.vornupart";
        for (const QString& name : names) {
            Kairaus record = soundingRecord("Before", name);
            // getFile adds no message here, as the lists checked after the loop show.
            QVERIFY(!soundingexchange::getFile(record, client));
            QCOMPARE(record.header(HeaderLine::Project), "Before");
            QCOMPARE(record.rowCount(), 2);
            QCOMPARE(record.fName(), name);
        }
        if (plainText) {
            QVERIFY(!soundingexchange::saveStoredText("12_3_a.vornupart", chosen, client));
            QCOMPARE(readBytes(chosen), "kept");
            QCOMPARE(seams.messages.shown,
                     (QStringList{"Lataus epäonnistui", "Tallennus epäonnistui"}));
        } else {
            QCOMPARE(seams.messages.shown, QStringList{"Lataus epäonnistui"});
        }
    }
}

void SoundingExchangeTest::saveStoredText_data() {
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("saved");
    QTest::newRow("text") << Reply{200, storedSounding("Stored")} << true;
    QTest::newRow("no") << Reply{200, "no"} << false;
    QTest::newRow("error page") << Reply{500, storedSounding("Stored")} << false;
    QTest::newRow("redirection") << Reply{302, storedSounding("Stored")} << false;
    // 300 is not 2xx, so it fails like a redirection.
    QTest::newRow("multiple choices") << Reply{300, storedSounding("Stored")} << false;
    Reply earlyHints{200, storedSounding("Stored")};
    earlyHints.interim = "HTTP/1.1 103 Early Hints\r\n\r\n";
    // The final 200 comes after an interim 103, yet the request ends on the 103 and fails.
    QTest::newRow("early hints, then the text") << earlyHints << false;
    QTest::newRow("compressed although asked not to")
        << compressedReply(storedSounding("Stored")) << false;
    QTest::newRow("time-out") << noReply << false;
    QTest::newRow("cut short") << Reply{200, storedSounding("Stored"), 0, 1, 0, Ending::CutShort}
                               << false;
}

void SoundingExchangeTest::saveStoredText() {
    QFETCH(Reply, reply);
    QFETCH(bool, saved);
    TestSeams seams;
    ServedStorage storage;
    storage.server.answer("getfile.php", reply);
    HttpClient client;
    const QString path = seams.folders.root() + "/chosen.vornu";
    writeBytes(path, "kept");

    QCOMPARE(soundingexchange::saveStoredText("12_3_a.vornupart", path, client), saved);
    // Each call shows exactly one message: "Tallennettu" on success and "Tallennus epäonnistui"
    // otherwise.
    QCOMPARE(seams.messages.shown, QStringList{saved ? "Tallennettu" : "Tallennus epäonnistui"});
    QCOMPARE(readBytes(path), saved ? storedSounding("Stored") : QByteArray("kept"));
    // The partial name and the token go in a form body.
    QCOMPARE(storage.server.requests.first().body, "b=tok&c=12_3_a.vornupart");
}

void SoundingExchangeTest::fileThatCannotBeWrittenIsReported() {
    TestSeams seams;
    ServedStorage storage;
    storage.server.answer("tok/12_3_a.vornu", gzipped(storedSounding("Stored")));
    storage.server.answer("getfile.php", storedSounding("Stored"));
    HttpClient client;
    const QString folder = seams.folders.root();
    // A folder stands where the chosen file is to be written.
    QVERIFY(QDir(folder).mkpath("chosen.vornu/inside"));
    QVERIFY(
        !soundingexchange::saveStoredText("12_3_a.vornupart", folder + "/chosen.vornu", client));
    QVERIFY(QFileInfo(folder + "/chosen.vornu/inside").isDir());

    // A download larger than the disk allows: nothing is left behind.
    {
        const FileSizeLimit limit(64);
        QFile probe(folder + "/probe");
        QVERIFY(probe.open(QIODevice::WriteOnly));
        // The probe shows the limit is in force: 4096 bytes must either fall short when written or
        // fail to flush.
        QVERIFY(probe.write(QByteArray(4096, 'x')) != 4096 || !probe.flush());
        probe.close();
        // Removed, so that the folder's last listing is not spoiled by the probe.
        probe.remove();
        QVERIFY(!soundingexchange::downloadInto(folder, "12_3_a.vornu", client));
    }
    QCOMPARE(seams.messages.shown, (QStringList{"Tallennus epäonnistui", "Lataus epäonnistui"}));
    // Two requests, the file text for the save and the complete file for the download, and each
    // failure is reported once, in call order.
    QCOMPARE(storage.server.requests.size(), 2);
    // No file, whole, partial or temporary, is left in the folder; the folder in the chosen file's
    // place is not a file.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(SoundingExchangeTest)
#include "tst_soundingexchange.moc"
