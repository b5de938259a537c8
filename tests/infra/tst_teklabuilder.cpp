/*
 * Tests the sounding text export in the Tekla and Infra layouts. Each test builds a Kairaus record
 * with the sounding helper, runs teklaText or doTekla with some ExportSettings and one filled
 * CodeTables, and compares the result with lines joined by textOf. teklaText gives no value when
 * the record has fewer than two rows. doTekla stores its result in record.tekla: it keeps the old
 * text in that case and clears it when the layout is None. Most tests pair a _data slot that adds
 * named rows with a slot that fetches them, and helpers cut the header down so the data lines
 * stand out.
 */
#include "exportsoundings.h"
#include "infra/exportrow.h"
#include "infra/teklabuilder.h"
#include "record/codetables.h"
#include "record/kairaus.h"
#include "record/soundingfileformat.h"

#include <QTest>

#include <algorithm>

using exporttext::doTekla;
using exporttext::teklaText;
using namespace exportsoundings;

// These declarations let QTest data columns and QFETCH carry the export types by value.
Q_DECLARE_METATYPE(ExportLayout)
Q_DECLARE_METATYPE(ExportRow)
Q_DECLARE_METATYPE(ExportSettings)

namespace {

// Only the lines every header has, so the rows stand out.
ExportSettings shortHeader(ExportLayout layout, bool commentsFirst) {
    ExportSettings settings;
    settings.layout = layout;
    // Switching the TP line and every Infra i-line off leaves only the header lines listed by
    // shortHeaderLines.
    settings.checkTP = false;
    settings.checkiFO = settings.checkiOM = settings.checkiOR = false;
    settings.checkiPK = settings.checkiLA = settings.checkiGR = false;
    // One flag sets both checkHM and checkiHM, so the same bool puts comment lines before their
    // data line in either layout, which is what the commentsFirst column of methodsInBothLayouts
    // relies on.
    settings.checkHM = settings.checkiHM = commentsFirst;
    return settings;
}

// The header lines that shortHeader still leaves, for the given layout, with methodCode in the TT
// line. The Tekla list ends with the HM start line, and the Infra list has no HM line.
QStringList shortHeaderLines(ExportLayout layout, const QString& methodCode) {
    if (layout == ExportLayout::Tekla)
        return {"TY 1234 Koe_kohde 1", "TT " + methodCode + " 0", "XY 0.0 0.0 +0.0 12062023 17",
                "AL    1.5", "HM Suojaputken_läpi"};
    return {"KJ ? ?", "TY 1234 Koe_kohde 1", "TT " + methodCode + " - 17 - -",
            "XY 0.0 0.0 +0.0 12062023 17", "AL    1.5 Sl -"};
}

// This is true as soon as any line starts with "HM". headerFields uses it only on the Tekla
// header, to check that a start line appears exactly when the expected lines have one.
bool hasStartLine(const QStringList& lines) {
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString& line) { return line.startsWith(u"HM"); });
}

// The free text put on a first row. Where a layout underscores blanks, only its first blank
// becomes an underscore, so it reads "iso_kivi tässä".
const QString freeComment = QStringLiteral("iso kivi tässä");

// A method with the values of its first row and the data lines expected of that row and of a
// row of zeros, in each layout.
struct MethodCase {
    qint64 method;
    QString code;
    ExportRow firstRow;
    QString teklaFirst, teklaLast, infraFirst, infraLast;
    // This is false only for CPTU (method 4), whose Tekla comment lines keep their blanks as in
    // Infra.
    bool underscoresInTekla = true;
};

