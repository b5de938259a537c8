#include "browser/joblistbox.h"
#include "browser/mainwindow.h"
#include "sounding/soundingopening.h"
#include "widgets/busywheel.h"

#include <QLabel>

namespace {

// Clicks at the left edge of a job row, up to this far in, are the list's own.
constexpr int jobRowToggleEdge = 14;

// The header line each value label of the header panel shows.
constexpr std::array<HeaderLine, MainWindow::headerLines> panelLines{
    HeaderLine::Project, HeaderLine::Job,           HeaderLine::Point,
    HeaderLine::User,    HeaderLine::MachineNumber, HeaderLine::Date};

} // namespace

bool MainWindow::listCellClick(int row, int column, int x, int /*y*/) {
    using RowKind = JobPointModel::RowKind;
    const RowKind rowKind = rows.cellTag(row, 0);
    const RowKind mark = rows.cellTag(row, 1);
    if (x > jobRowToggleEdge && (rowKind == RowKind::WebJob || rowKind == RowKind::LocalJob)) {
        rows.setExpanded(row, !rows.isExpanded(row));
        return false;
    }
    if (column == 0 &&
        (rowKind == RowKind::CompleteWebPoint || rowKind == RowKind::PartialWebPoint)) {
        showWebHeader(row);
        return false;
    }
    if (column == 0 && rowKind == RowKind::LocalPoint) {
        showLocalHeader(row);
        return false;
    }
    if (column == 1 && mark == RowKind::DownloadMark) {
        downloadSounding(row);
        return true;
    }
    // Every point of the data folder carries the upload mark; it acts only while web access is on.
    if (column == 1 && mark == RowKind::UploadMark && webAccess())
        uploadSounding(row);
    return false;
}

void MainWindow::listDoubleClick() {
    const int row = mJobList->selectionIndex();
    if (row < 0)
        return;
    if (const KairausPtr record = rows.rowTag(row))
        openSoundingWindow(record);
}

void MainWindow::showLocalHeader(int row) {
    const KairausPtr record = rows.rowTag(row);
    if (!record)
        return;
    const BusyWhile busy(mBusyWheel);
    // A header not read yet is read now, unless the record holds edits that are not saved; a
    // failed read leaves the panel as it was.
    if (record->holdsHeader() || record->getFileLocalUnlessEdited())
        showHeader(*record);
}

void MainWindow::showHeader(const Kairaus& record) {
    for (int i = 0; i < headerLines; ++i)
        infoLabels[i]->setText(record.header(panelLines[i]));
}
