/*
 * Tests the EasyPrefs store through its file on disk. Each test makes a TestSeams, whose
 * preferences folder starts absent. It then writes a file there, or puts something else in the
 * way, and calls InitPrefFile to load it. Next it gets, sets and deletes entries and calls
 * WritePrefFile, and compares the bytes and mode left on disk. The store is reached only through
 * static calls, so each test's own load replaces whatever entries a test before it left. Link
 * shapes, a FileSizeLimit scope, and a folder, pipe or file in the way test how the file is
 * replaced and what happens when it cannot be read or made.
 */
#include "../record/filesizelimit.h"
#include "core/easyprefs.h"
#include "linkshapes.h"
#include "testseams.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

#include <sys/stat.h>

namespace {

// Read and write for the owner and nothing for anyone else: the mode every successful write must
// leave on the file, and the mode the test pipe is made with.
constexpr mode_t ownerOnly = 0600;

// Follows links as stat does, so a link gives the mode of the file it reaches. A missing path
// gives 0, which fails any comparison with ownerOnly. The mask drops the file-type bits, so a
// regular file made 0600 reads as 0600 and not 0100600.
mode_t modeOf(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

// The path the store must use, a fixed file name in the seams' preferences folder; the first test
// checks prefFilePath against it.
QString prefFileIn(const TestSeams& seams) {
    return QDir(seams.folders.preferencesFolder()).filePath(QStringLiteral("com.halvek.virude"));
}

// A preferences file holding `bytes`, loaded into the store.
void loadFile(const TestSeams& seams, const QByteArray& bytes) {
    // The folder starts absent, so it must be made before the bytes can be written; InitPrefFile
    // then loads exactly this file's entries.
    QVERIFY(QDir().mkpath(seams.folders.preferencesFolder()));
    writeBytes(prefFileIn(seams), bytes);
    EasyPrefs::InitPrefFile();
}

} // namespace

// Each slot builds its own TestSeams, so no two tests share a folder; a slot with a _data partner
// runs once for each of its rows.
class EasyPrefsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstStartCreatesAnOwnerOnlyFile();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void keysMatchIgnoringCaseAndTheFirstEntryCounts();
    void valuesWithLineBreaksAreIgnored();
    void loadingDiscardsEarlierEntries();
    void booleans_data();
    void booleans();
    void numbers_data();
    void numbers();
    void folderItems();
    void windowFrames();
    void writingKeepsTheFileOwnerOnly();
    void writeThroughALinkReplacesTheFileItReaches_data();
    void writeThroughALinkReplacesTheFileItReaches();
    void failedWriteLeavesTheOldFile();
    void folderRemovedWhileRunningIsCreatedAgain();
    void unreadableFileIsNeverWritten_data();
    void unreadableFileIsNeverWritten();
    void fileThatCannotBeCreatedLeavesAStoreInMemory();
};

// With no folder at all, the load must make the folder and an empty file of mode 0600, and every
// getter then returns the default it is given.
void EasyPrefsTest::firstStartCreatesAnOwnerOnlyFile() {
    TestSeams seams;
    QVERIFY(!QFileInfo::exists(seams.folders.preferencesFolder()));

    EasyPrefs::InitPrefFile();

    const QString file = prefFileIn(seams);
    QCOMPARE(EasyPrefs::prefFilePath(), file);
    QVERIFY(QFileInfo(file).isFile());
    QCOMPARE(QFileInfo(file).size(), 0);
    QCOMPARE(modeOf(file), ownerOnly);
    QCOMPARE(EasyPrefs::GetPrefString("port", "none"), QStringLiteral("none"));
    QCOMPARE(EasyPrefs::GetPrefNumber("xaxis", 7), 7);
    QCOMPARE(EasyPrefs::GetPrefBoolean("tekTP", true), true);
}

