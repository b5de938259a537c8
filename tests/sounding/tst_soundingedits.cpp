/*
 * Tests the soundingedits functions directly on Kairaus records read from fixture text by
 * soundingfileformat, with no window. The row edits rewrite one field of a raw data line, in the
 * fixed layout and in a loose one with short fields, and the file text from textOf reads back to
 * the same rows. Edits to rows the record lacks, and edits that change nothing, return false and
 * leave the record unflagged. Codes without a pop-up entry are kept while the heading is shown.
 * The depth list rows come from the row flags and the done state.
 */
#include "sounding/soundingedits.h"
#include "soundingwindows.h"

#include "record/soundingfileformat.h"

namespace {

// A record read from the text of a sounding file.
Kairaus readRecord(const QByteArray& bytes) {
    Kairaus record;
    soundingfileformat::readInto(record, QString::fromUtf8(bytes));
    record.setAodata2(record.aodata2());
    return record;
}

enum class Edit { Soil, Comment, FreeText };

// Soil and comment values are parsed with toLongLong, so "-1" gives -1 and non-numeric text gives
// 0. Returns what the store function returns: true only when something was stored.
bool store(Kairaus& record, Edit edit, qsizetype row, const QString& value) {
    switch (edit) {
    case Edit::Soil:
        return soundingedits::storeSoilCode(record, row, value.toLongLong());
    case Edit::Comment:
        return soundingedits::storeCommentCode(record, row, value.toLongLong());
    case Edit::FreeText:
        return soundingedits::storeFreeText(record, row, value);
    }
    return false;
}

} // namespace

class SoundingEditsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowEditWritesItsFieldOfTheRawLine_data();
    void rowEditWritesItsFieldOfTheRawLine();
    void rowEditOutsideTheRecordStoresNothing_data();
    void rowEditOutsideTheRecordStoresNothing();
    void headerAndCodeStoresMarkOnlyARealChange();
    void codeWithoutAnEntryIsKeptUntilAnotherIsChosen();
    void depthListRows_data();
    void depthListRows();
};

void SoundingEditsTest::rowEditWritesItsFieldOfTheRawLine_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("lineAfter");

    const QByteArray fixed = fixedDataLine(120, 2, true, 0, 0, "old text");
    // The first 98 characters end at the comma before the soil code, so each expected line is this
    // head plus "soil,comment,free text".
    const QByteArray head = fixed.left(98);
    QTest::newRow("soil 1 in columns 99-100")
        << fixed << int(Edit::Soil) << "1" << head + "01,0,old text";
    QTest::newRow("soil 56") << fixed << int(Edit::Soil) << "56" << head + "56,0,old text";
    QTest::newRow("comment 7 in column 102")
        << fixed << int(Edit::Comment) << "7" << head + "00,7,old text";
    QTest::newRow("free text after column 103, commas and line ends dropped")
        << fixed << int(Edit::FreeText) << "silty,\r\n wet" << head + "00,0,silty wet";
    QTest::newRow("emptied free text") << fixed << int(Edit::FreeText) << "" << head + "00,0,";

    // Another layout: short fields, no leading zeros. The fields stay 26.
    const QByteArray loose = "120,456,912,0,0,0,0,0,2,0,0,1,1,12,3,0,0,0,0,0,0,0,0,7,1,note";
    QTest::newRow("another layout: soil")
        << loose << int(Edit::Soil) << "5"
        << QByteArray("120,456,912,0,0,0,0,0,2,0,0,1,1,12,3,0,0,0,0,0,0,0,0,05,1,note");
    QTest::newRow("another layout: free text")
        << loose << int(Edit::FreeText) << "a,b"
        << QByteArray("120,456,912,0,0,0,0,0,2,0,0,1,1,12,3,0,0,0,0,0,0,0,0,7,1,ab");
}

void SoundingEditsTest::rowEditWritesItsFieldOfTheRawLine() {
    QFETCH(QByteArray, line);
    QFETCH(int, edit);
    QFETCH(QString, value);
    QFETCH(QByteArray, lineAfter);
    QByteArray bytes = fieldworkSounding(2, 3);
    // Row 1 is the one at 0.40 m and unflagged; the test line takes its place, and the edit
    // targets row 1.
    bytes.replace(fixedDataLine(40, 2, false, 0, 0), line);
    Kairaus record = readRecord(bytes);
    QCOMPARE(record.rowCount(), 3);

    QVERIFY(store(record, Edit(edit), 1, value));
    QCOMPARE(record.dFilePart[1], QString::fromLatin1(lineAfter));
    QVERIFY(record.hasUnsavedEdits());

    // The saved file reads back to the same row.
    const Kairaus again = readRecord(soundingfileformat::textOf(record).toUtf8());
    QCOMPARE(again.rowCount(), 3);
    QCOMPARE(again.dFilePart, record.dFilePart);
    QCOMPARE(again.idata2, record.idata2);
    QCOMPARE(again.idata3, record.idata3);
    QCOMPARE(again.tx, record.tx);
}

void SoundingEditsTest::rowEditOutsideTheRecordStoresNothing_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<qsizetype>("row");
    QTest::addColumn<QString>("value");

    QTest::newRow("soil, row past the end") << int(Edit::Soil) << qsizetype(3) << "5";
    QTest::newRow("comment, heading row") << int(Edit::Comment) << qsizetype(-1) << "2";
    QTest::newRow("free text, row past the end") << int(Edit::FreeText) << qsizetype(9) << "x";
    QTest::newRow("negative soil code") << int(Edit::Soil) << qsizetype(0) << "-1";
    // Row 0 already holds soil 0, so storing 0 again is no change.
    QTest::newRow("same soil code") << int(Edit::Soil) << qsizetype(0) << "0";
}

