// Converting a 2 MB logger dump into sounding files, against writing the same files' bytes.

#include "benchfixtures.h"
#include "benchmarks.h"
#include "core/folders.h"
#include "core/seams.h"
#include "record/loggertextconverter.h"
#include "targetreport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char* plainWrite = "converter/writing the same files' bytes";
const char* oneName = "converter/records of one name";

// The folder the converter writes into.
QString dataFolder() {
    return QDir(seams::get<Folders>().documentsFolder()).filePath(QStringLiteral("VornU_data"));
}

// Each conversion starts from an empty data folder, as the first reading of a season does.
void emptyDataFolder(benchmark::State& state) {
    state.PauseTiming();
    QDir(dataFolder()).removeRecursively();
    state.ResumeTiming();
}

void convert(benchmark::State& state) {
    const QString& dump = BenchFixtures::get().loggerDump();
    LoggerTextConverter converter;
    ConversionOutcome outcome;
    for (auto _ : state) {
        emptyDataFolder(state);
        outcome = converter.convertSerialText(dump);
    }
    if (outcome.result != ConversionOutcome::Result::DataImported || outcome.recordsSkipped)
        state.SkipWithError("the dump did not convert cleanly");
    state.counters["files"] = double(outcome.files.size());
}

struct WrittenFile {
    QString name;
    QByteArray bytes;
};

// The files that the conversion of the dump writes, read back.
QList<WrittenFile> convertedFiles() {
    QDir(dataFolder()).removeRecursively();
    LoggerTextConverter converter;
    QList<WrittenFile> files;
    for (const QString& path :
         converter.convertSerialText(BenchFixtures::get().loggerDump()).files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.append({QFileInfo(path).fileName(), file.readAll()});
    }
    return files;
}

void writeSameBytes(benchmark::State& state) {
    const QList<WrittenFile> files = convertedFiles();
    qint64 bytes = 0;
    for (auto _ : state) {
        emptyDataFolder(state);
        const QDir folder(dataFolder());
        QDir().mkpath(folder.path());
        for (const WrittenFile& written : files) {
            QFile file(folder.filePath(written.name));
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
                file.write(written.bytes) != written.bytes.size() || !file.flush())
                state.SkipWithError("cannot write a file");
            bytes += written.bytes.size();
        }
    }
    state.counters["files"] = double(files.size());
    state.SetBytesProcessed(bytes);
}

// A logger text of the given number of records that all name the same sounding: each takes the
// next numbered name, so the cost per record must not grow with the number of names taken.
void convertRecordsOfOneName(benchmark::State& state) {
    const QString record = QStringLiteral("e1234,5,12,06,77,1f0125,0456,123,3");
    const QString text = record.repeated(state.range(0));
    LoggerTextConverter converter;
    ConversionOutcome outcome;
    for (auto _ : state) {
        emptyDataFolder(state);
        outcome = converter.convertSerialText(text);
    }
    if (outcome.files.size() != state.range(0))
        state.SkipWithError("not every record was written");
    state.SetComplexityN(state.range(0));
}

} // namespace

void registerConverterBenchmarks(TargetReport& report) {
    timed(benchmark::RegisterBenchmark(loggerConversionBenchmark, convert));
    timed(benchmark::RegisterBenchmark(plainWrite, writeSameBytes));
    report.addTarget(loggerConversionBenchmark, plainWrite, 3.0);
    // The fitted line and its RMS show whether the time grows linearly with the records.
    benchmark::RegisterBenchmark(oneName, convertRecordsOfOneName)
        ->Arg(1000)
        ->Arg(2000)
        ->Arg(4000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Complexity(benchmark::oN);
}
