#include "browser/soundingexport.h"

#include "browser/codetables.h"
#include "infra/teklabuilder.h"

#include <array>

namespace soundingexport {

namespace {

const QString crlf = QStringLiteral("\r\n");
constexpr int endingLength = 4;

struct FileType {
    const char* name;
    const char* extension;
};

// In the order the dialog lists them after the remembered one.
constexpr std::array<FileType, 4> exportTypes{{
    {"tekla", ".tek"},
    {"sgf", ".sgf"},
    {"gos", ".gos"},
    {"raaka", ".txt"},
}};
constexpr int raakaType = 3;

bool sameText(const QString& text, const char* other) {
    return text.compare(QLatin1String(other), Qt::CaseInsensitive) == 0;
}

void readUnlessBuilt(Kairaus& record) {
    if (record.tekla.isEmpty())
        record.getFileLocal();
}

} // namespace

QString fileEnding(const QString& fileName) {
    return fileName.right(endingLength);
}

Format formatOf(const QString& fileName) {
    const QString ending = fileEnding(fileName);
    if (sameText(ending, ".gos") || sameText(ending, ".sgf"))
        return Format::Empty;
    if (sameText(ending, ".tek"))
        return Format::Tekla;
    return Format::Raw;
}

QStringList fileTypes(const QString& rememberedEnding) {
    int first = raakaType;
    for (int type = 0; type < raakaType; ++type)
        if (sameText(rememberedEnding, exportTypes[type].extension))
            first = type;
    QStringList filters;
    const auto filterOf = [](const FileType& type) {
        return QStringLiteral("%1 (*%2)")
            .arg(QLatin1String(type.name), QLatin1String(type.extension));
    };
    filters << filterOf(exportTypes[first]);
    for (int type = 0; type < int(exportTypes.size()); ++type)
        if (type != first)
            filters << filterOf(exportTypes[type]);
    return filters;
}

QString teklaText(const QList<KairausPtr>& records, const ExportSettings& settings,
                  const CodeTables& tables) {
    QString text;
    for (const KairausPtr& record : records) {
        readUnlessBuilt(*record);
        exporttext::doTekla(*record, settings, tables);
        text += record->tekla + crlf + crlf;
    }
    return text;
}

QString rawText(const QList<KairausPtr>& records) {
    QString text;
    for (const KairausPtr& record : records) {
        readUnlessBuilt(*record);
        for (const QString& line : record->info)
            text += line + crlf;
        text += record->dFilePartParse();
        text += QString::number(record->aodata1) + u',' + QString::number(record->aodata2()) +
                crlf + crlf + crlf;
    }
    return text;
}

} // namespace soundingexport