void SoundingEditsTest::rowEditOutsideTheRecordStoresNothing() {
    QFETCH(int, edit);
    QFETCH(qsizetype, row);
    QFETCH(QString, value);
    Kairaus record = readRecord(fieldworkSounding(2, 3));
    const QStringList lines = record.dFilePart;

    QVERIFY(!store(record, Edit(edit), row, value));
    QCOMPARE(record.dFilePart, lines);
    QVERIFY(!record.hasUnsavedEdits());
}

void SoundingEditsTest::headerAndCodeStoresMarkOnlyARealChange() {
    Kairaus record = readRecord(fieldworkSounding(2, 3));

    QVERIFY(!soundingedits::storeHeaderLine(record, 0, fieldworkHeader[0]));
    QVERIFY(!soundingedits::storeStartCode(record, 2));
    QVERIFY(!soundingedits::storeStopCode(record, 5));
    QVERIFY(!soundingedits::storeStartCode(record, -1)); // no entry selected
    QVERIFY(!record.hasUnsavedEdits());

    // Setting the stop code through the record directly does not flag it.
    record.setAodata2(6);
    QVERIFY(!soundingedits::storeStopCode(record, 0)); // the heading keeps 6
    QVERIFY(!record.hasUnsavedEdits());

    // A pasted line end would split the header line in the file; commas are part of the text.
    QVERIFY(soundingedits::storeHeaderLine(record, 3, QStringLiteral("Aho,\r\nVirta ")));
    QCOMPARE(record.header(HeaderLine::User), QStringLiteral("Aho,Virta "));
    QVERIFY(record.hasUnsavedEdits());
    QVERIFY(!soundingedits::storeHeaderLine(record, 13, QStringLiteral("not shown")));
    QCOMPARE(record.info[13], QString());
}

void SoundingEditsTest::codeWithoutAnEntryIsKeptUntilAnotherIsChosen() {
    // Read with soil code 58 in row 1 and start code 8, which have no entries.
    QByteArray bytes = fieldworkSounding(2, 3);
    bytes.replace(fixedDataLine(40, 2, false, 0, 0), fixedDataLine(40, 2, false, 58, 0));
    bytes.replace("\r\n2,5\r\n", "\r\n8,5\r\n");
    Kairaus record = readRecord(bytes);
    QCOMPARE(record.idata2[1], 58);
    QCOMPARE(record.aodata1, 8);

    // The pop-ups show their headings for these codes: showing the heading keeps them.
    QVERIFY(!soundingedits::chooseSoilCode(record, 1, 0, SoundingWindow::soilEntries));
    // Entry 0 is the heading: choosing it when the held code has no entry returns false and keeps
    // 58 and 8.
    QVERIFY(!soundingedits::chooseStartCode(record, 0, SoundingWindow::startEntries));
    QCOMPARE(record.idata2[1], 58);
    QCOMPARE(record.aodata1, 8);
    QVERIFY(!record.hasUnsavedEdits());

    // Another entry replaces them; a row the record does not hold stores nothing.
    QVERIFY(soundingedits::chooseSoilCode(record, 1, 5, SoundingWindow::soilEntries));
    QVERIFY(soundingedits::chooseStartCode(record, 3, SoundingWindow::startEntries));
    QVERIFY(!soundingedits::chooseCommentCode(record, 3, 2, 10));
    QCOMPARE(record.idata2[1], 5);
    QCOMPARE(record.aodata1, 3);
    QVERIFY(record.hasUnsavedEdits());
}

void SoundingEditsTest::depthListRows_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<bool>>("flags");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QList<qsizetype>>("listed");

    // The expected lists are exact, so a row listed twice, as in the third case, is part of what
    // is checked. With done false, that case lists one row fewer.
    QTest::newRow("no rows") << 0 << QList<bool>{} << true << QList<qsizetype>{};
    QTest::newRow("two rows") << 2 << QList<bool>{true, true} << true << QList<qsizetype>{};
    QTest::newRow("three flagged, finished")
        << 3 << QList<bool>{true, true, true} << true << QList<qsizetype>{0, 1, 1};
    QTest::newRow("three flagged, not finished")
        << 3 << QList<bool>{true, true, true} << false << QList<qsizetype>{0, 1};
    QTest::newRow("five, none flagged, finished")
        << 5 << QList<bool>{false, false, false, false, false} << true << QList<qsizetype>{3};
}

void SoundingEditsTest::depthListRows() {
    QFETCH(int, rows);
    QFETCH(QList<bool>, flags);
    QFETCH(bool, done);
    QFETCH(QList<qsizetype>, listed);
    Kairaus record;
    for (int row = 0; row < rows; ++row)
        record.bdata3 << flags[row];
    // Only the row flags and the done state are set; no file text is read into this record.
    record.setDone(done);

    QCOMPARE(soundingedits::listedDepthRows(record), listed);
}

// No widgets are made, so a core application is enough; SoundingWindow is used only for its static
// entry tables.
QTEST_GUILESS_MAIN(SoundingEditsTest)
#include "tst_soundingedits.moc"
