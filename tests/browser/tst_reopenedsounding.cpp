#include "app/opendocument.h"
#include "browser/mainwindow.h"
#include "browserfixture.h"
#include "sounding/soundingwindow.h"
#include "widgets/cmetrobutton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <unistd.h>

namespace {

// The list's row of a point; -1 when the list does not show it.
int rowOf(OpenedBrowser& opened, const QString& fileName) {
    for (int row = 0; row < opened.rows().listRowCount(); ++row) {
        const KairausPtr record = opened.rows().rowTag(row);
        if (record && record->fName() == fileName)
            return row;
    }
    return -1;
}

// The list's commands that list the data folder again.
enum class Relist { Refresh, DeleteOfAnotherPoint, BrowseToTheSameFolder };

void relist(OpenedBrowser& opened, Relist command) {
    MainWindow& window = opened.window();
    switch (command) {
    case Relist::Refresh:
        Q_EMIT window.refreshButton()->Action();
        break;
    case Relist::DeleteOfAnotherPoint:
        opened.select({rowOf(opened, QStringLiteral("12_2_a.vornu"))});
        Q_EMIT window.deleteButton()->Action();
        break;
    case Relist::BrowseToTheSameFolder:
        opened.dialogs.folderAnswer = opened.dataFolder();
        Q_EMIT window.browseButton()->Action();
        break;
    }
    // Every job is shown open, whatever the command left.
    if (!opened.rows().isExpanded(0))
        opened.rows().setExpanded(0, true);
}

// Opens the point's window as the list's double-click or its Open command does.
SoundingWindow* openFromTheList(OpenedBrowser& opened, const QString& fileName, bool byOpen) {
    const int row = rowOf(opened, fileName);
    if (!byOpen)
        return opened.openSoundingWindow(row);
    opened.select({row});
    Q_EMIT opened.window().openButton()->Action();
    return opened.watcher.soundingWindows.last().data();
}

// Lists the sounding 12_3_a.vornu (job 12, point 3), its job open; returns its file's path.
QString listPointThree(OpenedBrowser& opened) {
    const QString path = opened.addSounding("12_3_a.vornu", soundingFile("Ratapiha", "12", "3"));
    opened.rows().setExpanded(0, true);
    return path;
}

void save(SoundingWindow& window) {
    Q_EMIT window.saveButton()->Action();
}

void typeInto(SoundingWindow& window, HeaderLine headerLine, const QString& text) {
    QTest::keyClicks(window.headerField(headerLine), text);
}

// The names, besides the list's own, that one sounding file is given.
enum class Naming { LinkedFolder, LinkedFile, HardLink, DotDot, Relative };

// Another name of the file at `path`, any link it needs made in `root`; a relative name is taken
// from `root`.
QString anotherName(Naming naming, const QString& root, const QString& path) {
    const QFileInfo file(path);
    switch (naming) {
    case Naming::LinkedFolder: {
        const QString folder = root + QStringLiteral("/linked folder");
        QFile::link(file.absolutePath(), folder);
        return folder + u'/' + file.fileName();
    }
    case Naming::LinkedFile: {
        const QString link = root + QStringLiteral("/linked.vornu");
        QFile::link(path, link);
        return link;
    }
    case Naming::HardLink: {
        const QString link = root + QStringLiteral("/hard link.vornu");
        ::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData());
        return link;
    }
    case Naming::DotDot:
        return file.absolutePath() + QStringLiteral("/../") + file.dir().dirName() + u'/' +
               file.fileName();
    case Naming::Relative:
        return QDir(root).relativeFilePath(path);
    }
    return path;
}

// Makes a folder the working folder while this object lives.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder)
        : previous(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~WorkingFolder() { QDir::setCurrent(previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString previous;
};

} // namespace

Q_DECLARE_METATYPE(Relist)
Q_DECLARE_METATYPE(Naming)

// While one window holds a sounding with edits not saved yet, a second window opened on its file
// shows those edits, so neither window's Save can replace the other's without them.
class ReopenedSoundingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void relistedPointOpensWithTheUnsavedEdits_data();
    void relistedPointOpensWithTheUnsavedEdits();
    void relistedPointWithoutEditsOpensOnTheListedRecord();
    void closedWindowLeavesItsEditsBehind();
    void documentAndListWindowShareTheEdits_data();
    void documentAndListWindowShareTheEdits();
    void fileByAnotherNameSharesTheEdits_data();
    void fileByAnotherNameSharesTheEdits();
};

