/*
 * Checks how LoggerTextConverter turns logger text into one .vornu file per record in the
 * VornU_data folder. In serial text, "e" opens a record whose fields are job, point, day, month,
 * machine and method, and "f" opens a data line of d0, d1, d2 and a soil code. rawwrite instead
 * lets the text's first character choose the marks "a" and "d" or "e" and "f". Files are named
 * job_point_machine.vornu, with _1, _2 and so on added when a name is taken. init builds new seams
 * with a fixed clock, then the converter, before each test function.
 */
#include "filesizelimit.h"
#include "record/loggertextconverter.h"
#include "testseams.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QByteArray crlf = "\r\n";

// The text of a converted sounding file: 20 header lines, the raw data lines and the trailer.
QByteArray soundingFile(const QByteArray& job, const QByteArray& point, const QByteArray& date,
                        const QByteArray& machine, const QList<QByteArray>& rows,
                        const QByteArray& stopCode) {
    QList<QByteArray> lines(20);
    lines[1] = job;
    lines[2] = point;
    lines[8] = date;
    lines[9] = machine;
    lines += rows;
    lines += "0," + stopCode;
    return lines.join(crlf) + crlf;
}

// A raw data line for d0 0125, d1 0456 and d2 123: the template's fields 0 to 15, the spare
// fields every template writes alike, and the soil code.
QByteArray row(const QByteArray& head, const QByteArray& soil) {
    // Every row gets the same spare fields and a trailing comma, which makes each row 103 bytes
    // long, as rowTemplates checks.
    return head + ",+0000,+0000,0000,0000,0000,0000,0," + soil + ",0,";
}

// Variant A of method 1 writes d1 in the second field and d2, padded to 0123, in the fourth.
QByteArray row1A(const QByteArray& soil) {
    return row("00125,0456,0000,0123,0000,0000,0000,0000,1,0,0,1,0,0000,000,000", soil);
}

// Variant B of method 1 moves d1 to the fifteenth field and sets the tenth field to 1.
QByteArray row1B(const QByteArray& soil) {
    return row("00125,0000,0000,0123,0000,0000,0000,0000,1,1,0,1,0,0000,456,000", soil);
}

// Variant A of method 2 puts d2 in the fourteenth field instead of the fourth.
QByteArray row2A(const QByteArray& soil) {
    return row("00125,0456,0000,0000,0000,0000,0000,0000,2,0,0,1,0,0123,000,000", soil);
}

// Variant B of method 2 writes d2 unpadded in the fifteenth field and sets the tenth and eleventh
// fields to 1.
QByteArray row2B(const QByteArray& soil) {
    return row("00125,0456,0000,0000,0000,0000,0000,0000,2,1,1,1,0,0000,123,000", soil);
}

// Method 3 puts d2 in the sixth field and d1 in the sixteenth.
QByteArray row3(const QByteArray& soil) {
    return row("00125,0000,0000,0000,0000,0123,0000,0000,3,0,0,1,0,0000,000,456", soil);
}

using Result = ConversionOutcome::Result;

} // namespace

class LoggerTextConverterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void serialTextBecomesOneFilePerRecord();
    void rowTemplates_data();
    void rowTemplates();
    void methodsWithoutTemplate_data();
    void methodsWithoutTemplate();
    void soilCodes_data();
    void soilCodes();
    void stopCodes_data();
    void stopCodes();
    void stopCodeStartsAgainWithEveryRecord();
    void yearRule_data();
    void yearRule();
    void takenNamesGetTheNextFreeNumber();
    void twoRecordsOfOneSoundingInOneText();
    void nameStaysInTheDataFolder();
    void shortRecordsAndLinesAreLeftOut();
    void textWithoutRecords_data();
    void textWithoutRecords();
    void cutTextLeavesOutItsLastRecord_data();
    void cutTextLeavesOutItsLastRecord();
    void marksIgnoreLetterCase();
    void pastedTextChoosesItsMarks();
    void pastedTextRefused_data();
    void pastedTextRefused();
    void dataFolderThatCannotBeMade();
    void failedWriteCostsOnlyItsOwnRecord();
    void refusedNameCostsOnlyItsOwnRecord();
    void lineEndsAreNoPartOfTheText_data();
    void lineEndsAreNoPartOfTheText();