QList<MethodCase> methodCases() {
    // The expected strings show where the layouts differ. PA's 0.49 kN load reads 50 in Tekla,
    // since 0.49 kN is about 49.9 kg, in the same way as the 1.5 kN to 153 kg example below. Infra
    // writes it as .49. Every Infra line ends with a "-" column, and MWD's fourth column is "0" in
    // Tekla but "-" in Infra.
    return {
        {1, "HP", ExportRow{.syv = 1.2, .dataVoima = 2.0, .dataVaanto = 12},
         "     1.20   1.294   12  P Gr", "      .00    .000    0  P ",
         "     1.20   1.294   12  P Gr", "      .00    .000    0  P -"},
        {2, "PA", ExportRow{.syv = 1.2, .dataVoima = 0.49, .data1 = 0.49, .data8 = 12},
         "     1.20   50   12 Gr", "      .00    0    0 ", //
         "     1.20    .49   12 Gr", "      .00    .00    0 -"},
        {3, "PO", ExportRow{.syv = 2.4, .data10 = 12}, //
         "     2.40   12 Gr", "      .00    0 ", "     2.40   12 Gr", "      .00    0 -"},
        {4, "CPTU", ExportRow{.syv = 1.0, .data2 = 2.0, .data4 = 1.0, .data6 = 0.35},
         "     1.00   35   2.0   66.6 Gr", "      .00    0    .0     .0 -",
         "     1.00 0.00   66.6   2.0   35 Gr", "      .00 0.00     .0    .0    0 -", false},
        {5, "MWD",
         ExportRow{.syv = 2.0,
                   .dataVoima = 1.0,
                   .dataVaanto = 45,
                   .data5 = 3,
                   .data7 = 120,
                   .vara4 = 10,
                   .bdata2 = true},
         "     2.00   60   1.00    3  0   45  120  1 Gr",
         "      .00    0    .00    0  0    0    0  0 ",
         "     2.00   60   1.00    3  -   45  120  1 Gr",
         "      .00    0    .00    0  -    0    0  0 -"},
        {6, "TR", ExportRow{.syv = 3.0}, //
         "     3.00 Gr", "      .00 ", "     3.00 Gr", "      .00 -"},
    };
}

} // namespace

// Each slot makes its own records, and only the code tables are shared.
class TeklaBuilderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void methodsInBothLayouts_data();
    void methodsInBothLayouts();
    void rowWalk_data();
    void rowWalk();
    void fewerThanTwoRowsKeepThePreviousText_data();
    void fewerThanTwoRowsKeepThePreviousText();
    void noLayoutGivesTheEmptyText();
    void closingLine_data();
    void closingLine();
    void headerWithEveryLine();
    void headerFields_data();
    void headerFields();
    void codesWithoutRows();
    void weightSoundingOptions();
    void hammeredRow();
    void wideValuesPushTheLine();
    void soundingFiles_data();
    void soundingFiles();

private:
    // One filled table set is used by every test. Through it, a method number gives its TT code
    // and comment code 1 gives the text "Kommentti 1".
    const CodeTables tables = CodeTables::filled();
};

// Each method in both layouts, its comment lines after and before the data line: a first row
// marked for export with a comment code and a free comment, a row not marked, a last row
// written unmarked with zero in every column, and a final row that is never written.
void TeklaBuilderTest::methodsInBothLayouts_data() {
    QTest::addColumn<qint64>("method");
    QTest::addColumn<ExportRow>("firstRow");
    QTest::addColumn<ExportLayout>("layout");
    QTest::addColumn<bool>("commentsFirst");
    QTest::addColumn<QString>("text");

    for (const MethodCase& c : methodCases()) {
        for (const ExportLayout layout : {ExportLayout::Tekla, ExportLayout::Infra}) {
            const bool tekla = layout == ExportLayout::Tekla;
            // Underscores apply only in Tekla, and only when the method case allows them.
            const bool underscores = tekla && c.underscoresInTekla;
            const QStringList comments = underscores
                                             ? QStringList{"HM Kommentti_1", "HM iso_kivi tässä"}
                                             : QStringList{"HM Kommentti 1", "HM " + freeComment};
            const QString lastComment = underscores ? "HM loppu_on tässä" : "HM loppu on tässä";
            const QString first = tekla ? c.teklaFirst : c.infraFirst;
            const QString last = tekla ? c.teklaLast : c.infraLast;
            const QStringList header = shortHeaderLines(layout, c.code);

            // With comments after, the first data line comes first, then its two comment lines,
            // then the zero row and then its comment. The unmarked and final rows never appear.
            QTest::addRow("%s %s, comments after", qPrintable(c.code), tekla ? "Tekla" : "Infra")
                << c.method << c.firstRow << layout << false
                << textOf(header + QStringList{first} + comments + QStringList{last, lastComment},
                          "-1 MS");
            // With comments before, each row's comment lines come ahead of it, so the last row's
            // comment precedes the zero line.
            QTest::addRow("%s %s, comments before", qPrintable(c.code), tekla ? "Tekla" : "Infra")
                << c.method << c.firstRow << layout << true
                << textOf(header + comments + QStringList{first, lastComment, last}, "-1 MS");
        }
    }
}

