#include "../sounding/soundingwindows.h"
#include "app/opendocument.h"
#include "browser/mainwindow.h"
#include "browserfixture.h"
#include "sounding/soundingwindow.h"
#include "widgets/cmetrobutton.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <tuple>
#include <utility>

#include <sys/stat.h>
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

// The roads by which a window is opened on a sounding file.
enum class Road { DoubleClick, Open, Launch };

// Opens a window on the file at `path`, the list listing the data folder again first (as Refresh,
// Read, Browse or Delete do) when the road goes through the list, so that each list window is
// opened from a record of its own.
SoundingWindow* openBy(Road road, OpenedBrowser& opened, const QString& path) {
    if (road == Road::Launch)
        return openDocument(path);
    relist(opened, Relist::Refresh);
    return openFromTheList(opened, QFileInfo(path).fileName(), road == Road::Open);
}

// The soil type's entry that the tests choose; the fixture's rows show others.
constexpr int soilEntryChosen = 3;

// Chooses a soil type for the first depth row.
void chooseSoilOfTheFirstRow(SoundingWindow& window) {
    window.syvyysPopup()->setCurrentIndex(1);
    window.maalajiPopup()->setCurrentIndex(soilEntryChosen);
}

// Types a free text for the first depth row; it is stored when its timer fires or at Save.
void typeFreeTextOfTheFirstRow(SoundingWindow& window, const QString& text) {
    window.syvyysPopup()->setCurrentIndex(1);
    QTest::keyClicks(window.syvyysText(), text);
}