private:
    // The folder the converter writes to, under the test's documents folder.
    QString dataFolder() const {
        return QDir(seams->folders.documentsFolder()).filePath(QStringLiteral("VornU_data"));
    }
    QString dataFile(const QString& name) const { return QDir(dataFolder()).filePath(name); }
    // Hidden entries count too, and names are sorted, so the compared order is fixed.
    QStringList dataFiles() const {
        return QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The file of a one-record conversion.
    QByteArray convertOne(const QString& text);

    std::unique_ptr<TestSeams> seams;
    std::unique_ptr<LoggerTextConverter> converter;
};

void LoggerTextConverterTest::init() {
    seams = std::make_unique<TestSeams>();
    // With the date fixed at 1 July 2024, the year is 2024, so a record with day 3 and month 4 is
    // dated "342024".
    seams->clock.time = QDateTime(QDate(2024, 7, 1), QTime(9, 0));
    converter = std::make_unique<LoggerTextConverter>();
}

void LoggerTextConverterTest::cleanup() {
    // The converter goes before the seams it was created with.
    converter.reset();
    seams.reset();
}

// A wrong count gives an empty array after a warning, so the caller's comparison fails visibly.
QByteArray LoggerTextConverterTest::convertOne(const QString& text) {
    const ConversionOutcome outcome = converter->convertSerialText(text);
    if (outcome.files.size() != 1) {
        qWarning("expected one file, got %lld", qlonglong(outcome.files.size()));
        return {};
    }
    return readBytes(outcome.files.front());
}

void LoggerTextConverterTest::serialTextBecomesOneFilePerRecord() {
    QVERIFY(!QFileInfo::exists(dataFolder()));
    // Text before the first "e" is ignored. The first record's second data line has soil code 91,
    // so its row gets soil 00 and the file ends "0,6". The second record, method 3 with soil 4,
    // ends "0,0".
    const ConversionOutcome outcome = converter->convertSerialText(
        QStringLiteral("xyz 1,2,3,4,5,6"
                       "e1234,5,12,06,77,1f0125,0456,123,3f0145,0460,125,91"
                       "e1234,6,13,06,77,3f0200,0789,456,4"));
    QCOMPARE(outcome.result, Result::DataImported);
    QCOMPARE(outcome.text(), QStringLiteral("Data imported"));
    QVERIFY(!outcome.recordsSkipped);
    QCOMPARE(outcome.files, QStringList({dataFile(QStringLiteral("1234_5_77.vornu")),
                                         dataFile(QStringLiteral("1234_6_77.vornu"))}));
    QCOMPARE(dataFiles(),
             QStringList({QStringLiteral("1234_5_77.vornu"), QStringLiteral("1234_6_77.vornu")}));

    QCOMPARE(readBytes(outcome.files[0]),
             QByteArray("\r\n1234\r\n5\r\n\r\n\r\n\r\n\r\n\r\n12062024\r\n77\r\n"
                        "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                        "00125,0456,0000,0123,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,"
                        "+0000,+0000,0000,0000,0000,0000,0,07,0,\r\n"
                        "00145,0460,0000,0125,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,"
                        "+0000,+0000,0000,0000,0000,0000,0,00,0,\r\n"
                        "0,6\r\n"));
    QCOMPARE(readBytes(outcome.files[1]),
             soundingFile("1234", "6", "13062024", "77",
                          {"00200,0000,0000,0000,0000,0456,0000,0000,3,0,0,1,0,0000,000,789,+0000,"
                           "+0000,0000,0000,0000,0000,0,14,0,"},
                          "0"));
}

