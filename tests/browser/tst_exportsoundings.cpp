/*
 * Tests exporting selected soundings from the browser's main window. ExportFixture writes one job
 * of three point files into the data folder and expands it; exportAs then selects the job row with
 * points 1 and 2, scripts the save dialog's answer and emits the export action. Each test checks
 * what the scripted dialog was asked, the bytes written against texts built here from the same
 * files, the message shown, and the export type and folder kept in preferences. Failing writes, a
 * file size limit and links at the target are covered too.
 */
#include "../core/linkshapes.h"
#include "../record/filesizelimit.h"
#include "browser/mainwindow.h"
#include "browserfixture.h"
#include "core/easyprefs.h"
#include "infra/teklabuilder.h"
#include "prefs/prefwindow.h"
#include "sounding/soundingwindow.h"
#include "widgets/cmetrobutton.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace {

// One CRLF; every expected export puts two after each sounding.
const QByteArray emptyLine = "\r\n";

// A job with three points, expanded; the points 1 and 2 are the exported ones.
struct ExportFixture {
    // The three files are written before the main window is reached, and row 0, the only job row,
    // is expanded so that rows 1 and 2 are points 1 and 2.
    ExportFixture() {
        first = soundingFile("Ratapiha", "12", "1");
        second = soundingFile("Satama", "12", "2");
        firstPath = opened.addSounding("12_1_a.vornu", first);
        opened.addSounding("12_2_a.vornu", second);
        opened.addSounding("12_3_a.vornu", soundingFile("Kenttä", "12", "3"));
        opened.window();
        opened.rows().setExpanded(0, true);
        // Exports go to their own folder under the seams' root, so a test can check that nothing
        // else lands there.
        exports = opened.seams.folders.root() + QStringLiteral("/Exports");
        QDir().mkpath(exports);
    }

    // Exports the job row and its points 1 and 2 into `name` in the export folder.
    void exportAs(const QString& name) {
        opened.select({0, 1, 2});
        // An empty name becomes an empty answer, which the scripted dialog treats as a cancel.
        opened.dialogs.saveAnswer = name.isEmpty() ? QString() : QDir(exports).filePath(name);
        Q_EMIT opened.window().exportButton()->Action();
    }

    QByteArray exported(const QString& name) const {
        return readBytes(QDir(exports).filePath(name));
    }

    // The texts of both soundings as read from their files, each followed by an empty line.
    QByteArray expectedTekla() const {
        // The expected text is built apart from the export, from fresh records read from the
        // files; any failed read or empty text returns an empty array, which the tests reject
        // before comparing.
        QByteArray text;
        for (const QString name : {"12_1_a.vornu", "12_2_a.vornu"}) {
            Kairaus record;
            record.localFile = QDir(opened.dataFolder()).filePath(name);
            if (!record.getFileLocal())
                return {};
            exporttext::doTekla(record, liveExportSettings(), opened.window().tables);
            if (record.tekla.isEmpty())
                return {};
            text += record.tekla.toUtf8() + emptyLine + emptyLine;
        }
        return text;
    }

    // Both sounding files as they are, each followed by two empty lines.
    QByteArray expectedRaw() const {
        return first + emptyLine + emptyLine + second + emptyLine + emptyLine;
    }

    OpenedBrowser opened;
    QByteArray first;
    QByteArray second;
    QString firstPath;
    QString exports;
};

// Reads with "none" as the default, so an unset preference shows as that text rather than as
// empty.
QString rememberedType() {
    return EasyPrefs::GetPrefString(QStringLiteral("exportType"), QStringLiteral("none"));
}

QString rememberedFolder() {
    return EasyPrefs::GetPrefFolderItem(QStringLiteral("exportFolder"), QStringLiteral("none"));
}

