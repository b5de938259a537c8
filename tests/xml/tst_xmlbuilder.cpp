/*
 * Tests xmlexport::doXML, which writes a sounding's text into record.tekla and clears
 * record.xmldata, and soundingDocument, which builds the XML document for a job. Soundings are
 * built with the sounding helper from rows, each paired with a flag that marks it for export.
 * Expected lines are joined with textOf or produced by exporttext::teklaText. The cases cover each
 * method's row format, the optional header lines, vibratory soundings and records with fewer than
 * two rows.
 */
#include "exportsoundings.h"
#include "infra/exportrow.h"
#include "infra/teklabuilder.h"
#include "record/codetables.h"
#include "record/kairaus.h"
#include "xml/xmlbuilder.h"

#include <QTest>

using namespace exportsoundings;
using xmlexport::doXML;

// Registered so that rows and settings can be test data columns.
Q_DECLARE_METATYPE(ExportRow)
Q_DECLARE_METATYPE(ExportSettings)

namespace {

// The settings that write only the header lines every sounding has.
ExportSettings shortHeader() {
    // checkTP is on by default and adds the TP line seen in headerWithEveryLine. Turning it off
    // leaves just the five lines of shortHeaderLines.
    ExportSettings settings;
    settings.checkTP = false;
    return settings;
}

QStringList shortHeaderLines(const QString& methodCode) {
    return {"TY 1234 Koe_kohde 1", "TT " + methodCode + " 0", "XY 0.0 0.0 +0.0 12062023 17",
            "AL    1.5", "HM Suojaputken_läpi"};
}

// A sounding whose first row, marked for export, has soil code Gr, comment code 3 and a free
// comment; whose second row is not marked; whose last row, written unmarked, has zero in every
// column and codes outside their tables; and whose final row is never written.
Kairaus soundingWith(qint64 method, ExportRow firstRow) {
    firstRow.idata2 = 1;
    firstRow.idata3 = 3;
    firstRow.tx = QStringLiteral("soft clay layer");
    // Designated initialisers leave every other ExportRow field at its default.
    const ExportRow unmarked{.syv = 9.99, .dataVoima = 9, .idata3 = 2, .tx = "not written"};
    const ExportRow last{.idata2 = 60, .idata3 = 8};
    const ExportRow final{.syv = 8.88, .tx = "not written"};
    return sounding(method, {{firstRow, true}, {unmarked, false}, {last, false}, {final, true}});
}

} // namespace

class XmlBuilderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void methodTexts_data();
    void methodTexts();
    void sameTextAsTheTeklaExport_data();
    void sameTextAsTheTeklaExport();
    void vibratorySoundingsWriteNoRows();
    void headerWithEveryLine();
    void fewerThanTwoRowsKeepBothTexts_data();
    void fewerThanTwoRowsKeepBothTexts();
    void documentOfTheJob();

private:
    // Built once per test object and passed to every doXML call; its klaji table gives the code
    // for each method number.
    const CodeTables tables = CodeTables::filled();
};

