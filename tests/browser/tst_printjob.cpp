/*
 * Checks soundingPrintJob, which turns a list of sounding records into one text per record plus
 * the five lines of the header box. Records come from soundingAt on files written by soundingFile.
 * In the first test one record is read and edited in memory and one is left unread, which shows
 * where each part of the job takes its data from. An empty list is checked for the header's size
 * alone.
 */
#include "browser/printjob.h"
#include "record/codetables.h"
#include "testseams.h"

#include <QDir>
#include <QTest>

namespace {

// A press-hammer sounding of three depths whose header names the project, job and date.
QByteArray soundingFile(const QByteArray& project, const QByteArray& job) {
    // Twenty header lines, most of them empty; the box's five lines are taken from indices 0, 1,
    // 8, 11 and 12, and index 2 is set but not shown in the box.
    QList<QByteArray> header(20);
    header[0] = project;
    header[1] = job;
    header[2] = "1";
    header[8] = "15.6.2026";
    header[11] = "M. Virta";
    header[12] = "K. Aho";
    // Header and data lines alike end in CRLF.
    QByteArray text = header.join("\r\n") + "\r\n";
    for (const QByteArray depth : {"00020", "00040", "00060"})
        text += depth +
                ",0456,0000,0123,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,+0000,+0000,0000,"
                "0000,0000,0000,0,07,0,\r\n";
    return text + "0,6\r\n";
}

// A record that names its file but has not read it, so its fields hold nothing from the file.
KairausPtr soundingAt(const QString& file) {
    auto record = std::make_shared<Kairaus>();
    record->localFile = file;
    return record;
}

} // namespace

class PrintJobTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void soundingsArePrintedInListOrderWithTheFirstOnesHeader();
    void aSoundingNeverReadHasABlankHeaderBox();
    void noSoundingGivesNoText();

private:
    const CodeTables tables = CodeTables::filled();
};

// The first sounding was read and then edited without saving: its text and its header lines are
// printed from memory, its file is not read again. The second was never read: it is read first.
void PrintJobTest::soundingsArePrintedInListOrderWithTheFirstOnesHeader() {
    TestSeams seams;
    const QDir folder(seams.folders.root());
    writeBytes(folder.filePath("1_1.vornu"), soundingFile("North yard", "4021"));
    writeBytes(folder.filePath("1_2.vornu"), soundingFile("South yard", "4022"));
    const KairausPtr edited = soundingAt(folder.filePath("1_1.vornu"));
    QVERIFY(edited->getFileLocal());
    // A stale text; the check below finds a rebuilt text in its place, not this one.
    edited->tekla = QStringLiteral("built before");
    edited->header(HeaderLine::Project) = QStringLiteral("Edited yard");
    const KairausPtr unread = soundingAt(folder.filePath("1_2.vornu"));

    const PrintJob job = soundingPrintJob({edited, unread}, ExportSettings(), tables);

    QCOMPARE(job.headerLines,
             (QStringList{"Edited yard", "4021", "15.6.2026", "M. Virta", "K. Aho"}));
    QCOMPARE(job.soundingTexts.size(), 2);
    // The edited project name appears in the text with its space turned into an underscore.
    QVERIFY(job.soundingTexts[0].contains(QStringLiteral("TY 4021 Edited_yard\r\n")));
    QVERIFY(job.soundingTexts[1].contains(QStringLiteral("TY 4022 South_yard\r\n")));
    // The job stores each built text back into its record.
    QCOMPARE(job.soundingTexts[0], edited->tekla);
    QCOMPARE(job.soundingTexts[1], unread->tekla);
    // Reading the unread file showed no message.
    QVERIFY(seams.messages.shown.isEmpty());
}

void PrintJobTest::aSoundingNeverReadHasABlankHeaderBox() {
    TestSeams seams;
    const QString file = QDir(seams.folders.root()).filePath("1_1.vornu");
    writeBytes(file, soundingFile("North yard", "4021"));

    const PrintJob job = soundingPrintJob({soundingAt(file)}, ExportSettings(), tables);

    // The unread record gives five empty header lines, even though its file is read to build its
    // text.
    QCOMPARE(job.headerLines, QStringList(5, QString()));
    QVERIFY(job.soundingTexts.value(0).contains(QStringLiteral("TY 4021 North_yard\r\n")));
}

void PrintJobTest::noSoundingGivesNoText() {
    // An empty list still gives the box its five header lines.
    const PrintJob job = soundingPrintJob({}, ExportSettings(), tables);
    QVERIFY(job.soundingTexts.isEmpty());
    QCOMPARE(job.headerLines.size(), 5);
}

QTEST_MAIN(PrintJobTest)
#include "tst_printjob.moc"
