/*
 * Tests the main window as mainWindow() opens it on the test's own folders, covering the data
 * folder, the job listing, expanding rows, the painted tags, the captions, the layout at several
 * sizes, and closing. OpenedMainWindow sets the application version, holds the TestSeams folders,
 * and deletes the main and preferences windows at the end, so each test starts from a new window.
 * Files must be placed with addSoundings before window() is first called to be listed at opening.
 * Files added later show only after getFOpen and getList run.
 */
#include "browser/joblistbox.h"
#include "browser/mainwindow.h"
#include "browserfixture.h"
#include "core/kielet.h"
#include "finnishtranslation.h"
#include "paintcounter.h"
#include "prefs/prefwindow.h"
#include "testseams.h"
#include "widgets/busywheel.h"
#include "widgets/cmetrobutton.h"
#include "widgets/iconset.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The main window as the program opens it, on the test's own folders. Each test gets a new one.
class OpenedMainWindow {
public:
    // Set before the window is made, because its title carries the version, for example
    // "VornU-Viewer (1.4.0)".
    OpenedMainWindow() { QCoreApplication::setApplicationVersion(QStringLiteral("1.4.0")); }
    // The main window is deleted first. The preferences window is deleted only while the QPointer
    // to it is not null.
    ~OpenedMainWindow() {
        delete &mainWindow();
        if (QPointer<PrefWindow> preferences = &prefWindow())
            delete preferences;
    }

    // Places files in the data folder before the window opens.
    void addSoundings(const QStringList& names) const {
        // The same folder the first test expects as the window's dFolder. If a QVERIFY here fails,
        // it returns only from this helper and records the failure for the test.
        const QDir data(seams.folders.documentsFolder() + QStringLiteral("/VornU_data"));
        QVERIFY(data.mkpath("."));
        for (const QString& name : names)
            writeBytes(data.filePath(name), "not read by the listing\n");
    }

    MainWindow& window() const { return mainWindow(); }

    TestSeams seams;
};

// The order matches the caption lists in the tests: index 6 is Config and index 7 is Browse, which
// the layout test places at the right.
QList<cMetroButton*> toolbarOf(const MainWindow& window) {
    return {window.refreshButton(), window.openButton(),   window.readButton(),
            window.exportButton(),  window.deleteButton(), window.printButton(),
            window.configButton(),  window.browseButton()};
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freshStartCreatesTheDataFolder();
    void openingListsTheDataFolderByJob();
    void jobsExpandAndCollapseInTheList();
    void paintingTagsThePointRows();
    void controlsAtCreation();
    void captionsInTheSystemLanguage();
    void scrolledListKeepsItsBorderAtTheEdges();
    void controlsFollowTheWindowSize_data();
    void controlsFollowTheWindowSize();
    void closingClosesThePreferencesAndQuits();
};

// The data folder is missing before the first window() call. Opening the window creates it, lists
// no rows, shows the main window, and keeps the preferences window hidden.
void MainWindowTest::freshStartCreatesTheDataFolder() {
    OpenedMainWindow opened;
    const QString data = opened.seams.folders.documentsFolder() + QStringLiteral("/VornU_data");
    QVERIFY(!QFileInfo::exists(data));

    MainWindow& window = opened.window();
    QCOMPARE(window.windowTitle(), "VornU-Viewer (1.4.0)");
    QCOMPARE(window.dFolder, data);
    QVERIFY(QFileInfo(data).isDir());
    QCOMPARE(window.listRows().listRowCount(), 0);
    QVERIFY(window.isVisible());
    QVERIFY(!prefWindow().isVisible());

    // The window is opened once: a second use neither lists nor opens again.
    opened.addSoundings({"1_1_a.vornu"});
    QCOMPARE(&mainWindow(), &window);
    QCOMPARE(window.listRows().listRowCount(), 0);
}

// Only .vornu names are listed, so notes.txt and the .bak file are left out, which gives 8
// records. plain.vornu falls under the empty job, both job 2 files share one row, and 012 and 12
// stay separate rows. The expected order puts "" first and A1 before the numeric jobs.
void MainWindowTest::openingListsTheDataFolderByJob() {
    OpenedMainWindow opened;
    opened.addSoundings({"10_1_a.vornu", "2_10_a.vornu", "2_9_a.vornu", "plain.vornu",
                         "7_only.vornu", "A1_2_x.vornu", "012_1_a.vornu", "12_2_b.vornu",
                         "notes.txt", "12_3_x.vornu.bak"});
    MainWindow& window = opened.window();
    QCOMPARE(listedRows(window), (QStringList{"", "A1", "2", "7", "10", "012", "12"}));
    QCOMPARE(window.lKairaukset().size(), 8);
    // The files are only listed, not read, so the read list stays empty and no header is filled.
    QVERIFY(window.Kairaukset().isEmpty());
    for (const KairausPtr& record : window.lKairaukset())
        QVERIFY(record->header(HeaderLine::Project).isEmpty()); // nothing was read
}

