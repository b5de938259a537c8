/*
 * Tests how the browser's job list reacts to clicks. A click on a point row fills the header panel
 * from that point's record, a click on a job row expands or collapses it, and a double-click opens
 * a sounding window. Each test builds a fresh OpenedBrowser, adds sounding files, builds the
 * window and expands job row 0, so the points of job 12 appear from row 1 on. The tests then drive
 * MainWindow directly or through QTest mouse events. Results are read back from the info labels,
 * the row model's records, the watcher's list of opened windows and the fixture's recorded
 * messages.
 */
#include "browser/joblistbox.h"
#include "browser/mainwindow.h"
#include "browserfixture.h"
#include "sounding/soundingwindow.h"
#include "widgets/busywheel.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Collects the text of every header label, from index 0 up to MainWindow::headerLines - 1, so that
// a whole panel can be compared in one QCOMPARE.
QStringList panelOf(const MainWindow& window) {
    QStringList texts;
    for (int i = 0; i < MainWindow::headerLines; ++i)
        texts << window.infoLabel(i)->text();
    return texts;
}

// The middle of a cell, `x` points from its left edge.
QPoint inCell(JobListBox* list, const QModelIndex& index, int x) {
    const QRect cell = list->visualRect(index);
    // The y is the cell's vertical centre, so only x decides where the click lands; x counts from
    // the cell's left edge, not from the viewport's.
    return {cell.left() + x, cell.center().y()};
}

} // namespace

class RowClicksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clickOnAPointShowsItsHeader();
    void headerOfAPointIsReadOnce();
    void pointThatCannotBeReadLeavesThePanel();
    void clickKeepsTheUnsavedEditsOfTheOpenWindow();
    void clickOnAJobRowTogglesIt_data();
    void clickOnAJobRowTogglesIt();
    void markOfALocalPointDoesNothingWithoutWebAccess();
    void doubleClickOpensTheFirstSelectedPoint();
    void doubleClickWithoutAPointOpensNothing_data();
    void doubleClickWithoutAPointOpensNothing();
};

void RowClicksTest::clickOnAPointShowsItsHeader() {
    OpenedBrowser opened;
    opened.addSounding("12_3_a.vornu", soundingFile("Ratapiha", "12", "3"));
    MainWindow& window = opened.window();
    // Expanding job 12 lists its only point as row 1, under the job row 0.
    opened.rows().setExpanded(0, true);

    QVERIFY(!window.listCellClick(1, 0, 30, 10));
    // Machine number (line 9) comes before the date (line 8).
    QCOMPARE(panelOf(window), (QStringList{"Ratapiha", "12", "3", "Matti", "V42", "12062026"}));
    // The row's record was read.
    QCOMPARE(opened.rows().rowTag(1)->header(HeaderLine::Project), "Ratapiha");
    // Once the read ends, the busy wheel must be hidden again, and no message may have been shown
    // for a point that reads correctly.
    QVERIFY(!window.busyWheel()->isVisible());
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

void RowClicksTest::headerOfAPointIsReadOnce() {
    OpenedBrowser opened;
    const QString path = opened.addSounding("12_3_a.vornu", soundingFile("Ratapiha", "12", "3"));
    const QString unnamedPath = opened.addSounding("12_4_a.vornu", soundingFile("", "12", "4"));
    MainWindow& window = opened.window();
    opened.rows().setExpanded(0, true);

    window.listCellClick(1, 0, 30, 10);
    // The file changes between the two clicks, yet the panel keeps "Ratapiha", so a named point's
    // record is read only at the first click.
    writeBytes(path, soundingFile("Changed on disk", "12", "3"));
    window.listCellClick(1, 0, 30, 10);
    QCOMPARE(window.infoLabel(0)->text(), "Ratapiha");

    // A point without a project name is read at every click.
    window.listCellClick(2, 0, 30, 10);
    // Label 2 holds the point number, third in the panel order checked in the first test, so a
    // changed number proves the file was read again.
    QCOMPARE(window.infoLabel(2)->text(), "4");
    writeBytes(unnamedPath, soundingFile("", "12", "44"));
    window.listCellClick(2, 0, 30, 10);
    QCOMPARE(window.infoLabel(2)->text(), "44");

    // The panel shows the record held in memory, as a sounding window may have changed it.
    opened.rows().rowTag(1)->header(HeaderLine::User) = QStringLiteral("Liisa");
    window.listCellClick(1, 0, 30, 10);
    // Label 3 is the user line. The value set on the record in memory shows up without any change
    // to the file.
    QCOMPARE(window.infoLabel(3)->text(), "Liisa");
}

void RowClicksTest::pointThatCannotBeReadLeavesThePanel() {
    OpenedBrowser opened;
    opened.addSounding("12_3_a.vornu", soundingFile("Ratapiha", "12", "3"));
    const QString gone = opened.addSounding("12_4_a.vornu", soundingFile("Satama", "12", "4"));
    MainWindow& window = opened.window();
    opened.rows().setExpanded(0, true);
    window.listCellClick(1, 0, 30, 10);
    // The panel as the first point left it, kept for comparison after the failed read.
    const QStringList shown = panelOf(window);

    // The second point is still listed, but its file is gone, so reading it fails; the panel must
    // keep the first point's texts and no message is shown.
    QVERIFY(QFile::remove(gone));
    QVERIFY(!window.listCellClick(2, 0, 30, 10));
    QCOMPARE(panelOf(window), shown);
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

// A point without a project name, as the converter writes every sounding, is read at every click,
// but not while its window holds edits that are not saved.
void RowClicksTest::clickKeepsTheUnsavedEditsOfTheOpenWindow() {
    OpenedBrowser opened;
    const QString path = opened.addSounding("12_4_a.vornu", soundingFile("", "12", "4"));
    MainWindow& window = opened.window();
    opened.rows().setExpanded(0, true);
    window.listCellClick(1, 0, 30, 10);
    SoundingWindow* sounding = opened.openSoundingWindow(1);
    QVERIFY(sounding);
    // Appends to the user field, which holds "Matti", giving an unsaved edit of "Matti + Liisa".
    QTest::keyClicks(sounding->headerField(HeaderLine::User), " + Liisa");

    // This unnamed point would be read again at this click. Instead, the record, panel, field and
    // the window's modified flag all keep the edit, and the file stays as first written.
    QVERIFY(!window.listCellClick(1, 0, 30, 10));
    const KairausPtr record = opened.rows().rowTag(1);
    QCOMPARE(record->header(HeaderLine::User), "Matti + Liisa");
    QVERIFY(record->hasUnsavedEdits());
    QCOMPARE(window.infoLabel(3)->text(), "Matti + Liisa");
    QCOMPARE(sounding->headerField(HeaderLine::User)->text(), "Matti + Liisa");
    QVERIFY(sounding->isWindowModified());
    QCOMPARE(readBytes(path), soundingFile("", "12", "4"));
}

// The x offsets pin the edge of the job text: 14 is just short of where a click in column 0
// toggles and 15 is just inside it. A click at 20 in the mark column toggles too.
void RowClicksTest::clickOnAJobRowTogglesIt_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("left edge of the job text") << 0 << 14 << false;
    QTest::newRow("job text") << 0 << 15 << true;
    QTest::newRow("mark column") << 1 << 20 << true;
}

void RowClicksTest::clickOnAJobRowTogglesIt() {
    QFETCH(int, column);
    QFETCH(int, x);
    QFETCH(bool, toggles);
    OpenedBrowser opened;
    opened.addSounding("12_3_a.vornu", soundingFile("Ratapiha", "12", "3"));
    opened.addSounding("12_4_a.vornu", soundingFile("Ratapiha", "12", "4"));
    MainWindow& window = opened.window();
    JobListBox* list = window.jobList();

    // As the user clicks: the place within the cell decides.
    const auto click = [&] {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          inCell(list, opened.rows().indexOfRow(0, column), x));
    };
    click();
    const QStringList expanded{"12", "  3", "  4"};
    // Both points belong to job 12, so there is one job row; expanding it adds points 3 and 4,
    // indented by two spaces.
    QCOMPARE(listedRows(window), toggles ? expanded : QStringList{"12"});
    click();
    // The second click collapses the job again, or, where clicks do not toggle, leaves it
    // collapsed.
    QCOMPARE(listedRows(window), QStringList{"12"});
}