void LoggerTextConverterTest::rowTemplates_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("soil");
    QTest::addColumn<QByteArray>("row");

    // Soil codes from 100 up choose variant B of methods 1 and 2 and map like the code less 100;
    // for example, 104 maps as 4, giving 14.
    QTest::newRow("1A") << "1"
                        << "3" << row1A("07");
    QTest::newRow("1B") << "1"
                        << "104" << row1B("14");
    QTest::newRow("2A") << "2"
                        << "3" << row2A("07");
    QTest::newRow("2B") << "2"
                        << "103" << row2B("07");
    QTest::newRow("3") << "3"
                       << "3" << row3("07");
    // Methods 4 and 5 have one template each, placing d1 in the fifteenth field. They differ only
    // in the ninth field.
    QTest::newRow("4") << "4"
                       << "3"
                       << row("00125,0000,0000,0000,0000,0000,0000,0000,1,1,0,1,0,0000,456,000",
                              "07");
    QTest::newRow("5") << "5"
                       << "3"
                       << row("00125,0000,0000,0000,0000,0000,0000,0000,6,1,0,1,0,0000,456,000",
                              "07");
    // A value below 100, including 99.5, or one that is no number, gives variant A. 99, 100, 99.5
    // and "x" are no known soil codes and map to 00.
    QTest::newRow("99 is variant A") << "1"
                                     << "99" << row1A("00");
    QTest::newRow("100 is variant B") << "2"
                                      << "100" << row2B("00");
    QTest::newRow("99.5 is variant A") << "1"
                                       << "99.5" << row1A("00");
    QTest::newRow("no number is variant A") << "2"
                                            << "x" << row2A("00");
    QTest::newRow("101 is variant B of clay") << "1"
                                              << "101" << row1B("32");
}

void LoggerTextConverterTest::rowTemplates() {
    QFETCH(QString, method);
    QFETCH(QString, soil);
    QFETCH(QByteArray, row);
    // Checks the helpers themselves: each expected row is 103 bytes.
    QCOMPARE(row.size(), 103);
    // The header "e1,2,3,4,5,<method>" has day 3 and month 4, so with the fixed clock the date
    // reads "342024".
    QCOMPARE(convertOne(QStringLiteral("e1,2,3,4,5,%1f0125,0456,123,%2").arg(method, soil)),
             soundingFile("1", "2", "342024", "5", {row}, "0"));
}

// Only the method texts "1" to "5", compared as text, have a template; the data lines of any
// other method are not written and their stop codes are not read.
void LoggerTextConverterTest::methodsWithoutTemplate_data() {
    QTest::addColumn<QString>("method");
    QTest::newRow("6") << QStringLiteral("6");
    QTest::newRow("leading zero") << QStringLiteral("01");
    QTest::newRow("leading blank") << QStringLiteral(" 1");
    QTest::newRow("empty") << QString();
}

void LoggerTextConverterTest::methodsWithoutTemplate() {
    QFETCH(QString, method);
    const ConversionOutcome outcome =
        converter->convertSerialText(QStringLiteral("e1,2,3,4,5,%1f0125,0456,123,93").arg(method));
    // Soil 93 would set a stop code, yet the file ends "0,0". So the data line was not read at
    // all, and this does not count as a skipped record.
    QVERIFY(!outcome.recordsSkipped);
    QCOMPARE(outcome.files.size(), 1);
    QCOMPARE(readBytes(outcome.files.front()), soundingFile("1", "2", "342024", "5", {}, "0"));
}

void LoggerTextConverterTest::soilCodes_data() {
    QTest::addColumn<QString>("loggerCode");
    QTest::addColumn<QByteArray>("soilCode");
    const QList<std::pair<int, QByteArray>> map = {
        {1, "32"}, {2, "25"},  {3, "07"},  {4, "14"},  {5, "47"},  {6, "46"},  {7, "54"}, {8, "48"},
        {9, "01"}, {10, "39"}, {11, "44"}, {15, "21"}, {23, "45"}, {25, "33"}, {26, "49"}};
    // Each logger code is also tried with 100 added, which must map to the same soil code.
    for (const auto& [code, soil] : map) {
        QTest::addRow("%d", code) << QString::number(code) << soil;
        QTest::addRow("%d", code + 100) << QString::number(code + 100) << soil;
    }
    // "100" and "112" are unknown because 0 and 12 are. The empty code is unknown as well.
    for (const char* other : {"0", "12", "96", "99", "100", "112", "200", "-3", ""})
        QTest::addRow("unknown '%s'", other) << QString::fromLatin1(other) << QByteArray("00");
}

void LoggerTextConverterTest::soilCodes() {
    QFETCH(QString, loggerCode);
    QFETCH(QByteArray, soilCode);
    // Method 3 has a single template, so codes from 100 up give the same row as the codes below
    // them.
    QCOMPARE(convertOne(QStringLiteral("e1,2,3,4,5,3f0125,0456,123,") + loggerCode),
             soundingFile("1", "2", "342024", "5", {row3(soilCode)}, "0"));
}

