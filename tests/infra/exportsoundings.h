#pragma once

#include "infra/exportrow.h"
#include "record/kairaus.h"

#include <QList>
#include <QString>
#include <QStringList>

// Small soundings for the tests of the export texts.
namespace exportsoundings {

inline const QString crlf = QStringLiteral("\r\n");

// Lines each ended by CR LF, then the closing line, which has none.
inline QString textOf(const QStringList& lines, const QString& closing = QString()) {
    QString text;
    for (const QString& line : lines)
        text += line + crlf;
    return text + closing;
}

struct SoundingRow {
    ExportRow values;
    bool exported = false;
};

inline void appendRow(Kairaus& record, const SoundingRow& row) {
    const ExportRow& v = row.values;
    record.syv << v.syv;
    record.dataVoima << v.dataVoima;
    record.dataVaanto << v.dataVaanto;
    record.data1 << v.data1;
    record.data2 << v.data2;
    record.data4 << v.data4;
    record.data5 << v.data5;
    record.data6 << v.data6;
    record.data7 << v.data7;
    record.data8 << v.data8;
    record.data9 << v.data9;
    record.data10 << v.data10;
    record.vara4 << v.vara4;
    record.bdata1 << v.bdata1;
    record.bdata2 << v.bdata2;
    record.bdata3 << row.exported;
    record.idata2 << v.idata2;
    record.idata3 << v.idata3;
    record.tx << v.tx;
}

// A finished sounding of job 1234, point 17, started through the casing at 150 cm and stopped
// at the specified depth.
inline Kairaus sounding(qint64 method, const QList<SoundingRow>& rows) {
    Kairaus record;
    record.header(HeaderLine::Project) = QStringLiteral("Koe kohde 1");
    record.header(HeaderLine::Job) = QStringLiteral("1234");
    record.header(HeaderLine::Point) = QStringLiteral("17");
    record.header(HeaderLine::User) = QStringLiteral("Matti");
    record.header(HeaderLine::StartDepth) = QStringLiteral("150");
    record.header(HeaderLine::Date) = QStringLiteral("12062023");
    record.header(HeaderLine::MachineNumber) = QStringLiteral("V42");
    record.laji = method;
    record.aodata1 = 1;
    record.setAodata2(0);
    record.setDone(true);
    for (const SoundingRow& row : rows)
        appendRow(record, row);
    return record;
}

} // namespace exportsoundings