// Each method with the options that change its lines. Comment texts have their first blank made
// "_", except in CPTU soundings; the soil code outside the table writes the empty code (CPTU "-")
// and the comment code outside the table writes no line.
void XmlBuilderTest::methodTexts_data() {
    QTest::addColumn<qint64>("method");
    QTest::addColumn<ExportRow>("firstRow");
    QTest::addColumn<ExportSettings>("settings");
    QTest::addColumn<QStringList>("rows");

    // Comment code 3 and the free comment, both written right after the first row with their first
    // blank made _.
    const QStringList comments = {"HM Kommentti_3", "HM soft_clay layer"};
    const ExportRow hammer{.syv = 1.2, .dataVoima = 2.0, .dataVaanto = 12};
    // Method 1 writes the depth, a computed second column, dataVaanto, P and then the soil code.
    // The zeroed last row writes .00 and no soil code.
    QTest::newRow("HP") << qint64(1) << hammer << shortHeader()
                        << QStringList{"     1.20   1.294   12  P Gr"} + comments +
                               QStringList{"      .00    .000    0  P "};
    ExportSettings probe = shortHeader();
    probe.textKarki = QStringLiteral("10");
    probe.textTanko = QStringLiteral("8");
    // Other cone and rod texts change only the computed second column, here from 1.294 to 2.094.
    QTest::newRow("HP, other cone and rods")
        << qint64(1) << hammer << probe
        << QStringList{"     1.20   2.094   12  P Gr"} + comments +
               QStringList{"      .00    .000    0  P "};
    // bdata1 turns P into H and puts data9 (15) in the second column in place of the computed
    // value.
    QTest::newRow("HP, hammered row")
        << qint64(1)
        << ExportRow{.syv = 5.2, .dataVoima = 3, .dataVaanto = 30, .data9 = 15, .bdata1 = true}
        << shortHeader()
        << QStringList{"     5.20      15   30  H Gr"} + comments +
               QStringList{"      .00    .000    0  P "};

    // 0.5 kN is 51 kg, load class 75.
    const ExportRow weight{.syv = 2.4, .dataVoima = 0.5, .data1 = 1.3, .data8 = 14};
    QTest::newRow("PA") << qint64(2) << weight << shortHeader()
                        << QStringList{"     2.40   51   14 Gr"} + comments +
                               QStringList{"      .00    0    0 "};
    ExportSettings loadClass = shortHeader();
    // With checkTarkka off, the weight column shows the load class 75 instead of 51.
    loadClass.checkTarkka = false;
    QTest::newRow("PA, load class")
        << qint64(2) << weight << loadClass
        << QStringList{"     2.40   75   14 Gr"} + comments + QStringList{"      .00    0    0 "};
    ExportSettings threshold = shortHeader();
    // With checkKN on and the row above the textKN threshold, textKN2 (-3) replaces data8's 14 in
    // the last column.
    threshold.checkKN = true;
    threshold.textKN = QStringLiteral("1,2");
    threshold.textKN2 = QStringLiteral("-3");
    QTest::newRow("PA, above the threshold")
        << qint64(2) << weight << threshold
        << QStringList{"     2.40   51   -3 Gr"} + comments + QStringList{"      .00    0    0 "};
    // With bdata1 set, the last column shows -5 instead of data8.
    QTest::newRow("PA, row written -5")
        << qint64(2) << ExportRow{.syv = 2.4, .dataVoima = 0.5, .data8 = 14, .bdata1 = true}
        << shortHeader()
        << QStringList{"     2.40   51   -5 Gr"} + comments + QStringList{"      .00    0    0 "};

    QTest::newRow("PO") << qint64(3) << ExportRow{.syv = 2.4, .data10 = 12.5} << shortHeader()
                        << QStringList{"     2.40 12.5 Gr"} + comments +
                               QStringList{"      .00    0 "};
    // CPTU keeps comment blanks, and the zeroed last row's soil code, which is outside the table,
    // is written as -.
    QTest::newRow("CPTU") << qint64(4)
                          << ExportRow{.syv = 1.0, .data2 = 2.5, .data4 = 1, .data6 = 0.5}
                          << shortHeader()
                          << QStringList{"     1.00   50   2.5   66.6 Gr", "HM Kommentti 3",
                                         "HM soft clay layer", "      .00    0    .0     .0 -"};
    QTest::newRow("MWD") << qint64(5)
                         << ExportRow{.syv = 1.2,
                                      .dataVoima = 3.5,
                                      .dataVaanto = 40,
                                      .data5 = 12,
                                      .data7 = 100,
                                      .vara4 = 2}
                         << shortHeader()
                         << QStringList{"     1.20   12   3.50   12  0   40  100  0 Gr"} +
                                comments +
                                QStringList{"      .00    0    .00    0  0    0    0  0 "};
    // The value after the depth is too wide for its column, so it runs straight on from 1.20 with
    // no blank. bdata2 sets the final column to 1.
    QTest::newRow("MWD, flag set, wide column")
        << qint64(5) << ExportRow{.syv = 1.2, .vara4 = 2057.5, .bdata2 = true} << shortHeader()
        << QStringList{"     1.2012345    .00    0  0    0    0  1 Gr"} + comments +
               QStringList{"      .00    0    .00    0  0    0    0  0 "};
}

void XmlBuilderTest::methodTexts() {
    QFETCH(qint64, method);
    QFETCH(ExportRow, firstRow);
    QFETCH(ExportSettings, settings);
    QFETCH(QStringList, rows);

    Kairaus record = soundingWith(method, firstRow);
    // Set beforehand, so the last check shows that doXML clears it.
    record.xmldata = QStringLiteral("previous document");
    doXML(record, settings, tables);
    const QString code = tables.klaji.code(method);
    // The TT header line takes the method code from the tables, and the text closes with the -1 MS
    // line.
    QCOMPARE(record.tekla, textOf(shortHeaderLines(code) + rows, "-1 MS"));
    QCOMPARE(record.xmldata, "");
}

// The text is the export's Tekla text with comments after their rows, whatever layout and comment
// order the settings choose.
void XmlBuilderTest::sameTextAsTheTeklaExport_data() {
    QTest::addColumn<qint64>("method");
    QTest::addColumn<ExportSettings>("settings");

    ExportSettings infra;
    infra.layout = ExportLayout::Infra;
    infra.checkiHM = true;
    ExportSettings none;
    none.layout = ExportLayout::None;
    ExportSettings commentsFirst;
    commentsFirst.checkHM = true;
    ExportSettings everyLine;
    everyLine.checkPK = everyLine.checkLA = everyLine.checkNN = true;
    // Each of methods 0 to 5 runs with the five settings above.
    for (qint64 method = 0; method <= 5; ++method) {
        const QByteArray code = tables.klaji.code(method).toLatin1();
        QTest::addRow("%s, defaults", code.data()) << method << ExportSettings();
        QTest::addRow("%s, Infra chosen", code.data()) << method << infra;
        QTest::addRow("%s, no layout chosen", code.data()) << method << none;
        QTest::addRow("%s, comments before rows", code.data()) << method << commentsFirst;
        QTest::addRow("%s, every header line", code.data()) << method << everyLine;
    }
}

