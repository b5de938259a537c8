// Reading 1,000 soundings into records, against reading the same files' bytes whole.

#include "benchfixtures.h"
#include "benchmarks.h"
#include "targetreport.h"

#include <QFile>

namespace {

const char* rawRead = "reading/raw bytes of 1,000 soundings";

// The baseline: each file is opened and read whole on every iteration, with no parsing.
void readBytes(benchmark::State& state) {
    const QStringList& files = BenchFixtures::get().sampleFiles();
    for (auto _ : state) {
        for (const QString& path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                state.SkipWithError("cannot open a sounding");
            benchmark::DoNotOptimize(file.readAll().size());
        }
    }
}

void readRecords(benchmark::State& state) {
    // The records are made once, before the timed loop, holding only their file paths. Each
    // iteration therefore times getFileLocal alone.
    QList<KairausPtr> records;
    for (const QString& path : BenchFixtures::get().sampleFiles()) {
        records.append(std::make_shared<Kairaus>());
        records.back()->localFile = path;
    }
    for (auto _ : state) {
        // std::as_const keeps the range-for from detaching the implicitly shared QList.
        for (const KairausPtr& record : std::as_const(records)) {
            if (!record->getFileLocal())
                state.SkipWithError("cannot read a sounding");
        }
    }
}

} // namespace

void registerReadingBenchmarks(TargetReport& report) {
    timed(benchmark::RegisterBenchmark(rawRead, readBytes));
    timed(benchmark::RegisterBenchmark(recordReadBenchmark, readRecords));
    report.addTarget(recordReadBenchmark, rawRead, 3.0);
}
