/*
 * Collects timing figures and compares each target's figure with its baseline in a printed table.
 * addTarget records the pairs; ReportRuns, addMeasured and addNotMeasured fill the figures and
 * notMeasured maps, keyed by name; printTargets reads both maps. So printTargets must come after
 * the runs are reported and the outside measurements are added. Times are kept in seconds with
 * unit "s" and printed by timeText.
 */
#include "targetreport.h"

#include <cstdio>

namespace {

// A time in seconds in the unit that suits it.
std::string timeText(double seconds) {
    char text[32];
    // For example, 0.0042 gives "4.20 ms" and 0.00003 gives "30.0 us".
    if (seconds >= 1.0)
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    return text;
}

} // namespace

void TargetReport::addTarget(std::string figure, std::string baseline, double maxRatio) {
    targets.push_back({std::move(figure), std::move(baseline), maxRatio});
}

void TargetReport::addMeasured(const std::string& name, double value, std::string unit) {
    // A second call with the same name replaces the earlier figure.
    figures[name] = {value, std::move(unit)};
}

void TargetReport::addNotMeasured(const std::string& name, std::string why) {
    notMeasured[name] = std::move(why);
}

void TargetReport::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    // A figure is the median of its repetitions, or its one run when it was not repeated.
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        // Errors are checked before the median filter, so a failed run of any type records its
        // message.
        if (run.error_occurred) {
            notMeasured[run.run_name.function_name] = run.error_message;
            continue;
        }
        // With repetitions, the single iterations and the other aggregates, such as mean, are
        // skipped.
        if (!(median || single))
            continue;
        // The adjusted time is in the run's own time unit, and dividing by its multiplier gives
        // seconds; for example, 250 in milliseconds becomes 0.25.
        figures[run.run_name.function_name] = {
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit), "s"};
    }
}

bool TargetReport::printTargets() const {
    bool allMet = true;
    std::printf("\nTargets (each figure against its baseline, measured in this run)\n");
    std::printf("%-48s %12s   %-48s %12s %8s %8s\n", "figure", "value", "baseline", "value",
                "ratio", "target");
    const auto text = [this](const std::string& name) {
        const auto found = figures.find(name);
        if (found == figures.end())
            return std::string("not measured");
        const Figure& f = found->second;
        return f.unit == "s" ? timeText(f.value) : std::to_string(long(f.value)) + " " + f.unit;
    };
    for (const Target& target : targets) {
        const auto figure = figures.find(target.figure);
        const auto baseline = figures.find(target.baseline);
        if (figure == figures.end() || baseline == figures.end()) {
            // When both are missing, the figure's reason is shown rather than the baseline's.
            const auto why = notMeasured.find(
                notMeasured.contains(target.figure) ? target.figure : target.baseline);
            // Neither was run: the filter left them out.
            if (why == notMeasured.end())
                continue;
            allMet = false;
            std::printf("%-48s %12s   %-48s %12s %8s %7.2fx  MISSED: not measured, %s\n",
                        target.figure.c_str(), text(target.figure).c_str(), target.baseline.c_str(),
                        text(target.baseline).c_str(), "-", target.maxRatio, why->second.c_str());
            continue;
        }
        // For example, 2.4 s against 2.0 s gives 1.2, which meets a target of 1.2 because the test
        // is <=.
        const double ratio = figure->second.value / baseline->second.value;
        const bool met = ratio <= target.maxRatio;
        allMet = allMet && met;
        std::printf("%-48s %12s   %-48s %12s %7.2fx %7.2fx  %s\n", target.figure.c_str(),
                    text(target.figure).c_str(), target.baseline.c_str(),
                    text(target.baseline).c_str(), ratio, target.maxRatio, met ? "met" : "MISSED");
    }
    // This is also true when there are no targets or every target was filtered out.
    return allMet;
}
