/*
 * Tests the browser's toolbar commands: refresh, open, read from a logger, import of pasted text,
 * preferences, browse for a folder, and delete. Each command is started by emitting the button's
 * Action signal or by clicking it. Most tests start from openTwoJobs, which gives row 0 for job
 * 12, rows 1 to 3 for its points and row 4 for job 13. Dialogs are watched, not used: the watcher
 * records the class name of each dialog shown and runs whileShown meanwhile, and folder answers
 * are set ahead with their requests counted. Tests then check the listed rows, files on disk,
 * opened windows and shown messages.
 */
#include "browser/joblistbox.h"
#include "browser/mainwindow.h"
#include "browserfixture.h"
#include "prefs/prefwindow.h"
#include "sounding/soundingwindow.h"
#include "widgets/busywheel.h"
#include "widgets/cmetrobutton.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Two jobs, the first listed expanded: 12 with the points 1, 2 and 3, and 13 with the point 1.
void openTwoJobs(OpenedBrowser& opened) {
    // Each name has the form job_point_a.vornu; section splits it on '_' to give the job and point
    // numbers written into the header.
    for (const QString name : {"12_1_a.vornu", "12_2_a.vornu", "12_3_a.vornu", "13_1_a.vornu"})
        opened.addSounding(
            name, soundingFile("Ratapiha", name.section('_', 0, 0), name.section('_', 1, 1)));
    // Called only so the window is built and lists the folder before row 0 can be expanded.
    opened.window();
    opened.rows().setExpanded(0, true);
}

// The data folder's sounding files.
QStringList soundingFiles(const OpenedBrowser& opened) {
    // Only the *.vornu files, sorted by name, so comparisons do not depend on directory order.
    return QDir(opened.dataFolder()).entryList({"*.vornu"}, QDir::Files, QDir::Name);
}

} // namespace

class ToolbarCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refreshKeepsExpandedJobs();
    void openOpensEverySelectedPoint();
    void openWithOnlyAJobRowOpensNothing();
    void commandsOnTheSelectionNeedOne();
    void readFromWiFiNeedsTheLoggerNetwork_data();
    void readFromWiFiNeedsTheLoggerNetwork();
    void readFromTheSerialLogger();
    void importOfPastedText();
    void configShowsThePreferences();
    void browseListsTheChosenFolder();
    void browseCancelledChangesNothing();
    void deleteRemovesTheSelectedPoints();
    void deleteOfOnlyJobRowsChangesNothing();
};

void ToolbarCommandsTest::refreshKeepsExpandedJobs() {
    OpenedBrowser opened;
    openTwoJobs(opened);
    // This point is added after the listing, so it appears only if refresh reads the folder again,
    // and it must appear under the still expanded job 12.
    opened.addSounding("12_4_a.vornu", soundingFile("Ratapiha", "12", "4"));

    Q_EMIT opened.window().refreshButton()->Action();
    QCOMPARE(listedRows(opened.window()), (QStringList{"12", "  1", "  2", "  3", "  4", "13"}));
    QVERIFY(!opened.window().busyWheel()->isVisible());
}

