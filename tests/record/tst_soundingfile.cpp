/*
 * Tests how Kairaus reads sounding files with getFileLocal and writes them with saveFileLocal.
 * Each test writes bytes into the folder that TestSeams provides, points a record's localFile at
 * them, reads, and then checks the header lines, per-row lists, trailer values and saved bytes.
 * Data lines come from one 26-field template with chosen fields replaced, and a two-number trailer
 * line follows them. Other helpers cap open files or file size, or place pipes, sockets, folders,
 * devices and links at the path. With these the tests check that a failed read clears the record,
 * that messages go through the seams, and that a failed save keeps the old file.
 */
#include "core/filestamp.h"
#include "deadlinewriter.h"
#include "filesizelimit.h"
#include "openfilelimit.h"
#include "record/kairaus.h"
#include "testseams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The line end that every saved file uses; the helpers end each line with it.
const QByteArray crlf = "\r\n";

// A raw data line of the usual layout with some of its 26 fields replaced.
QByteArray dataLine(const QMap<int, QByteArray>& changed = {}) {
    // The trailing comma makes split yield an empty 26th field, so indices run 0 to 25; "a,b,"
    // splits into three fields in the same way.
    QList<QByteArray> fields =
        QByteArray("00125,0456,0000,0123,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,+0000,+0000,"
                   "0000,0000,0000,0000,0,07,0,")
            .split(',');
    // Each key is a field index; for example {0, "00145"} gives a line that starts with 00145.
    for (auto it = changed.begin(); it != changed.end(); ++it)
        fields[it.key()] = it.value();
    return fields.join(',');
}

// 20 header lines, the first few with text, each ended by CR LF.
QByteArray header() {
    // Three filled lines, then the loop adds 17 empty ones (i from 3 to 19), for 20 lines in all.
    QByteArray text = "Project, north side" + crlf + "1234" + crlf + "5" + crlf;
    for (int i = 3; i < 20; ++i)
        text += crlf;
    return text;
}

// Every line gets its own CR LF, the last one too; an empty list gives empty bytes.
QByteArray lines(const QList<QByteArray>& list) {
    QByteArray text;
    for (const QByteArray& line : list)
        text += line + crlf;
    return text;
}

// What stands at the path that is read as a sounding.
enum class Entry { PipeWithoutWriter, LinkToPipe, Folder, Device, Socket, LinkToSounding };

// Leaves a socket file at `path`: a socket bound to it and closed again.
void placeSocket(const QString& path) {
    // Zero-filled, so sun_path stays NUL-terminated after a name shorter than the array is copied
    // in.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A name with no room for its terminating NUL places nothing; the caller's existence check
    // then fails.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int socketDescriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketDescriptor < 0)
        return;
    ::bind(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(socketDescriptor);
}

} // namespace

// Lets Entry serve as a QTest column type in onlyARegularFileIsRead_data.
Q_DECLARE_METATYPE(Entry)

class SoundingFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void readWriteReadWriteKeepsTheBytes();
    void anyLineEndReadsAndIsWrittenAsCrLf_data();
    void anyLineEndReadsAndIsWrittenAsCrLf();
    void lineCounts_data();
    void lineCounts();
    void dataLinesAndTheirEnd_data();
    void dataLinesAndTheirEnd();
    void fieldsConvertToRowValues();
    void field12ChoosesForceAndTorqueColumns_data();
    void field12ChoosesForceAndTorqueColumns();
    void methodKeptWhenNoRowIsRead();
    void failedReadClearsTheRecord_data();
    void failedReadClearsTheRecord();
    void readFailingOnAnUnchangedFileLeavesNothingRead();
    void everyReadGivesItsFileBack();
    void failedWriteLeavesTheOldFileWhole();
    void oversizedInputIsNotRead_data();
    void oversizedInputIsNotRead();
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void roomIsMadeOnlyForRowsTheFileHolds();
    void latin1LineKeepsItsCharacters();
    void onlyTheFilesByteOrderMarkIsDropped();
    void readAndSaveClearUnsavedEdits();

