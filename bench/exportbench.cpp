// Building the export text of 1,000 soundings in both layouts, against reading their files.

#include "benchfixtures.h"
#include "benchmarks.h"
#include "infra/teklabuilder.h"
#include "record/codetables.h"
#include "targetreport.h"

namespace {

const char* teklaText = "export/doTekla Tekla layout, 1,000 soundings";
const char* infraText = "export/doTekla Infra layout, 1,000 soundings";

void buildTexts(benchmark::State& state, ExportLayout layout) {
    const QList<KairausPtr>& records = BenchFixtures::get().sampleRecords();
    // The tables are filled once, outside the timed loop, so only the building of the texts is
    // timed.
    const CodeTables tables = CodeTables::filled();
    ExportSettings settings;
    settings.layout = layout;
    for (auto _ : state) {
        for (const KairausPtr& record : records)
            exporttext::doTekla(*record, settings, tables);
    }
    // Only the first record's text is checked; if it is empty, the run is reported as an error
    // rather than as a time.
    if (records.front()->tekla.isEmpty())
        state.SkipWithError("no export text was built");
}

} // namespace

void registerExportBenchmarks(TargetReport& report) {
    timed(benchmark::RegisterBenchmark(teklaText, buildTexts, ExportLayout::Tekla));
    timed(benchmark::RegisterBenchmark(infraText, buildTexts, ExportLayout::Infra));
    // Each layout's time is set against reading the same 1,000 soundings, with a factor of 1.0.
    report.addTarget(teklaText, recordReadBenchmark, 1.0);
    report.addTarget(infraText, recordReadBenchmark, 1.0);
}
