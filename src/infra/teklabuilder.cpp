#include "infra/teklabuilder.h"

#include "browser/codetables.h"
#include "infra/datalines.h"
#include "infra/exportrow.h"
#include "infra/headerlines.h"
#include "record/kairaus.h"

#include <QStringBuilder>

namespace exporttext {

namespace {

const QString lineEnd = QStringLiteral("\r\n");

void appendLines(QString& text, const QStringList& lines) {
    for (const QString& line : lines)
        text += line + lineEnd;
}

// Appends the rows of the sounding's method: every row up to the last one considered that is
// marked for export, in order, and that last row in any case, once and last.
void appendRows(QString& text, const Kairaus& record, qsizetype lastRow, ExportLayout layout,
                const ExportSettings& settings, const CodeTables& tables) {
    const qint64 method = record.laji;
    if (!hasDataLines(method))
        return;
    const bool commentsFirst = layout == ExportLayout::Tekla ? settings.checkHM : settings.checkiHM;
    const auto appendRow = [&](qsizetype index) {
        const ExportRow row = exportRowAt(record, index);
        const QString data = dataLine(method, layout, row, settings, tables);
        if (!commentsFirst)
            text += data % lineEnd;
        appendLines(text, commentLines(method, layout, row, tables));
        if (commentsFirst)
            text += data % lineEnd;
    };
    for (qsizetype index = 0; index <= lastRow; ++index) {
        if (record.bdata3[index])
            appendRow(index);
    }
    if (!record.bdata3[lastRow])
        appendRow(lastRow);
}

} // namespace

std::optional<QString> teklaText(const Kairaus& record, const ExportSettings& settings,
                                 const CodeTables& tables) {
    // The final row is never written, so a sounding needs two rows to have anything to show.
    const qsizetype lastRow = record.bdata3.size() - 2;
    if (lastRow < 0)
        return std::nullopt;
    const ExportLayout layout = settings.layout;
    if (layout == ExportLayout::None)
        return QString();

    QString text;
    appendLines(text, layout == ExportLayout::Tekla ? teklaHeaderLines(record, settings, tables)
                                                    : infraHeaderLines(record, settings, tables));
    appendRows(text, record, lastRow, layout, settings, tables);
    if (record.done())
        text += QStringLiteral("-1 ") + tables.lopetus.code(record.aodata2());
    return text;
}

void doTekla(Kairaus& record, const ExportSettings& settings, const CodeTables& tables) {
    if (std::optional<QString> text = teklaText(record, settings, tables))
        record.tekla = std::move(*text);
}

} // namespace exporttext
