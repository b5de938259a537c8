// Start-up of the program on the season's data folder, against start-up on an empty one: from
// launching the program until its main window is mapped on the X display. The two are launched
// in turn, so a change in the machine's load falls on both alike.

#include "benchfixtures.h"
#include "benchmarks.h"
#include "targetreport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

const char* emptyFolder = "start-up/main window on an empty data folder";
const char* seasonFolder = "start-up/main window on 10,000 soundings";

constexpr int launchTimeoutMs = 10000;
constexpr int rounds = 25;

// Watches the X display for top-level windows being mapped.
class MapWatch {
public:
    MapWatch()
        : connection(xcb_connect(nullptr, nullptr), xcb_disconnect) {
        if (xcb_connection_has_error(connection.get()))
            return;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection.get(), root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection.get());
    }

    bool connected() const { return !xcb_connection_has_error(connection.get()); }

    // Waits until a window that is not a pop-up is mapped; false after the time-out.
    bool waitForMap(int timeoutMs) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection.get())) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                    !reinterpret_cast<xcb_map_notify_event_t*>(event)
                                         ->override_redirect;
                std::free(event);
                if (mapped)
                    return true;
            }
            pollfd display{xcb_get_file_descriptor(connection.get()), POLLIN, 0};
            poll(&display, 1, int(timeoutMs - waited.elapsed()));
        }
        return false;
    }

    // Forgets the events that came so far.
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection.get()))
            std::free(event);
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection;
    xcb_window_t root = 0;
};

// A home folder of its own for the program, whose Documents folder holds the data folder (the
// season's own, linked, or none: the program makes an empty one).
QProcessEnvironment homeFor(bool season) {
    BenchFixtures& fixtures = BenchFixtures::get();
    const QString home = fixtures.freshFolder(QStringLiteral("home"));
    const QString documents = QDir(home).filePath(QStringLiteral("Documents"));
    QDir().mkpath(documents);
    if (season)
        QFile::link(fixtures.season().path, QDir(documents).filePath(QStringLiteral("VornU_data")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(".config"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

// The program with its own home folder, its output dropped.
void prepare(QProcess& program, bool season) {
    program.setProcessEnvironment(homeFor(season));
    program.setProgram(QStringLiteral(VORNU_VIEWER));
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
}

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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

void measureStartup(TargetReport& report) {
    MapWatch display;
    if (!display.connected()) {
        std::printf("Start-up not measured: no X display (run the benchmarks under xvfb-run)\n\n");
        return;
    }
    QProcess onEmpty;
    QProcess onSeason;
    prepare(onEmpty, false);
    prepare(onSeason, true);
    std::vector<double> emptyTimes;
    std::vector<double> seasonTimes;
    // The first round brings the program's files into memory and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        const std::optional<double> empty = launchSeconds(onEmpty, display);
        const std::optional<double> season = launchSeconds(onSeason, display);
        if (!empty || !season) {
            std::printf("Start-up not measured: the main window was not mapped\n\n");
            return;
        }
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
    report.addTarget(seasonFolder, emptyFolder, 1.2);
}