private:
    // Resolves a name inside the seams' root folder, so it is only usable between init and
    // cleanup.
    QString path(const QString& name) const { return QDir(seams->folders.root()).filePath(name); }
    // A record of the file at `name` holding `bytes`, read once.
    KairausPtr readRecord(const QString& name, const QByteArray& bytes, bool expected = true);
    // Makes the entry x.vornu of the folder, any link's target beside it; returns its path, or a
    // device's own.
    QString place(Entry entry) const;

    // Fresh for each test function, so files and shown messages never carry over between tests.
    std::unique_ptr<TestSeams> seams;
};

void SoundingFileTest::init() {
    seams = std::make_unique<TestSeams>();
}

void SoundingFileTest::cleanup() {
    seams.reset();
}

// Writes the file, then reads it with a new record. A result other than the expected one only
// warns, so the test's own checks go on to report the details.
KairausPtr SoundingFileTest::readRecord(const QString& name, const QByteArray& bytes,
                                        bool expected) {
    writeBytes(path(name), bytes);
    auto record = std::make_shared<Kairaus>();
    record->localFile = path(name);
    if (record->getFileLocal() != expected)
        qWarning("read of %s did not give %d", qPrintable(name), expected);
    return record;
}

// Shows that a read followed by a save gives back the original bytes exactly, and that a second
// read and save change nothing more. The second data line also sets the last three fields.
void SoundingFileTest::readWriteReadWriteKeepsTheBytes() {
    const QByteArray original =
        header() +
        lines({dataLine(), dataLine({{0, "00145"}, {23, "14"}, {24, "3"}, {25, "soft layer"}}),
               "3,2"});
    const KairausPtr record = readRecord(QStringLiteral("a.vornu"), original);
    QVERIFY(record->done());
    QCOMPARE(record->rowCount(), 2);
    QCOMPARE(record->header(HeaderLine::Project), QStringLiteral("Project, north side"));

    QVERIFY(record->saveFileLocal());
    const QByteArray first = readBytes(record->localFile);
    QCOMPARE(first, original);
    QVERIFY(record->getFileLocal());
    QVERIFY(record->saveFileLocal());
    QCOMPARE(readBytes(record->localFile), first);
    // A successful read and save show no message.
    QVERIFY(seams->messages.shown.isEmpty());
}

// Each row rewrites every line end, including those of the empty header lines, as LF, CR or CR LF.
void SoundingFileTest::anyLineEndReadsAndIsWrittenAsCrLf_data() {
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("CR LF") << QByteArray("\r\n");
}

void SoundingFileTest::anyLineEndReadsAndIsWrittenAsCrLf() {
    QFETCH(QByteArray, lineEnd);
    const QByteArray canonical = header() + lines({dataLine(), dataLine({{0, "00145"}}), "0,3"});
    QByteArray other = canonical;
    other.replace(crlf, lineEnd);
    const KairausPtr record = readRecord(QStringLiteral("ends.vornu"), other);
    QCOMPARE(record->rowCount(), 2);
    QCOMPARE(record->header(HeaderLine::Job), QStringLiteral("1234"));
    // 3 is the second number of the trailer "0,3".
    QCOMPARE(record->aodata2(), 3);
    QVERIFY(record->saveFileLocal());
    // Whatever ends the lines in the file, the saved bytes use CR LF.
    QCOMPARE(readBytes(record->localFile), canonical);
}

// Twenty lines make a readable file: 19 lines with a final line end pass, but without that end, or
// with no bytes at all, the read fails.
void SoundingFileTest::lineCounts_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");

    QByteArray nineteen;
    for (int i = 0; i < 19; ++i)
        nineteen += "line" + QByteArray::number(i) + crlf;
    QTest::newRow("20 header lines") << header() << true;
    QTest::newRow("19 lines and a final line end") << nineteen << true;
    QTest::newRow("19 lines without a final line end") << nineteen.chopped(2) << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

void SoundingFileTest::lineCounts() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    const KairausPtr record = readRecord(QStringLiteral("count.vornu"), bytes, read);
    QCOMPARE(record->done(), read);
    QCOMPARE(record->rowCount(), 0);
    // With no trailer read, aodata2 gives 6, the same value that the no-trailer data row saves as
    // "0,6".
    QCOMPARE(record->aodata2(), 6);
    if (read)
        QVERIFY(record->info[19].isEmpty());
    QVERIFY(seams->messages.shown.isEmpty());
}

