/*
 * Applies the sounding window's edits to a Kairaus record. Each store checks its input, writes the
 * value into the record's list and, for a row edit, also into that row's comma-separated raw line.
 * It marks the record edited only when the stored value differed. The choose functions first
 * compare the pop-up's selection with popupIndexFor of the stored code, so a selection that merely
 * shows the stored code stores nothing. listedDepthRows and depthText supply the entries of the
 * depth list.
 */
#include "sounding/soundingedits.h"

#include "infra/numbertext.h"

namespace soundingedits {

namespace {

// Zero-based positions in the list that split(',') gives.
constexpr qsizetype soilField = 23;
constexpr qsizetype commentField = 24;
constexpr qsizetype freeTextField = 25;

QString withoutLineEnds(QString text) {
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// Replaces one field of a raw data line, keeping every other field and the number of fields.
void replaceField(QString& line, qsizetype field, const QString& value) {
    // Split and join keep empty fields, so ",," in a line survives the round trip.
    QStringList fields = line.split(QLatin1Char(','));
    // A line with too few fields is left as it is. For example, "a,b" splits into 2 fields, so
    // field 23 is out of range and nothing is replaced. The caller still stores the value in the
    // record's list.
    if (field >= fields.size())
        return;
    fields[field] = value;
    line = fields.join(QLatin1Char(','));
}

// The single place that marks unsaved edits. Passing differs back lets the caller decide whether
// to refresh the modified mark.
bool changed(Kairaus& record, bool differs) {
    if (differs)
        record.markEdited();
    return differs;
}

} // namespace

// Row -1, which selectedRow gives while the depth heading is selected, fails the first test.
bool holdsRow(const Kairaus& record, qsizetype row) {
    return row >= 0 && row < record.rowCount() && row < record.idata2.size() &&
           row < record.idata3.size() && row < record.tx.size();
}

bool storeHeaderLine(Kairaus& record, int line, const QString& text) {
    if (line < 0 || line >= editableHeaderLines)
        return false;
    const QString stored = withoutLineEnds(text);
    // The stripped text is compared, not the typed one, so a pasted line end alone changes
    // nothing.
    const bool differs = record.info[line] != stored;
    record.info[line] = stored;
    return changed(record, differs);
}

bool storeStartCode(Kairaus& record, qint64 index) {
    if (index < 0)
        return false;
    const bool differs = record.aodata1 != index;
    record.aodata1 = index;
    return changed(record, differs);
}

bool storeStopCode(Kairaus& record, qint64 index) {
    if (index < 0)
        return false;
    const qint64 before = record.aodata2();
    record.setAodata2(index);
    // Compared after setAodata2 rather than with index, since the setter's rule can keep a value
    // other than the one passed.
    return changed(record, record.aodata2() != before);
}

bool storeSoilCode(Kairaus& record, qsizetype row, qint64 code) {
    if (!holdsRow(record, row) || code < 0)
        return false;
    // The width is a minimum: code 5 becomes "05", code 123 stays "123".
    replaceField(record.dFilePart[row], soilField,
                 QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0')));
    const bool differs = record.idata2[row] != code;
    record.idata2[row] = code;
    return changed(record, differs);
}

bool storeCommentCode(Kairaus& record, qsizetype row, qint64 code) {
    if (!holdsRow(record, row) || code < 0)
        return false;
    replaceField(record.dFilePart[row], commentField, QString::number(code));
    const bool differs = record.idata3[row] != code;
    record.idata3[row] = code;
    return changed(record, differs);
}

bool storeFreeText(Kairaus& record, qsizetype row, const QString& text) {
    if (!holdsRow(record, row))
        return false;
    // Comparing the stripped text means that typing only a comma leaves the record unedited.
    const QString stored = storableFreeText(text);
    replaceField(record.dFilePart[row], freeTextField, stored);
    const bool differs = record.tx[row] != stored;
    record.tx[row] = stored;
    return changed(record, differs);
}

QString storableFreeText(const QString& text) {
    QString stored = withoutLineEnds(text);
    stored.remove(QLatin1Char(','));
    return stored;
}

// With 10 entries, code 3 gives 3, while code 12 and code -1 both give the heading at 0.
int popupIndexFor(qint64 code, int entries) {
    return code >= 0 && code < entries ? int(code) : 0;
}

bool chooseStartCode(Kairaus& record, int index, int entries) {
    // The short-circuit runs the store only for a new selection. For example, a stored code 12 in
    // a 10-entry pop-up shows index 0, so a refresh that selects 0 stores nothing.
    return index != popupIndexFor(record.aodata1, entries) && storeStartCode(record, index);
}

bool chooseStopCode(Kairaus& record, int index, int entries) {
    return index != popupIndexFor(record.aodata2(), entries) && storeStopCode(record, index);
}

bool chooseSoilCode(Kairaus& record, qsizetype row, int index, int entries) {
    return holdsRow(record, row) && index != popupIndexFor(record.idata2[row], entries) &&
           storeSoilCode(record, row, index);
}

bool chooseCommentCode(Kairaus& record, qsizetype row, int index, int entries) {
    return holdsRow(record, row) && index != popupIndexFor(record.idata3[row], entries) &&
           storeCommentCode(record, row, index);
}

QList<qsizetype> listedDepthRows(const Kairaus& record) {
    QList<qsizetype> rows;
    // For example, bdata3 of size 5 gives last 3, and rows 0 to 3 are scanned. A size of 2 or less
    // gives last 0 or below, and an empty list.
    const qsizetype last = record.bdata3.size() - 2;
    if (last <= 0)
        return rows;
    for (qsizetype i = 0; i <= last; ++i) {
        if (record.bdata3[i])
            rows << i;
    }
    if (record.done())
        rows << last;
    return rows;
}

QString depthText(const Kairaus& record, qsizetype row) {
    // A row outside syv gives an empty string rather than a depth.
    return row >= 0 && row < record.syv.size() ? numbertext::withPicture(record.syv[row], u"##.00")
                                               : QString();
}

} // namespace soundingedits