void LoggerTextConverterTest::stopCodes_data() {
    QTest::addColumn<QStringList>("soilCodes");
    QTest::addColumn<QList<QByteArray>>("rows");
    QTest::addColumn<QByteArray>("stopCode");
    const QByteArray none = "00";
    // Codes 91 to 95 are stop codes: the row gets soil 00 and the trailer gets the code listed
    // here, so 91 gives 6.
    QTest::newRow("91 specified depth")
        << QStringList{"91"} << QList{row1A(none)} << QByteArray("6");
    QTest::newRow("92") << QStringList{"92"} << QList{row1A(none)} << QByteArray("1");
    QTest::newRow("93") << QStringList{"93"} << QList{row1A(none)} << QByteArray("3");
    QTest::newRow("94") << QStringList{"94"} << QList{row1A(none)} << QByteArray("2");
    QTest::newRow("95") << QStringList{"95"} << QList{row1A(none)} << QByteArray("4");
    QTest::newRow("191, variant B") << QStringList{"191"} << QList{row1B(none)} << QByteArray("6");
    // "091" counts as 91, so leading zeros do not stop a stop code being recognised.
    QTest::newRow("091") << QStringList{"091"} << QList{row1A(none)} << QByteArray("6");
    QTest::newRow("96 is none") << QStringList{"96"} << QList{row1A(none)} << QByteArray("0");
    // A later ordinary soil code leaves an earlier stop code standing; of several stop codes, the
    // last one counts.
    QTest::newRow("a soil code leaves it")
        << QStringList{"93", "3"} << QList{row1A(none), row1A("07")} << QByteArray("3");
    QTest::newRow("the last one wins")
        << QStringList{"92", "3", "94"} << QList{row1A(none), row1A("07"), row1A(none)}
        << QByteArray("2");
}

void LoggerTextConverterTest::stopCodes() {
    QFETCH(QStringList, soilCodes);
    QFETCH(QList<QByteArray>, rows);
    QFETCH(QByteArray, stopCode);
    QString text = QStringLiteral("e1,2,3,4,5,1");
    for (const QString& code : soilCodes)
        text += QStringLiteral("f0125,0456,123,") + code;
    QCOMPARE(convertOne(text), soundingFile("1", "2", "342024", "5", rows, stopCode));
    // After the conversion, cl() holds the stop code written for the record.
    QCOMPARE(converter->cl(), QString::fromLatin1(stopCode));
}

// A stop code in the first record does not carry into the second, whose file ends "0,0".
void LoggerTextConverterTest::stopCodeStartsAgainWithEveryRecord() {
    const ConversionOutcome outcome = converter->convertSerialText(
        QStringLiteral("e1,2,3,4,5,1f0125,0456,123,93e1,3,3,4,5,1f0125,0456,123,3"));
    QCOMPARE(outcome.files.size(), 2);
    QVERIFY(readBytes(outcome.files[0]).endsWith(crlf + "0,3" + crlf));
    QVERIFY(readBytes(outcome.files[1]).endsWith(crlf + "0,0" + crlf));
}

void LoggerTextConverterTest::yearRule_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QByteArray>("date");
    // A month later than today's belongs to last year, so December seen on 15 January 2025 is
    // dated 2024. January seen in December keeps the current year.
    QTest::newRow("December logged in January") << QDate(2025, 1, 15) << "31"
                                                << "12" << QByteArray("31122024");
    QTest::newRow("January logged in December") << QDate(2024, 12, 10) << "02"
                                                << "01" << QByteArray("02012024");
    QTest::newRow("this month") << QDate(2024, 7, 1) << "01"
                                << "07" << QByteArray("01072024");
    // Even one month ahead counts as later: August seen on 31 July 2024 becomes 2023.
    QTest::newRow("next month") << QDate(2024, 7, 31) << "01"
                                << "08" << QByteArray("01082023");
    // Month 00 and a month that is no number count as not later. They keep the current year and
    // are written as received.
    QTest::newRow("month 00") << QDate(2024, 7, 1) << "01"
                              << "00" << QByteArray("01002024");
    QTest::newRow("month without a number") << QDate(2024, 7, 1) << "01"
                                            << "x" << QByteArray("01x2024");
    // Day and month are not padded, so 5 and 6 give "562024".
    QTest::newRow("one-digit day and month") << QDate(2024, 7, 1) << "5"
                                             << "6" << QByteArray("562024");
}

