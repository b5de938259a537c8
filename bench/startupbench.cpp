// Start-up of the program on the season's data folder, against start-up on an empty one: from
// launching the program until its main window is mapped on the X display. The two are launched
// in turn, so a change in the machine's load falls on both alike.

#include "benchmarks.h"
#include "launching.h"
#include "targetreport.h"

#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

const char* emptyFolder = "start-up/main window on an empty data folder";
const char* seasonFolder = "start-up/main window on 10,000 soundings";

constexpr int launchTimeoutMs = 10000;
constexpr int rounds = 25;

// Launches the program and ends it once its window is mapped: the seconds from launch to map,
// none when no window came.
std::optional<double> launchSeconds(QProcess& program, MapWatch& display) {
    QElapsedTimer launched;
    launched.start();
    program.start();
    const bool mapped = display.waitForMap(launchTimeoutMs);
    const double seconds = double(launched.nsecsElapsed()) / 1e9;
    program.kill();
    program.waitForFinished();
    display.drain();
    return mapped ? std::optional(seconds) : std::nullopt;
}

} // namespace

void measureStartup(TargetReport& report) {
    if (!filterTakes({emptyFolder, seasonFolder}))
        return;
    report.addTarget(seasonFolder, emptyFolder, 1.2);
    const auto notMeasured = [&report](const char* why) {
        std::printf("Start-up not measured: %s\n\n", why);
        report.addNotMeasured(emptyFolder, why);
        report.addNotMeasured(seasonFolder, why);
    };
    MapWatch display;
    if (!display.connected())
        return notMeasured("no X display (run the benchmarks under xvfb-run)");
    QProcess onEmpty;
    QProcess onSeason;
    prepareLaunch(onEmpty, homeEnvironment(false));
    prepareLaunch(onSeason, homeEnvironment(true));
    std::vector<double> emptyTimes;
    std::vector<double> seasonTimes;
    // The first round brings the program's files into memory and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        const std::optional<double> empty = launchSeconds(onEmpty, display);
        const std::optional<double> season = launchSeconds(onSeason, display);
        if (!empty || !season)
            return notMeasured("the main window was not mapped");
        if (round > 0) {
            emptyTimes.push_back(*empty);
            seasonTimes.push_back(*season);
        }
    }
    const double emptyMedian = median(emptyTimes);
    const double seasonMedian = median(seasonTimes);
    std::printf("Start-up, launch to mapped main window (median of %d launches each):\n"
                "  empty data folder %.1f ms, 10,000 soundings %.1f ms\n\n",
                rounds, emptyMedian * 1e3, seasonMedian * 1e3);
    report.addMeasured(emptyFolder, emptyMedian, "s");
    report.addMeasured(seasonFolder, seasonMedian, "s");
}