void TeklaBuilderTest::methodsInBothLayouts() {
    QFETCH(qint64, method);
    QFETCH(ExportRow, firstRow);
    QFETCH(ExportLayout, layout);
    QFETCH(bool, commentsFirst);
    QFETCH(QString, text);

    // idata2 = 1 brings the "Kommentti 1" line and idata3 = 1 the trailing "Gr" of the first data
    // line. The last row sets neither, so its line ends blank or with "-".
    firstRow.idata2 = 1;
    firstRow.idata3 = 1;
    firstRow.tx = freeComment;
    // This row has nonzero values but is not marked and is not second to last, so it is skipped.
    const ExportRow unmarked{.syv = 9.99, .dataVoima = 9, .idata3 = 2, .tx = "ei"};
    const ExportRow last{.tx = "loppu on tässä"};
    // The final row is marked, yet the walk never writes a record's last row.
    const ExportRow final{.syv = 8.88, .tx = "ei"};
    // Each pair is a row and its export mark.
    Kairaus record =
        sounding(method, {{firstRow, true}, {unmarked, false}, {last, false}, {final, true}});

    doTekla(record, shortHeader(layout, commentsFirst), tables);
    QCOMPARE(record.tekla, text);
}

void TeklaBuilderTest::rowWalk_data() {
    QTest::addColumn<QList<bool>>("marks");
    QTest::addColumn<QStringList>("written");

    // The depth of row n is n + 1 metres.
    QTest::newRow("two rows, first unmarked") << QList<bool>{false, true} << QStringList{"1.00"};
    QTest::newRow("two rows, both marked") << QList<bool>{true, true} << QStringList{"1.00"};
    QTest::newRow("none marked: last row alone")
        << QList<bool>{false, false, false, false} << QStringList{"3.00"};
    QTest::newRow("last row marked is written once")
        << QList<bool>{true, false, true, false} << QStringList{"1.00", "3.00"};
    QTest::newRow("last row unmarked comes last")
        << QList<bool>{false, true, false, true} << QStringList{"2.00", "3.00"};
    QTest::newRow("every row marked")
        << QList<bool>{true, true, true, true} << QStringList{"1.00", "2.00", "3.00"};
}

void TeklaBuilderTest::rowWalk() {
    QFETCH(QList<bool>, marks);
    QFETCH(QStringList, written);

    QList<SoundingRow> rows;
    // Row i gets depth i + 1, so a written depth names the row it came from.
    for (qsizetype i = 0; i < marks.size(); ++i)
        rows.append({ExportRow{.syv = double(i + 1)}, marks[i]});
    // Method 6 (TR) writes only the depth, so a trimmed data line is just that number.
    const Kairaus record = sounding(6, rows);

    QStringList depths;
    // Data lines begin with two blanks from the right-aligned depth, while header and closing
    // lines begin with a code.
    for (const QString& line : teklaText(record, ExportSettings(), tables)->split(crlf)) {
        if (line.startsWith(u"  "))
            depths << line.trimmed();
    }
    QCOMPARE(depths, written);
}

void TeklaBuilderTest::fewerThanTwoRowsKeepThePreviousText_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("no row") << 0;
    QTest::newRow("one row") << 1;
}

void TeklaBuilderTest::fewerThanTwoRowsKeepThePreviousText() {
    QFETCH(int, rows);
    // This builds zero or one copies of the same marked row.
    Kairaus record = sounding(2, QList<SoundingRow>(rows, {ExportRow{.syv = 1}, true}));
    record.tekla = QStringLiteral("previous text");

    // With fewer than two rows, teklaText yields no value and doTekla keeps whatever text the
    // record had.
    QVERIFY(!teklaText(record, ExportSettings(), tables));
    doTekla(record, ExportSettings(), tables);
    QCOMPARE(record.tekla, "previous text");
}

void TeklaBuilderTest::noLayoutGivesTheEmptyText() {
    Kairaus record = sounding(2, {{ExportRow{.syv = 1}, true}, {ExportRow{.syv = 2}, true}});
    record.tekla = QStringLiteral("previous text");
    ExportSettings settings;
    settings.layout = ExportLayout::None;
    // A None layout clears the text even though the record has two rows.
    doTekla(record, settings, tables);
    QCOMPARE(record.tekla, "");
}