// Lines with 25 or 27 fields are skipped and reading goes on. A trailer or an empty line ends the
// data, and whatever follows is dropped. Unless a trailer was read, start and stop come out as 0
// and 6. The saved bytes always end with a trailer made from start and stop.
void SoundingFileTest::dataLinesAndTheirEnd_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<double>>("depths");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("stop");
    QTest::addColumn<QByteArray>("saved");

    const QByteArray first = dataLine();
    const QByteArray second = dataLine({{0, "00145"}});
    const QByteArray third = dataLine({{0, "00165"}});
    // chopped(1) drops the trailing comma, giving 25 fields, and the added comma gives 27. The
    // trailer "0,0" still reads as a stop of 6.
    QTest::newRow("25 and 27 fields are skipped")
        << lines({first, dataLine().chopped(1), dataLine() + ",", second, "0,0"})
        << QList<double>{1.25, 1.45} << qint64(0) << qint64(6) << lines({first, second, "0,6"});
    QTest::newRow("a trailer in the middle ends the data")
        << lines({first, "7,3", second}) << QList<double>{1.25} << qint64(7) << qint64(3)
        << lines({first, "7,3"});
    QTest::newRow("an empty line in the middle ends the data")
        << lines({first, second, "", third, "4,2"}) << QList<double>{1.25, 1.45} << qint64(0)
        << qint64(6) << lines({first, second, "0,6"});
    // The lone CR ends the first line, and the CR LF that follows then ends an empty line, so only
    // the first row is kept.
    QTest::newRow("CR before CR LF ends two lines: an empty one ends the data")
        << first + "\r\r\n" + lines({second, "4,2"}) << QList<double>{1.25} << qint64(0)
        << qint64(6) << lines({first, "0,6"});
    QTest::newRow("no trailer") << lines({first, second}) << QList<double>{1.25, 1.45} << qint64(0)
                                << qint64(6) << lines({first, second, "0,6"});
}

void SoundingFileTest::dataLinesAndTheirEnd() {
    QFETCH(QByteArray, body);
    QFETCH(QList<double>, depths);
    QFETCH(qint64, start);
    QFETCH(qint64, stop);
    QFETCH(QByteArray, saved);

    const KairausPtr record = readRecord(QStringLiteral("rows.vornu"), header() + body);
    QVERIFY(record->done());
    // Field 0 gives the depth: 00125 becomes 1.25 and 00145 becomes 1.45.
    QCOMPARE(record->syv, depths);
    // Every per-row list holds one entry per row kept.
    for (qsizetype count : {record->data1.size(), record->data12.size(), record->dataVaanto.size(),
                            record->bdata4.size(), record->idata3.size(), record->vara5.size(),
                            record->tx.size(), record->dFilePart.size()})
        QCOMPARE(count, depths.size());
    // The first number of a trailer that was read, such as 7 from "7,3".
    QCOMPARE(record->aodata1, start);
    QCOMPARE(record->aodata2(), stop);
    QVERIFY(record->saveFileLocal());
    QCOMPARE(readBytes(record->localFile), header() + saved);
}

// Traces every field into its list. Field 0 "00150" becomes 1.5, field 1 "0204" becomes 2.0 and
// field 2 "0510" becomes 5.0. Field 15 "12.5" keeps its fraction, and the signed fields -0044 and
// +0055 become -44 and 55. Field 8 "3" fills both idata1 and laji, field 25 gives the text, and
// dFilePart keeps the whole line.
void SoundingFileTest::fieldsConvertToRowValues() {
    const QByteArray line = dataLine(
        {{0, "00150"}, {1, "0204"},  {2, "0510"},  {3, "0012"},  {4, "0034"},   {5, "0056"},
         {6, "0078"},  {7, "0090"},  {8, "3"},     {9, "1"},     {10, "0"},     {11, "1"},
         {12, "1"},    {13, "0011"}, {14, "022"},  {15, "12.5"}, {16, "-0044"}, {17, "+0055"},
         {18, "0001"}, {19, "0002"}, {20, "0003"}, {21, "0004"}, {22, "5"},     {23, "07"},
         {24, "2"},    {25, "wet"}});
    const KairausPtr record = readRecord(QStringLiteral("values.vornu"), header() + lines({line}));
    QCOMPARE(record->syv, QList<double>{1.5});
    QCOMPARE(record->data1, QList<double>{2.0});
    QCOMPARE(record->data2, QList<double>{5.0});
    QCOMPARE(record->data3, QList<double>{12});
    QCOMPARE(record->data4, QList<double>{34});
    QCOMPARE(record->data5, QList<double>{56});
    QCOMPARE(record->data6, QList<double>{78});
    QCOMPARE(record->data7, QList<double>{90});
    QCOMPARE(record->data8, QList<double>{11});
    QCOMPARE(record->data9, QList<double>{22});
    QCOMPARE(record->data10, QList<double>{12.5});
    QCOMPARE(record->data11, QList<double>{-44});
    QCOMPARE(record->data12, QList<double>{55});
    QCOMPARE(record->idata1, QList<qint64>{3});
    QCOMPARE(record->laji, 3);
    QCOMPARE(record->bdata1, QList<bool>{true});
    QCOMPARE(record->bdata2, QList<bool>{false});
    QCOMPARE(record->bdata3, QList<bool>{true});
    QCOMPARE(record->bdata4, QList<bool>{true});
    QCOMPARE(record->vara1, QList<double>{1});
    QCOMPARE(record->vara4, QList<double>{4});
    QCOMPARE(record->vara5, QList<double>{5});
    QCOMPARE(record->idata2, QList<qint64>{7});
    QCOMPARE(record->idata3, QList<qint64>{2});
    QCOMPARE(record->tx, QStringList{QStringLiteral("wet")});
    QCOMPARE(record->dFilePart, QStringList{QString::fromLatin1(line)});
}

