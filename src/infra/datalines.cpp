#include "infra/datalines.h"

#include "infra/columnformatters.h"
#include "infra/numbertext.h"
#include "infra/textguards.h"
#include "record/codetables.h"

#include <QStringBuilder>

namespace exporttext {

namespace {

QString column(double value, QStringView picture, qint64 width) {
    return rightAligned(numbertext::withPicture(value, picture), width);
}

// Two texts joined by % are copied and appended, so a joining of two starts from a view: the text
// is then written once at its full length.

// Two blanks and the depth in metres right-aligned in seven columns: every data line starts so.
QString depthLead(const ExportRow& row) {
    return QStringView(u"  ") % column(row.syv, u"##.00", 7);
}

// The soil code that ends a data line. The Infra layout, and CPTU lines in both layouts, write
// "-" for an empty code.
QString soilCode(qint64 method, ExportLayout layout, const ExportRow& row,
                 const CodeTables& tables) {
    const QString code = tables.maalaji.code(row.idata2);
    return layout == ExportLayout::Infra || method == Cptu ? viivat(code) : code;
}

QString pressHammerColumns(const ExportRow& row, const ExportSettings& settings) {
    return rightAligned(tvoimaHP(row.dataVoima, row, settings), 8) % rightAligned(pharvo1(row), 5) %
           QStringLiteral("  ") % poh(row.bdata1);
}

// The Infra layout writes the force in kN unless its force unit is kilograms.
QString weightColumns(ExportLayout layout, const ExportRow& row, const ExportSettings& settings) {
    const QString load = layout == ExportLayout::Infra && !settings.forceInKg
                             ? column(row.dataVoima, u"##.00", 7)
                             : rightAligned(tarkka(row.dataVoima, settings), 5);
    return QStringView(load) % rightAligned(papk(row, settings), 5);
}

QString drillRigColumns(const ExportRow& row) {
    return rightAligned(numbertext::plain(row.data10), 5);
}

QString cptuColumns(ExportLayout layout, const ExportRow& row) {
    const QString porePressure = column(row.data6 * 100.0, u"####", 5);
    const QString cone = column(row.data2, u"###.0", 6);
    const QString skinFriction = column(row.data4 * 66.6, u"####.0", 7);
    if (layout == ExportLayout::Infra)
        return QStringLiteral(" 0.00") % skinFriction % cone % porePressure;
    return porePressure % cone % skinFriction;
}

QString mwdColumns(ExportLayout layout, const ExportRow& row) {
    return column(row.vara4 * 6.0, u"###", 5) % column(row.dataVoima, u"##.00", 7) %
           column(row.data5, u"###", 5) %
           (layout == ExportLayout::Infra ? QStringLiteral("  -") : QStringLiteral("  0")) %
           column(row.dataVaanto, u"###", 5) % column(row.data7, u"###", 5) % QStringLiteral("  ") %
           (row.bdata2 ? u'1' : u'0');
}

QString methodColumns(qint64 method, ExportLayout layout, const ExportRow& row,
                      const ExportSettings& settings) {
    switch (method) {
    case PressHammer:
        return pressHammerColumns(row, settings);
    case Weight:
        return weightColumns(layout, row, settings);
    case DrillRig:
        return drillRigColumns(row);
    case Cptu:
        return cptuColumns(layout, row);
    case Mwd:
        return mwdColumns(layout, row);
    default: // vibratory soundings write the depth and the soil code only
        return {};
    }
}

} // namespace

bool hasDataLines(qint64 method) {
    return method >= PressHammer && method <= Vibratory;
}

QString dataLine(qint64 method, ExportLayout layout, const ExportRow& row,
                 const ExportSettings& settings, const CodeTables& tables) {
    // Each piece is written once into a text of the right length: an export writes a line for
    // every exported row.
    return depthLead(row) % methodColumns(method, layout, row, settings) % u' ' %
           soilCode(method, layout, row, tables);
}

QStringList commentLines(qint64 method, ExportLayout layout, const ExportRow& row,
                         const CodeTables& tables) {
    const bool underscore = layout == ExportLayout::Tekla && method != Cptu;
    const auto commentText = [underscore](const QString& text) {
        return QStringLiteral("HM ") + (underscore ? firstBlankToUnderscore(text) : text);
    };
    QStringList lines;
    // A comment code without a row in the table writes no line.
    if (row.idata3 > 0 && tables.kommentti.hasRow(row.idata3))
        lines << commentText(tables.kommentti.text(row.idata3));
    if (!row.tx.isEmpty())
        lines << commentText(row.tx);
    return lines;
}

} // namespace exporttext