void XmlBuilderTest::sameTextAsTheTeklaExport() {
    QFETCH(qint64, method);
    QFETCH(ExportSettings, settings);

    Kairaus record = soundingWith(method, ExportRow{.syv = 1.2, .dataVoima = 1, .data10 = 3});
    doXML(record, settings, tables);

    ExportSettings tekla = settings;
    tekla.layout = ExportLayout::Tekla;
    tekla.checkHM = false;
    // The reference is teklaText with the layout forced to ExportLayout::Tekla and checkHM
    // cleared, whatever settings the row handed to doXML.
    QCOMPARE(record.tekla, *exporttext::teklaText(record, tekla, tables));
}

// The export writes a vibratory sounding's depths and soil codes; this builder writes the header
// and the closing line alone.
void XmlBuilderTest::vibratorySoundingsWriteNoRows() {
    Kairaus record = soundingWith(6, ExportRow{.syv = 1.2});
    doXML(record, shortHeader(), tables);
    QCOMPARE(record.tekla, textOf(shortHeaderLines("TR"), "-1 MS"));
    QVERIFY(exporttext::teklaText(record, shortHeader(), tables)->contains("     1.20 Gr"));

    // Once the sounding is not done, the closing -1 MS line is left out as well.
    record.setDone(false);
    doXML(record, shortHeader(), tables);
    QCOMPARE(record.tekla, textOf(shortHeaderLines("TR")));
}

void XmlBuilderTest::headerWithEveryLine() {
    Kairaus record = sounding(1, {{ExportRow{.syv = 1}, true}, {ExportRow{.syv = 2}, true}});
    // Default settings keep the TP line first. The PK line joins Transcript, User and Handler with
    // both names cut to four characters. Of the two rows only the first is written, with no soil
    // code, since idata2 is 0.
    record.header(HeaderLine::Project) = QStringLiteral("Koe kohde A");
    record.header(HeaderLine::User) = QStringLiteral("Pekka Virtanen");
    record.header(HeaderLine::X) = QStringLiteral("100.5");
    record.header(HeaderLine::Transcript) = QStringLiteral("AB");
    record.header(HeaderLine::Handler) = QStringLiteral("Jussi");
    record.aodata1 = 6;
    record.setAodata2(1);

    ExportSettings settings;
    settings.checkPK = settings.checkLA = settings.checkNN = true;
    settings.textNN = QStringLiteral("75");
    doXML(record, settings, tables);
    QCOMPARE(record.tekla,
             textOf({"TP 12062023", "TY 1234 Koe_kohde A", "TT HP 0", "PK AB Pekk 0 Juss", "LA V42",
                     "NN 75", "XY 100.5 0.0 +0.0 12062023 17", "AL    1.5",
                     "HM Jatkuu_edellisestä kairauksesta", "     1.00    .037    0  P "},
                    "-1 TM"));
}

void XmlBuilderTest::fewerThanTwoRowsKeepBothTexts_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("no row") << 0;
    QTest::newRow("one row") << 1;
}

void XmlBuilderTest::fewerThanTwoRowsKeepBothTexts() {
    QFETCH(int, rows);
    // 0 or 1 rows, each marked for export.
    Kairaus record = sounding(5, QList<SoundingRow>(rows, {ExportRow{.syv = 1}, true}));
    record.tekla = QStringLiteral("previous text");
    record.xmldata = QStringLiteral("previous document");
    doXML(record, ExportSettings(), tables);
    // Unlike the methodTexts case, xmldata keeps its earlier text here, as does tekla.
    QCOMPARE(record.tekla, "previous text");
    QCOMPARE(record.xmldata, "previous document");
}

// The job number is carried as stored, blanks and all.
void XmlBuilderTest::documentOfTheJob() {
    Kairaus record;
    record.header(HeaderLine::Job) = QStringLiteral(" 12 A&<");
    // Built from the record alone, with only the job number set.
    const QDomDocument document = xmlexport::soundingDocument(record);

    QCOMPARE(document.childNodes().size(), 1);
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), "VornU");
    QVERIFY(root.attributes().isEmpty());
    QCOMPARE(root.childNodes().size(), 1);
    const QDomElement job = root.firstChildElement();
    QCOMPARE(job.tagName(), "Job");
    QCOMPARE(job.attributes().size(), 1);
    // The leading blank and the characters & and < come back exactly as stored, neither trimmed
    // nor replaced.
    QCOMPARE(job.attribute("jobnumber"), " 12 A&<");
    QVERIFY(!job.hasChildNodes());
}

// Runs without a GUI application, since these tests only build text and DOM objects.
QTEST_GUILESS_MAIN(XmlBuilderTest)
#include "tst_xmlbuilder.moc"