// Each row pairs a loaded file with the bytes the first write must give. Every entry is written as
// key=value ending in LF. A bare key gains "=", and an empty line becomes a lone "=". CR, LF and
// CRLF all become LF, and a duplicate key is kept as a second line.
void EasyPrefsTest::fileRoundTrip_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("entries, bare key, empty line, one key twice")
        << QByteArray("a=1\nfoo\n\nk=1\nk=2\n") << QByteArray("a=1\nfoo=\n=\nk=1\nk=2\n");
    QTest::newRow("mixed line ends")
        << QByteArray("a=1\r\nb=2\rc=3\n\r\nd=4") << QByteArray("a=1\nb=2\nc=3\n=\nd=4\n");
    QTest::newRow("value after the first =")
        << QByteArray("url=http://x/?a=b\n") << QByteArray("url=http://x/?a=b\n");
    QTest::newRow("blank values and keys kept")
        << QByteArray(" k = v \n") << QByteArray(" k = v \n");
    // Decoding is decided per line: the line that is not UTF-8 is read as Latin-1 and written back
    // as UTF-8, so its bytes change, while the valid line is written unchanged.
    QTest::newRow("line that is not UTF-8 read as Latin-1")
        << QByteArray("name=p\xe4\xe4\ncity=\xc3\xa4t\xc3\xa4\n")
        << QByteArray("name=p\xc3\xa4\xc3\xa4\ncity=\xc3\xa4t\xc3\xa4\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    // Only the file's own byte-order mark goes; a mark at the start of a later line is its text.
    QTest::newRow("byte-order marks") << QByteArray("\xef\xbb\xbf"
                                                    "a=1\n\xef\xbb\xbf"
                                                    "b=2\n\xef\xbb\xbf\xef\xbb\xbf"
                                                    "c=3\n")
                                      << QByteArray("a=1\n\xef\xbb\xbf"
                                                    "b=2\n\xef\xbb\xbf\xef\xbb\xbf"
                                                    "c=3\n");
}

// Nothing is set between the load and the write, so the written bytes show only how lines are
// parsed and written back.
void EasyPrefsTest::fileRoundTrip() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, written);
    TestSeams seams;
    loadFile(seams, file);

    QVERIFY(EasyPrefs::WritePrefFile());
    QCOMPARE(readBytes(prefFileIn(seams)), written);

    // What was written reads back to the same entries: a second round changes nothing.
    EasyPrefs::InitPrefFile();
    QVERIFY(EasyPrefs::WritePrefFile());
    QCOMPARE(readBytes(prefFileIn(seams)), written);
}

// Lookup ignores case and stops at the first match, so "K" finds the first k and gives 1, not 2.
void EasyPrefsTest::keysMatchIgnoringCaseAndTheFirstEntryCounts() {
    TestSeams seams;
    loadFile(seams, "a=1\nk=1\nk=2\nb=3\n");
    QCOMPARE(EasyPrefs::GetPrefString("K", "-"), QStringLiteral("1"));

    EasyPrefs::SetPrefString("K", "X"); // changes the first entry only, which keeps its own key
    EasyPrefs::SetPrefString("New", "");
    QCOMPARE(EasyPrefs::GetPrefString("new", "-"), QString()); // an empty value is a value
    QVERIFY(EasyPrefs::WritePrefFile());
    // Traced: a=1 unchanged, the first k now X under its own lowercase key, the second k=2
    // untouched, b=3, then New= appended last in the case it was set with.
    QCOMPARE(readBytes(prefFileIn(seams)), QByteArray("a=1\nk=X\nk=2\nb=3\nNew=\n"));

    EasyPrefs::DeletePref("k"); // every entry of the key goes
    QCOMPARE(EasyPrefs::GetPrefString("k", "-"), QStringLiteral("-"));
    QVERIFY(EasyPrefs::WritePrefFile());
    QCOMPARE(readBytes(prefFileIn(seams)), QByteArray("a=1\nb=3\nNew=\n"));
}

// A value holding LF or CR would split into extra lines in the file, so neither set reaches it: a
// stays 1 and c is never written.
void EasyPrefsTest::valuesWithLineBreaksAreIgnored() {
    TestSeams seams;
    loadFile(seams, "a=1\n");

    EasyPrefs::SetPrefString("a", "2\nb=3");
    EasyPrefs::SetPrefString("c", "x\ry");
    QVERIFY(EasyPrefs::WritePrefFile());
    QCOMPARE(readBytes(prefFileIn(seams)), QByteArray("a=1\n"));
}