// Only the exact text "0" in field 12 picks fields 1 and 3; any other text, even "00" or empty,
// picks fields 2 and 4. bdata4 is true only for "1".
void SoundingFileTest::field12ChoosesForceAndTorqueColumns_data() {
    QTest::addColumn<QByteArray>("field12");
    QTest::addColumn<double>("force");
    QTest::addColumn<double>("torque");
    QTest::addColumn<bool>("flag");
    // Field 1 is 2.0 kN, field 2 5.0 kN, field 3 torque 12, field 4 torque 34.
    QTest::newRow("0: first columns") << QByteArray("0") << 2.0 << 12.0 << false;
    QTest::newRow("1: second columns") << QByteArray("1") << 5.0 << 34.0 << true;
    QTest::newRow("00: second columns") << QByteArray("00") << 5.0 << 34.0 << false;
    QTest::newRow("empty: second columns") << QByteArray() << 5.0 << 34.0 << false;
}

void SoundingFileTest::field12ChoosesForceAndTorqueColumns() {
    QFETCH(QByteArray, field12);
    QFETCH(double, force);
    QFETCH(double, torque);
    QFETCH(bool, flag);
    const QByteArray line =
        dataLine({{1, "0204"}, {2, "0510"}, {3, "0012"}, {4, "0034"}, {12, field12}});
    const KairausPtr record = readRecord(QStringLiteral("switch.vornu"), header() + lines({line}));
    QCOMPARE(record->dataVoima, QList<double>{force});
    QCOMPARE(record->dataVaanto, QList<double>{torque});
    QCOMPARE(record->bdata4, QList<bool>{flag});
}

// The only data line has 27 fields and is skipped, so no row sets laji and the value set before
// the read stays.
void SoundingFileTest::methodKeptWhenNoRowIsRead() {
    writeBytes(path(QStringLiteral("none.vornu")), header() + lines({dataLine() + ",", "0,0"}));
    Kairaus record;
    record.localFile = path(QStringLiteral("none.vornu"));
    record.laji = 5;
    QVERIFY(record.getFileLocal());
    QCOMPARE(record.rowCount(), 0);
    QCOMPARE(record.laji, 5);
}

// An empty path and a missing file fail without a message; a folder fails with one.
void SoundingFileTest::failedReadClearsTheRecord_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("no file") << QString() << QStringList();
    QTest::newRow("missing file") << QStringLiteral("missing.vornu") << QStringList();
    QTest::newRow("folder given as the file")
        << QStringLiteral("folder.vornu") << QStringList{QStringLiteral("Error accessing file")};
}

