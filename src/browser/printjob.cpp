#include "browser/printjob.h"

#include "browser/soundingexport.h"

#include <iterator>

namespace {

// The header lines shown in the box: project, job, date, supervisor and handler.
constexpr int boxHeaderLines[] = {0, 1, 8, 11, 12};

} // namespace

PrintJob soundingPrintJob(const QList<KairausPtr>& soundings, const ExportSettings& settings,
                          const CodeTables& tables) {
    PrintJob job;
    job.headerLines = QStringList(std::size(boxHeaderLines), QString());
    for (const KairausPtr& sounding : soundings) {
        if (job.soundingTexts.isEmpty()) {
            for (qsizetype i = 0; i < job.headerLines.size(); ++i)
                job.headerLines[i] = sounding->info[boxHeaderLines[i]];
        }
        job.soundingTexts << soundingexport::currentText(*sounding, settings, tables);
    }
    return job;
}
