// Listing the season's data folder into the job and point list, against enumerating its names.

#include "benchfixtures.h"
#include "benchmarks.h"
#include "browser/jobpointlisting.h"
#include "browser/jobpointmodel.h"
#include "targetreport.h"

#include <QDir>

namespace {

const char* bareEnumeration = "listing/bare enumeration of 10,000 names";
const char* listingClosed = "listing/10,000 soundings, jobs closed";
const char* listingOpen = "listing/10,000 soundings, every job open";

const auto fileFilters = QDir::Files | QDir::Hidden | QDir::System;

void enumerateNames(benchmark::State& state) {
    const QString folder = BenchFixtures::get().season().path;
    for (auto _ : state) {
        const QStringList names = QDir(folder).entryList(fileFilters, QDir::Unsorted);
        benchmark::DoNotOptimize(names.size());
    }
}

// A rebuild as the Refresh command runs it: remember the open jobs, empty the list, list the
// folder and open the remembered jobs again, adding their point rows.
void listFolder(benchmark::State& state, bool everyJobOpen) {
    const QString folder = BenchFixtures::get().season().path;
    JobPointModel rows;
    JobPointListing listing(rows);
    listing.addLocalJobs(folder);
    if (everyJobOpen) {
        for (int row = rows.listRowCount() - 1; row >= 0; --row)
            rows.setExpanded(row, true);
    }
    for (auto _ : state) {
        listing.rememberExpandedJobs();
        rows.removeAllRows();
        listing.addLocalJobs(folder);
        listing.expandRememberedJobs();
    }
    if (listing.lKairaukset().size() != BenchFixtures::seasonSoundings)
        state.SkipWithError("the listing missed soundings");
    state.counters["rows"] = rows.listRowCount();
}

} // namespace

void registerListingBenchmarks(TargetReport& report) {
    timed(benchmark::RegisterBenchmark(bareEnumeration, enumerateNames));
    timed(benchmark::RegisterBenchmark(listingClosed, listFolder, false));
    timed(benchmark::RegisterBenchmark(listingOpen, listFolder, true));
    report.addTarget(listingClosed, bareEnumeration, 2.0);
    report.addTarget(listingOpen, bareEnumeration, 2.0);
}