// The first read sets laji to 2 from field 8. After any failed read, the rows, header, trailer and
// edit mark are cleared, but laji, fName and tekla keep their values.
void SoundingFileTest::failedReadClearsTheRecord() {
    QFETCH(QString, file);
    QFETCH(QStringList, messages);
    // Created in every row, though only the folder row points the record at it.
    QVERIFY(QDir(seams->folders.root()).mkdir(QStringLiteral("folder.vornu")));

    const KairausPtr record =
        readRecord(QStringLiteral("full.vornu"), header() + lines({dataLine({{8, "2"}}), "1,3"}));
    QVERIFY(record->done());
    record->setFName(QStringLiteral("full.vornu"));
    record->tekla = QStringLiteral("export");
    record->markEdited();
    const QString fileRead = record->localFile;
    QVERIFY(!record->fileChangedSinceRead());

    // An empty name gives an empty path rather than path(""), which would be the root folder
    // itself.
    record->localFile = file.isEmpty() ? QString() : path(file);
    QVERIFY(!record->getFileLocal());
    QCOMPARE(seams->messages.shown, messages);
    QVERIFY(!record->done());
    QVERIFY(!record->hasUnsavedEdits());
    // It holds nothing of any file now, not even of the one it read before, which is unchanged:
    // whoever holds it reads that file again.
    record->localFile = fileRead;
    QVERIFY(record->fileChangedSinceRead());
    QCOMPARE(record->rowCount(), 0);
    QVERIFY(record->syv.isEmpty() && record->tx.isEmpty());
    QVERIFY(record->header(HeaderLine::Project).isEmpty() &&
            record->header(HeaderLine::Job).isEmpty());
    QCOMPARE(record->aodata1, 0);
    QCOMPARE(record->aodata2(), 6);
    QCOMPARE(record->laji, 2);
    QCOMPARE(record->fName(), QStringLiteral("full.vornu"));
    QCOMPARE(record->tekla, QStringLiteral("export"));
}

// A read can fail while the file stays exactly as it was, as when too many files are open. The
// record then holds nothing of the file: the file counts as changed, so it is read again once it
// can be, and an edit of the cleared record does not make it a whole sounding.
void SoundingFileTest::readFailingOnAnUnchangedFileLeavesNothingRead() {
    const KairausPtr record =
        readRecord(QStringLiteral("kept.vornu"), header() + lines({dataLine(), "1,3"}));
    const std::optional<FileStamp> asRead = FileStamp::of(record->localFile);
    QVERIFY(asRead);
    QVERIFY(!record->fileChangedSinceRead());
    {
        // The limit lasts only inside this block, so the checks below can open files again.
        const OpenFileLimit limit;
        QFile probe(record->localFile);
        QVERIFY(!probe.open(QIODevice::ReadOnly)); // no file can be opened now
        QVERIFY(!record->getFileLocal());
    }
    QCOMPARE(seams->messages.shown, QStringList{QStringLiteral("Error accessing file")});
    // The file's stamp is unchanged, yet the next line reports it as changed.
    QCOMPARE(FileStamp::of(record->localFile), asRead);
    QVERIFY(record->fileChangedSinceRead());

    record->header(HeaderLine::User) = QStringLiteral("Liisa");
    record->markEdited();
    // With an edit marked, getFileLocalUnlessEdited returns false, and the cleared record stays
    // empty.
    QVERIFY(!record->getFileLocalUnlessEdited());
    QVERIFY(record->hasUnsavedEdits()); // nor read again over the edit
    QCOMPARE(record->rowCount(), 0);
}

// A read closes the file it opened: a process that may hold only a few files open reads a
// sounding more often than it may hold files at all, and every read succeeds.
void SoundingFileTest::everyReadGivesItsFileBack() {
    const KairausPtr record =
        readRecord(QStringLiteral("often.vornu"), header() + lines({dataLine(), "1,3"}));
    // The loop reads limit.files() + 1 times, more reads than files the limit allows open at once,
    // so a read that kept its file open would make a later one fail.
    const OpenFileLimit limit(4);
    for (rlim_t read = 0; read <= limit.files(); ++read)
        QVERIFY2(record->getFileLocal(), qPrintable(QStringLiteral("read %1").arg(read)));
    QCOMPARE(record->rowCount(), 1);
    QCOMPARE(seams->messages.shown, QStringList());
}

