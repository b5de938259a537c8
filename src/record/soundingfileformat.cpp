#include "record/soundingfileformat.h"

#include "core/textrules.h"
#include "record/kairaus.h"

#include <QStringView>

#include <array>

using textrules::flagVal;
using textrules::intVal;
using textrules::val;

namespace soundingfileformat {

namespace {

const QString lineEnd = QStringLiteral("\r\n");

// The fields of one line, cut at every comma; only as many as a data line has are kept, the
// count tells how many there were.
struct LineFields {
    std::array<QStringView, dataLineFieldCount> fields;
    qsizetype count = 0;
};

void cutFields(QStringView line, LineFields& cut) {
    cut.count = 0;
    if (line.isEmpty())
        return;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != u',')
            continue;
        if (cut.count < dataLineFieldCount)
            cut.fields[cut.count] = line.sliced(start, i - start);
        ++cut.count;
        start = i + 1;
    }
}

// The lines of a text with any line ends, one after the other: CR LF, LF and a lone CR each end a
// line. A text ending with a line end yields a last, empty line; the empty text yields none. The
// lines are views of the text: reading them costs no memory.
class LineCursor {
public:
    explicit LineCursor(QStringView lines)
        : text(lines)
        , finished(lines.isEmpty()) {}

    // The next line; false when there is none.
    bool next(QStringView& line) {
        if (finished)
            return false;
        qsizetype end = position;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        line = text.sliced(position, end - position);
        if (end == text.size()) {
            finished = true;
            return true;
        }
        position =
            end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
        return true;
    }

private:
    QStringView text;
    qsizetype position = 0;
    bool finished;
};

qsizetype fieldCountOf(QStringView line) {
    return line.isEmpty() ? 0 : line.count(u',') + 1;
}

// The number of data rows that the lines hold before the data ends.
qsizetype dataRowCount(LineCursor lines) {
    qsizetype rows = 0;
    QStringView line;
    while (lines.next(line)) {
        const qsizetype count = fieldCountOf(line);
        if (count == 0 || count == 2)
            break;
        rows += count == dataLineFieldCount ? 1 : 0;
    }
    return rows;
}

// Appends one entry to every per-row list and keeps the line itself.
void appendDataRow(Kairaus& record, QStringView line, const LineFields& cut) {
    // The file holds centimetres and kilograms; the record holds metres and kilonewtons.
    constexpr double centimetresPerMetre = 100.0;
    const auto& fields = cut.fields;

    record.syv.append(val(fields[0]) / centimetresPerMetre);
    record.data1.append(val(fields[1]) / Kairaus::kilogramsPerKilonewton);
    record.data2.append(val(fields[2]) / Kairaus::kilogramsPerKilonewton);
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
    record.dataVoima.append(val(fields[firstColumns ? 1 : 2]) / Kairaus::kilogramsPerKilonewton);
    record.dataVaanto.append(val(fields[firstColumns ? 3 : 4]));
    record.tx.append(fields[25].toString());
    record.laji = intVal(fields[8]);
    record.dFilePart.append(line.toString());
}

} // namespace

bool readInto(Kairaus& record, const QString& text) {
    // The lines are read in place, one at a time: a file of thousands of rows is cut without
    // copying it, and a file of millions of lines that are no rows costs nothing but its text.
    LineCursor lines(text);
    std::array<QStringView, Kairaus::headerLineCount> header;
    for (QStringView& line : header) {
        if (!lines.next(line))
            return false;
    }
    for (int i = 0; i < Kairaus::headerLineCount; ++i)
        record.info[i] = header[i].toString();
    // Room for exactly the rows the file holds, so a long read does not regrow the lists.
    record.reserveRows(dataRowCount(lines));
    QStringView line;
    LineFields cut;
    while (lines.next(line)) {
        cutFields(line, cut);
        if (cut.count == 0)
            break; // an empty line ends the data
        if (cut.count == 2) {
            record.aodata1 = intVal(cut.fields[0]);
            record.setAodata2(intVal(cut.fields[1]));
            record.setDone(true);
            break;
        }
        if (cut.count == dataLineFieldCount)
            appendDataRow(record, line, cut);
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
