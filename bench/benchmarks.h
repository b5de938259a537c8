#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>

class TargetReport;

// Every benchmark is timed by the wall clock in milliseconds and repeated five times; its figure
// is the median, which a busy machine disturbs least.
inline benchmark::internal::Benchmark* timed(benchmark::internal::Benchmark* benchmark) {
    return benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(5)
        ->DisplayAggregatesOnly();
}

// Each registers its benchmarks with their baselines and adds their targets to the report.
void registerListingBenchmarks(TargetReport& report);
void registerReadingBenchmarks(TargetReport& report);
void registerExportBenchmarks(TargetReport& report);
void registerConverterBenchmarks(TargetReport& report);
void registerChartBenchmarks(TargetReport& report);
void registerChartViewBenchmarks(TargetReport& report);
void registerSoundingWindowBenchmarks(TargetReport& report);
void registerWifiDownloadBenchmarks(TargetReport& report);
void registerSerialReadingBenchmarks(TargetReport& report);

// Whether --benchmark_filter takes any of these figures, as it takes a benchmark by its name: the
// figures measured outside the benchmark runs follow the filter too.
bool filterTakes(std::initializer_list<const char*> figures);

// Launches the program on an empty data folder and on the season's, in turn, and adds the
// start-up figures and their target to the report.
void measureStartup(TargetReport& report);

// Launches the program naming a sounding, cold and while it runs, in turn, and adds the
// hand-over figures and their target to the report.
void measureHandOver(TargetReport& report);

// Reading 1,000 soundings into records: a figure of its own and the export's baseline.
inline constexpr const char* recordReadBenchmark = "reading/getFileLocal of 1,000 soundings";
// Converting the 2 MB logger dump into sounding files: a figure of its own and the serial
// reading's baseline.
inline constexpr const char* loggerConversionBenchmark = "converter/2 MB logger dump";