// A save that the file-size limit stops must report failure, keep the edit marked, leave the
// original bytes in place and leave no other file in the folder.
void SoundingFileTest::failedWriteLeavesTheOldFileWhole() {
    const QByteArray original = header() + lines({dataLine(), "0,6"});
    const KairausPtr record = readRecord(QStringLiteral("kept.vornu"), original);
    record->header(HeaderLine::Project) =
        QStringLiteral("A much longer project name that makes the file grow");
    record->markEdited();
    {
        // Scoped, so that reading the file back below is not limited.
        const FileSizeLimit limit(64);
        QVERIFY(!record->saveFileLocal());
    }
    QCOMPARE(seams->messages.shown, QStringList{QStringLiteral("Error accessing file")});
    QVERIFY(record->hasUnsavedEdits());
    QCOMPARE(readBytes(record->localFile), original);
    // No temporary file is left beside it.
    QCOMPARE(QDir(seams->folders.root()).entryList(QDir::Files),
             QStringList{QStringLiteral("kept.vornu")});
}

// The largest readable input is 64 MiB, 67108864 bytes; one byte more is refused with a message.
void SoundingFileTest::oversizedInputIsNotRead_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    constexpr qint64 largest = 64 * 1024 * 1024;
    QTest::newRow("64 MiB") << QStringLiteral("largest.vornu") << largest << true;
    QTest::newRow("one byte more") << QStringLiteral("larger.vornu") << largest + 1 << false;
    // A device gives no size and never ends.
    QTest::newRow("endless device") << QStringLiteral("/dev/zero") << qint64(0) << false;
}

void SoundingFileTest::oversizedInputIsNotRead() {
    QFETCH(QString, file);
    QFETCH(qint64, size);
    QFETCH(bool, read);
    auto record = std::make_shared<Kairaus>();
    // The device row gives an absolute path, which is used as is; other names are resolved in the
    // test folder.
    record->localFile = QDir::isAbsolutePath(file) ? file : path(file);
    // A size of 0 marks the device row, where nothing is written.
    if (size > 0) {
        // A sounding, followed after its trailer by zero bytes up to the size.
        writeBytes(record->localFile, header() + lines({dataLine(), "0,3"}));
        // resize pads with zero bytes after the trailer, so the file is padded out to exactly the
        // row's size.
        QVERIFY(QFile::resize(record->localFile, size));
    }
    QCOMPARE(record->getFileLocal(), read);
    QCOMPARE(record->done(), read);
    QCOMPARE(record->rowCount(), read ? 1 : 0);
    QCOMPARE(seams->messages.shown,
             read ? QStringList() : QStringList{QStringLiteral("Error accessing file")});
}

// Every entry except Device is created in the root folder, so each test sees only its own entry.
QString SoundingFileTest::place(Entry entry) const {
    const QString file = path(QStringLiteral("x.vornu"));
    switch (entry) {
    case Entry::PipeWithoutWriter:
        ::mkfifo(QFile::encodeName(file).constData(), 0600);
        break;
    case Entry::LinkToPipe:
        ::mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600);
        // The link is followed to the pipe, so it must be refused as the pipe is.
        QFile::link(path(QStringLiteral("pipe")), file);
        break;
    case Entry::Folder:
        QDir(seams->folders.root()).mkdir(QStringLiteral("x.vornu"));
        break;
    case Entry::Device:
        return QStringLiteral("/dev/zero");
    case Entry::Socket:
        placeSocket(file);
        break;
    case Entry::LinkToSounding:
        writeBytes(path(QStringLiteral("a.vornu")), header() + lines({dataLine(), "0,3"}));
        // The link target is a valid sounding, so following the link gives a normal read with one
        // row.
        QFile::link(path(QStringLiteral("a.vornu")), file);
        break;
    }
    return file;
}

void SoundingFileTest::onlyARegularFileIsRead_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("read");
    QTest::newRow("pipe without a writer") << Entry::PipeWithoutWriter << false;
    QTest::newRow("link to a pipe without a writer") << Entry::LinkToPipe << false;
    QTest::newRow("folder") << Entry::Folder << false;
    QTest::newRow("device") << Entry::Device << false;
    QTest::newRow("socket") << Entry::Socket << false;
    QTest::newRow("link to a sounding file") << Entry::LinkToSounding << true;
}