// The remembered type comes first and the others keep their order; raakaFirst also serves endings
// that match no type.
const QStringList teklaFirst{"tekla (*.tek)", "sgf (*.sgf)", "gos (*.gos)", "raaka (*.txt)"};
const QStringList raakaFirst{"raaka (*.txt)", "tekla (*.tek)", "sgf (*.sgf)", "gos (*.gos)"};

} // namespace

class ExportSoundingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exportOfTwoSoundings_data();
    void exportOfTwoSoundings();
    void dialogOffersTheRememberedType_data();
    void dialogOffersTheRememberedType();
    void endingOfTheNameDecidesTheContent_data();
    void endingOfTheNameDecidesTheContent();
    void builtTextIsExportedAsHeld();
    void unsavedEditsAreExportedAsHeld_data();
    void unsavedEditsAreExportedAsHeld();
    void failedWriteLeavesNothingPartial_data();
    void failedWriteLeavesNothingPartial();
    void exportThroughALinkReplacesTheFileItReaches_data();
    void exportThroughALinkReplacesTheFileItReaches();
};

void ExportSoundingsTest::exportOfTwoSoundings_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tekla");
    QTest::addColumn<QStringList>("typesNextTime");
    QTest::newRow("texts") << "maaperä.tek" << true << teklaFirst;
    QTest::newRow("raw text dump") << "raaka.txt" << false << raakaFirst;
}

void ExportSoundingsTest::exportOfTwoSoundings() {
    QFETCH(QString, name);
    QFETCH(bool, tekla);
    QFETCH(QStringList, typesNextTime);
    ExportFixture fixture;
    OpenedBrowser& opened = fixture.opened;
    opened.window().listCellClick(1, 0, 30, 10); // the panel names the export

    fixture.exportAs(name);
    // With nothing remembered, the dialog starts in the documents folder with the tekla type
    // first, and names the export after the job shown in the panel.
    QCOMPARE(opened.dialogs.saveRequests.size(), 1);
    const SaveFileDialog::Request& asked = opened.dialogs.saveRequests[0];
    QCOMPARE(asked.folder, opened.seams.folders.documentsFolder());
    QCOMPARE(asked.suggestedName, "12.tek");
    QCOMPARE(asked.fileTypes, teklaFirst);

    const QByteArray expected = tekla ? fixture.expectedTekla() : fixture.expectedRaw();
    QVERIFY(!expected.isEmpty());
    QCOMPARE(fixture.exported(name), expected);
    QCOMPARE(opened.seams.messages.shown, QStringList{"Saved"});
    // The remembered type is the last four characters of the name, so "maaperä.tek" leaves ".tek".
    QCOMPARE(rememberedType(), name.right(4));
    QCOMPARE(rememberedFolder(), QDir::toNativeSeparators(fixture.exports));

    // The next export starts where this one ended.
    fixture.exportAs(name);
    const SaveFileDialog::Request& next = opened.dialogs.saveRequests[1];
    QCOMPARE(next.folder, QDir::toNativeSeparators(fixture.exports));
    QCOMPARE(next.suggestedName, "12" + name.right(4));
    QCOMPARE(next.fileTypes, typesNextTime);
}

void ExportSoundingsTest::dialogOffersTheRememberedType_data() {
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("fileTypes");
    QTest::newRow("tekla") << ".tek" << teklaFirst;
    QTest::newRow("sgf") << ".sgf"
                         << QStringList{"sgf (*.sgf)", "tekla (*.tek)", "gos (*.gos)",
                                        "raaka (*.txt)"};
    QTest::newRow("gos in capitals")
        << ".GOS" << QStringList{"gos (*.gos)", "tekla (*.tek)", "sgf (*.sgf)", "raaka (*.txt)"};
    QTest::newRow("raaka") << ".txt" << raakaFirst;
    QTest::newRow("another ending") << ".csv" << raakaFirst;
}