// An entry set before a load does not survive it; the load replaces the store's entries with the
// file's.
void EasyPrefsTest::loadingDiscardsEarlierEntries() {
    TestSeams seams;
    EasyPrefs::SetPrefString("early", "1");
    loadFile(seams, "a=1\n");
    QCOMPARE(EasyPrefs::GetPrefString("early", "gone"), QStringLiteral("gone"));
}

// Only the word true, here in capitals, reads as true. Any other present value, even 1, yes or
// empty, reads as false whatever the default. Only an absent key gives the default.
void EasyPrefsTest::booleans_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");

    QTest::newRow("true in capitals") << QByteArray("b=TRUE\n") << false << true;
    QTest::newRow("1 is not true") << QByteArray("b=1\n") << true << false;
    QTest::newRow("yes is not true") << QByteArray("b=yes\n") << true << false;
    QTest::newRow("empty is false") << QByteArray("b=\n") << true << false;
    QTest::newRow("absent gives the default") << QByteArray("c=true\n") << true << true;
}

void EasyPrefsTest::booleans() {
    QFETCH(QByteArray, file);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    TestSeams seams;
    loadFile(seams, file);
    QCOMPARE(EasyPrefs::GetPrefBoolean("b", defaultValue), expected);

    // Setting the opposite of what was read checks the stored text is the lowercase word true or
    // false.
    EasyPrefs::SetPrefBoolean("b", !expected);
    QCOMPARE(EasyPrefs::GetPrefString("b", {}),
             expected ? QStringLiteral("false") : QStringLiteral("true"));
}

// A present value is read from its leading number: the fraction is cut toward zero and trailing
// letters are ignored. No digits gives 0, not the default. A value past the qint64 range gives its
// maximum. Only an absent key gives 42.
void EasyPrefsTest::numbers_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("truncated") << QByteArray("n=2.9\n") << qint64(2);
    QTest::newRow("negative truncated toward zero") << QByteArray("n=-2.9\n") << qint64(-2);
    QTest::newRow("number before letters") << QByteArray("n=12abc\n") << qint64(12);
    QTest::newRow("letters read as 0, not the default") << QByteArray("n=abc\n") << qint64(0);
    QTest::newRow("saturates") << QByteArray("n=99999999999999999999\n")
                               << std::numeric_limits<qint64>::max();
    QTest::newRow("absent gives the default") << QByteArray("m=1\n") << qint64(42);
}

void EasyPrefsTest::numbers() {
    QFETCH(QByteArray, file);
    QFETCH(qint64, expected);
    TestSeams seams;
    loadFile(seams, file);
    QCOMPARE(EasyPrefs::GetPrefNumber("n", 42), expected);

    // A number is stored as plain decimal text with its sign.
    EasyPrefs::SetPrefNumber("n", -5);
    QCOMPARE(EasyPrefs::GetPrefString("n", {}), QStringLiteral("-5"));
}

// An empty stored value gives an empty string rather than the default, so a key set to nothing
// stays distinct from an absent one.
void EasyPrefsTest::folderItems() {
    TestSeams seams;
    loadFile(seams, "empty=\nkept=/data/soundings\n");

    QCOMPARE(EasyPrefs::GetPrefFolderItem("empty", "/default"), QString()); // none
    QCOMPARE(EasyPrefs::GetPrefFolderItem("kept", "/default"), QStringLiteral("/data/soundings"));
    QCOMPARE(EasyPrefs::GetPrefFolderItem("absent", "/default"), QStringLiteral("/default"));
    QCOMPARE(EasyPrefs::GetPrefFolderItem("absent", QString()), QString());

    EasyPrefs::SetPrefFolderItem("kept", QString()); // no location deletes the key
    QCOMPARE(EasyPrefs::GetPrefFolderItem("kept", "/default"), QStringLiteral("/default"));
}