// Row 0 is job 2. Expanding it adds its points, indented by two spaces, with 9 before 10. Row 1 is
// then a LocalPoint row whose tag is the first listed record.
void MainWindowTest::jobsExpandAndCollapseInTheList() {
    OpenedMainWindow opened;
    opened.addSoundings({"2_10_a.vornu", "2_9_a.vornu", "3_1_a.vornu"});
    MainWindow& window = opened.window();
    JobListBox* list = window.jobList();
    JobPointModel& rows = window.listRows();

    list->expand(rows.indexOfRow(0)); // as the user expands it
    QVERIFY(rows.isExpanded(0));
    QCOMPARE(listedRows(window), (QStringList{"2", "  9", "  10", "3"}));
    QCOMPARE(rows.cellTag(1, 0), JobPointModel::RowKind::LocalPoint);
    QCOMPARE(rows.rowTag(1), window.lKairaukset()[0]);

    // After job 2 expands into three rows, job 3 is row 3. Expanding it through the model must
    // also show as expanded in the view.
    rows.setExpanded(3, true); // as a rebuild expands it again
    QVERIFY(list->isExpanded(rows.indexOfRow(3)));
    QCOMPARE(listedRows(window), (QStringList{"2", "  9", "  10", "3", "  1"}));

    list->collapse(rows.indexOfRow(0));
    // Collapsing job 2 moves job 3 up to row 1, and it stays open.
    QCOMPARE(listedRows(window), (QStringList{"2", "3", "  1"}));

    // Refresh keeps job 3 open, now with the point that was added meanwhile.
    opened.addSoundings({"3_2_a.vornu"});
    // The new file is listed only after this scan and rebuild. The rebuilt list keeps job 3 open
    // and clears the selection.
    window.getFOpen();
    window.getList();
    QCOMPARE(listedRows(window), (QStringList{"2", "3", "  1", "  2"}));
    QVERIFY(list->isExpanded(rows.indexOfRow(1)));
    QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
}

// cellTag is written only while the list paints, so before the grab even the local point row has
// no tag.
void MainWindowTest::paintingTagsThePointRows() {
    OpenedMainWindow opened;
    opened.addSoundings({"2_9_a.vornu", "3_1_a.vornu"});
    MainWindow& window = opened.window();
    JobPointModel& rows = window.listRows();
    rows.setExpanded(0, true);
    QCOMPARE(rows.cellTag(1, 1), JobPointModel::RowKind::None); // not painted yet

    window.jobList()->selectionModel()->select(rows.indexOfRow(1), QItemSelectionModel::Select |
                                                                       QItemSelectionModel::Rows);
    const QImage shown = window.jobList()->grab().toImage();
    // Written by the painting, web access off or not.
    QCOMPARE(rows.cellTag(1, 1), JobPointModel::RowKind::UploadMark);
    QCOMPARE(rows.cellTag(0, 1), JobPointModel::RowKind::None);
    QCOMPARE(rows.cellTag(2, 1), JobPointModel::RowKind::None);

    // The selected point row is blue across the list, from its indent to its mark column.
    const QRect pointRow = window.jobList()->visualRect(rows.indexOfRow(1));
    // grab() includes the list's frame, so the viewport's offset is added to the row's rectangle.
    // The pixel is taken at the row's vertical center, one pixel in from each viewport edge, which
    // puts one point in column 0 and one in column 1.
    const QPoint inViewport = window.jobList()->viewport()->mapTo(window.jobList(), QPoint());
    const int y = inViewport.y() + pointRow.center().y();
    for (int x : {inViewport.x() + 1, inViewport.x() + window.jobList()->viewport()->width() - 2})
        QCOMPARE(shown.pixelColor(x, y), QColor(0x00, 0x7F, 0xFF));
}