void TeklaBuilderTest::closingLine_data() {
    QTest::addColumn<qint64>("method");
    QTest::addColumn<bool>("done");
    QTest::addColumn<qint64>("stopCode");
    QTest::addColumn<QString>("ending");

    // An unfinished record has no "-1" line and ends right after its last data line. For a
    // finished one, stop code 2 gives KI, 0 is read as 6 and gives MS, and 8 gives JA. Code 9 has
    // no table row and a negative code finds none, so both leave "-1 " with an empty code. Method
    // 0 writes no data lines, so the header's AL and HM lines come right before "-1 TM".
    QTest::newRow("unfinished ends with a line end")
        << qint64(6) << false << qint64(2) << "     1.00 \r\n";
    QTest::newRow("stop code 2") << qint64(6) << true << qint64(2) << "     1.00 \r\n-1 KI";
    QTest::newRow("stop code 0 reads as 6")
        << qint64(6) << true << qint64(0) << "     1.00 \r\n-1 MS";
    QTest::newRow("last stop code") << qint64(6) << true << qint64(8) << "     1.00 \r\n-1 JA";
    QTest::newRow("stop code without a row")
        << qint64(6) << true << qint64(9) << "     1.00 \r\n-1 ";
    QTest::newRow("negative stop code") << qint64(6) << true << qint64(-1) << "     1.00 \r\n-1 ";
    QTest::newRow("method without rows")
        << qint64(0) << true << qint64(1) << "AL    1.5\r\nHM Suojaputken_läpi\r\n-1 TM";
}

void TeklaBuilderTest::closingLine() {
    QFETCH(qint64, method);
    QFETCH(bool, done);
    QFETCH(qint64, stopCode);
    QFETCH(QString, ending);

    Kairaus record = sounding(method, {{ExportRow{.syv = 1}, true}, {ExportRow{.syv = 2}, true}});
    // The done flag decides whether a closing line is written at all, and the stop code chooses
    // its text.
    record.setDone(done);
    record.setAodata2(stopCode);
    const QString text = *teklaText(record, ExportSettings(), tables);
    QVERIFY2(text.endsWith(ending), qPrintable(text));
    // Unfinished text must not contain "-1 " anywhere, not just at its end.
    if (!done)
        QVERIFY(!text.contains(u"-1 "));
}

// The same record is exported in both layouts, so the lines that differ show which header fields
// each layout writes.
void TeklaBuilderTest::headerWithEveryLine() {
    Kairaus record = sounding(1, {{ExportRow{.syv = 1}, true}, {ExportRow{.syv = 2}, true}});
    record.header(HeaderLine::Project) = QStringLiteral("Iso koe kohde");
    record.header(HeaderLine::User) = QStringLiteral("Pekka Virtanen");
    record.header(HeaderLine::X) = QStringLiteral("100.5");
    record.header(HeaderLine::Y) = QStringLiteral("200.25");
    record.header(HeaderLine::Z) = QStringLiteral("12.3");
    record.header(HeaderLine::Transcript) = QStringLiteral("AB");
    record.header(HeaderLine::Handler) = QStringLiteral("Jussi");
    // Start code 6 gives the Tekla HM line that says the sounding continues from an earlier one.
    record.aodata1 = 6;
    // Because the record is not done, both expected texts end after the data line with no "-1"
    // line.
    record.setDone(false);

    ExportSettings settings;
    // These flags turn on the Tekla PK, LA and NN lines, and NN takes its text from textNN. Tekla
    // PK cuts the user and handler to four characters, while the project in TY has only its first
    // blank underscored.
    settings.checkPK = settings.checkLA = settings.checkNN = true;
    settings.textNN = QStringLiteral("75");
    settings.textiOM = QStringLiteral("Firma Oy Ab");
    settings.textiOR = QStringLiteral("Tilaaja");
    settings.coordinateSystem = QStringLiteral("ETRS-GK25");
    settings.heightSystem = QStringLiteral("N2000");

    // Only the first row is written: it is second to last, and the final row never is.
    const QString rows = "     1.00    .037    0  P \r\n";
    QCOMPARE(*teklaText(record, settings, tables),
             textOf({"TP 12062023", "TY 1234 Iso_koe kohde", "TT HP 0", "PK AB Pekk 0 Juss",
                     "LA V42", "NN 75", "XY 100.5 200.25 12.3 12062023 17", "AL    1.5",
                     "HM Jatkuu_edellisestä kairauksesta"}) +
                 rows);

    // Infra writes its own header from the Infra settings: KJ from the coordinate and height
    // systems, OM and OR from the i-texts with OM's first blank underscored, and full names in PK.
    settings.layout = ExportLayout::Infra;
    QCOMPARE(*teklaText(record, settings, tables),
             textOf({"FO 2.2 Vornu-Viewer 2", "KJ ETRS-GK25 N2000", "OM Firma_Oy Ab", "OR Tilaaja",
                     "TY 1234 Iso_koe kohde", "PK AB Pekka Virtanen - Jussi", "TT HP - 17 - -",
                     "XY 100.5 200.25 12.3 12062023 17", "LA V42 -", "GR  Vornu 14102014 Tamek",
                     "AL    1.5 JA -"}) +
                 "     1.00    .037    0  P -\r\n");
}