void ToolbarCommandsTest::openOpensEverySelectedPoint() {
    OpenedBrowser opened;
    openTwoJobs(opened);
    // Row 4 is job 13, a job row, so only points 1 to 3 open, in row order rather than selection
    // order.
    opened.select({3, 0, 1, 2});

    Q_EMIT opened.window().openButton()->Action();
    const QList<QPointer<SoundingWindow>>& windows = opened.watcher.soundingWindows;
    QCOMPARE(windows.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(windows[i]->oKairaus(), opened.rows().rowTag(i + 1)); // the row's own record

    // Opening the same points again gives new windows on the same records.
    Q_EMIT opened.window().openButton()->Action();
    QCOMPARE(windows.size(), 6);
    // windows[3] is the first of the second batch, on the same record as windows[0].
    QCOMPARE(windows[3]->oKairaus(), windows[0]->oKairaus());
}

void ToolbarCommandsTest::openWithOnlyAJobRowOpensNothing() {
    OpenedBrowser opened;
    openTwoJobs(opened);
    // Row 4 is job 13's collapsed job row, so no point is selected.
    opened.select({4});

    Q_EMIT opened.window().openButton()->Action();
    QVERIFY(opened.watcher.soundingWindows.isEmpty());
    QVERIFY(!opened.window().busyWheel()->isVisible());
}

void ToolbarCommandsTest::commandsOnTheSelectionNeedOne() {
    OpenedBrowser opened;
    openTwoJobs(opened);
    MainWindow& window = opened.window();

    // Nothing is selected, so open, export and delete must each do nothing: no window, no save
    // request, no message, and all four files kept.
    for (cMetroButton* button : {window.openButton(), window.exportButton(), window.deleteButton()})
        Q_EMIT button->Action();
    QVERIFY(opened.watcher.soundingWindows.isEmpty());
    QVERIFY(opened.dialogs.saveRequests.isEmpty());
    QVERIFY(opened.seams.messages.shown.isEmpty());
    QCOMPARE(soundingFiles(opened).size(), 4);
}

void ToolbarCommandsTest::readFromWiFiNeedsTheLoggerNetwork_data() {
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<bool>("onLoggerNetwork");
    QTest::newRow("on the logger's network") << QStringList{"172.24.1.20"} << true;
    QTest::newRow("only the last of several")
        << QStringList{"127.0.0.1", "192.168.1.4", "172.24.1.7"} << true;
    QTest::newRow("a neighbouring network") << QStringList{"172.24.10.5"} << false;
    QTest::newRow("no IPv4 address") << QStringList{} << false;
}

void ToolbarCommandsTest::readFromWiFiNeedsTheLoggerNetwork() {
    QFETCH(QStringList, addresses);
    QFETCH(bool, onLoggerNetwork);
    OpenedBrowser opened;
    opened.interfaces.addresses = addresses;
    openTwoJobs(opened);
    QVERIFY(prefWindow().VirudEersion(0)->isChecked()); // the WiFi logger, as stored by default
    const KairausPtr listed = opened.rows().rowTag(1);
    // The dialog downloads a sounding of an expanded job.
    opened.watcher.whileShown = [&opened] {
        opened.addSounding("12_4_a.vornu", soundingFile("Ratapiha", "12", "4"));
    };

    Q_EMIT opened.window().readButton()->Action();
    if (onLoggerNetwork) {
        // On the logger's network the WiFi dialog is shown once, and the point it adds is listed
        // afterwards under the expanded job 12.
        QCOMPARE(opened.watcher.dialogs, QStringList{"WifiDownloadWindow"});
        QVERIFY(opened.seams.messages.shown.isEmpty());
        QCOMPARE(listedRows(opened.window()),
                 (QStringList{"12", "  1", "  2", "  3", "  4", "13"}));
    } else {
        QVERIFY(opened.watcher.dialogs.isEmpty());
        QCOMPARE(opened.seams.messages.shown, QStringList{"Connect VornU WiFi"});
        QCOMPARE(opened.rows().rowTag(1), listed); // not listed again
    }
}

void ToolbarCommandsTest::readFromTheSerialLogger() {
    OpenedBrowser opened;
    openTwoJobs(opened);
    // Checking VirudEersion(1) switches the read command from the WiFi dialog to the serial one.
    prefWindow().VirudEersion(1)->setChecked(true);
    opened.watcher.whileShown = [&opened] {
        opened.addSounding("12_4_a.vornu", soundingFile("Ratapiha", "12", "4"));
    };

    Q_EMIT opened.window().readButton()->Action();
    QCOMPARE(opened.watcher.dialogs, QStringList{"SerialReadDialog"});
    QVERIFY(opened.seams.messages.shown.isEmpty()); // no network is needed
    QCOMPARE(listedRows(opened.window()), (QStringList{"12", "  1", "  2", "  3", "  4", "13"}));
    QVERIFY(!opened.window().busyWheel()->isVisible());
}

void ToolbarCommandsTest::importOfPastedText() {
    OpenedBrowser opened;
    openTwoJobs(opened);
    opened.watcher.whileShown = [&opened] {
        opened.addSounding("12_4_a.vornu", soundingFile("Ratapiha", "12", "4"));
    };

    // The pasted-text dialog adds a point while shown, and the list must show it once the dialog
    // closes.
    opened.window().pastedTextButton()->click();
    QCOMPARE(opened.watcher.dialogs, QStringList{"PastedTextWindow"});
    QCOMPARE(listedRows(opened.window()), (QStringList{"12", "  1", "  2", "  3", "  4", "13"}));
}

void ToolbarCommandsTest::configShowsThePreferences() {
    OpenedBrowser opened;
    QVERIFY(!prefWindow().isVisible());
    Q_EMIT opened.window().configButton()->Action();
    QVERIFY(prefWindow().isVisible());
    // The main window stays visible while the preferences are shown.
    QVERIFY(opened.window().isVisible());
}

void ToolbarCommandsTest::browseListsTheChosenFolder() {
    OpenedBrowser opened;
    openTwoJobs(opened);
    // A second folder under the fixture's root holds one sounding of job 7, so the listing after
    // browsing is told apart from the data folder's.
    const QString other = opened.seams.folders.root() + QStringLiteral("/Other");
    QVERIFY(QDir().mkpath(other));
    writeBytes(other + QStringLiteral("/7_1_a.vornu"), soundingFile("Satama", "7", "1"));

    // The fixture's folder dialog answers with this path.
    opened.dialogs.folderAnswer = other;
    Q_EMIT opened.window().browseButton()->Action();
    QCOMPARE(opened.window().dFolder, other);
    QCOMPARE(listedRows(opened.window()), QStringList{"7"});

    // Even the same folder again comes with every job collapsed.
    opened.rows().setExpanded(0, true);
    Q_EMIT opened.window().browseButton()->Action();
    QCOMPARE(listedRows(opened.window()), QStringList{"7"});
    // Both presses asked the dialog for a folder, so the second listing follows a real choice.
    QCOMPARE(opened.dialogs.folderRequests, 2);
}

void ToolbarCommandsTest::browseCancelledChangesNothing() {
    OpenedBrowser opened;
    openTwoJobs(opened);
    opened.select({2});
    const KairausPtr listed = opened.rows().rowTag(2);

    // No folderAnswer is set, so the request counts as cancelled: the folder, the records, the
    // selection on row 2 and the listing stay as before.
    Q_EMIT opened.window().browseButton()->Action();
    QCOMPARE(opened.dialogs.folderRequests, 1);
    QCOMPARE(opened.window().dFolder, opened.dataFolder());
    QCOMPARE(opened.rows().rowTag(2), listed);
    QCOMPARE(opened.window().jobList()->selectionIndex(), 2);
    QCOMPARE(listedRows(opened.window()), (QStringList{"12", "  1", "  2", "  3", "13"}));
}

void ToolbarCommandsTest::deleteRemovesTheSelectedPoints() {
    OpenedBrowser opened;
    openTwoJobs(opened);
    opened.rows().setExpanded(4, true); // job 13 and its one point
    // The job row 12, its points 1 and 3, and the only point of job 13.
    opened.select({0, 1, 3, 5});

    // Selecting the job row 0 deletes nothing by itself; only the three point files go, leaving
    // 12_2_a.vornu.
    Q_EMIT opened.window().deleteButton()->Action();
    QCOMPARE(soundingFiles(opened), QStringList{"12_2_a.vornu"});
    QVERIFY(opened.seams.messages.shown.isEmpty());
    // Job 13 has no sounding left; job 12 stays expanded.
    QCOMPARE(listedRows(opened.window()), (QStringList{"12", "  2"}));
}

void ToolbarCommandsTest::deleteOfOnlyJobRowsChangesNothing() {
    OpenedBrowser opened;
    openTwoJobs(opened);
    // Rows 0 and 4 are the two job rows, so no point is selected and delete has nothing to remove.
    opened.select({0, 4});
    const QList<KairausPtr> listed = opened.window().lKairaukset();

    Q_EMIT opened.window().deleteButton()->Action();
    QCOMPARE(soundingFiles(opened).size(), 4);
    QCOMPARE(opened.window().lKairaukset(), listed); // not listed again
    QCOMPARE(opened.window().jobList()->selectionIndex(), 0);
}

QTEST_MAIN(ToolbarCommandsTest)
#include "tst_toolbarcommands.moc"
