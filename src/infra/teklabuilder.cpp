/*
 * Builds a sounding's export text and stores it in the record. The text is the chosen layout's
 * header block, then each exported row's data line with its comment lines, then a "-1" line with
 * the end code once the sounding is done. Every line ends in CR LF except that last one. teklaText
 * gives nothing when there are fewer than two rows, and doTekla then keeps the record's earlier
 * text.
 */
#include "infra/teklabuilder.h"

#include "infra/datalines.h"
#include "infra/exportrow.h"
#include "infra/headerlines.h"
#include "record/codetables.h"
#include "record/kairaus.h"

#include <QStringBuilder>

namespace exporttext {

namespace {

const QString lineEnd = QStringLiteral("\r\n");

void appendLines(QString& text, const QStringList& lines) {
    for (const QString& line : lines)
        text += line + lineEnd;
}

// The final row is never written, so a sounding needs two rows to have anything to show.
bool hasRowsToShow(const Kairaus& record) {
    return record.bdata3.size() >= 2;
}

// Appends the rows of the sounding's method: every row up to the last one considered that is
// marked for export, in order, and that last row in any case, once and last.
void appendRows(QString& text, const Kairaus& record, qsizetype lastRow, const TextShape& shape,
                const ExportSettings& settings, const CodeTables& tables) {
    const qint64 method = record.laji;
    // Methods outside PressHammer to Vibratory write headers only; vibratory rows are written only
    // when the shape asks for them.
    if (!hasDataLines(method) || (method == Vibratory && !shape.vibratoryRows))
        return;
    const auto appendRow = [&](qsizetype index) {
        const ExportRow row = exportRowAt(record, index);
        const QString data = dataLine(method, shape.layout, row, settings, tables);
        // With commentsFirst the comment lines come before their data line, otherwise after it.
        if (!shape.commentsFirst)
            text += data % lineEnd;
        appendLines(text, commentLines(method, shape.layout, row, tables));
        if (shape.commentsFirst)
            text += data % lineEnd;
    };
    for (qsizetype index = 0; index <= lastRow; ++index) {
        if (record.bdata3[index])
            appendRow(index);
    }
    // lastRow is the second-to-last row. When it is not marked it is still written after the
    // marked rows, so the text always ends at its depth.
    if (!record.bdata3[lastRow])
        appendRow(lastRow);
}

} // namespace

std::optional<QString> shapedText(const Kairaus& record, const TextShape& shape,
                                  const ExportSettings& settings, const CodeTables& tables) {
    if (!hasRowsToShow(record))
        return std::nullopt;

    QString text;
    appendLines(text, shape.layout == ExportLayout::Tekla
                          ? teklaHeaderLines(record, settings, tables)
                          : infraHeaderLines(record, settings, tables));
    appendRows(text, record, record.bdata3.size() - 2, shape, settings, tables);
    if (record.done())
        text += QStringLiteral("-1 ") + tables.lopetus.code(record.aodata2());
    return text;
}

std::optional<QString> teklaText(const Kairaus& record, const ExportSettings& settings,
                                 const CodeTables& tables) {
    const ExportLayout layout = settings.layout;
    if (layout == ExportLayout::None)
        return hasRowsToShow(record) ? std::optional<QString>(QString()) : std::nullopt;
    const TextShape shape{
        .layout = layout,
        .commentsFirst = layout == ExportLayout::Tekla ? settings.checkHM : settings.checkiHM,
    };
    return shapedText(record, shape, settings, tables);
}

void doTekla(Kairaus& record, const ExportSettings& settings, const CodeTables& tables) {
    if (std::optional<QString> text = teklaText(record, settings, tables))
        record.tekla = std::move(*text);
}

} // namespace exporttext