void TeklaBuilderTest::headerFields_data() {
    QTest::addColumn<HeaderLine>("line");
    QTest::addColumn<QString>("value");
    QTest::addColumn<qint64>("method");
    QTest::addColumn<qint64>("startCode");
    QTest::addColumn<QStringList>("tekla");
    QTest::addColumn<QStringList>("infra");

    // Method 0 and a method with no table row both leave the TT code empty, hence the double
    // blank.
    QTest::newRow("method 0 has the empty code")
        << HeaderLine::Job << "1234" << qint64(0) << qint64(1)
        << QStringList{"TT  0", "HM Suojaputken_läpi"} << QStringList{"TT  - 17 - -"};
    QTest::newRow("method without a row")
        << HeaderLine::Job << "1234" << qint64(9) << qint64(1)
        << QStringList{"TT  0", "HM Suojaputken_läpi"} << QStringList{"TT  - 17 - -"};
    // Without a start code there is no HM line. Start code 7 names a row with empty text and 12
    // names no row, and both still give a bare "HM ". A negative code gives none.
    QTest::newRow("no start code") << HeaderLine::Job << "1234" << qint64(2) << qint64(0)
                                   << QStringList{"AL    1.5"} << QStringList{"AL    1.5 - -"};
    QTest::newRow("empty start row")
        << HeaderLine::Job << "1234" << qint64(2) << qint64(7) << QStringList{"AL    1.5", "HM "}
        << QStringList{"AL    1.5 - -"};
    QTest::newRow("start code without a row")
        << HeaderLine::Job << "1234" << qint64(2) << qint64(12) << QStringList{"AL    1.5", "HM "}
        << QStringList{"AL    1.5 - -"};
    QTest::newRow("negative start code")
        << HeaderLine::Job << "1234" << qint64(2) << qint64(-3) << QStringList{"AL    1.5"}
        << QStringList{"AL    1.5 - -"};
    // The start depth is read in hundredths of a metre. Empty and "0" give 0.00, 300 gives "3.",
    // and 1234567 gives 12345.67, which fills its seven-place column and so leaves no blank after
    // "AL".
    QTest::newRow("empty start depth") << HeaderLine::StartDepth << "" << qint64(2) << qint64(0)
                                       << QStringList{"AL   0.00"} << QStringList{"AL   0.00 - -"};
    QTest::newRow("start depth 0") << HeaderLine::StartDepth << "0" << qint64(2) << qint64(0)
                                   << QStringList{"AL   0.00"} << QStringList{"AL   0.00 - -"};
    QTest::newRow("whole metres") << HeaderLine::StartDepth << "300" << qint64(2) << qint64(0)
                                  << QStringList{"AL     3."} << QStringList{"AL     3. - -"};
    QTest::newRow("start depth as wide as its column")
        << HeaderLine::StartDepth << "1234567" << qint64(2) << qint64(0)
        << QStringList{"AL12345.67"} << QStringList{"AL12345.67 - -"};
    // When a field is empty, Tekla writes nothing in its place, while Infra writes "-" or, for the
    // date, 0.
    QTest::newRow("empty project") << HeaderLine::Project << "" << qint64(2) << qint64(0)
                                   << QStringList{"TY 1234 "} << QStringList{"TY 1234 -"};
    QTest::newRow("empty point") << HeaderLine::Point << "" << qint64(2) << qint64(0)
                                 << QStringList{"XY 0.0 0.0 +0.0 12062023 "}
                                 << QStringList{"TT PA - 0 - -", "XY 0.0 0.0 +0.0 12062023 -"};
    QTest::newRow("empty date") << HeaderLine::Date << "" << qint64(2) << qint64(0)
                                << QStringList{"TP ", "XY 0.0 0.0 +0.0  17"}
                                << QStringList{"XY 0.0 0.0 +0.0 0 17"};
    // A given elevation is written as it stands, and the "+0.0" default is dropped.
    QTest::newRow("elevation given")
        << HeaderLine::Z << "-2.5" << qint64(2) << qint64(0)
        << QStringList{"XY 0.0 0.0 -2.5 12062023 17"} << QStringList{"XY 0.0 0.0 -2.5 12062023 17"};
}