// Only a regular file, links followed, is read as a sounding; anything else is refused at once,
// as a failed read, and never waited on.
void SoundingFileTest::onlyARegularFileIsRead() {
    QFETCH(Entry, entry);
    QFETCH(bool, read);
    Kairaus record;
    record.localFile = place(entry);
    QVERIFY2(QFileInfo::exists(record.localFile), qPrintable(record.localFile));

    // A read still waiting after a minute waits for a pipe's writer: one comes then.
    DeadlineWriter writer(record.localFile, std::chrono::seconds(60));
    const bool wasRead = record.getFileLocal();
    // finish must report false; true would show that the read waited until the writer came after a
    // minute.
    QVERIFY2(!writer.finish(), "the read waited for a writer");
    QCOMPARE(wasRead, read);
    QCOMPARE(record.done(), read);
    QCOMPARE(record.rowCount(), read ? 1 : 0);
    QCOMPARE(seams->messages.shown,
             read ? QStringList() : QStringList{QStringLiteral("Error accessing file")});
}

void SoundingFileTest::roomIsMadeOnlyForRowsTheFileHolds() {
    // Two rows, then the empty line that ends the data and a great many more.
    const QByteArray bytes = header() + lines({dataLine(), dataLine()}) + QByteArray(100000, '\n');
    const KairausPtr record = readRecord(QStringLiteral("blank.vornu"), bytes);
    QCOMPARE(record->rowCount(), 2);
    // Under 100 means the lists grew with the two rows and were not sized by the 100002 lines in
    // the file. The message shows the capacity found.
    QVERIFY2(record->syv.capacity() < 100 && record->dFilePart.capacity() < 100,
             qPrintable(QString::number(record->syv.capacity())));
}

// Header bytes that are not valid UTF-8 are read one character per byte, and the save writes those
// characters back as two-byte UTF-8 sequences.
void SoundingFileTest::latin1LineKeepsItsCharacters() {
    QByteArray bytes = header();
    bytes.replace("Project, north side", "M\xe4ki \xd6");
    const KairausPtr record = readRecord(QStringLiteral("latin1.vornu"), bytes);
    QCOMPARE(record->header(HeaderLine::Project), QStringLiteral("M\u00e4ki \u00d6"));
    QCOMPARE(record->header(HeaderLine::Job), QStringLiteral("1234"));
    QVERIFY(record->saveFileLocal());
    // A file with no data lines saves as its header followed by the trailer "0,6".
    QByteArray expected = header() + lines({"0,6"});
    expected.replace("Project, north side", "M\xc3\xa4ki \xc3\x96");
    QCOMPARE(readBytes(record->localFile), expected);
}

// Only the byte order mark at the very start of the file is dropped. Marks that begin later header
// lines stay in the text as U+FEFF and are saved back unchanged.
void SoundingFileTest::onlyTheFilesByteOrderMarkIsDropped() {
    const QByteArray mark = "\xef\xbb\xbf";
    QByteArray saved = header() + lines({dataLine(), dataLine({{0, "00145"}}), "0,3"});
    // Fills the empty fourth and fifth header lines, User and X, with text that begins with one
    // and two marks.
    saved.replace(crlf + "5" + crlf + crlf + crlf,
                  crlf + "5" + crlf + mark + "Ville" + crlf + mark + mark + "X" + crlf);
    // The mark is prefixed only here, so the expected saved bytes leave it out.
    const KairausPtr record = readRecord(QStringLiteral("marks.vornu"), mark + saved);
    QCOMPARE(record->header(HeaderLine::Project), QStringLiteral("Project, north side"));
    QCOMPARE(record->header(HeaderLine::User), QStringLiteral("\uFEFFVille"));
    QCOMPARE(record->header(HeaderLine::X), QStringLiteral("\uFEFF\uFEFFX"));

    QVERIFY(record->saveFileLocal());
    QCOMPARE(readBytes(record->localFile), saved);
    QVERIFY(record->getFileLocal());
    QVERIFY(record->saveFileLocal());
    QCOMPARE(readBytes(record->localFile), saved);
}

// A header-only file shows that a successful read and a successful save each clear an edit mark.
void SoundingFileTest::readAndSaveClearUnsavedEdits() {
    const KairausPtr record = readRecord(QStringLiteral("edits.vornu"), header());
    record->markEdited();
    QVERIFY(record->getFileLocal());
    QVERIFY(!record->hasUnsavedEdits());
    record->markEdited();
    QVERIFY(record->saveFileLocal());
    QVERIFY(!record->hasUnsavedEdits());
}

QTEST_GUILESS_MAIN(SoundingFileTest)
#include "tst_soundingfile.moc"
