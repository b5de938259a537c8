// Downloading soundings from the simulated WiFi logger on 127.0.0.1 through the WiFi window,
// against sending the same bytes over a plain loopback TCP connection and writing them into
// files. Measured for 50, 200 and 800 files of a 500-row sounding's size, and for 200 files of
// 125, 500 and 2,000 rows, so that the growth with count and size shows.

#include "benchfixtures.h"
#include "benchmarks.h"
#include "browser/mainwindow.h"
#include "eventloop.h"
#include "logger/wifidownloadwindow.h"
#include "logger/wifimessages.h"
#include "simulatedwifilogger.h"
#include "targetreport.h"
#include "testseams.h"
#include "widgets/busywheel.h"
#include "widgets/cmetrobutton.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

// Each pass writes into an empty folder: a file already holding the download would be left alone.
void emptyFolder(benchmark::State& state, const QString& folder) {
    state.PauseTiming();
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files))
        dir.remove(name);
    state.ResumeTiming();
}

constexpr int targetFiles = 200;
constexpr int targetRows = 500;
constexpr qint64 firstFileTime = 1781000000;
// Both sides of a comparison make the same number of passes, about this many rows in each
// repetition. Left to the benchmark library, the slower side made fewer passes, so the few passes
// that take their memory afresh from the system weighed more in its figure.
constexpr int rowsPerRepetition = 2500000;

struct LoggerFiles {
    QStringList names;
    QList<QByteArray> contents;
    qint64 bytes = 0;
};

// `count` soundings of all six methods with `rows` data lines each, named as the logger names
// them; made once for each shape.
const LoggerFiles& loggerFiles(int count, int rows) {
    static std::map<std::pair<int, int>, LoggerFiles> made;
    LoggerFiles& files = made[{count, rows}];
    if (files.names.isEmpty()) {
        for (int i = 0; i < count; ++i) {
            files.names << QStringLiteral("2301_%1_V42.vornu").arg(i + 1);
            files.contents << soundingfixtures::sounding(i % 6 + 1, rows, BenchFixtures::seed + i);
            files.bytes += files.contents.back().size();
        }
    }
    return files;
}

// The WiFi window, connected to the simulated logger holding the files and listing them all,
// downloads every file into a data folder of its own.
void downloadThroughWindow(benchmark::State& state, int count, int rows) {
    mainWindow();
    const LoggerFiles& files = loggerFiles(count, rows);
    TestSeams& seams = BenchFixtures::get().seams();
    SimulatedWifiLogger logger;
    for (int i = 0; i < count; ++i)
        logger.addFile(files.names[i], files.contents[i], firstFileTime + i);
    seams.wifiLogger.loggerPort = logger.port();
    const QString folder = BenchFixtures::get().freshFolder(QStringLiteral("wifi"));
    auto window = std::make_unique<WifiDownloadWindow>([folder] { return folder; });
    window->show();
    window->viewButton(1)->click(); // every file, not only the new ones
    if (!runEventsUntil([&] { return window->files().size() == size_t(count); })) {
        state.SkipWithError("the logger's list did not arrive");
        return;
    }
    // The logger's reply is made before the clock starts, as the baseline's bytes are: the clock
    // times the window's download, not the logger's work. Select All asks for every listed file,
    // in the list's order.
    QStringList names;
    for (const wifimessages::LoggerFile& file : window->files())
        names << wifimessages::fileNameOfPath(file.path);
    logger.prepareFilesAnswer(names);
    for (auto _ : state) {
        emptyFolder(state, folder);
        Q_EMIT window->selectAllButton()->Action();
        Q_EMIT window->downloadButton()->Action();
        if (!runEventsUntil([&] { return window->busyWheel()->isHidden(); }))
            state.SkipWithError("the download did not end");
    }
    if (logger.requests.back() != wifimessages::request("get", names))
        state.SkipWithError("the window asked for other files than the logger made ready");
    if (QDir(folder).entryList(QDir::Files).size() != count ||
        readBytes(QDir(folder).filePath(files.names.back())) != files.contents.back())
        state.SkipWithError("the files were not written whole");
    state.SetBytesProcessed(state.iterations() * files.bytes);
    seams.wifiLogger.loggerPort = 0;
}

// The same bytes sent whole over a loopback connection; once all have arrived each file is
// written as a new file, as downloaded files are.
void plainLoopback(benchmark::State& state, int count, int rows) {
    const LoggerFiles& files = loggerFiles(count, rows);
    QTcpServer server;
    QTcpSocket receiver;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        state.SkipWithError("cannot listen on 127.0.0.1");
        return;
    }
    receiver.connectToHost(QHostAddress::LocalHost, server.serverPort());
    if (!runEventsUntil([&] { return server.hasPendingConnections(); })) {
        state.SkipWithError("no connection");
        return;
    }
    std::unique_ptr<QTcpSocket> sender(server.nextPendingConnection());
    const QString folder = BenchFixtures::get().freshFolder(QStringLiteral("loopback"));
    QByteArray sent;
    for (const QByteArray& content : files.contents)
        sent += content;
    for (auto _ : state) {
        emptyFolder(state, folder);
        QByteArray received;
        sender->write(sent);
        if (!runEventsUntil([&] {
                received += receiver.readAll();
                return received.size() == sent.size();
            }))
            state.SkipWithError("the bytes did not arrive");
        qsizetype at = 0;
        for (int i = 0; i < count; ++i) {
            const qsizetype size = files.contents[i].size();
            QFile file(QDir(folder).filePath(files.names[i]));
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
                file.write(received.constData() + at, size) != size || !file.flush())
                state.SkipWithError("cannot write a file");
            at += size;
        }
    }
    state.SetBytesProcessed(state.iterations() * files.bytes);
}

std::string name(const char* what, int count, int rows) {
    return std::string("wifi/") + what + ", " + std::to_string(count) + " files of " +
           std::to_string(rows) + " rows";
}

} // namespace

void registerWifiDownloadBenchmarks(TargetReport& report) {
    const std::pair<int, int> shapes[] = {{50, targetRows},
                                          {targetFiles, targetRows},
                                          {800, targetRows},
                                          {targetFiles, 125},
                                          {targetFiles, 2000}};
    for (const auto& [count, rows] : shapes) {
        const std::string download = name("download in the window", count, rows);
        const std::string loopback = name("plain loopback into files", count, rows);
        const int passes = std::max(1, rowsPerRepetition / (count * rows));
        timed(benchmark::RegisterBenchmark(loopback.c_str(), plainLoopback, count, rows))
            ->Iterations(passes);
        timed(benchmark::RegisterBenchmark(download.c_str(), downloadThroughWindow, count, rows))
            ->Iterations(passes);
        report.addTarget(download, loopback, 2.0);
    }
}