void LoggerTextConverterTest::yearRule() {
    QFETCH(QDate, today);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QByteArray, date);
    seams->clock.time = QDateTime(today, QTime(12, 0));
    QCOMPARE(convertOne(QStringLiteral("e1,2,%1,%2,5,6").arg(day, month)),
             soundingFile("1", "2", date, "5", {}, "0"));
}

void LoggerTextConverterTest::takenNamesGetTheNextFreeNumber() {
    const QString sounding = QStringLiteral("e1234,5,12,06,77,1f0125,0456,123,3");
    const QByteArray expected = soundingFile("1234", "5", "12062024", "77", {row1A("07")}, "0");
    // The first run takes the plain name.
    QCOMPARE(converter->convertSerialText(sounding).result, Result::DataImported);

    // Converting the same text again replaces nothing.
    const ConversionOutcome again = converter->convertSerialText(sounding);
    // No plain name was free, so nothing counts as new, even though file _1 was written.
    QCOMPARE(again.result, Result::NoNewData);
    QCOMPARE(again.text(), QStringLiteral("No new data"));
    QCOMPARE(again.files, QStringList{dataFile(QStringLiteral("1234_5_77_1.vornu"))});

    // A gap in the numbers is filled; a folder or a dangling link takes a name like a file.
    writeBytes(dataFile(QStringLiteral("1234_5_77_3.vornu")), "kept");
    QVERIFY(QDir(dataFolder()).mkdir(QStringLiteral("1234_5_77_2.vornu")));
    // The link points at a file that does not exist.
    QVERIFY(QFile::link(dataFile(QStringLiteral("nowhere")), dataFile("1234_5_77_4.vornu")));
    QVERIFY(QFile::remove(dataFile(QStringLiteral("1234_5_77_1.vornu"))));
    // The freed _1 is used first. The next call passes _2, _3 and _4 (a folder, a file and the
    // link) and takes _5.
    QCOMPARE(converter->convertSerialText(sounding).files,
             QStringList{dataFile(QStringLiteral("1234_5_77_1.vornu"))});
    QCOMPARE(converter->convertSerialText(sounding).files,
             QStringList{dataFile(QStringLiteral("1234_5_77_5.vornu"))});

    // Earlier files are never overwritten, and the link is not followed to create its target.
    QCOMPARE(readBytes(dataFile(QStringLiteral("1234_5_77.vornu"))), expected);
    QCOMPARE(readBytes(dataFile(QStringLiteral("1234_5_77_1.vornu"))), expected);
    QCOMPARE(readBytes(dataFile(QStringLiteral("1234_5_77_3.vornu"))), QByteArray("kept"));
    QCOMPARE(readBytes(dataFile(QStringLiteral("1234_5_77_5.vornu"))), expected);
    QVERIFY(!QFileInfo::exists(dataFile(QStringLiteral("nowhere"))));

    // One sounding with a free plain name is new data.
    const ConversionOutcome mixed =
        converter->convertSerialText(sounding + QStringLiteral("e1234,9,12,06,77,6"));
    // A numbered name for the repeat plus a plain name for point 9 make the whole result
    // DataImported.
    QCOMPARE(mixed.result, Result::DataImported);
    QCOMPARE(mixed.files, QStringList({dataFile(QStringLiteral("1234_5_77_6.vornu")),
                                       dataFile(QStringLiteral("1234_9_77.vornu"))}));
}

void LoggerTextConverterTest::twoRecordsOfOneSoundingInOneText() {
    // The second of two identical records gets _1, and the extra seventh header field does not
    // stop it being read.
    const ConversionOutcome outcome =
        converter->convertSerialText(QStringLiteral("e1,2,3,4,5,6e1,2,3,4,5,6,extra"));
    QCOMPARE(outcome.result, Result::DataImported);
    QCOMPARE(dataFiles(),
             QStringList({QStringLiteral("1_2_5.vornu"), QStringLiteral("1_2_5_1.vornu")}));
}

