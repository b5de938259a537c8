// The benchmarks of the data paths and windows: listing, reading, export text, logger conversion,
// chart, sounding window and logger links, each against a baseline measured in the same run, after
// the memory of the listing, the program's start-up and the hand-over of a second launch.

#include "benchfixtures.h"
#include "benchmarks.h"
#include "listingmemory.h"
#include "targetreport.h"
#include "testseams.h"

#include <QApplication>

#include <cstdio>
#include <malloc.h>
#include <regex>
#include <string>

namespace {

const char* listingMemory = "memory/listing of 10,000 soundings, per row";
const char* headersOnlyMemory = "memory/same names, header-only files, per row";

// The listing reads no sounding: a folder of full soundings must take the same memory per row as
// one whose files hold only their header lines.
void measureListingMemory(TargetReport& report) {
    if (!filterTakes({listingMemory, headersOnlyMemory}))
        return;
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

bool filterTakes(std::initializer_list<const char*> figures) {
    // As the benchmark library reads it: none or "all" takes every name, a leading "-" takes
    // the names that the rest does not match.
    std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "all")
        return true;
    const bool negative = filter.front() == '-';
    if (negative)
        filter.erase(0, 1);
    try {
        const std::regex pattern(filter, std::regex::extended);
        for (const char* figure : figures) {
            if (std::regex_search(figure, pattern) != negative)
                return true;
        }
    } catch (const std::regex_error&) {
        // The library says what is wrong with the filter.
    }
    return false;
}

int main(int argc, char** argv) {
    // glibc raises its mmap threshold to the size of each mapped block freed (up to 32 MiB), and
    // its trim threshold to twice that, so whether a benchmark's large blocks are mapped afresh,
    // reused or handed back to the system between runs would depend on the benchmarks run before
    // it. Fixed where that raising ends, every benchmark takes its memory from the same kind of
    // heap, run alone or in the whole suite.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);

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
    measureHandOver(report);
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