void RowClicksTest::markOfALocalPointDoesNothingWithoutWebAccess() {
    OpenedBrowser opened;
    opened.addSounding("12_3_a.vornu", soundingFile("Ratapiha", "12", "3"));
    MainWindow& window = opened.window();
    opened.rows().setExpanded(0, true);
    window.jobList()->grab(); // the painting marks the point for upload
    QCOMPARE(opened.rows().cellTag(1, 1), JobPointModel::RowKind::UploadMark);

    QVERIFY(!window.listCellClick(1, 1, 10, 10));
    // QStringList(MainWindow::headerLines) holds that many empty strings, so the panel must still
    // be blank after the click on the mark.
    QCOMPARE(panelOf(window), QStringList(MainWindow::headerLines));
    QVERIFY(opened.rows().rowTag(1)->header(HeaderLine::Project).isEmpty()); // nothing was read
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

void RowClicksTest::doubleClickOpensTheFirstSelectedPoint() {
    OpenedBrowser opened;
    for (const QString point : {"1", "2", "3"})
        opened.addSounding("12_" + point + "_a.vornu", soundingFile("Ratapiha", "12", point));
    MainWindow& window = opened.window();
    opened.rows().setExpanded(0, true);
    // Selected out of order: the window opens on row 1, so "first" means the lowest selected row,
    // not the first one passed to select.
    opened.select({2, 3, 1});

    // Emitting the list's signal checks that it reaches the window; the second double-click below
    // calls the window's slot directly.
    Q_EMIT window.jobList()->listDoubleClicked();
    QCOMPARE(opened.watcher.soundingWindows.size(), 1);
    QCOMPARE(opened.watcher.soundingWindows[0]->oKairaus(), opened.rows().rowTag(1));

    // A second double-click opens another window on the same record.
    window.listDoubleClick();
    QCOMPARE(opened.watcher.soundingWindows.size(), 2);
    QCOMPARE(opened.watcher.soundingWindows[1]->oKairaus(), opened.rows().rowTag(1));
    QVERIFY(opened.watcher.soundingWindows[1] != opened.watcher.soundingWindows[0]);
}

void RowClicksTest::doubleClickWithoutAPointOpensNothing_data() {
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("nothing selected") << QList<int>{};
    // Row 0 is the job row, which has no record to open.
    QTest::newRow("job row selected") << QList<int>{0};
}

void RowClicksTest::doubleClickWithoutAPointOpensNothing() {
    QFETCH(QList<int>, selected);
    OpenedBrowser opened;
    opened.addSounding("12_3_a.vornu", soundingFile("Ratapiha", "12", "3"));
    MainWindow& window = opened.window();
    opened.rows().setExpanded(0, true);
    opened.select(selected);

    window.listDoubleClick();
    QVERIFY(opened.watcher.soundingWindows.isEmpty());
}

QTEST_MAIN(RowClicksTest)
#include "tst_rowclicks.moc"