void LoggerTextConverterTest::nameStaysInTheDataFolder() {
    // "/", "\\", tab and the control character each become "-", so the name stays a single file in
    // the data folder. ".." survives only as text inside the name.
    const ConversionOutcome outcome =
        converter->convertSerialText(QStringLiteral("e../../x/12,..,3,4,a\\b\tc\u0001,6"));
    QCOMPARE(dataFiles(), QStringList{QStringLiteral("..-..-x-12_.._a-b-c-.vornu")});
    QCOMPARE(outcome.files, QStringList{dataFile(QStringLiteral("..-..-x-12_.._a-b-c-.vornu"))});
    // The header keeps the text as received.
    QCOMPARE(readBytes(outcome.files.front()),
             soundingFile("../../x/12", "..", "342024", "a\\b\tc\x01", {}, "0"));
    // Nothing is written under the test root outside Documents.
    QCOMPARE(QDir(seams->folders.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Documents")});

    // A name beginning with ":" is an ordinary file name.
    QCOMPARE(converter->convertSerialText(QStringLiteral("e:1,2,3,4,5,6")).files,
             QStringList{dataFolder() + QStringLiteral("/:1_2_5.vornu")});
}

void LoggerTextConverterTest::shortRecordsAndLinesAreLeftOut() {
    const ConversionOutcome outcome = converter->convertSerialText(QStringLiteral(
        "e1,2,3,4,5f0125,0456,123,3"                  // five header fields: left out
        "e1,3,3,4,5,1f0125,0456,123f0125,0456,123,3f" // a short and an empty data line
        "e1,4,3,4,5,6f0125"));                        // no template: nothing to miss
    // recordsSkipped is set, yet the result is still DataImported because files were written.
    QVERIFY(outcome.recordsSkipped);
    QCOMPARE(outcome.result, Result::DataImported);
    QCOMPARE(dataFiles(),
             QStringList({QStringLiteral("1_3_5.vornu"), QStringLiteral("1_4_5.vornu")}));
    QCOMPARE(readBytes(dataFile(QStringLiteral("1_3_5.vornu"))),
             soundingFile("1", "3", "342024", "5", {row1A("07")}, "0"));
    QCOMPARE(readBytes(dataFile(QStringLiteral("1_4_5.vornu"))),
             soundingFile("1", "4", "342024", "5", {}, "0"));

    // A final "e" with nothing after it opens a record too short to keep, which counts as skipped.
    const ConversionOutcome trailingMark =
        converter->convertSerialText(QStringLiteral("e7,2,3,4,5,6e"));
    QVERIFY(trailingMark.recordsSkipped);
    QCOMPARE(trailingMark.files.size(), 1);
}

void LoggerTextConverterTest::textWithoutRecords_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("no record mark") << QStringLiteral("1234,5,12,06,77,1");
}

// With no record, the data folder is still made, but no file is written and nothing counts as
// skipped.
void LoggerTextConverterTest::textWithoutRecords() {
    QFETCH(QString, text);
    const ConversionOutcome outcome = converter->convertSerialText(text);
    QCOMPARE(outcome.result, Result::NoNewData);
    QVERIFY(!outcome.recordsSkipped);
    QVERIFY(outcome.files.isEmpty());
    QVERIFY(QFileInfo(dataFolder()).isDir());
    QVERIFY(dataFiles().isEmpty());
}

void LoggerTextConverterTest::cutTextLeavesOutItsLastRecord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("skipped");
    // With Ending::Cut the last record is always left out, even when it looks whole, and that
    // counts as skipped. Text with no record mark skips nothing.
    const QString whole = QStringLiteral("e1234,5,12,06,77,1f0125,0456,123,3");
    const QStringList wholeFile{QStringLiteral("1234_5_77.vornu")};
    // Whole, the last line would read soil code 9 (gravel) and lose its stop code 91.
    QTest::newRow("data line cut after its fourth field")
        << whole + "e1234,6,12,06,77,1f0125,0456,123,9" << wholeFile << true;
    QTest::newRow("header cut after its sixth field")
        << whole + "e1234,6,12,06,77,1" << wholeFile << true;
    QTest::newRow("cut right after a record mark in capitals") << whole + "E" << wholeFile << true;
    QTest::newRow("the only record cut") << whole << QStringList() << true;
    QTest::newRow("no record mark") << QStringLiteral("1234,5,12") << QStringList() << false;
}

