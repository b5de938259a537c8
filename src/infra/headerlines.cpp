#include "infra/headerlines.h"

#include "infra/columnformatters.h"
#include "infra/textguards.h"
#include "record/codetables.h"
#include "record/kairaus.h"

namespace exporttext {

namespace {

// The three coordinates of the "XY" line: an empty elevation reads "+0.0", another "0.0".
QString coordinates(const Kairaus& record) {
    return xyz(record.info[4], false) + u' ' + xyz(record.info[5], false) + u' ' +
           xyz(record.info[6], true);
}

// "AL" with the start depth in metres right-aligned in seven columns.
QString startDepth(const Kairaus& record) {
    return QStringLiteral("AL") + rightAligned(al(record.info[7]), 7);
}

} // namespace

QStringList teklaHeaderLines(const Kairaus& record, const ExportSettings& settings,
                             const CodeTables& tables) {
    const auto& info = record.info;
    QStringList lines;
    if (settings.checkTP)
        lines << QStringLiteral("TP ") + info[8];
    lines << QStringLiteral("TY ") + info[1] + u' ' + firstBlankToUnderscore(info[0]);
    lines << QStringLiteral("TT ") + tables.klaji.code(record.laji) + QStringLiteral(" 0");
    if (settings.checkPK)
        lines << QStringLiteral("PK ") + tyhjat(info[10]) + u' ' + tyhjat(leftChars(info[3], 4)) +
                     u' ' + tyhjat(leftChars(info[11], 4)) + u' ' + tyhjat(leftChars(info[12], 4));
    if (settings.checkLA)
        lines << QStringLiteral("LA ") + info[9];
    if (settings.checkNN)
        lines << QStringLiteral("NN ") + settings.textNN;
    lines << QStringLiteral("XY ") + coordinates(record) + u' ' + info[8] + u' ' + info[2];
    lines << startDepth(record);
    if (record.aodata1 > 0)
        lines << QStringLiteral("HM ") +
                     firstBlankToUnderscore(tables.aloitus.text(record.aodata1));
    return lines;
}

QStringList infraHeaderLines(const Kairaus& record, const ExportSettings& settings,
                             const CodeTables& tables) {
    const auto& info = record.info;
    QStringList lines;
    if (settings.checkiFO)
        lines << QStringLiteral("FO 2.2 Vornu-Viewer 2");
    lines << QStringLiteral("KJ ") + kjkys(settings.coordinateSystem) + u' ' +
                 kjkys(settings.heightSystem);
    if (settings.checkiOM)
        lines << QStringLiteral("OM ") + viivat(firstBlankToUnderscore(settings.textiOM));
    if (settings.checkiOR)
        lines << QStringLiteral("OR ") + viivat(firstBlankToUnderscore(settings.textiOR));
    lines << QStringLiteral("TY ") + info[1] + u' ' + viivat(firstBlankToUnderscore(info[0]));
    if (settings.checkiPK)
        lines << QStringLiteral("PK ") + viivat(info[10]) + u' ' + viivat(info[3]) + u' ' +
                     viivat(info[11]) + u' ' + viivat(info[12]);
    lines << QStringLiteral("TT ") + tables.klaji.code(record.laji) + QStringLiteral(" - ") +
                 tyhjat(info[2]) + QStringLiteral(" - -");
    lines << QStringLiteral("XY ") + coordinates(record) + u' ' + tyhjat(info[8]) + u' ' +
                 viivat(info[2]);
    if (settings.checkiLA)
        lines << QStringLiteral("LA ") + info[9] + QStringLiteral(" -");
    if (settings.checkiGR)
        lines << QStringLiteral("GR  Vornu 14102014 Tamek");
    lines << startDepth(record) + u' ' + viivat(tables.aloitus.code(record.aodata1)) +
                 QStringLiteral(" -");
    return lines;
}

} // namespace exporttext
