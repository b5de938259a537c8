/*
 * Builds the five code tables of a sounding. The method, start, stop and comment tables have fixed
 * texts, and the soil-type table is read row by row in the system language. A default set holds
 * blank rows of each table's size, and filled() replaces every table with its texts. Reading a row
 * outside a table gives empty texts instead of failing.
 */
#include "record/codetables.h"

#include "core/soiltypenames.h"

#include <utility>

namespace {

// The row counts match the filled tables, so a default set reads the same row numbers, all as
// blanks.
CodeTable emptyTable(qsizetype rows) {
    return CodeTable(QList<CodeTable::Row>(rows));
}

// The fixed tables are not localised: their texts are the same in every system language.
const QString notChosen = QStringLiteral("Ei valittu");

// The soil types in the system language: each row's code text and name, asked for once.
CodeTable soilTypeTable() {
    QList<CodeTable::Row> rows;
    for (int row = 0; row < Kielet::soilTypeRows; ++row)
        rows.append({Kielet::loc_maalaji(row, Kielet::SoilColumn::code),
                     Kielet::loc_maalaji(row, Kielet::SoilColumn::name)});
    return CodeTable(std::move(rows));
}

CodeTable methodTable() {
    // Row 0 has no code, so a record whose code is 0 exports an empty code and shows Ei valittu.
    return CodeTable({
        {QString(), notChosen},
        {QStringLiteral("HP"), QStringLiteral("Puristin-heijari")},
        {QStringLiteral("PA"), QStringLiteral("Painokairaus")},
        {QStringLiteral("PO"), QStringLiteral("Porakonekairaus")},
        {QStringLiteral("CPTU"), QStringLiteral("CPTU")},
        {QStringLiteral("MWD"), QStringLiteral("MWD")},
        {QStringLiteral("TR"), QStringLiteral("Tärykairaus")},
    });
}

CodeTable startTable() {
    // The two empty rows at the end give nine rows, as many as the stop table; codes 7 and 8 read
    // as empty texts.
    return CodeTable({
        {QString(), notChosen},
        {QStringLiteral("Sl"), QStringLiteral("Suojaputken läpi")},
        {QStringLiteral("Lk"), QStringLiteral("Lapiokaivuu")},
        {QStringLiteral("Ap"), QStringLiteral("Avaus porakoneella")},
        {QStringLiteral("Ly"), QStringLiteral("Lyöty")},
        {QStringLiteral("Va"), QStringLiteral("Vesialoitus")},
        {QStringLiteral("JA"), QStringLiteral("Jatkuu edellisestä kairauksesta")},
        {},
        {},
    });
}

CodeTable stopTable() {
    return CodeTable({
        {QString(), notChosen},
        {QStringLiteral("TM"), QStringLiteral("Tiivis maakerros")},
        {QStringLiteral("KI"), QStringLiteral("Kivi tai lohkare")},
        {QStringLiteral("KL"), QStringLiteral("Kivi, lohkare tai kallio")},
        {QStringLiteral("KA"), QStringLiteral("Kallio (kalliokairaus)")},
        {QStringLiteral("KK"), QStringLiteral("Kallio (koekuoppa)")},
        {QStringLiteral("MS"), QStringLiteral("Määräsyvyys")},
        {QStringLiteral("KN"), QStringLiteral("Kiilautuminen kivien tai lohkareiden väliin")},
        {QStringLiteral("JA"), QStringLiteral("Jatkuu toisena kairauksena")},
    });
}

CodeTable commentTable() {
    // Row n holds code Kn and text Kommentti n; row 3, for example, is K3.
    QList<CodeTable::Row> rows{{QString(), notChosen}};
    for (int code = 1; code <= 7; ++code)
        rows.append({QStringLiteral("K%1").arg(code), QStringLiteral("Kommentti %1").arg(code)});
    return CodeTable(std::move(rows));
}

} // namespace

CodeTable::CodeTable(QList<Row> rows)
    : m_rows(std::move(rows)) {}

// A negative row or one past the end gives the empty text, e.g. row 9 of the 8-row comment table.
QString CodeTable::code(qint64 row) const {
    return hasRow(row) ? m_rows[row].code : QString();
}

QString CodeTable::text(qint64 row) const {
    return hasRow(row) ? m_rows[row].text : QString();
}

CodeTables::CodeTables()
    : klaji(emptyTable(7))
    , aloitus(emptyTable(9))
    , lopetus(emptyTable(9))
    , kommentti(emptyTable(8))
    , maalaji(emptyTable(Kielet::soilTypeRows)) {}

// Starts from the default set and replaces each table, so the filled sizes come from the builders.
CodeTables CodeTables::filled() {
    CodeTables tables;
    tables.maalaji = soilTypeTable();
    tables.aloitus = startTable();
    tables.lopetus = stopTable();
    tables.kommentti = commentTable();
    tables.klaji = methodTable();
    return tables;
}