void LoggerTextConverterTest::cutTextLeavesOutItsLastRecord() {
    QFETCH(QString, text);
    QFETCH(QStringList, files);
    QFETCH(bool, skipped);
    const ConversionOutcome outcome =
        converter->convertSerialText(text, LoggerTextConverter::Ending::Cut);
    QCOMPARE(dataFiles(), files);
    QCOMPARE(outcome.recordsSkipped, skipped);
    QCOMPARE(outcome.result, files.isEmpty() ? Result::NoNewData : Result::DataImported);
    if (!files.isEmpty())
        QCOMPARE(readBytes(dataFile(files.front())),
                 soundingFile("1234", "5", "12062024", "77", {row1A("07")}, "0"));
}

void LoggerTextConverterTest::marksIgnoreLetterCase() {
    // Upper-case "E" and "F" work as marks.
    QCOMPARE(convertOne(QStringLiteral("E1234,5,12,06,77,1F0125,0456,123,3")),
             soundingFile("1234", "5", "12062024", "77", {row1A("07")}, "0"));
}

void LoggerTextConverterTest::pastedTextChoosesItsMarks() {
    // Starting with "a": "a" and "d" cut the text; "e" and "f" are ordinary characters.
    ConversionOutcome pasted =
        converter->rawwrite(QStringLiteral("ae12f,5,12,06,77,1d0125,0456,123,3"));
    // The "e" and "f" inside the job stay in the name and the header.
    QCOMPARE(pasted.files, QStringList{dataFile(QStringLiteral("e12f_5_77.vornu"))});
    QCOMPARE(readBytes(pasted.files.front()),
             soundingFile("e12f", "5", "12062024", "77", {row1A("07")}, "0"));

    // The same sounding with the other marks, in upper case, takes the next name.
    pasted = converter->rawwrite(QStringLiteral("A1234,5,12,06,77,1D0125,0456,123,3"));
    const ConversionOutcome serialMarks =
        converter->rawwrite(QStringLiteral("e1234,5,12,06,77,1f0125,0456,123,3"));
    QCOMPARE(serialMarks.files, QStringList{dataFile(QStringLiteral("1234_5_77_1.vornu"))});
    // Both texts give the same bytes; only the file names differ.
    QCOMPARE(readBytes(pasted.files.front()), readBytes(serialMarks.files.front()));
}

void LoggerTextConverterTest::pastedTextRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // Only the very first character is tested. A blank or a line end before "e" refuses the text,
    // although line ends elsewhere are dropped.
    QTest::newRow("blank first") << QStringLiteral(" e1,2,3,4,5,6");
    QTest::newRow("line end first") << QStringLiteral("\ne1,2,3,4,5,6");
    QTest::newRow("other character") << QStringLiteral("f1,2,3,4,5,6");
}

void LoggerTextConverterTest::pastedTextRefused() {
    QFETCH(QString, text);
    // The stop code set here is replaced: after a refusal, cl() reads "3".
    converter->setCl(QStringLiteral("93"));
    const ConversionOutcome outcome = converter->rawwrite(text);
    QCOMPARE(outcome.result, Result::Refused);
    QCOMPARE(outcome.text(), QStringLiteral("Sallittu alkumerkki on a tai e"));
    QVERIFY(outcome.files.isEmpty());
    QVERIFY(QFileInfo(dataFolder()).isDir());
    QVERIFY(dataFiles().isEmpty());
    QCOMPARE(converter->cl(), QStringLiteral("3"));
}

void LoggerTextConverterTest::dataFolderThatCannotBeMade() {
    // A plain file where the data folder belongs keeps the folder from being made.
    writeBytes(dataFolder(), "a file where the folder belongs");
    // Even empty pasted text, otherwise refused, reports Failed here, so the folder is made before
    // the first character is checked. The blocking file is left untouched.
    for (const ConversionOutcome& outcome :
         {converter->convertSerialText(QStringLiteral("e1,2,3,4,5,6")),
          converter->rawwrite(QStringLiteral("a1,2,3,4,5,6")), converter->rawwrite(QString())}) {
        QCOMPARE(outcome.result, Result::Failed);
        QCOMPARE(outcome.text(), QStringLiteral("Error accessing file"));
        QVERIFY(outcome.files.isEmpty());
    }
    QCOMPARE(readBytes(dataFolder()), QByteArray("a file where the folder belongs"));
}

