/*
 * Collects what printing needs: each sounding's rebuilt export text, and the box header lines read
 * from the first sounding.
 */
#include "browser/printjob.h"

#include "browser/soundingexport.h"

#include <array>

namespace {

// The header lines shown in the box, from the top.
constexpr std::array boxLines{HeaderLine::Project, HeaderLine::Job, HeaderLine::Date,
                              HeaderLine::Supervisor, HeaderLine::Handler};

} // namespace

QStringList boxHeaderLines(const Kairaus& record) {
    QStringList lines;
    for (const HeaderLine line : boxLines)
        lines << record.header(line);
    return lines;
}

PrintJob soundingPrintJob(const QList<KairausPtr>& soundings, const ExportSettings& settings,
                          const CodeTables& tables) {
    PrintJob job;
    // Starts as one empty line per box row, so an empty selection still has a full box.
    job.headerLines = QStringList(boxLines.size(), QString());
    for (const KairausPtr& sounding : soundings) {
        // The list is empty only before the first text is added, so the header is taken from the
        // first sounding before currentText reads it.
        if (job.soundingTexts.isEmpty())
            job.headerLines = boxHeaderLines(*sounding);
        job.soundingTexts << soundingexport::currentText(*sounding, settings, tables);
    }
    return job;
}
