#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report of the benchmarks, followed by a table that sets each figure against the
// baseline measured in the same run and tells whether its target was met. A target whose figure
// or baseline could not be measured is missed, and the table says so; one whose figures were
// left out (by --benchmark_filter) is left out of the table.
class TargetReport : public benchmark::ConsoleReporter {
public:
    // The figure may take at most `maxRatio` times its baseline.
    void addTarget(std::string figure, std::string baseline, double maxRatio);

    // A figure measured outside the benchmark runs (memory), in its own unit.
    void addMeasured(const std::string& name, double value, std::string unit);

    // A figure measured outside the benchmark runs that could not be measured, and why.
    void addNotMeasured(const std::string& name, std::string why);

    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints the table of targets; false when any measured target was missed.
    bool printTargets() const;

private:
    struct Target {
        std::string figure;
        std::string baseline;
        double maxRatio;
    };
    struct Figure {
        double value;
        std::string unit;
    };

    std::vector<Target> targets;
    std::map<std::string, Figure> figures;
    // The figures that could not be measured, each with why.
    std::map<std::string, std::string> notMeasured;
};