void ExportSoundingsTest::dialogOffersTheRememberedType() {
    QFETCH(QString, remembered);
    QFETCH(QStringList, fileTypes);
    ExportFixture fixture;
    OpenedBrowser& opened = fixture.opened;
    EasyPrefs::SetPrefString(QStringLiteral("exportType"), remembered);

    fixture.exportAs(QString()); // the user cancels
    const SaveFileDialog::Request& asked = opened.dialogs.saveRequests.value(0);
    // Capitals still pick the matching type, and .csv matches none, so raaka stays first.
    QCOMPARE(asked.fileTypes, fileTypes);
    QCOMPARE(asked.suggestedName, remembered); // no point shown in the panel yet

    // Cancelling changes nothing.
    QCOMPARE(rememberedType(), remembered);
    QCOMPARE(rememberedFolder(), "none");
    QVERIFY(QDir(fixture.exports).isEmpty());
    QVERIFY(opened.seams.messages.shown.isEmpty());
    // Point 1's record still has no project, so the cancel read no sounding.
    QVERIFY(opened.rows().rowTag(1)->header(HeaderLine::Project).isEmpty());
}

void ExportSoundingsTest::endingOfTheNameDecidesTheContent_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("ending");
    QTest::newRow("gos") << "plan.gos"
                         << "empty"
                         << ".gos";
    QTest::newRow("sgf in capitals") << "PLAN.SGF"
                                     << "empty"
                                     << ".SGF";
    QTest::newRow("tek in capitals") << "plan.TEK"
                                     << "tekla"
                                     << ".TEK";
    QTest::newRow("another ending") << "plan.csv"
                                    << "raw"
                                    << ".csv";
    // Shorter than four characters, the name itself is what right(4) remembers, and it gets the
    // raw dump.
    QTest::newRow("short name") << "ab"
                                << "raw"
                                << "ab";
}

void ExportSoundingsTest::endingOfTheNameDecidesTheContent() {
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(QString, ending);
    ExportFixture fixture;
    // An earlier file of that name is replaced, not added to.
    writeBytes(QDir(fixture.exports).filePath(name), "an earlier export");

    fixture.exportAs(name);
    QCOMPARE(fixture.opened.seams.messages.shown, QStringList{"Saved"});
    QCOMPARE(rememberedType(), ending);
    // gos and sgf give an empty file; tek in any letter case gives the tekla texts, and every
    // other ending gives the raw dump.
    if (content == "empty") {
        QCOMPARE(fixture.exported(name), QByteArray());
        // Nothing was read.
        QVERIFY(fixture.opened.rows().rowTag(1)->header(HeaderLine::Project).isEmpty());
    } else {
        QCOMPARE(fixture.exported(name),
                 content == "tekla" ? fixture.expectedTekla() : fixture.expectedRaw());
    }
}

void ExportSoundingsTest::builtTextIsExportedAsHeld() {
    ExportFixture fixture;
    fixture.exportAs("first.tek");
    // Once its text is built, the record is exported as it is held, not as its file now is.
    writeBytes(fixture.firstPath, soundingFile("Changed on disk", "12", "1"));

    // expectedRaw is built from the bytes written at setup, so the raw export matches only if the
    // changed file was not read again.
    fixture.exportAs("second.txt");
    QCOMPARE(fixture.exported("second.txt"), fixture.expectedRaw());
}

void ExportSoundingsTest::unsavedEditsAreExportedAsHeld_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("raw");
    QTest::newRow("texts") << "edited.tek" << false;
    QTest::newRow("raw text dump") << "edited.txt" << true;
}