// One header field or code at a time: the lines it changes must be in the header.
void TeklaBuilderTest::headerFields() {
    QFETCH(HeaderLine, line);
    QFETCH(QString, value);
    QFETCH(qint64, method);
    QFETCH(qint64, startCode);
    QFETCH(QStringList, tekla);
    QFETCH(QStringList, infra);

    Kairaus record = sounding(method, {{ExportRow{.syv = 1}, true}, {ExportRow{.syv = 2}, true}});
    // Only one field and the start code differ from the default record, so each row tests one
    // change.
    record.header(line) = value;
    record.aodata1 = startCode;
    ExportSettings settings;
    // The same settings object is reused, and only its layout changes between the two passes.
    for (const ExportLayout layout : {ExportLayout::Tekla, ExportLayout::Infra}) {
        settings.layout = layout;
        const QStringList lines = teklaText(record, settings, tables)->split(crlf);
        const QStringList& expected = layout == ExportLayout::Tekla ? tekla : infra;
        // Only presence is checked here, not order or position.
        for (const QString& expectedLine : expected)
            QVERIFY2(lines.contains(expectedLine), qPrintable(expectedLine));
        // Only a start code above 0 gives the Tekla header its start line.
        if (layout == ExportLayout::Tekla)
            QCOMPARE(hasStartLine(lines), hasStartLine(tekla));
    }
}

// A code with no row in its table writes the empty code, and a comment code with no row writes
// no comment line.
void TeklaBuilderTest::codesWithoutRows() {
    // idata2 = 77 and idata3 = 9 have no table rows, and -1 matches none. As a result, neither
    // data line gets a comment line or a soil code. The second row is unmarked but is still
    // written because it is second to last.
    const Kairaus record = sounding(3, {{ExportRow{.syv = 1, .idata2 = 77, .idata3 = 9}, true},
                                        {ExportRow{.syv = 2, .idata2 = -1, .idata3 = -1}, false},
                                        {ExportRow{}, false}});
    ExportSettings settings = shortHeader(ExportLayout::Tekla, false);
    QCOMPARE(*teklaText(record, settings, tables),
             textOf(shortHeaderLines(ExportLayout::Tekla, "PO") +
                        QStringList{"     1.00    0 ", "     2.00    0 "},
                    "-1 MS"));
    settings.layout = ExportLayout::Infra;
    QCOMPARE(*teklaText(record, settings, tables),
             textOf(shortHeaderLines(ExportLayout::Infra, "PO") +
                        QStringList{"     1.00    0 -", "     2.00    0 -"},
                    "-1 MS"));
}

