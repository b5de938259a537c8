/*
 * Builds the header lines of the two export layouts from the record's header fields, its method
 * and start code, and the live settings. Each function appends lines in a fixed order, and ticked
 * settings add optional lines. The Infra block passes nearly every field through viivat or tyhjat
 * and pads lines with "-" fields, while Tekla writes most fields as typed.
 */
#include "infra/headerlines.h"

#include "infra/columnformatters.h"
#include "infra/textguards.h"
#include "record/codetables.h"
#include "record/kairaus.h"

namespace exporttext {

namespace {

// The three coordinates of the "XY" line: an empty elevation reads "+0.0", another "0.0".
QString coordinates(const Kairaus& record) {
    return xyz(record.header(HeaderLine::X), false) + u' ' +
           xyz(record.header(HeaderLine::Y), false) + u' ' +
           xyz(record.header(HeaderLine::Z), true);
}

// "AL" with the start depth in metres right-aligned in seven columns.
QString startDepth(const Kairaus& record) {
    // A start depth of "120" cm gives 1.2 m, written "1.2" because "#.##" drops trailing zeros,
    // then right-aligned in seven columns after "AL".
    return QStringLiteral("AL") + rightAligned(al(record.header(HeaderLine::StartDepth)), 7);
}

} // namespace

QStringList teklaHeaderLines(const Kairaus& record, const ExportSettings& settings,
                             const CodeTables& tables) {
    using enum HeaderLine;
    QStringList lines;
    if (settings.checkTP)
        lines << QStringLiteral("TP ") + record.header(Date);
    // Only the project's first blank is turned into "_"; the job is written as typed.
    lines << QStringLiteral("TY ") + record.header(Job) + u' ' +
                 firstBlankToUnderscore(record.header(Project));
    lines << QStringLiteral("TT ") + tables.klaji.code(record.laji) + QStringLiteral(" 0");
    // User, supervisor and handler are cut to their first four characters before tyhjat; the
    // transcript is written whole.
    if (settings.checkPK)
        lines << QStringLiteral("PK ") + tyhjat(record.header(Transcript)) + u' ' +
                     tyhjat(leftChars(record.header(User), 4)) + u' ' +
                     tyhjat(leftChars(record.header(Supervisor), 4)) + u' ' +
                     tyhjat(leftChars(record.header(Handler), 4));
    if (settings.checkLA)
        lines << QStringLiteral("LA ") + record.header(MachineNumber);
    if (settings.checkNN)
        lines << QStringLiteral("NN ") + settings.textNN;
    lines << QStringLiteral("XY ") + coordinates(record) + u' ' + record.header(Date) + u' ' +
                 record.header(Point);
    lines << startDepth(record);
    // A start code of 0 or below writes no "HM" line; a positive code's text is looked up in the
    // aloitus table.
    if (record.aodata1 > 0)
        lines << QStringLiteral("HM ") +
                     firstBlankToUnderscore(tables.aloitus.text(record.aodata1));
    return lines;
}

QStringList infraHeaderLines(const Kairaus& record, const ExportSettings& settings,
                             const CodeTables& tables) {
    using enum HeaderLine;
    QStringList lines;
    if (settings.checkiFO)
        lines << QStringLiteral("FO 2.2 Vornu-Viewer 2");
    // The KJ line is always written, and it is taken from the settings, not the record.
    lines << QStringLiteral("KJ ") + kjkys(settings.coordinateSystem) + u' ' +
                 kjkys(settings.heightSystem);
    if (settings.checkiOM)
        lines << QStringLiteral("OM ") + viivat(firstBlankToUnderscore(settings.textiOM));
    if (settings.checkiOR)
        lines << QStringLiteral("OR ") + viivat(firstBlankToUnderscore(settings.textiOR));
    lines << QStringLiteral("TY ") + record.header(Job) + u' ' +
                 viivat(firstBlankToUnderscore(record.header(Project)));
    if (settings.checkiPK)
        lines << QStringLiteral("PK ") + viivat(record.header(Transcript)) + u' ' +
                     viivat(record.header(User)) + u' ' + viivat(record.header(Supervisor)) + u' ' +
                     viivat(record.header(Handler));
    // Infra's TT line also carries the point, between "-" fields.
    lines << QStringLiteral("TT ") + tables.klaji.code(record.laji) + QStringLiteral(" - ") +
                 tyhjat(record.header(Point)) + QStringLiteral(" - -");
    lines << QStringLiteral("XY ") + coordinates(record) + u' ' + tyhjat(record.header(Date)) +
                 u' ' + viivat(record.header(Point));
    if (settings.checkiLA)
        lines << QStringLiteral("LA ") + record.header(MachineNumber) + QStringLiteral(" -");
    if (settings.checkiGR)
        lines << QStringLiteral("GR  Vornu 14102014 Tamek");
    // Unlike the Tekla block, the start code is written whatever its value, here as its code, not
    // its text.
    lines << startDepth(record) + u' ' + viivat(tables.aloitus.code(record.aodata1)) +
                 QStringLiteral(" -");
    return lines;
}

} // namespace exporttext
