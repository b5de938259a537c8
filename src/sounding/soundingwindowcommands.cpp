// The sounding window's toolbar commands: Refresh, Close, Print, Config, Save and the page
// switches.

#include "browser/mainwindow.h"
#include "browser/printjob.h"
#include "browser/textprinter.h"
#include "core/kielet.h"
#include "core/messages.h"
#include "core/seams.h"
#include "prefs/prefwindow.h"
#include "sounding/soundingwindow.h"
#include "web/soundingexchange.h"
#include "widgets/busywheel.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace {

constexpr int editorPage = 0;
constexpr int graphPageIndex = 1;
constexpr int teklaTab = 1;

} // namespace

void SoundingWindow::refresh() {
    reload(mBusyWheel);
}

void SoundingWindow::refreshGraph() {
    reload(graphWheel());
}

void SoundingWindow::reload(BusyWheel* wheel) {
    if (!moKairaus)
        return;
    const BusyWhile busy(wheel);
    commitPendingFreeText();
    // A failed read leaves the record cleared, and the refresh shows it so.
    readRecordAgain();
    paivita();
}

void SoundingWindow::closeWindow() {
    // Deleted once this handler has returned; nothing is saved and nothing is asked.
    close();
}

void SoundingWindow::closeFromGraph() {
    close();
}

void SoundingWindow::printPreview() {
    if (!moKairaus)
        return;
    const Kairaus& record = *moKairaus;
    // The text the preview shows, and the header lines as the record holds them now.
    printWithDialogs(record.tekla, boxHeaderLines(record));
}

void SoundingWindow::showPreferences() {
    PrefWindow& preferences = prefWindow();
    preferences.show();
    preferences.raise();
    preferences.activateWindow();
    preferences.Tabs()->setCurrentIndex(teklaTab);
}

void SoundingWindow::save() {
    if (!moKairaus)
        return;
    // Text typed just now goes into the file too.
    commitPendingFreeText();
    noticingMessages([this] {
        Kairaus& record = *moKairaus;
        // A sounding whose read failed holds nothing of its file: saving it would wipe the file.
        if (!record.done()) {
            seams::get<Messages>().showMessage(Kielet::loc_drillingnotready());
            return;
        }
        const BusyWhile busy(mBusyWheel);
        // A failed write or upload is reported once and keeps the edits marked as unsaved; a
        // failed write leaves the file whole.
        if (!record.localFile.isEmpty())
            record.saveFileLocal();
        else
            record.saveTo([](const Kairaus& sounding) {
                return soundingexchange::sendAllWeb(sounding, mainWindow().httpClient());
            });
    });
    showUnsavedMark();
}

void SoundingWindow::showGraph() {
    mPages->setCurrentIndex(graphPageIndex);
}

void SoundingWindow::showEditor() {
    mPages->setCurrentIndex(editorPage);
}
