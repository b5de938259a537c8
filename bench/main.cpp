// The benchmarks of the data paths and windows: listing, reading, export text, logger conversion,
// chart, sounding window and logger links, each against a baseline measured in the same run, after
// the memory of the listing and the program's start-up.

#include "benchfixtures.h"
#include "benchmarks.h"
#include "listingmemory.h"
#include "targetreport.h"
#include "testseams.h"

#include <QApplication>

#include <cstdio>

namespace {

const char* listingMemory = "memory/listing of 10,000 soundings, per row";
const char* headersOnlyMemory = "memory/same names, header-only files, per row";

// The listing reads no sounding: a folder of full soundings must take the same memory per row as
// one whose files hold only their header lines.
void measureListingMemory(TargetReport& report) {
    BenchFixtures& fixtures = BenchFixtures::get();
    const ListingMemory full = listingmemory::measure(fixtures.season().path);
    const ListingMemory headersOnly = listingmemory::measure(fixtures.seasonHeadersOnly().path);
    std::printf(
        "Memory of the listing (every job open, %d rows):\n"
        "  heap held %.0f bytes per row (header-only files: %.0f), "
        "peak resident growth %.0f bytes per row, fixture files %.0f bytes per sounding\n\n",
        full.rows, full.heapBytes / full.rows, headersOnly.heapBytes / headersOnly.rows,
        full.peakBytes / full.rows,
        double(fixtures.season().bytes) / double(fixtures.season().files.size()));
    report.addMeasured(listingMemory, full.heapBytes / full.rows, "bytes");
    report.addMeasured(headersOnlyMemory, headersOnly.heapBytes / headersOnly.rows, "bytes");
    report.addTarget(listingMemory, headersOnlyMemory, 1.02);
}

} // namespace

int main(int argc, char** argv) {
    // The chart and window benchmarks paint: a widget application, off screen unless told
    // otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Quiet messages, a fixed clock and folders inside one temporary folder, removed at the end.
    TestSeams seams;
    BenchFixtures fixtures(seams);
    TargetReport report;
    measureListingMemory(report);
    measureStartup(report);
    registerListingBenchmarks(report);
    registerReadingBenchmarks(report);
    registerExportBenchmarks(report);
    registerConverterBenchmarks(report);
    registerChartBenchmarks(report);
    registerChartViewBenchmarks(report);
    registerSoundingWindowBenchmarks(report);
    registerWifiDownloadBenchmarks(report);
    registerSerialReadingBenchmarks(report);
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    report.printTargets();
    return 0;
}
