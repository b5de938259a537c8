/*
 * Tests a data window opened on a sounding record: its state when made, the read when it is shown,
 * and the read on activation, which is skipped while the record holds unsaved edits. ReadSounding
 * writes a complete sounding file into the seams' Documents folder and reads it into a shared
 * record before any window exists. Each test declares TestSeams, then WindowsCleanedUp, then the
 * sounding. Objects are destroyed in reverse order, so the windows are deleted while the seams
 * still stand. Messages the window shows are collected in seams.messages rather than shown on
 * screen.
 */
#include "soundingwindows.h"
#include "testseams.h"

#include <QDir>
#include <QTest>

namespace {

// A sounding file in the test's Documents folder and a record read from it.
class ReadSounding {
public:
    // The bytes are written before getFileLocal runs, so the record holds the "As read first"
    // project line. The name given to setFName is the file's own name, so window titles end with
    // it.
    explicit ReadSounding(const TestSeams& seams)
        : path(QDir(seams.folders.documentsFolder()).filePath(QStringLiteral("7_1_a.vornu"))) {
        writeBytes(path, soundingFileBytes("As read first"));
        record->setFName(QStringLiteral("7_1_a.vornu"));
        record->localFile = path;
        QVERIFY(record->getFileLocal());
    }

    // sendEvent delivers the event at once, so whatever the window does on activation has finished
    // by the time this returns, with no real focus change needed.
    void activate(dataWindow& window) const {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activation);
    }

    QString path;
    KairausPtr record = std::make_shared<Kairaus>();
};

} // namespace

class DataWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void madeHiddenAtItsDesignSize();
    void showingReadsTheFileAtOnce();
    void activationReadsOnlyWithoutUnsavedEdits_data();
    void activationReadsOnlyWithoutUnsavedEdits();
    void theErrorMessagesOwnActivationDoesNotReadAgain();
    void closingSavesNothingAndDeletesTheWindow();
};

void DataWindowTest::madeHiddenAtItsDesignSize() {
    auto* window = new dataWindow;
    // The window is never shown or closed, so WA_DeleteOnClose never deletes it; the unique_ptr
    // does.
    const std::unique_ptr<dataWindow> owned(window);
    QVERIFY(window->isWindow());
    QVERIFY(!window->isVisible());
    QCOMPARE(window->size(), QSize(1000, 630));
    QCOMPARE(window->minimumSize(), QSize(800, 630));
    QCOMPARE(window->windowTitle(), QStringLiteral("Untitled"));
    QCOMPARE(window->oKairaus(), nullptr);
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
}

void DataWindowTest::showingReadsTheFileAtOnce() {
    TestSeams seams;
    WindowsCleanedUp cleanup;
    ReadSounding sounding(seams);
    auto* window = new dataWindow;
    window->setOKairaus(sounding.record);
    QCOMPARE(window->oKairaus(), sounding.record); // held, not copied
    // The title is the record's method text from the main window's tables, three blanks and the
    // file name, and it is set by setOKairaus alone.
    QCOMPARE(window->windowTitle(), mainWindow().tables.klaji.text(sounding.record->laji) +
                                        QStringLiteral("   7_1_a.vornu"));

    // The file changes between setOKairaus and show. The project line then reads "Changed on disk"
    // only if showing reads the file again rather than keeping the read made by ReadSounding.
    writeBytes(sounding.path, soundingFileBytes("Changed on disk"));
    window->show();
    QCOMPARE(sounding.record->info[0], QStringLiteral("Changed on disk"));
    QVERIFY(seams.messages.shown.isEmpty());
}

void DataWindowTest::activationReadsOnlyWithoutUnsavedEdits_data() {
    QTest::addColumn<bool>("unsavedEdits");
    QTest::addColumn<QString>("projectAfter");

    QTest::newRow("no unsaved edits: the file is read") << false << "Changed on disk";
    QTest::newRow("unsaved edits: kept") << true << "Edited";
}

void DataWindowTest::activationReadsOnlyWithoutUnsavedEdits() {
    QFETCH(bool, unsavedEdits);
    QFETCH(QString, projectAfter);
    TestSeams seams;
    WindowsCleanedUp cleanup;
    ReadSounding sounding(seams);
    auto* window = new dataWindow;
    window->setOKairaus(sounding.record);
    window->show();

    // The record is edited in memory, flagged or not, and renamed before the file changes. With
    // the flag false, activation overwrites "Edited" with the file's project. With it true, the
    // edit stays. In both rows the title follows the new name, and the flag keeps its value.
    sounding.record->info[0] = QStringLiteral("Edited");
    sounding.record->unsavedEdits = unsavedEdits;
    sounding.record->setFName(QStringLiteral("renamed.vornu"));
    writeBytes(sounding.path, soundingFileBytes("Changed on disk"));
    sounding.activate(*window);

    QCOMPARE(sounding.record->info[0], projectAfter);
    QCOMPARE(sounding.record->unsavedEdits, unsavedEdits);
    QVERIFY(window->windowTitle().endsWith(QStringLiteral("   renamed.vornu"))); // refreshed
}

void DataWindowTest::theErrorMessagesOwnActivationDoesNotReadAgain() {
    TestSeams seams;
    WindowsCleanedUp cleanup;
    ReadSounding sounding(seams);
    auto* window = new dataWindow;
    window->setOKairaus(sounding.record);
    window->show();
    // Putting a directory where the file was makes every later read fail without removing the
    // path.
    QVERIFY(QFile::remove(sounding.path));
    QVERIFY(QDir().mkpath(sounding.path)); // the file can no longer be read

    sounding.activate(*window);
    QCOMPARE(seams.messages.shown, QStringList{"Error accessing file"});
    sounding.activate(*window); // the closing message box gives the window back its activation
    // Only the one activation right after the message is skipped; the counts 1, 1, 2 show that the
    // next one reads and fails again.
    QCOMPARE(seams.messages.shown.size(), 1);
    sounding.activate(*window); // the user's next activation reads again
    QCOMPARE(seams.messages.shown.size(), 2);
}

void DataWindowTest::closingSavesNothingAndDeletesTheWindow() {
    TestSeams seams;
    WindowsCleanedUp cleanup;
    ReadSounding sounding(seams);
    const QByteArray before = readBytes(sounding.path);
    QPointer<dataWindow> window = new dataWindow;
    window->setOKairaus(sounding.record);
    window->show();
    sounding.record->info[0] = QStringLiteral("Edited");
    sounding.record->unsavedEdits = true;

    QVERIFY(window->close());
    // WA_DeleteOnClose deletes the window through a deferred delete, so the QPointer is null only
    // after these posted events run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QCOMPARE(readBytes(sounding.path), before);
    QVERIFY(seams.messages.shown.isEmpty() && seams.messages.asked.isEmpty());
    QCOMPARE(sounding.record->info[0], QStringLiteral("Edited")); // the record lives on
}

QTEST_MAIN(DataWindowTest)
#include "tst_datawindow.moc"