void TeklaBuilderTest::weightSoundingOptions() {
    // 1.5 kN is 153 kg, load class 100; the second row is above the 1.20 kN threshold.
    const Kairaus record =
        sounding(2, {{ExportRow{.syv = 1.2, .dataVoima = 1.5, .data1 = 1.5, .data8 = 12}, true},
                     {ExportRow{.syv = 1.4, .dataVoima = 0.1, .data8 = 4, .bdata1 = true}, false},
                     {ExportRow{}, true}});
    // This keeps just the data lines, which start with two blanks, for comparison.
    const auto rowsOf = [&](const ExportSettings& settings) {
        QStringList rows;
        for (const QString& line : teklaText(record, settings, tables)->split(crlf)) {
            if (line.startsWith(u"  "))
                rows << line;
        }
        return rows;
    };

    ExportSettings settings = shortHeader(ExportLayout::Tekla, false);
    // By default, Tekla converts kN to kg: 1.5 kN gives 153 and 0.1 kN gives 10.
    QCOMPARE(rowsOf(settings), QStringList({"     1.20  153   12 ", "     1.40   10   -5 "}));

    // With checkTarkka off, the load is written as its class instead, so 153 becomes 100 and 10
    // becomes 15.
    settings.checkTarkka = false;
    QCOMPARE(rowsOf(settings), QStringList({"     1.20  100   12 ", "     1.40   15   -5 "}));

    // Above the threshold, an empty replacement leaves the half-turn column out.
    settings.checkKN = true;
    settings.textKN = QStringLiteral("1,2");
    settings.textKN2.clear();
    QCOMPARE(rowsOf(settings), QStringList({"     1.20  100 ", "     1.40   15   -5 "}));

    settings = shortHeader(ExportLayout::Infra, false);
    // Infra writes the load in kN with two decimals unless forceInKg asks for the same kg values
    // as Tekla.
    QCOMPARE(rowsOf(settings), QStringList({"     1.20   1.50   12 -", "     1.40    .10   -5 -"}));
    settings.forceInKg = true;
    QCOMPARE(rowsOf(settings), QStringList({"     1.20  153   12 -", "     1.40   10   -5 -"}));
}

void TeklaBuilderTest::hammeredRow() {
    // The hammered row writes its data9 value and its dataVaanto value, then "H" where pressed
    // rows have "P". As one of only two rows it is written although unmarked.
    const Kairaus record = sounding(
        1, {{ExportRow{.syv = 5.2, .dataVoima = 3, .dataVaanto = 30, .data9 = 15, .bdata1 = true},
             false},
            {ExportRow{}, false}});
    QVERIFY(teklaText(record, ExportSettings(), tables)
                ->endsWith("     5.20      15   30  H \r\n-1 MS"));
}

// A value at least as wide as its column gets no blank and moves the rest of its line right.
void TeklaBuilderTest::wideValuesPushTheLine() {
    // CPTU's data6 is multiplied by 100, as 0.35 gave 35. Here 100 becomes 10000, and data2 of
    // 12345 becomes "12345.0". Both are at least as wide as their columns, so the line reads
    // 123456.70, then 10000, then 12345.0, run together.
    const Kairaus record =
        sounding(4, {{ExportRow{.syv = 123456.7, .data2 = 12345, .data4 = 1, .data6 = 100}, true},
                     {ExportRow{}, true}});
    QVERIFY(teklaText(record, shortHeader(ExportLayout::Tekla, false), tables)
                ->endsWith("  123456.701000012345.0   66.6 -\r\n-1 MS"));
}

