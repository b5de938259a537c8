#pragma once

#include <QList>
#include <QString>

// One code table: rows of (code, text), the row number being the code number that a sounding
// record stores; row 0 means that nothing was chosen. Column 0, the code, is what the export
// writes; column 1, the text, what the user sees. A row number outside the table reads as the
// empty code and text, so no reader ever looks outside it.
class CodeTable {
public:
    struct Row {
        QString code;
        QString text;
    };

    CodeTable() = default;
    explicit CodeTable(QList<Row> rows);

    qsizetype rowCount() const { return m_rows.size(); }
    bool hasRow(qint64 row) const { return row >= 0 && row < m_rows.size(); }

    // Column 0 of the row; the empty text for a row outside the table.
    QString code(qint64 row) const;

    // Column 1 of the row; the empty text for a row outside the table.
    QString text(qint64 row) const;

private:
    QList<Row> m_rows;
};

// The five code tables that the main window holds and that the sounding window and the text
// builders read. A default-constructed set has every cell empty; filled() gives the tables as
// the main window's opening fills them.
struct CodeTables {
    CodeTable klaji;     // sounding methods, indexed by the record's method code
    CodeTable aloitus;   // start information, indexed by the start code
    CodeTable lopetus;   // stop information, indexed by the stop code
    CodeTable kommentti; // comments, indexed by a depth's comment code
    CodeTable maalaji;   // soil types, indexed by a depth's soil code, in the system language

    CodeTables();
    static CodeTables filled();
};