void MainWindowTest::controlsAtCreation() {
    OpenedMainWindow opened;
    MainWindow& window = opened.window();
    const QStringList captions{
        "Project name:", "Job number:", "Point number:", "User:", "Machine number:", "Date:"};
    for (int i = 0; i < MainWindow::headerLines; ++i) {
        QCOMPARE(window.headerCaption(i)->text(), captions[i]);
        QVERIFY(window.infoLabel(i)->text().isEmpty());
    }
    QCOMPARE(window.titleLabel()->text(), "Jobs / Points");
    const QList<cMetroButton*> toolbar = toolbarOf(window);
    const QStringList buttonCaptions{"Refresh", "Open",  "Read",   "Export",
                                     "Delete",  "Print", "Config", "Browse"};
    for (int i = 0; i < MainWindow::toolbarButtons; ++i) {
        QCOMPARE(toolbar[i]->Caption(), buttonCaptions[i]);
        QVERIFY(!toolbar[i]->cDisabled);
        QVERIFY(!toolbar[i]->enabledIcon.isNull());
        QCOMPARE(toolbar[i]->captionSize, 20);
        QVERIFY(!toolbar[i]->typeSquare);
    }
    // Equal cache keys mean the Config button holds the same pixmap as icons::settings().
    QCOMPARE(toolbar[6]->enabledIcon.cacheKey(), icons::settings().cacheKey());
    QCOMPARE(window.pastedTextButton()->text(), "Tuo raaka-data");
    QVERIFY(!window.pastedTextButton()->isVisible());
    QVERIFY(!window.busyWheel()->isVisible());
    QVERIFY(window.jobList()->isVisible());
    QVERIFY(window.jobList()->selectionModel()->selectedIndexes().isEmpty());
    // 600 × 480 is also the "smallest" size in the layout test.
    QCOMPARE(window.minimumSize(), QSize(600, 480));

    // The list has a border around its empty inside.
    const QImage list = window.jobList()->grab().toImage();
    // The list is empty, so its center shows the inside background. Each edge pixel must differ
    // from it, which shows a border is drawn on all four sides.
    const QColor inside = list.pixelColor(list.width() / 2, list.height() / 2);
    for (const QPoint edge : {QPoint(0, list.height() / 2), QPoint(list.width() - 1, 100),
                              QPoint(100, 0), QPoint(100, list.height() - 1)})
        QVERIFY(list.pixelColor(edge) != inside);
}

// 60 jobs make the list scroll, and a maximum above 3 makes setValue(3) a real scroll.
void MainWindowTest::scrolledListKeepsItsBorderAtTheEdges() {
    OpenedMainWindow opened;
    QStringList names;
    for (int job = 1; job <= 60; ++job)
        names << QStringLiteral("%1_1_a.vornu").arg(job);
    opened.addSoundings(names);
    MainWindow& window = opened.window();
    window.getList();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
    JobListBox* list = window.jobList();
    QVERIFY(list->verticalScrollBar()->maximum() > 3);

    QWidget* inside = list->viewport();
    // Counts the viewport's paints, so the test waits until the scrolled position has actually
    // been painted.
    const PaintCounter insidePaints(inside);
    list->verticalScrollBar()->setValue(3);
    // Once the scrolled list has been painted, what the screen shows of its inside equals the
    // inside painted afresh.
    QTRY_VERIFY_WITH_TIMEOUT(insidePaints.count > 0, 30000);
    const QPoint at = inside->mapTo(&window, QPoint(0, 0));
    // Both images are turned into RGB32, so alpha does not affect the comparison; only the color
    // of each pixel does.
    const QImage shown = window.screen()
                             ->grabWindow(window.winId(), at.x(), at.y(), inside->width(),
                                          inside->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage painted = inside->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), painted.size());
    QVERIFY(shown == painted);
}

// The Finnish translation is loaded before the window is made, so every caption must equal the
// Kielet text in Finnish, as the project name check confirms.
void MainWindowTest::captionsInTheSystemLanguage() {
    FinnishTranslation finnish;
    QVERIFY(finnish.loaded);
    OpenedMainWindow opened;
    MainWindow& window = opened.window();
    QCOMPARE(Kielet::loc_projectname(), "Projektin nimi:");

    const QList<QString (*)()> headerCaptions{&Kielet::loc_projectname,   &Kielet::loc_jobnumber,
                                              &Kielet::loc_pointnumber,   &Kielet::loc_user,
                                              &Kielet::loc_machinenumber, &Kielet::loc_date};
    for (int i = 0; i < MainWindow::headerLines; ++i)
        QCOMPARE(window.headerCaption(i)->text(), headerCaptions[i]());
    QCOMPARE(window.titleLabel()->text(), Kielet::loc_jobpoint());

    const QList<QString (*)()> buttonCaptions{
        &Kielet::loc_refresh, &Kielet::loc_open,  &Kielet::loc_read,   &Kielet::loc_export,
        &Kielet::loc_delete,  &Kielet::loc_print, &Kielet::loc_config, &Kielet::loc_browse};
    const QList<cMetroButton*> toolbar = toolbarOf(window);
    for (int i = 0; i < MainWindow::toolbarButtons; ++i) {
        const cMetroButton& button = *toolbar[i];
        QCOMPARE(button.Caption(), buttonCaptions[i]());
        // The whole caption is drawn inside the button.
        const QFontMetricsF metrics(button.captionFont());
        const QPointF baseline = button.look().captionAt;
        // The caption must fit inside the button: for each one, its baseline x plus its advance
        // may not pass the width, and the ascent above and descent below the baseline must stay
        // within the height.
        QVERIFY2(baseline.x() + metrics.horizontalAdvance(button.Caption()) <= button.width(),
                 qPrintable(button.Caption()));
        QVERIFY(baseline.y() - metrics.ascent() >= 0);
        QVERIFY(baseline.y() + metrics.descent() <= button.height());
    }
}

