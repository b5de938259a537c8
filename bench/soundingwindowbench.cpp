// Opening a sounding window on a 10,000-row MWD sounding, and activating it again while its file
// is unchanged, against reading the same sounding into a record and building its export text; and
// saving a 2,000-row MWD sounding from its window, against writing its bytes with QSaveFile. The
// parts of the opening are measured too, so the cost of work it does twice shows.

#include "benchfixtures.h"
#include "benchmarks.h"
#include "browser/mainwindow.h"
#include "infra/teklabuilder.h"
#include "prefs/prefwindow.h"
#include "sounding/soundingwindow.h"
#include "targetreport.h"
#include "testseams.h"
#include "widgets/cmetrobutton.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace {

const char* windowOpening = "window/open a 10,000-row MWD sounding";
const char* readAndText = "window/getFileLocal + doTekla of the same";
const char* windowCreation = "window/part: create the window";
const char* windowRefresh = "window/part: one refresh (paivita)";
const char* windowActivation = "window/activation, its file unchanged";
const char* windowSave = "window/Save of the annotated sounding";
const char* plainSave = "window/its bytes written with QSaveFile";

// A record as the browser holds it once the sounding's header has been shown: read from its file.
KairausPtr readRecord(const QString& path) {
    auto record = std::make_shared<Kairaus>();
    record->localFile = path;
    record->setFName(QFileInfo(path).fileName());
    if (!record->getFileLocal())
        throw std::runtime_error("cannot read the fixture " + path.toStdString());
    return record;
}

// The main window, which the sounding window reaches for its tables and settings, is opened
// before any measurement.
void openMainWindow() {
    mainWindow();
    QCoreApplication::processEvents();
}

// As the browser opens it: made, given the record, shown; then the events of its showing (layout,
// exposure, the platform's activation) are handled.
void openWindows(benchmark::State& state) {
    openMainWindow();
    const KairausPtr record = readRecord(BenchFixtures::get().deepMwdSounding());
    for (auto _ : state) {
        auto* window = new SoundingWindow;
        window->setOKairaus(record);
        window->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (window->syvyysPopup()->count() <= BenchFixtures::deepMwdRows / 2)
            state.SkipWithError("the depth list was not filled");
        delete window;
        state.ResumeTiming();
    }
}

void readAndBuildText(benchmark::State& state) {
    openMainWindow();
    const KairausPtr record = readRecord(BenchFixtures::get().deepMwdSounding());
    for (auto _ : state) {
        if (!record->getFileLocal())
            state.SkipWithError("cannot read the sounding");
        exporttext::doTekla(*record, liveExportSettings(), mainWindow().tables);
    }
}

void createWindows(benchmark::State& state) {
    openMainWindow();
    for (auto _ : state) {
        auto* window = new SoundingWindow;
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}

void refreshWindow(benchmark::State& state) {
    openMainWindow();
    auto* window = new SoundingWindow;
    window->setOKairaus(readRecord(BenchFixtures::get().deepMwdSounding()));
    for (auto _ : state)
        window->paivita();
    delete window;
}

// A later activation of a shown window whose record holds no unsaved edits and whose file has not
// changed since the window read it, as when the user switches between windows.
void activateWindow(benchmark::State& state) {
    openMainWindow();
    auto* window = new SoundingWindow;
    window->setOKairaus(readRecord(BenchFixtures::get().deepMwdSounding()));
    window->show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        window->Event_Activate();
    delete window;
}

// Save in an open window; every save writes the whole file again.
void saveFromWindow(benchmark::State& state) {
    openMainWindow();
    const QString path = BenchFixtures::get().freshFolder(QStringLiteral("window-save")) +
                         QStringLiteral("/2301_1_V42.vornu");
    if (!QFile::copy(BenchFixtures::get().mwdSounding(), path))
        throw std::runtime_error("cannot copy the fixture to " + path.toStdString());
    auto* window = new SoundingWindow;
    window->setOKairaus(readRecord(path));
    window->show();
    RecordingMessages& messages = BenchFixtures::get().seams().messages;
    messages.shown.clear();
    for (auto _ : state) {
        window->oKairaus()->markEdited();
        Q_EMIT window->saveButton()->Action();
    }
    if (!messages.shown.isEmpty() || window->oKairaus()->hasUnsavedEdits())
        state.SkipWithError("the sounding was not saved");
    delete window;
}

void writeWithSaveFile(benchmark::State& state) {
    const QString source = BenchFixtures::get().mwdSounding();
    const QByteArray bytes = readBytes(source);
    const QString path = BenchFixtures::get().freshFolder(QStringLiteral("plain-save")) +
                         QStringLiteral("/2301_1_V42.vornu");
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.flush() || !file.commit())
            state.SkipWithError("cannot write the copy");
    }
}

} // namespace

void registerSoundingWindowBenchmarks(TargetReport& report) {
    timed(benchmark::RegisterBenchmark(readAndText, readAndBuildText));
    timed(benchmark::RegisterBenchmark(windowOpening, openWindows));
    timed(benchmark::RegisterBenchmark(windowCreation, createWindows));
    timed(benchmark::RegisterBenchmark(windowRefresh, refreshWindow));
    timed(benchmark::RegisterBenchmark(windowActivation, activateWindow));
    timed(benchmark::RegisterBenchmark(plainSave, writeWithSaveFile));
    timed(benchmark::RegisterBenchmark(windowSave, saveFromWindow));
    report.addTarget(windowOpening, readAndText, 3.0);
    report.addTarget(windowActivation, readAndText, 0.1);
    report.addTarget(windowSave, plainSave, 2.0);
}
