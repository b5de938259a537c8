/*
 * Checks the rows of CodeTables. filled() gives each table its codes and texts, while a
 * default-built CodeTables has the same row counts but empty strings. Row 0 of each table stands
 * for nothing chosen. Any row outside a table, however large or negative, reads an empty code and
 * text.
 */
#include "core/soiltypenames.h"
#include "record/codetables.h"

#include <QTest>

#include <limits>

class CodeTablesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowZeroMeansNothingChosen();
    void soilTypesFromTheLocalisedNames();
    void codesTheExportWrites();
    void textsKeepTheirLetters();
    void rowsOutsideReadEmpty_data();
    void rowsOutsideReadEmpty();
    void emptyUntilFilled();
};

void CodeTablesTest::rowZeroMeansNothingChosen() {
    const CodeTables tables = CodeTables::filled();
    for (const CodeTable* table :
         {&tables.klaji, &tables.aloitus, &tables.lopetus, &tables.kommentti}) {
        QCOMPARE(table->code(0), "");
        QCOMPARE(table->text(0), "Ei valittu");
    }
}

// Without a translation the soil types have their built-in English names, and only gravel has a
// code.
void CodeTablesTest::soilTypesFromTheLocalisedNames() {
    const CodeTable& soils = CodeTables::filled().maalaji;
    // The table has 60 rows. Row 0 reads "Not selected", only row 1 has a code, and texts stop at
    // Kielet::namedSoilTypeRows. Row 60 lies past the end and still reads empty.
    QCOMPARE(soils.rowCount(), 60);
    QCOMPARE(soils.code(0), "");
    QCOMPARE(soils.text(0), "Not selected");
    QCOMPARE(soils.code(1), "Gr");
    QCOMPARE(soils.text(1), "Gravel");
    QCOMPARE(soils.text(56), "Concrete");
    for (qint64 row = 2; row < 60; ++row)
        QCOMPARE(soils.code(row), "");
    for (qint64 row = Kielet::namedSoilTypeRows; row < 60; ++row)
        QCOMPARE(soils.text(row), "");
    QCOMPARE(soils.code(60), "");
}

void CodeTablesTest::codesTheExportWrites() {
    const CodeTables tables = CodeTables::filled();
    // Each count includes row 0: the seven klaji rows hold six method codes.
    QCOMPARE(tables.klaji.rowCount(), 7);
    QCOMPARE(tables.aloitus.rowCount(), 9);
    QCOMPARE(tables.lopetus.rowCount(), 9);
    QCOMPARE(tables.kommentti.rowCount(), 8);

    QStringList methods;
    for (qint64 row = 1; row <= 6; ++row)
        methods << tables.klaji.code(row);
    QCOMPARE(methods, QStringList({"HP", "PA", "PO", "CPTU", "MWD", "TR"}));

    QStringList stops;
    for (qint64 row = 1; row <= 8; ++row)
        stops << tables.lopetus.code(row);
    QCOMPARE(stops, QStringList({"TM", "KI", "KL", "KA", "KK", "MS", "KN", "JA"}));

    QStringList starts;
    for (qint64 row = 1; row <= 8; ++row)
        starts << tables.aloitus.code(row);
    // The last two aloitus rows exist but are blank in both code and text.
    QCOMPARE(starts, QStringList({"Sl", "Lk", "Ap", "Ly", "Va", "JA", "", ""}));
    QCOMPARE(tables.aloitus.text(7), "");
    QCOMPARE(tables.aloitus.text(8), "");

    QCOMPARE(tables.kommentti.code(1), "K1");
    QCOMPARE(tables.kommentti.text(1), "Kommentti 1");
    QCOMPARE(tables.kommentti.code(7), "K7");
    QCOMPARE(tables.kommentti.text(7), "Kommentti 7");
}

// Letters such as ä and ö are single precomposed characters.
void CodeTablesTest::textsKeepTheirLetters() {
    const CodeTables tables = CodeTables::filled();
    QCOMPARE(tables.klaji.text(6), QString::fromUtf8("T\xC3\xA4rykairaus"));
    QCOMPARE(tables.aloitus.text(4), QString::fromUtf8("Ly\xC3\xB6ty"));
    QCOMPARE(tables.lopetus.text(6), QString::fromUtf8("M\xC3\xA4\xC3\xA4r\xC3\xA4syvyys"));
    QCOMPARE(tables.lopetus.text(3), "Kivi, lohkare tai kallio");
}

// The extremes of qint64 must read empty too, rather than landing on a valid row.
void CodeTablesTest::rowsOutsideReadEmpty_data() {
    QTest::addColumn<qint64>("row");
    QTest::newRow("just past the comments") << qint64(8);
    QTest::newRow("past every table") << qint64(60);
    QTest::newRow("negative") << qint64(-1);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min();
}

void CodeTablesTest::rowsOutsideReadEmpty() {
    QFETCH(qint64, row);
    const CodeTables tables = CodeTables::filled();
    QVERIFY(!tables.kommentti.hasRow(row));
    QCOMPARE(tables.kommentti.code(row), "");
    QCOMPARE(tables.kommentti.text(row), "");
    // For the first data row, each table is given its own just-past index: 9 for the nine lopetus
    // rows and 7 for the seven klaji rows.
    QCOMPARE(tables.lopetus.code(row == 8 ? 9 : row), "");
    QCOMPARE(tables.klaji.code(row == 8 ? 7 : row), "");
}

void CodeTablesTest::emptyUntilFilled() {
    // Row counts are set before filling, so an unfilled table can be indexed and simply reads
    // empty.
    const CodeTables tables;
    QCOMPARE(tables.maalaji.rowCount(), 60);
    QCOMPARE(tables.lopetus.rowCount(), 9);
    QCOMPARE(tables.lopetus.code(6), "");
    QCOMPARE(tables.klaji.text(0), "");
}

// No widgets are used, so no GUI application is created.
QTEST_GUILESS_MAIN(CodeTablesTest)
#include "tst_codetables.moc"
