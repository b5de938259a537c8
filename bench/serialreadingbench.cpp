// A serial reading of the 2 MB logger dump, sent through a pseudo-terminal as fast as the terminal
// takes it, from the opening of the reading dialog to its result, against the converter alone on
// the same text ("converter/2 MB logger dump"). The end of the transfer is noticed 20 ms after
// the last data instead of two seconds, and the search starts at once.

#include "../tests/logger/serialfixture.h"
#include "benchfixtures.h"
#include "benchmarks.h"
#include "browser/mainwindow.h"
#include "core/folders.h"
#include "core/seams.h"
#include "core/timerintervals.h"
#include "eventloop.h"
#include "logger/seriallistener.h"
#include "logger/serialports.h"
#include "logger/serialreaddialog.h"
#include "logger/serialreading.h"
#include "targetreport.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSerialPort>

namespace {

using namespace std::chrono_literals;

const char* serialReading = "serial/reading of the 2 MB dump through a pseudo-terminal";
const char* bareTransfer = "serial/part: the same bytes through the terminal alone";

// The reading's timers, with the end of the transfer and the start of the search made short; the
// device time-out keeps its five seconds.
class ShortTransferEnd final : public TimerIntervals {
public:
    std::chrono::milliseconds of(std::chrono::milliseconds designed) const override {
        if (designed == 2000ms)
            return 20ms;
        if (designed == 100ms)
            return 1ms;
        return designed;
    }
};

QString dataFolder() {
    return QDir(seams::get<Folders>().documentsFolder()).filePath(QStringLiteral("VornU_data"));
}

void readThroughTerminal(benchmark::State& state) {
    mainWindow();
    const QByteArray dump = BenchFixtures::get().loggerDump().toLatin1();
    PtyLogger logger;
    ListedSerialPorts ports;
    ports.names = {logger.portName()};
    ShortTransferEnd timers;
    const seams::Override<SerialPorts> portsOverride(ports);
    const seams::Override<TimerIntervals> timersOverride(timers);
    qsizetype files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(dataFolder()).removeRecursively();
        state.ResumeTiming();
        QPointer<SerialReadDialog> window = new SerialReadDialog;
        const SerialReading& reading = window->serialReading();
        const bool listened = runEventsUntil([&] {
            const SerialListener* connection = connectionTo(reading, logger.portName());
            return connection && connection->isOpen();
        });
        if (listened)
            logger.stream(dump);
        if (!listened || !runEventsUntil([&] { return window->okButton()->isVisibleTo(window); }))
            state.SkipWithError("the reading did not end");
        state.PauseTiming();
        if (window->statusLabel()->text() != QStringLiteral("Data imported"))
            state.SkipWithError(qPrintable(QStringLiteral("the reading ended with \"%1\"")
                                               .arg(window->statusLabel()->text())));
        files = QDir(dataFolder()).entryList(QDir::Files).size();
        delete window;
        state.ResumeTiming();
    }
    state.counters["files"] = double(files);
}

// The transfer alone: the same bytes through the same kind of terminal into a serial port that
// only collects them.
void transferOnly(benchmark::State& state) {
    const QByteArray dump = BenchFixtures::get().loggerDump().toLatin1();
    PtyLogger logger;
    QSerialPort port(serialDevicePath(logger.portName()));
    if (!port.open(QIODevice::ReadOnly)) {
        state.SkipWithError("cannot open the terminal");
        return;
    }
    QByteArray received;
    QObject::connect(&port, &QSerialPort::readyRead, [&] { received += port.readAll(); });
    for (auto _ : state) {
        received.clear();
        logger.stream(dump);
        if (!runEventsUntil([&] { return received.size() >= dump.size(); }))
            state.SkipWithError("the bytes did not arrive");
    }
    state.SetBytesProcessed(state.iterations() * dump.size());
}

} // namespace

void registerSerialReadingBenchmarks(TargetReport& report) {
    timed(benchmark::RegisterBenchmark(serialReading, readThroughTerminal));
    timed(benchmark::RegisterBenchmark(bareTransfer, transferOnly));
    report.addTarget(serialReading, loggerConversionBenchmark, 1.5);
}