// The sounding as its file at `path` holds it now.
Kairaus readBack(const QString& path) {
    Kairaus record;
    record.localFile = path;
    record.getFileLocal();
    return record;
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

// What stands at a sounding's path in place of a sounding file, none of which reads.
enum class Unreadable { Folder, Pipe, LargerThanAnySounding };

// Puts `kind` at the path of the sounding file at `path`.
void replaceByUnreadable(Unreadable kind, const QString& path) {
    switch (kind) {
    case Unreadable::Folder:
        QFile::remove(path);
        QDir().mkpath(path);
        break;
    case Unreadable::Pipe:
        QFile::remove(path);
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        break;
    case Unreadable::LargerThanAnySounding:
        // Sparse: the test writes no such amount.
        QFile::resize(path, qint64(256) * 1024 * 1024);
        break;
    }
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
Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(Unreadable)

// While one window holds a sounding with edits not saved yet, a second window opened on its file
// shows those edits, so neither window's Save can replace the other's without them.
class ReopenedSoundingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void relistedPointOpensWithTheUnsavedEdits_data();
    void relistedPointOpensWithTheUnsavedEdits();
    void relistedPointWithoutEditsOpensOnTheOpenWindowsRecord();
    void twoWindowsOnOneFileAreOneDocument_data();
    void twoWindowsOnOneFileAreOneDocument();
    void aCleanRecordIsReadAgainWhenItsFileChangedBeforeTheNextWindow();
    void aFileThatNoLongerReadsOpensNoSecondWindow_data();
    void aFileThatNoLongerReadsOpensNoSecondWindow();
    void closedWindowLeavesItsEditsBehind();
    void closedWindowsEditsOpenAgainByEveryRoad_data();
    void closedWindowsEditsOpenAgainByEveryRoad();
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

void ReopenedSoundingTest::relistedPointWithoutEditsOpensOnTheOpenWindowsRecord() {
    OpenedBrowser opened;
    listPointThree(opened);
    SoundingWindow* first = opened.openSoundingWindow(1);
    QVERIFY(first);

    relist(opened, Relist::Refresh);
    SoundingWindow* second = opened.openSoundingWindow(1);
    QVERIFY(second);
    QCOMPARE(second->oKairaus(), first->oKairaus());
    // The list keeps the record it made.
    QVERIFY(opened.rows().rowTag(1) != first->oKairaus());
}

void ReopenedSoundingTest::twoWindowsOnOneFileAreOneDocument_data() {
    QTest::addColumn<Road>("firstRoad");
    QTest::addColumn<Road>("secondRoad");
    QTest::addColumn<bool>("firstSavesFirst");
    const std::initializer_list<std::tuple<const char*, Road, Road>> roads = {
        {"double-click twice", Road::DoubleClick, Road::DoubleClick},
        {"Open twice", Road::Open, Road::Open},
        {"a launch twice", Road::Launch, Road::Launch},
        {"double-click, then a launch", Road::DoubleClick, Road::Launch},
        {"a launch, then Open", Road::Launch, Road::Open},
    };
    for (const auto& [name, firstRoad, secondRoad] : roads) {
        QTest::addRow("%s, the first window saves first", name) << firstRoad << secondRoad << true;
        QTest::addRow("%s, the second window saves first", name)
            << firstRoad << secondRoad << false;
    }
}

// Two windows opened on one file, neither holding edits then, hold one record: a soil type chosen
// in one and a free text typed in the other both reach the file, whichever window saves last, and
// both windows show both.
void ReopenedSoundingTest::twoWindowsOnOneFileAreOneDocument() {
    QFETCH(Road, firstRoad);
    QFETCH(Road, secondRoad);
    QFETCH(bool, firstSavesFirst);
    OpenedBrowser opened;
    // A sounding whose depth list lists its first row.
    const QString path = opened.addSounding("4021_17_a.vornu", fieldworkSounding(2));
    opened.rows().setExpanded(0, true);
    SoundingWindow* first = openBy(firstRoad, opened, path);
    QVERIFY(first);
    QVERIFY(!first->isWindowModified());
    SoundingWindow* second = openBy(secondRoad, opened, path);
    QVERIFY(second && second != first);
    QVERIFY(!second->isWindowModified());

    chooseSoilOfTheFirstRow(*first);
    const qint64 chosenSoil = first->oKairaus()->idata2.value(0);
    QVERIFY(chosenSoil != readBack(path).idata2.value(0));
    typeFreeTextOfTheFirstRow(*second, QStringLiteral("kivinen"));
    save(firstSavesFirst ? *first : *second);
    save(firstSavesFirst ? *second : *first);

    const Kairaus saved = readBack(path);
    QCOMPARE(saved.idata2.value(0), chosenSoil);
    QCOMPARE(saved.tx.value(0), QStringLiteral("kivinen"));
    for (SoundingWindow* window : {first, second}) {
        window->Event_Activate(); // the user turns to the window
        QVERIFY(!window->isWindowModified());
        window->syvyysPopup()->setCurrentIndex(1);
        QCOMPARE(window->maalajiPopup()->currentIndex(), soilEntryChosen);
        QCOMPARE(window->syvyysText()->text(), QStringLiteral("kivinen"));
    }
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

// A window opened on a file that another window holds without edits shows the file as it is now:
// a change made to it since is read into the one record, which both windows then show.
void ReopenedSoundingTest::aCleanRecordIsReadAgainWhenItsFileChangedBeforeTheNextWindow() {
    OpenedBrowser opened;
    const QString path = listPointThree(opened);
    SoundingWindow* first = openDocument(path);
    QVERIFY(first);
    writeBytes(path, soundingFile("Ratapiha, north", "12", "3"));

    SoundingWindow* second = openDocument(path);
    QVERIFY(second && second != first);
    QCOMPARE(second->oKairaus(), first->oKairaus());
    QCOMPARE(second->headerField(HeaderLine::Project)->text(), QStringLiteral("Ratapiha, north"));
    first->Event_Activate();
    QCOMPARE(first->headerField(HeaderLine::Project)->text(), QStringLiteral("Ratapiha, north"));
}

void ReopenedSoundingTest::aFileThatNoLongerReadsOpensNoSecondWindow_data() {
    QTest::addColumn<Road>("firstRoad");
    QTest::addColumn<Unreadable>("replacement");
    const std::initializer_list<std::pair<const char*, Road>> roads = {
        {"the list's window", Road::DoubleClick}, {"a launch's window", Road::Launch}};
    const std::initializer_list<std::pair<const char*, Unreadable>> replacements = {
        {"a folder", Unreadable::Folder},
        {"a pipe", Unreadable::Pipe},
        {"a file larger than any sounding", Unreadable::LargerThanAnySounding}};
    for (const auto& [roadName, road] : roads) {
        for (const auto& [replacementName, replacement] : replacements)
            QTest::addRow("%s, %s in the file's place", roadName, replacementName)
                << road << replacement;
    }
}

// A launch naming the file of a window without edits reads the file again before it opens a
// window; when the file no longer reads, the user is told so once, and no window opens on the
// emptied record beside the one already open.
void ReopenedSoundingTest::aFileThatNoLongerReadsOpensNoSecondWindow() {
    QFETCH(Road, firstRoad);
    QFETCH(Unreadable, replacement);
    OpenedBrowser opened;
    const QString path = listPointThree(opened);
    SoundingWindow* first = openBy(firstRoad, opened, path);
    QVERIFY(first);
    QVERIFY(!first->isWindowModified());
    replaceByUnreadable(replacement, path);

    const SoundingWindow* reopened = openDocument(path);
    QCOMPARE(opened.seams.messages.shown, QStringList{"Error accessing file"});
    QCOMPARE(openSoundingWindows(), QList<SoundingWindow*>{first});
    QVERIFY(first->isVisible());
    QVERIFY(!reopened);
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

void ReopenedSoundingTest::closedWindowsEditsOpenAgainByEveryRoad_data() {
    QTest::addColumn<Road>("road");
    QTest::addColumn<bool>("throughLinkedFolder"); // the launch names a link to the data folder
    QTest::addColumn<bool>("changedOnDisk");       // another program wrote the file meanwhile
    QTest::newRow("a launch") << Road::Launch << false << false;
    QTest::newRow("a launch through a linked data folder") << Road::Launch << true << false;
    QTest::newRow("a launch, the file changed on disk") << Road::Launch << false << true;
    QTest::newRow("Open") << Road::Open << false << false;
    QTest::newRow("double-click") << Road::DoubleClick << false << false;
}

// A window closed with edits not saved leaves them in the listing's record, with no relisting
// since: a window opened on the file again by any road holds that record, shows the edits as
// unsaved and reads nothing over them. Its Save writes them, and the listing, its header panel
// and every window then hold the one saved sounding.
void ReopenedSoundingTest::closedWindowsEditsOpenAgainByEveryRoad() {
    QFETCH(Road, road);
    QFETCH(bool, throughLinkedFolder);
    QFETCH(bool, changedOnDisk);
    OpenedBrowser opened;
    // A sounding whose depth list lists its first row.
    const QString name = QStringLiteral("4021_17_a.vornu");
    const QString path = opened.addSounding(name, fieldworkSounding(2));
    opened.rows().setExpanded(0, true);
    SoundingWindow* first = openFromTheList(opened, name, false);
    QVERIFY(first);
    typeInto(*first, HeaderLine::User, " + Liisa");
    chooseSoilOfTheFirstRow(*first);
    const qint64 chosenSoil = first->oKairaus()->idata2.value(0);
    QVERIFY(chosenSoil != readBack(path).idata2.value(0));
    Q_EMIT first->closeButton()->Action();
    QVERIFY(!first->isVisible()); // closed; deleted once events are processed
    const KairausPtr listed = opened.rows().rowTag(rowOf(opened, name));
    QVERIFY(listed->hasUnsavedEdits());
    QByteArray onDisk = fieldworkSounding(2);
    if (changedOnDisk) {
        onDisk.replace("Ratapiha", "Asema");
        writeBytes(path, onDisk);
    }

    const QString launched =
        throughLinkedFolder ? anotherName(Naming::LinkedFolder, opened.seams.folders.root(), path)
                            : path;
    QVERIFY2(QFileInfo::exists(launched), qPrintable(launched));
    SoundingWindow* second = road == Road::Launch
                                 ? openDocument(launched)
                                 : openFromTheList(opened, name, road == Road::Open);
    QVERIFY(second);
    QCOMPARE(second->oKairaus(), listed);
    QVERIFY(second->isWindowModified());
    QCOMPARE(second->headerField(HeaderLine::User)->text(), QStringLiteral("MV + Liisa"));
    QCOMPARE(second->headerField(HeaderLine::Project)->text(), fieldworkHeader[0]);
    second->syvyysPopup()->setCurrentIndex(1);
    QCOMPARE(second->maalajiPopup()->currentIndex(), soilEntryChosen);
    QCOMPARE(readBytes(path), onDisk); // nothing is written before Save

    save(*second);
    const Kairaus saved = readBack(path);
    QCOMPARE(saved.header(HeaderLine::User), QStringLiteral("MV + Liisa"));
    QCOMPARE(saved.header(HeaderLine::Project), fieldworkHeader[0]);
    QCOMPARE(saved.idata2.value(0), chosenSoil);
    const int row = rowOf(opened, name);
    QCOMPARE(opened.rows().rowTag(row), second->oKairaus());
    QVERIFY(!second->oKairaus()->hasUnsavedEdits());
    QVERIFY(!second->isWindowModified());
    opened.window().listCellClick(row, 0, 30, 10);
    QCOMPARE(opened.window().infoLabel(3)->text(), QStringLiteral("MV + Liisa"));
    SoundingWindow* third = openFromTheList(opened, name, false);
    QVERIFY(third && third != second);
    QCOMPARE(third->oKairaus(), second->oKairaus());
    QVERIFY(!third->isWindowModified());
    QCOMPARE(third->headerField(HeaderLine::User)->text(), QStringLiteral("MV + Liisa"));
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

void ReopenedSoundingTest::documentAndListWindowShareTheEdits_data() {
    QTest::addColumn<bool>("documentFirst");
    QTest::addColumn<bool>("changedOnDisk"); // another program writes the file before the second
    QTest::newRow("the list's window edited, then the file handed over") << false << false;
    QTest::newRow("the handed-over file edited, then the list's double-click") << true << false;
    QTest::newRow("the list's window edited, the file changed on disk, then handed over")
        << false << true;
    QTest::newRow("the handed-over file edited, the file changed on disk, then double-clicked")
        << true << true;
}

// The second window shows the first one's edits, even of a file changed on disk since: edits not
// saved are never read over, and the file is left as it is until a Save.
void ReopenedSoundingTest::documentAndListWindowShareTheEdits() {
    QFETCH(bool, documentFirst);
    QFETCH(bool, changedOnDisk);
    OpenedBrowser opened;
    const QString path = listPointThree(opened);
    SoundingWindow* first = documentFirst ? openDocument(path) : opened.openSoundingWindow(1);
    QVERIFY(first);
    typeInto(*first, HeaderLine::User, " + Liisa");
    const QByteArray changed = soundingFile("Ratapiha, north", "12", "3");
    if (changedOnDisk)
        writeBytes(path, changed);

    SoundingWindow* second = documentFirst ? opened.openSoundingWindow(1) : openDocument(path);
    QVERIFY(second && second != first);
    QCOMPARE(second->oKairaus(), first->oKairaus());
    QCOMPARE(second->headerField(HeaderLine::User)->text(), "Matti + Liisa");
    QCOMPARE(second->headerField(HeaderLine::Project)->text(), "Ratapiha");
    QVERIFY(first->isWindowModified() && second->isWindowModified());
    if (changedOnDisk)
        QCOMPARE(readBytes(path), changed);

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