// SetPrefWindow stores the geometry as x,y,width,height, and GetPrefWindow applies that text back
// to the widget.
void EasyPrefsTest::windowFrames() {
    TestSeams seams;
    loadFile(seams, "short=10,20\n");
    QWidget window;
    window.setGeometry(100, 110, 300, 200);

    EasyPrefs::SetPrefWindow("frame", &window);
    QCOMPARE(EasyPrefs::GetPrefString("frame", {}), QStringLiteral("100,110,300,200"));
    window.setGeometry(0, 0, 50, 50);
    EasyPrefs::GetPrefWindow("frame", window);
    QCOMPARE(window.geometry(), QRect(100, 110, 300, 200));

    EasyPrefs::GetPrefWindow("absent", window); // the window is left as it is
    QCOMPARE(window.geometry(), QRect(100, 110, 300, 200));
    // A fresh widget has no WA_Moved, so a missing key must leave it unplaced rather than give it
    // any position.
    QWidget unplaced;
    EasyPrefs::GetPrefWindow("absent", unplaced);
    QVERIFY(!unplaced.testAttribute(Qt::WA_Moved)); // still for the platform to place

    // Traced: "10,20" gives x 10, y 20, width 0 and height 0; the minimum size raises the last two
    // to 40 by 30.
    window.setMinimumSize(40, 30);
    EasyPrefs::GetPrefWindow("short", window); // missing fields read as 0, then the limits hold
    QCOMPARE(window.geometry(), QRect(10, 20, 40, 30));

    // A null window deletes the key rather than storing anything for it.
    EasyPrefs::SetPrefWindow("frame", nullptr);
    QCOMPARE(EasyPrefs::GetPrefString("frame", "gone"), QStringLiteral("gone"));
}

// The file is made 0604 by hand first, so the owner-only check afterwards shows the write set the
// mode rather than keeping the one it found.
void EasyPrefsTest::writingKeepsTheFileOwnerOnly() {
    TestSeams seams;
    loadFile(seams, "a=1\n");
    QVERIFY(QFile::setPermissions(prefFileIn(seams), QFileDevice::ReadOwner |
                                                         QFileDevice::WriteOwner |
                                                         QFileDevice::ReadOther));
    QCOMPARE(modeOf(prefFileIn(seams)), mode_t(0604));

    EasyPrefs::SetPrefString("b", "2");
    QVERIFY(EasyPrefs::WritePrefFile());
    QCOMPARE(modeOf(prefFileIn(seams)), ownerOnly);
    QCOMPARE(readBytes(prefFileIn(seams)), QByteArray("a=1\nb=2\n"));
}

void EasyPrefsTest::writeThroughALinkReplacesTheFileItReaches_data() {
    addLinkShapeRows();
}

// The file the link reaches is written, owner-only, and the link stays; a loop is no file.
void EasyPrefsTest::writeThroughALinkReplacesTheFileItReaches() {
    // The links are built at the preferences path after the load. The file they reach is set to
    // 0604 so the later owner-only check means something. Through a loop, reached() is empty and
    // the write must fail.
    QFETCH(LinkShape, shape);
    TestSeams seams;
    loadFile(seams, "a=1\n");
    const LinkShapeFixture linked(shape, prefFileIn(seams));
    QVERIFY(linked.build("an earlier file"));
    if (QFileInfo::exists(linked.reached()))
        QVERIFY(QFile::setPermissions(linked.reached(), QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ReadOther));
    const TreeListing before(linked.tree);

    EasyPrefs::SetPrefString("b", "2");
    // The write succeeds exactly when the links reach a file, so it returns false only for the
    // loop; a dangling link's target is made.
    QCOMPARE(EasyPrefs::WritePrefFile(), !linked.reached().isEmpty());
    linked.verifyWritten(before, "a=1\nb=2\n");
    if (!linked.reached().isEmpty())
        QCOMPARE(modeOf(linked.reached()), ownerOnly);
}