void TeklaBuilderTest::soundingFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<ExportSettings>("settings");
    QTest::addColumn<QString>("text");

    const QStringList weightHeader = {"Koe kohde 1", "1234",     "17", "Matti", "", "", "",
                                      "150",         "12062023", "V42"};
    // Ten empty lines pad the ten header values out to the twenty header lines that come before
    // the rows.
    const QString weightFile =
        textOf(weightHeader + QStringList(10) +
               QStringList{"00120,0153,0000,0000,0000,0000,0000,0000,2,0,0,1,0,0012,000,000,+0000,"
                           "+0000,0000,0000,0000,0000,0,01,0,",
                           "00140,0102,0000,0000,0000,0000,0000,0000,2,0,0,0,0,0008,000,000,+0000,"
                           "+0000,0000,0000,0000,0000,0,00,1,kivi on iso",
                           "00160,0051,0000,0000,0000,0000,0000,0000,2,0,0,1,0,0004,000,000,+0000,"
                           "+0000,0000,0000,0000,0000,0,00,0,",
                           "1,6"});
    QTest::newRow("weight sounding, Tekla")
        << weightFile << ExportSettings()
        << textOf({"TP 12062023", "TY 1234 Koe_kohde 1", "TT PA 0", "XY 0.0 0.0 +0.0 12062023 17",
                   "AL    1.5", "HM Suojaputken_läpi", "     1.20  153   12 Gr",
                   "     1.40  102    8 ", "HM Kommentti_1", "HM kivi_on iso"},
                  "-1 MS");
    ExportSettings infra;
    infra.layout = ExportLayout::Infra;
    QTest::newRow("weight sounding, Infra")
        << weightFile << infra
        << textOf({"FO 2.2 Vornu-Viewer 2", "KJ ? ?", "OM -", "OR -", "TY 1234 Koe_kohde 1",
                   "PK - Matti - -", "TT PA - 17 - -", "XY 0.0 0.0 +0.0 12062023 17", "LA V42 -",
                   "GR  Vornu 14102014 Tamek", "AL    1.5 Sl -", "     1.20   1.50   12 Gr",
                   "     1.40   1.00    8 -", "HM Kommentti 1", "HM kivi on iso"},
                  "-1 MS");

    const QStringList hammerHeader = {"",       "55",   "3",    "Pekka Virtanen", "100.5",
                                      "200.25", "12.3", "",     "01022024",       "",
                                      "AB",     "",     "Jussi"};
    // Thirteen header values plus seven empty lines make up the same twenty-line header.
    const QString hammerFile = textOf(
        hammerHeader + QStringList(7) +
        QStringList{"00480,0300,0000,0020,0000,0000,0000,0000,1,0,0,0,0,0000,000,000,+0000,+0000,"
                    "0000,0000,0000,0000,0,00,0,",
                    "00500,0204,0000,0012,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,+0000,+0000,"
                    "0000,0000,0000,0000,0,01,2,",
                    "00520,0000,0000,0030,0000,0000,0000,0000,1,1,0,0,0,0000,015,000,+0000,+0000,"
                    "0000,0000,0000,0000,0,00,0,iso kivi tässä",
                    "00540,0000,0000,0000,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,+0000,+0000,"
                    "0000,0000,0000,0000,0,00,0,",
                    "0,2"});
    ExportSettings hammerTekla;
    hammerTekla.checkTP = false;
    // Turning checkHM on puts each comment line before its row, unlike the default used for the
    // weight-sounding case.
    hammerTekla.checkPK = hammerTekla.checkLA = hammerTekla.checkNN = hammerTekla.checkHM = true;
    QTest::newRow("press-hammer sounding, Tekla")
        << hammerFile << hammerTekla
        << textOf({"TY 55 ", "TT HP 0", "PK AB Pekk 0 Juss", "LA ", "NN 60",
                   "XY 100.5 200.25 12.3 01022024 3", "AL   0.00", "HM Kommentti_2",
                   "     5.00   1.434   12  P Gr", "HM iso_kivi tässä",
                   "     5.20      15   30  H "},
                  "-1 KI");
    ExportSettings hammerInfra;
    hammerInfra.layout = ExportLayout::Infra;
    // checkiHM does the same for Infra, so "HM Kommentti 2" comes ahead of the 5.00 line.
    hammerInfra.checkiHM = true;
    hammerInfra.coordinateSystem = QStringLiteral("ETRS-GK25");
    hammerInfra.heightSystem = QStringLiteral("N2000");
    hammerInfra.textiOM = QStringLiteral("Firma Oy Ab");
    hammerInfra.textiOR = QStringLiteral("Tilaaja");
    QTest::newRow("press-hammer sounding, Infra")
        << hammerFile << hammerInfra
        << textOf({"FO 2.2 Vornu-Viewer 2", "KJ ETRS-GK25 N2000", "OM Firma_Oy Ab", "OR Tilaaja",
                   "TY 55 -", "PK AB Pekka Virtanen - Jussi", "TT HP - 3 - -",
                   "XY 100.5 200.25 12.3 01022024 3", "LA  -", "GR  Vornu 14102014 Tamek",
                   "AL   0.00 - -", "HM Kommentti 2", "     5.00   1.434   12  P Gr",
                   "HM " + freeComment, "     5.20      15   30  H -"},
                  "-1 KI");
}

// Soundings read from their files, as the export reads them.
void TeklaBuilderTest::soundingFiles() {
    QFETCH(QString, file);
    QFETCH(ExportSettings, settings);
    QFETCH(QString, text);

    Kairaus record;
    // The file must parse, or the export below would run on an empty record.
    QVERIFY(soundingfileformat::readInto(record, file));
    doTekla(record, settings, tables);
    QCOMPARE(record.tekla, text);
}

QTEST_GUILESS_MAIN(TeklaBuilderTest)
#include "tst_teklabuilder.moc"
