/*
 * Builds the contents of export files of soundings and the save dialog's filters. The last four
 * characters of the file name choose the format. Tekla text and raw text are both built by walking
 * the records in order. Before a record is used, it is read from its file if it has no export text
 * yet.
 */
#include "browser/soundingexport.h"

#include "core/filetypes.h"
#include "core/textrules.h"
#include "infra/teklabuilder.h"
#include "record/codetables.h"

namespace soundingexport {

namespace {

const QString crlf = QStringLiteral("\r\n");
constexpr int endingLength = 4;

// In the order the dialog lists them after the remembered one; raaka, last, stands for any other
// ending.
QList<const FileType*> exportTypes() {
    // Raaka must stay last, because fileTypes treats the last entry as the default.
    return {filetypes::Tekla(), filetypes::Sgf(), filetypes::Gos(), filetypes::Raaka()};
}

void readUnlessBuilt(Kairaus& record) {
    // The result is ignored, so the export goes on with whatever the record holds.
    if (!record.hasExportText())
        record.getFileLocalUnlessEdited();
}

} // namespace

const QString& currentText(Kairaus& record, const ExportSettings& settings,
                           const CodeTables& tables) {
    readUnlessBuilt(record);
    // The returned reference points into `record` and is replaced by the next rebuild.
    exporttext::doTekla(record, settings, tables);
    return record.tekla;
}

QString fileEnding(const QString& fileName) {
    return fileName.right(endingLength);
}

Format formatOf(const QString& fileName) {
    // "a.tek" gives Tekla, "b.sgf" gives Empty, "c.txt" gives Raw; a short name such as "ab" is
    // used whole and gives Raw.
    const QString ending = fileEnding(fileName);
    if (textrules::textEq(ending, u".gos") || textrules::textEq(ending, u".sgf"))
        return Format::Empty;
    if (textrules::textEq(ending, u".tek"))
        return Format::Tekla;
    return Format::Raw;
}

QStringList fileTypes(const QString& rememberedEnding) {
    const QList<const FileType*> types = exportTypes();
    // Defaults to raaka; the loop never compares against raaka, so any unmatched ending keeps it
    // first. For example, ".sgf" gives the order sgf, tekla, gos, raaka.
    const FileType* first = types.last();
    for (const FileType* type : types)
        if (type != types.last() && textrules::textEq(rememberedEnding, type->extensions))
            first = type;
    const auto filterOf = [](const FileType* type) {
        return QStringLiteral("%1 (*%2)").arg(type->name, type->extensions);
    };
    QStringList filters{filterOf(first)};
    for (const FileType* type : types)
        if (type != first)
            filters << filterOf(type);
    return filters;
}

QString teklaText(const QList<KairausPtr>& records, const ExportSettings& settings,
                  const CodeTables& tables) {
    QString text;
    for (const KairausPtr& record : records)
        text += currentText(*record, settings, tables) + crlf + crlf;
    return text;
}

QString rawText(const QList<KairausPtr>& records) {
    QString text;
    for (const KairausPtr& record : records) {
        readUnlessBuilt(*record);
        for (const QString& line : record->info)
            text += line + crlf;
        text += record->dFilePartParse();
        // The first CR LF ends the line, and the other two leave two empty lines.
        text += QString::number(record->aodata1) + u',' + QString::number(record->aodata2()) +
                crlf + crlf + crlf;
    }
    return text;
}

} // namespace soundingexport
