// A second launch naming a sounding while the program runs, against a cold start naming the same
// sounding: from launching `vornu-viewer FILE` until the sounding window showing FILE is mapped on
// the X display. For the second launch the program is already running, its main window mapped,
// before the clock starts; the launch hands FILE over and ends. Every cold start and every running
// program has a runtime folder of its own, where the hand-over's socket lives, so no other program
// takes the launches. Cold and handed-over rounds alternate, so a change in the machine's load
// falls on both alike.

#include "benchfixtures.h"
#include "benchmarks.h"
#include "launching.h"
#include "soundingfixtures.h"
#include "targetreport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

const char* coldStart = "hand-over/cold start to the sounding window";
const char* handedOver = "hand-over/second launch to its sounding window";

constexpr int launchTimeoutMs = 10000;
constexpr int rounds = 25;
constexpr int soundingRows = 400;

// A press-hammer sounding as the field leaves it, in a folder of its own.
QString writeSounding() {
    constexpr int pressHammer = 1;
    const QString path = BenchFixtures::get().freshFolder(QStringLiteral("hand-over")) +
                         QStringLiteral("/2301_1_V42.vornu");
    QFile file(path);
    const QByteArray bytes =
        soundingfixtures::sounding(pressHammer, soundingRows, BenchFixtures::seed);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write the fixture " + path.toStdString());
    return path;
}

// The home's environment with a new runtime folder, private to the user as the desktop makes it.
QProcessEnvironment inFreshRuntimeFolder(QProcessEnvironment environment) {
    const QString folder = BenchFixtures::get().freshFolder(QStringLiteral("runtime"));
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    return environment;
}

// One launch's seconds to the sounding window, or what went wrong.
struct Timed {
    double seconds = 0;
    const char* failure = nullptr;
};

// Launches the program naming the sounding and waits for the sounding's window, which the window
// title tells from the main window: the seconds from launch to map.
Timed launchToSoundingWindow(QProcess& program, const QString& sounding, MapWatch& display) {
    program.setArguments({sounding});
    QElapsedTimer launched;
    launched.start();
    program.start();
    const bool mapped = display.waitForMap(launchTimeoutMs, QFileInfo(sounding).fileName());
    const double seconds = double(launched.nsecsElapsed()) / 1e9;
    if (!mapped)
        return {0, "the sounding window was not mapped"};
    return {seconds};
}

void end(QProcess& program) {
    if (program.state() == QProcess::NotRunning)
        return;
    program.kill();
    program.waitForFinished();
}

Timed coldSeconds(const QProcessEnvironment& home, const QString& sounding, MapWatch& display) {
    QProcess program;
    prepareLaunch(program, inFreshRuntimeFolder(home));
    const Timed timed = launchToSoundingWindow(program, sounding, display);
    end(program);
    display.drain();
    return timed;
}

// Starts the program and waits for its main window, outside the time; then launches it again
// naming the sounding, which must end at once with status 0.
Timed handedOverSeconds(const QProcessEnvironment& home, const QString& sounding,
                        MapWatch& display) {
    const QProcessEnvironment environment = inFreshRuntimeFolder(home);
    QProcess running;
    prepareLaunch(running, environment);
    running.start();
    if (!display.waitForMap(launchTimeoutMs)) {
        end(running);
        return {0, "the running program's main window was not mapped"};
    }
    // As a program that has been running a while, it has finished what its start-up left to do.
    QThread::msleep(200);
    display.drain();

    QProcess second;
    prepareLaunch(second, environment);
    Timed timed = launchToSoundingWindow(second, sounding, display);
    const bool ended = second.waitForFinished(launchTimeoutMs) &&
                       second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
    if (!ended)
        timed = {0, "the hand-over did not happen (the second launch did not end with status 0)"};
    end(second);
    end(running);
    display.drain();
    return timed;
}

} // namespace

void measureHandOver(TargetReport& report) {
    if (!filterTakes({coldStart, handedOver}))
        return;
    report.addTarget(handedOver, coldStart, 0.3);
    const auto notMeasured = [&report](const char* why) {
        std::printf("Hand-over not measured: %s\n\n", why);
        report.addNotMeasured(coldStart, why);
        report.addNotMeasured(handedOver, why);
    };
    MapWatch display;
    if (!display.connected())
        return notMeasured("no X display (run the benchmarks under xvfb-run)");
    const QString sounding = writeSounding();
    const QProcessEnvironment home = homeEnvironment(false);
    std::vector<double> coldTimes;
    std::vector<double> handedOverTimes;
    // The first round brings the program's files into memory and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        const Timed cold = coldSeconds(home, sounding, display);
        const Timed second = handedOverSeconds(home, sounding, display);
        if (cold.failure || second.failure)
            return notMeasured(cold.failure ? cold.failure : second.failure);
        if (round > 0) {
            coldTimes.push_back(cold.seconds);
            handedOverTimes.push_back(second.seconds);
        }
    }
    const double coldMedian = median(coldTimes);
    const double handedOverMedian = median(handedOverTimes);
    std::printf("Hand-over, launch naming a %d-row sounding to its mapped sounding window (median "
                "of %d launches each):\n"
                "  cold start %.1f ms, handed over to the running program %.1f ms (%.2fx)\n\n",
                soundingRows, rounds, coldMedian * 1e3, handedOverMedian * 1e3,
                handedOverMedian / coldMedian);
    report.addMeasured(coldStart, coldMedian, "s");
    report.addMeasured(handedOver, handedOverMedian, "s");
}