// Each row gives the window size and the expected geometries. The list is w − 424 wide and h − 38
// high, so the designed 664 × 522 gives 240 × 484. The first caption sits at (w − 190, h − 280),
// the wheel at (w − 188, h − 28), and the hidden button at x = w − 206. The job column is the list
// width minus 32, so 240 − 32 = 208.
void MainWindowTest::controlsFollowTheWindowSize_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("list");
    QTest::addColumn<QRect>("title");
    QTest::addColumn<QRect>("firstCaption");
    QTest::addColumn<QRect>("firstValue");
    QTest::addColumn<QRect>("wheel");
    QTest::addColumn<QRect>("hiddenButton");
    QTest::addColumn<int>("jobColumn");
    QTest::newRow("designed") << QSize(664, 522) << QRect(212, 32, 240, 484)
                              << QRect(212, 0, 240, 32) << QRect(474, 242, 180, 20)
                              << QRect(494, 262, 160, 20) << QRect(476, 494, 16, 16)
                              << QRect(458, 184, 200, 20) << 208;
    QTest::newRow("smallest") << QSize(600, 480) << QRect(212, 32, 176, 442)
                              << QRect(212, 0, 176, 32) << QRect(410, 200, 180, 20)
                              << QRect(430, 220, 160, 20) << QRect(412, 452, 16, 16)
                              << QRect(394, 184, 200, 20) << 144;
    QTest::newRow("larger") << QSize(800, 600) << QRect(212, 32, 376, 562) << QRect(212, 0, 376, 32)
                            << QRect(610, 320, 180, 20) << QRect(630, 340, 160, 20)
                            << QRect(612, 572, 16, 16) << QRect(594, 184, 200, 20) << 344;
}

void MainWindowTest::controlsFollowTheWindowSize() {
    QFETCH(QSize, size);
    QFETCH(QRect, list);
    QFETCH(QRect, title);
    QFETCH(QRect, firstCaption);
    QFETCH(QRect, firstValue);
    QFETCH(QRect, wheel);
    QFETCH(QRect, hiddenButton);
    QFETCH(int, jobColumn);
    OpenedMainWindow opened;
    MainWindow& window = opened.window();
    // Going through 800 × 700 makes each size a real resize.
    window.resize(800, 700); // sizes are reached from any other size
    window.resize(size);
    QCOMPARE(window.size(), size);

    QCOMPARE(window.jobList()->geometry(), list);
    QCOMPARE(window.titleLabel()->geometry(), title);
    for (int i = 0; i < MainWindow::headerLines; ++i) {
        // Each following header line sits 40 pixels below the one above it.
        QCOMPARE(window.headerCaption(i)->geometry(), firstCaption.translated(0, 40 * i));
        QCOMPARE(window.infoLabel(i)->geometry(), firstValue.translated(0, 40 * i));
    }
    QCOMPARE(window.busyWheel()->geometry(), wheel);
    QCOMPARE(window.pastedTextButton()->geometry(), hiddenButton);
    // The left column stays where it was designed, even partly outside a smaller window; the
    // two buttons at the right keep their distance to the right edge.
    const QList<cMetroButton*> toolbar = toolbarOf(window);
    // The first six buttons form a column at x = 6, each 80 high and 86 apart. Config and Browse
    // share the hidden button's x, at y = 6 and y = 92.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(toolbar[i]->geometry(), QRect(6, 6 + 86 * i, 200, 80));
    QCOMPARE(toolbar[6]->geometry(), QRect(hiddenButton.left(), 6, 200, 80));
    QCOMPARE(toolbar[7]->geometry(), QRect(hiddenButton.left(), 92, 200, 80));

    // The mark column keeps its width; the job column takes the rest of the list's width.
    const JobListBox* box = window.jobList();
    QCOMPARE(box->columnWidth(1), 32);
    QCOMPARE(box->columnWidth(0), jobColumn);
}

// The close is queued so it happens only once the loop runs. A 30 second timer ends the loop with
// 1, so a window that never quits fails the test instead of hanging it.
void MainWindowTest::closingClosesThePreferencesAndQuits() {
    OpenedMainWindow opened;
    MainWindow& window = opened.window();
    QPointer<PrefWindow> preferences = &prefWindow();

    QEventLoop running;
    QTimer::singleShot(0, &window, [&] { window.close(); });
    QTimer::singleShot(30000, &running, [&] { running.exit(1); });
    QCOMPARE(running.exec(), 0); // the program was asked to end with status 0
    // Runs the pending deferred deletions, so a window deleted with deleteLater is gone before the
    // QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!preferences); // the preferences window ran its closing and is gone
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