// A sounding of one row has no export text even once its window has shown it; while its window
// holds edits not saved yet, the export takes the record as it is held and leaves it so.
void ExportSoundingsTest::unsavedEditsAreExportedAsHeld() {
    QFETCH(QString, name);
    QFETCH(bool, raw);
    OpenedBrowser opened;
    const QByteArray file = soundingFileOfOneRow("Ratapiha", "12", "1");
    opened.addSounding("12_1_a.vornu", file);
    opened.window();
    opened.rows().setExpanded(0, true);
    SoundingWindow* window = opened.openSoundingWindow(1);
    QVERIFY(window);
    // Typing appends to the user header line without saving, so the record holds edits that the
    // file lacks.
    QTest::keyClicks(window->headerField(HeaderLine::User), " + Liisa");
    const KairausPtr record = opened.rows().rowTag(1);
    QVERIFY(record->hasUnsavedEdits());
    QVERIFY(record->tekla.isEmpty());

    const QString path = QDir(opened.seams.folders.root()).filePath(name);
    opened.dialogs.saveAnswer = path;
    Q_EMIT opened.window().exportButton()->Action();
    QCOMPARE(opened.seams.messages.shown, QStringList{"Saved"});
    const QByteArray edited = QByteArray(file).replace("Matti", "Matti + Liisa");
    // A .tek export of this record writes no text, only the two empty lines; the raw dump writes
    // the edited user line in place of the old one.
    QCOMPARE(readBytes(path), (raw ? edited : QByteArray()) + emptyLine + emptyLine);
    QCOMPARE(record->header(HeaderLine::User), "Matti + Liisa");
    QVERIFY(record->hasUnsavedEdits());
    QCOMPARE(window->headerField(HeaderLine::User)->text(), "Matti + Liisa");
}

void ExportSoundingsTest::failedWriteLeavesNothingPartial_data() {
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("folder where the file goes") << true;
    QTest::newRow("write beyond the file size limit") << false;
}

void ExportSoundingsTest::failedWriteLeavesNothingPartial() {
    QFETCH(bool, folderInItsPlace);
    ExportFixture fixture;
    const QString target = QDir(fixture.exports).filePath("out.txt");
    const QByteArray earlier = "an earlier export";
    if (folderInItsPlace)
        QVERIFY(QDir().mkdir(target));
    else
        writeBytes(target, earlier);

    {
        // RLIM_INFINITY sets no size limit, so the folder alone makes the write fail. 100 bytes is
        // less than the raw dump of two soundings, each of whose data lines is longer than that.
        FileSizeLimit limit(folderInItsPlace ? RLIM_INFINITY : 100);
        fixture.exportAs("out.txt");
    }
    QCOMPARE(fixture.opened.seams.messages.shown, QStringList{"Error accessing file"});
    // Hidden entries are listed too, so a temporary file left beside out.txt would fail the check.
    QCOMPARE(
        QDir(fixture.exports).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"out.txt"});
    if (folderInItsPlace) {
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(rememberedType(), "none"); // the file was never created
    } else {
        QCOMPARE(readBytes(target), earlier);
        QCOMPARE(rememberedType(), ".txt");
    }
    // The folder is remembered in both cases.
    QCOMPARE(rememberedFolder(), QDir::toNativeSeparators(fixture.exports));
}

void ExportSoundingsTest::exportThroughALinkReplacesTheFileItReaches_data() {
    // The rows come from addLinkShapeRows, each with the shape column fetched below.
    addLinkShapeRows();
}

void ExportSoundingsTest::exportThroughALinkReplacesTheFileItReaches() {
    QFETCH(LinkShape, shape);
    ExportFixture fixture;
    // The link shape is built at the export's target, and the tree is listed before the export so
    // verifyWritten can compare against it.
    const LinkShapeFixture linked(shape, QDir(fixture.exports).filePath("out.txt"));
    QVERIFY(linked.build("an earlier export"));
    const TreeListing before(linked.tree);

    fixture.exportAs("out.txt");
    QCOMPARE(fixture.opened.seams.messages.shown,
             QStringList{linked.reached().isEmpty() ? "Error accessing file" : "Saved"});
    linked.verifyWritten(before, fixture.expectedRaw());
}

// QTEST_MAIN supplies the main function and its application object.
QTEST_MAIN(ExportSoundingsTest)
#include "tst_exportsoundings.moc"