// Inside the 64-byte FileSizeLimit scope, a store holding about 4 kB fails to write. Once the
// scope ends, the same store writes in full.
void EasyPrefsTest::failedWriteLeavesTheOldFile() {
    TestSeams seams;
    loadFile(seams, "a=1\n");
    EasyPrefs::SetPrefString("long", QString(4000, QLatin1Char('x')));
    {
        const FileSizeLimit limit(64);
        QVERIFY(!EasyPrefs::WritePrefFile());
    }
    QCOMPARE(readBytes(prefFileIn(seams)), QByteArray("a=1\n"));
    QCOMPARE(QDir(seams.folders.preferencesFolder()).entryList(QDir::Files),
             QStringList{"com.halvek.virude"}); // no half-written file left beside it

    QVERIFY(EasyPrefs::WritePrefFile()); // the store is intact: without the limit it is written
    // Traced: "a=1\n" is 4 bytes, "long=" is 5, then 4000 x's and a newline, 4010 in all.
    QCOMPARE(QFileInfo(prefFileIn(seams)).size(), 4 + 5 + 4000 + 1);
}

// The folder is removed after the load, so the write must make it again itself, and the new file
// must still be owner-only.
void EasyPrefsTest::folderRemovedWhileRunningIsCreatedAgain() {
    TestSeams seams;
    loadFile(seams, "a=1\n");
    QVERIFY(QDir(seams.folders.preferencesFolder()).removeRecursively());

    EasyPrefs::SetPrefString("b", "2");
    QVERIFY(EasyPrefs::WritePrefFile());
    QCOMPARE(readBytes(prefFileIn(seams)), QByteArray("a=1\nb=2\n"));
    QCOMPARE(modeOf(prefFileIn(seams)), ownerOnly);
}

void EasyPrefsTest::unreadableFileIsNeverWritten_data() {
    QTest::addColumn<bool>("pipe");
    QTest::newRow("a folder where the file should be") << false;
    QTest::newRow("a pipe with no writer") << true; // would hold the start up for good
}

// The path exists but is not a regular file. It must never be replaced: the load gives an empty
// store that still works in memory, the write fails, and the folder or pipe is left where it was.
void EasyPrefsTest::unreadableFileIsNeverWritten() {
    QFETCH(bool, pipe);
    TestSeams seams;
    if (pipe) {
        QVERIFY(QDir().mkpath(seams.folders.preferencesFolder()));
        QCOMPARE(mkfifo(QFile::encodeName(prefFileIn(seams)).constData(), ownerOnly), 0);
    } else {
        // mkpath on the file's own path makes a folder by that name, which the next lines confirm
        // cannot be opened for reading.
        QVERIFY(QDir().mkpath(prefFileIn(seams)));
        QFile unreadable(prefFileIn(seams));
        QVERIFY(!unreadable.open(QIODevice::ReadOnly));
    }
    QVERIFY(!QFileInfo(prefFileIn(seams)).isFile());

    EasyPrefs::InitPrefFile();
    QCOMPARE(EasyPrefs::GetPrefString("a", "default"), QStringLiteral("default"));
    EasyPrefs::SetPrefString("a", "1"); // the store works in memory
    QCOMPARE(EasyPrefs::GetPrefString("a", "default"), QStringLiteral("1"));

    QVERIFY(!EasyPrefs::WritePrefFile());
    const QFileInfo left(prefFileIn(seams));
    // isDir is true in the folder row and false in the pipe row, so each row checks that its own
    // kind of entry is still there.
    QVERIFY(left.exists() && !left.isFile() && left.isDir() != pipe);
}

// A regular file at the folder's path stops both the folder and the file from being made. The
// store still takes entries in memory, and the write reports failure.
void EasyPrefsTest::fileThatCannotBeCreatedLeavesAStoreInMemory() {
    TestSeams seams;
    writeBytes(seams.folders.preferencesFolder(), "a file where the folder should be");

    EasyPrefs::InitPrefFile();
    QVERIFY(!QFileInfo::exists(prefFileIn(seams)));
    EasyPrefs::SetPrefString("a", "1");
    QCOMPARE(EasyPrefs::GetPrefString("a", "default"), QStringLiteral("1"));
    QVERIFY(!EasyPrefs::WritePrefFile()); // reported, not taken for written
}

QTEST_MAIN(EasyPrefsTest)
#include "tst_easyprefs.moc"
