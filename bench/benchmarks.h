#pragma once

class TargetReport;

// Each registers its benchmarks with their baselines and adds their targets to the report.
void registerListingBenchmarks(TargetReport& report);
void registerReadingBenchmarks(TargetReport& report);
void registerExportBenchmarks(TargetReport& report);
void registerConverterBenchmarks(TargetReport& report);

// Reading 1,000 soundings into records: a figure of its own and the export's baseline.
inline constexpr const char* recordReadBenchmark = "reading/getFileLocal of 1,000 soundings";
