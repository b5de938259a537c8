#include "record/soundingfileformat.h"

#include "app/textrules.h"
#include "record/kairaus.h"

using textrules::flagVal;
using textrules::intVal;
using textrules::splitPieces;
using textrules::val;

namespace soundingfileformat {

namespace {

const QString lineEnd = QStringLiteral("\r\n");

// Appends one entry to every per-row list and keeps the line itself.
void appendDataRow(Kairaus& record, const QString& line, const QStringList& fields) {
    // The file holds centimetres and kilograms; the record holds metres and kilonewtons.
    constexpr double centimetresPerMetre = 100.0;
    constexpr double kilogramsPerKilonewton = 102.0;

    record.syv.append(val(fields[0]) / centimetresPerMetre);
    record.data1.append(val(fields[1]) / kilogramsPerKilonewton);
    record.data2.append(val(fields[2]) / kilogramsPerKilonewton);
    record.data3.append(val(fields[3]));
    record.data4.append(val(fields[4]));
    record.data5.append(val(fields[5]));
    record.data6.append(val(fields[6]));
    record.data7.append(val(fields[7]));
    record.data8.append(val(fields[13]));
    record.data9.append(val(fields[14]));
    record.data10.append(val(fields[15]));
    record.data11.append(val(fields[16]));
    record.data12.append(val(fields[17]));
    record.idata1.append(intVal(fields[8]));
    record.bdata1.append(flagVal(fields[9]));
    record.bdata2.append(flagVal(fields[10]));
    record.bdata3.append(flagVal(fields[11]));
    record.bdata4.append(flagVal(fields[12]));
    record.vara1.append(val(fields[18]));
    record.vara2.append(val(fields[19]));
    record.vara3.append(val(fields[20]));
    record.vara4.append(val(fields[21]));
    record.vara5.append(val(fields[22]));
    record.idata2.append(intVal(fields[23]));
    record.idata3.append(intVal(fields[24]));
    // Field 12 holding exactly "0" selects the first force and torque columns.
    const bool firstColumns = fields[12] == u"0";
    record.dataVoima.append(val(fields[firstColumns ? 1 : 2]) / kilogramsPerKilonewton);
    record.dataVaanto.append(val(fields[firstColumns ? 3 : 4]));
    record.tx.append(fields[25]);
    record.laji = intVal(fields[8]);
    record.dFilePart.append(line);
}

} // namespace

bool readInto(Kairaus& record, const QString& text) {
    // A text ending with a line end yields a last, empty line.
    const QStringList lines = splitPieces(textrules::normaliseLineEnds(text), QStringLiteral("\n"));
    if (lines.size() < Kairaus::headerLineCount)
        return false;
    for (int i = 0; i < Kairaus::headerLineCount; ++i)
        record.info[i] = lines[i];
    for (qsizetype i = Kairaus::headerLineCount; i < lines.size(); ++i) {
        const QStringList fields = splitPieces(lines[i], QStringLiteral(","));
        if (fields.isEmpty())
            break; // an empty line ends the data
        if (fields.size() == 2) {
            record.aodata1 = intVal(fields[0]);
            record.setAodata2(intVal(fields[1]));
            record.setDone(true);
            break;
        }
        if (fields.size() == dataLineFieldCount)
            appendDataRow(record, lines[i], fields);
        // Lines of any other field count are no data lines and are not kept.
    }
    return true;
}

QString textOf(const Kairaus& record) {
    QString text;
    for (const QString& line : record.info)
        text += line + lineEnd;
    text += record.dFilePartParse();
    text += QString::number(record.aodata1) + u',' + QString::number(record.aodata2()) + lineEnd;
    return text;
}

} // namespace soundingfileformat