void ReopenedSoundingTest::relistedPointOpensWithTheUnsavedEdits_data() {
    QTest::addColumn<Relist>("command");
    QTest::addColumn<bool>("byOpen");
    QTest::newRow("Refresh, double-click") << Relist::Refresh << false;
    QTest::newRow("Refresh, Open") << Relist::Refresh << true;
    QTest::newRow("Delete of another point, double-click") << Relist::DeleteOfAnotherPoint << false;
    QTest::newRow("Browse to the same folder, Open") << Relist::BrowseToTheSameFolder << true;
}

void ReopenedSoundingTest::relistedPointOpensWithTheUnsavedEdits() {
    QFETCH(Relist, command);
    QFETCH(bool, byOpen);
    OpenedBrowser opened;
    opened.addSounding("12_2_a.vornu", soundingFile("Ratapiha", "12", "2"));
    const QString path = listPointThree(opened);
    SoundingWindow* first = openFromTheList(opened, "12_3_a.vornu", byOpen);
    QVERIFY(first);
    typeInto(*first, HeaderLine::User, " + Liisa");
    QVERIFY(first->isWindowModified());

    relist(opened, command);
    SoundingWindow* second = openFromTheList(opened, "12_3_a.vornu", byOpen);
    QVERIFY(second && second != first);
    QCOMPARE(second->oKairaus(), first->oKairaus());
    QCOMPARE(second->headerField(HeaderLine::User)->text(), "Matti + Liisa");
    QVERIFY(second->isWindowModified());
    // The list keeps the record it made.
    QVERIFY(opened.rows().rowTag(rowOf(opened, "12_3_a.vornu")) != first->oKairaus());

    // Either window's Save writes what both show.
    save(*second);
    QCOMPARE(readBytes(path),
             soundingFile("Ratapiha", "12", "3").replace("Matti", "Matti + Liisa"));
    QVERIFY(!first->isWindowModified() && !second->isWindowModified());
    typeInto(*second, HeaderLine::Project, ", south");
    save(*first);
    QCOMPARE(readBytes(path),
             soundingFile("Ratapiha, south", "12", "3").replace("Matti", "Matti + Liisa"));
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

void ReopenedSoundingTest::relistedPointWithoutEditsOpensOnTheListedRecord() {
    OpenedBrowser opened;
    listPointThree(opened);
    SoundingWindow* first = opened.openSoundingWindow(1);
    QVERIFY(first);

    relist(opened, Relist::Refresh);
    SoundingWindow* second = opened.openSoundingWindow(1);
    QVERIFY(second);
    QCOMPARE(second->oKairaus(), opened.rows().rowTag(1));
    QVERIFY(second->oKairaus() != first->oKairaus());
}

void ReopenedSoundingTest::closedWindowLeavesItsEditsBehind() {
    OpenedBrowser opened;
    listPointThree(opened);
    SoundingWindow* first = opened.openSoundingWindow(1);
    QVERIFY(first);
    typeInto(*first, HeaderLine::User, " + Liisa");
    QVERIFY(first->close());

    relist(opened, Relist::Refresh);
    SoundingWindow* second = opened.openSoundingWindow(1);
    QVERIFY(second);
    QCOMPARE(second->oKairaus(), opened.rows().rowTag(1));
    QCOMPARE(second->headerField(HeaderLine::User)->text(), "Matti");
    QVERIFY(!second->isWindowModified());
}

void ReopenedSoundingTest::documentAndListWindowShareTheEdits_data() {
    QTest::addColumn<bool>("documentFirst");
    QTest::newRow("the list's window edited, then the file handed over") << false;
    QTest::newRow("the handed-over file edited, then the list's double-click") << true;
}

void ReopenedSoundingTest::documentAndListWindowShareTheEdits() {
    QFETCH(bool, documentFirst);
    OpenedBrowser opened;
    const QString path = listPointThree(opened);
    SoundingWindow* first = documentFirst ? openDocument(path) : opened.openSoundingWindow(1);
    QVERIFY(first);
    typeInto(*first, HeaderLine::User, " + Liisa");

    SoundingWindow* second = documentFirst ? opened.openSoundingWindow(1) : openDocument(path);
    QVERIFY(second && second != first);
    QCOMPARE(second->oKairaus(), first->oKairaus());
    QCOMPARE(second->headerField(HeaderLine::User)->text(), "Matti + Liisa");
    QVERIFY(second->isWindowModified());

    save(*second);
    QCOMPARE(readBytes(path),
             soundingFile("Ratapiha", "12", "3").replace("Matti", "Matti + Liisa"));
    QVERIFY(!first->isWindowModified());
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

void ReopenedSoundingTest::fileByAnotherNameSharesTheEdits_data() {
    QTest::addColumn<Naming>("naming");
    QTest::addColumn<bool>("documentFirst");
    QTest::addColumn<bool>("byOpen");
    QTest::addColumn<bool>("removed");
    const auto rows = [](const char* name, Naming naming) {
        const QByteArray prefix(name);
        QTest::newRow(prefix + ": the list's double-click, then the document")
            << naming << false << false << false;
        QTest::newRow(prefix + ": the document, then the list's Open")
            << naming << true << true << false;
        QTest::newRow(prefix + ": the list's Open, then the document")
            << naming << false << true << false;
        QTest::newRow(prefix + ": the document, then the list's double-click")
            << naming << true << false << false;
    };
    rows("linked folder", Naming::LinkedFolder);
    rows("linked file", Naming::LinkedFile);
    rows("hard link", Naming::HardLink);
    rows("with ..", Naming::DotDot);
    rows("relative to the working folder", Naming::Relative);
    // A file removed meanwhile is still the file of the window holding its path.
    QTest::newRow("removed, with ..: the document, then the list's double-click")
        << Naming::DotDot << true << false << true;
    QTest::newRow("removed, with ..: the list's Open, then the document")
        << Naming::DotDot << false << true << true;
}

// Whatever name each window reaches a file by, a window opened while another holds edits of the
// file shows them, and either window's Save writes them.
void ReopenedSoundingTest::fileByAnotherNameSharesTheEdits() {
    QFETCH(Naming, naming);
    QFETCH(bool, documentFirst);
    QFETCH(bool, byOpen);
    QFETCH(bool, removed);
    OpenedBrowser opened;
    const QString path = listPointThree(opened);
    const QString root = opened.seams.folders.root();
    const WorkingFolder workingFolder(root);
    const QString other = anotherName(naming, root, path);
    QVERIFY2(QFileInfo::exists(other), qPrintable(other));

    const auto open = [&](bool byDocument) {
        return byDocument ? openDocument(other) : openFromTheList(opened, "12_3_a.vornu", byOpen);
    };
    SoundingWindow* first = open(documentFirst);
    QVERIFY(first);
    typeInto(*first, HeaderLine::User, " + Liisa");
    QVERIFY(first->isWindowModified());
    if (removed)
        QVERIFY(QFile::remove(path));

    SoundingWindow* second = open(!documentFirst);
    QVERIFY(second && second != first);
    QCOMPARE(second->oKairaus(), first->oKairaus());
    QCOMPARE(second->headerField(HeaderLine::User)->text(), "Matti + Liisa");
    QVERIFY(second->isWindowModified());

    // Save writes the file by the name the shared record holds, the first window's.
    const QString written = first->oKairaus()->localFile;
    save(*second);
    QCOMPARE(readBytes(written),
             soundingFile("Ratapiha", "12", "3").replace("Matti", "Matti + Liisa"));
    QVERIFY(!first->isWindowModified() && !second->isWindowModified());
    typeInto(*second, HeaderLine::Project, ", south");
    save(*first);
    QCOMPARE(readBytes(written),
             soundingFile("Ratapiha, south", "12", "3").replace("Matti", "Matti + Liisa"));
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

QTEST_MAIN(ReopenedSoundingTest)
#include "tst_reopenedsounding.moc"
