/*
 * Checks how the program starts and takes in files, all inside the program's own application
 * object built in main. It covers the application's version and names, opening a handed-over path
 * through openDocument or a QFileOpenEvent, quitting when the main window closes, and a save that
 * runs into a file size limit. Each test builds a TestSeams, whose messages record what the
 * program shows and asks, and a WindowsCleanedUp guard. It then writes its file into the seams'
 * documents folder before acting.
 */
#include "../record/filesizelimit.h"
#include "../sounding/soundingwindows.h"
#include "app/opendocument.h"
#include "app/virude.h"
#include "testseams.h"
#include "widgets/cmetrobutton.h"

#include <QDir>
#include <QEventLoop>
#include <QFileOpenEvent>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace {

// Joins a bare file name onto the seams' documents folder, so each test's file lands in the folder
// the seams set up for it.
QString documentPath(const TestSeams& seams, const QString& name) {
    return QDir(seams.folders.documentsFolder()).filePath(name);
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void applicationData();
    void handingOverAFile_data();
    void handingOverAFile();
    void theSameFileTwiceGivesTwoWindows();
    void aFileOpenEventHandsOverItsFile();
    void closingTheMainWindowQuitsWithSoundingWindowsOpen();
    void aSaveBeyondTheFileSizeLimitIsReported();
};

// Reads the version and names as they stand after the application object in main was built.
void StartupTest::applicationData() {
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.4.0"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Halvek Oy"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("VornU-Viewer"));
}

void StartupTest::handingOverAFile_data() {
    QTest::addColumn<QByteArray>("contents"); // empty: a folder stands where the file is named
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("sounding file") << soundingFileBytes("North side") << true << QStringList();
    QTest::newRow("another kind of text of 20 lines or more")
        << QByteArray("North side\n").repeated(25) << true << QStringList();
    // Nineteen copies make 19 lines, and chopped(1) drops only the last newline, so the text still
    // holds 19 lines, one short of the 20 that the 25-line row above clears.
    QTest::newRow("fewer than 20 lines")
        << QByteArray("North side\n").repeated(19).chopped(1) << false << QStringList();
    // An empty array makes the test put a folder at the path, so reading fails and the error is
    // the only message shown.
    QTest::newRow("cannot be read") << QByteArray() << false << QStringList{"Error accessing file"};
}

void StartupTest::handingOverAFile() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, opens);
    TestSeams seams;
    WindowsCleanedUp cleanup;
    const QString path = documentPath(seams, QStringLiteral("3_2_handed.vornu"));
    if (contents.isEmpty())
        QVERIFY(QDir().mkpath(path));
    else
        writeBytes(path, contents);

    SoundingWindow* window = openDocument(path);

    QTEST(seams.messages.shown, "messages");
    QCOMPARE(openSoundingWindows().size(), opens ? 1 : 0);
    QCOMPARE(window != nullptr, opens);
    if (!opens)
        return;
    // Only reached when a window opened: it must be the very window openDocument returned, and it
    // shows the text's first line as its project.
    QCOMPARE(openSoundingWindows().constFirst(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->oKairaus()->fName(), QStringLiteral("3_2_handed.vornu"));
    QCOMPARE(window->oKairaus()->localFile, path);
    QCOMPARE(window->oKairaus()->header(HeaderLine::Project), QStringLiteral("North side"));
}

void StartupTest::theSameFileTwiceGivesTwoWindows() {
    TestSeams seams;
    WindowsCleanedUp cleanup;
    const QString path = documentPath(seams, QStringLiteral("3_2_handed.vornu"));
    writeBytes(path, soundingFileBytes("North side"));

    SoundingWindow* first = openDocument(path);
    SoundingWindow* second = openDocument(path);

    QVERIFY(first && second && first != second);
    QCOMPARE(openSoundingWindows().size(), 2);
    QCOMPARE(first->oKairaus(), second->oKairaus()); // two windows on one file are one document
}

void StartupTest::aFileOpenEventHandsOverItsFile() {
    TestSeams seams;
    WindowsCleanedUp cleanup;
    const QString path = documentPath(seams, QStringLiteral("3_2_handed.vornu"));
    writeBytes(path, soundingFileBytes("North side"));

    QFileOpenEvent handedOver(path);
    QVERIFY(QCoreApplication::sendEvent(qApp, &handedOver));

    QCOMPARE(openSoundingWindows().size(), 1);
    QCOMPARE(openSoundingWindows().constFirst()->oKairaus()->localFile, path);
}

void StartupTest::closingTheMainWindowQuitsWithSoundingWindowsOpen() {
    TestSeams seams;
    WindowsCleanedUp cleanup;
    const QString path = documentPath(seams, QStringLiteral("3_2_handed.vornu"));
    writeBytes(path, soundingFileBytes("North side"));
    MainWindow& window = mainWindow();
    QVERIFY(openDocument(path) && openDocument(path));

    // A local loop stands in for the application's run. The close is queued so it happens once the
    // loop runs, and a 30 second timer exits the loop with 1 if nothing ends it first.
    QEventLoop running;
    QTimer::singleShot(0, &window, [&] { window.close(); });
    QTimer::singleShot(30000, &running, [&] { running.exit(1); });
    QCOMPARE(running.exec(), 0);               // the program ends with status 0
    QCOMPARE(openSoundingWindows().size(), 2); // neither kept it running nor was asked anything
    QVERIFY(seams.messages.asked.isEmpty());
}

// A save that would make the file larger than the session allows fails like any other write:
// the program goes on, the old file stays whole, the failure is shown and the edits are kept.
void StartupTest::aSaveBeyondTheFileSizeLimitIsReported() {
    TestSeams seams;
    WindowsCleanedUp cleanup;
    const QString path = documentPath(seams, QStringLiteral("3_2_handed.vornu"));
    const QByteArray before = soundingFileBytes("North side");
    writeBytes(path, before);
    SoundingWindow* window = openDocument(path);
    QVERIFY(window);
    // A name is typed into the user field first, so the save has edits to keep and a file longer
    // than before to write.
    QTest::keyClicks(window->headerField(HeaderLine::User), QStringLiteral("Liisa"));

    {
        // Half the old file's size is below even the unchanged file: for a 400-byte file the limit
        // is 200 bytes, so writing the longer edited file must pass it.
        const FileSizeLimit limit(before.size() / 2, FileSizeLimit::Signal::AsTheProgramSetIt);
        Q_EMIT window->saveButton()->Action();
    }

    QCOMPARE(seams.messages.shown, QStringList{"Error accessing file"});
    QCOMPARE(readBytes(path), before);
    QCOMPARE(window->headerField(HeaderLine::User)->text(), QStringLiteral("Liisa"));
    QVERIFY(window->isWindowModified());
}

// The test runs inside the program's own application object, as the program does, started as
// from a shell that leaves every signal at its default.
int main(int argc, char* argv[]) {
    // Resets SIGXFSZ to its default, which ends a process whose write passes the file size limit,
    // so the save test meets only what the application object or the program sets for that signal.
    std::signal(SIGXFSZ, SIG_DFL);
    ViruDE application(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