void LoggerTextConverterTest::failedWriteCostsOnlyItsOwnRecord() {
    // The middle record has five data lines of 103 bytes plus CRLF, 525 bytes in all, over the
    // 256-byte limit. The two records around it have no data lines and fit.
    QString text = QStringLiteral("e1,2,3,4,5,6e1,3,3,4,5,1");
    for (int i = 0; i < 5; ++i)
        text += QStringLiteral("f0125,0456,123,3");
    text += QStringLiteral("e1,4,3,4,5,6");
    ConversionOutcome outcome;
    {
        // The limit lives only inside this block, so the checks below read files under the usual
        // limit.
        const FileSizeLimit limit(256);
        outcome = converter->convertSerialText(text);
    }
    // The record too long for the limit leaves no part; the records around it are written.
    QCOMPARE(outcome.result, Result::Failed);
    QCOMPARE(outcome.text(), QStringLiteral("Error accessing file"));
    // Although the result is Failed, files lists the two records that were written.
    QCOMPARE(outcome.files, QStringList({dataFile(QStringLiteral("1_2_5.vornu")),
                                         dataFile(QStringLiteral("1_4_5.vornu"))}));
    QCOMPARE(dataFiles(),
             QStringList({QStringLiteral("1_2_5.vornu"), QStringLiteral("1_4_5.vornu")}));
    QCOMPARE(readBytes(dataFile(QStringLiteral("1_2_5.vornu"))),
             soundingFile("1", "2", "342024", "5", {}, "0"));
}

void LoggerTextConverterTest::refusedNameCostsOnlyItsOwnRecord() {
    // 250 sevens plus "_2_5.vornu" make a 260-character name. The test first checks that the file
    // system refuses it, so the case does not depend on assuming that limit.
    const QString longJob(250, u'7');
    QFile refused(dataFile(longJob + QStringLiteral("_2_5.vornu")));
    QVERIFY(QDir().mkpath(dataFolder()));
    QVERIFY(!refused.open(QIODevice::WriteOnly | QIODevice::NewOnly));

    // Records after the refused one are still converted: the repeated "1,2" record gets _1 and
    // "1,3" its plain name.
    const ConversionOutcome outcome = converter->convertSerialText(
        QStringLiteral("e1,2,3,4,5,6e%1,2,3,4,5,6e1,2,3,4,5,6e1,3,3,4,5,6").arg(longJob));
    QCOMPARE(outcome.result, Result::Failed);
    QCOMPARE(outcome.files, QStringList({dataFile(QStringLiteral("1_2_5.vornu")),
                                         dataFile(QStringLiteral("1_2_5_1.vornu")),
                                         dataFile(QStringLiteral("1_3_5.vornu"))}));
    QCOMPARE(dataFiles().size(), 3);
}

void LoggerTextConverterTest::lineEndsAreNoPartOfTheText_data() {
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("text");
    // Line ends, whether "\r\n", "\n" or a lone "\r", are dropped wherever they fall, even inside
    // a field, so every text here gives the same file.
    QTest::newRow("wrapped depth")
        << false << QStringLiteral("e1234,5,12,06,77,1f01\r\n25,0456,123,3");
    QTest::newRow("wrapped job") << false << QStringLiteral("e12\n34,5,12,06,77,1f0125,0456,123,3");
    QTest::newRow("lone CR in the soil code")
        << false << QStringLiteral("e1234,5,12,06,77,1f0125,0456,123,\r3\r");
    QTest::newRow("pasted, wrapped at the marks")
        << true << QStringLiteral("e1234,5,12,06,77,1\r\nf0125,0456,123,3\r\n");
    QTest::newRow("pasted a marks, wrapped field")
        << true << QStringLiteral("a1234,5,12,0\n6,77,1d0125,0456,123,3");
}

void LoggerTextConverterTest::lineEndsAreNoPartOfTheText() {
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    const ConversionOutcome outcome =
        pasted ? converter->rawwrite(text) : converter->convertSerialText(text);
    QCOMPARE(outcome.files.size(), 1);
    QCOMPARE(readBytes(outcome.files.front()),
             soundingFile("1234", "5", "12062024", "77", {row1A("07")}, "0"));
}

// No widgets are used, so no GUI application is created.
QTEST_GUILESS_MAIN(LoggerTextConverterTest)
#include "tst_loggertextconverter.moc"
