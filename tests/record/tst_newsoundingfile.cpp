/*
 * Checks that NewSoundingFile::writeDownload never overwrites a different file under the wanted
 * name. Each data row seeds a temporary folder with files, writes the same download as
 * 12_3_a.vornu, and compares the folder's whole contents with the expected map. Identical bytes
 * under the name or under a numbered name lead to nothing being written. Different bytes, whether
 * or not their size matches, move the download to the next free suffix, _1 and then _2.
 */
#include "record/newsoundingfile.h"
#include "testseams.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using Files = QMap<QString, QByteArray>;

namespace {

// The download handed over in every row; the look-alike contents in the rows are derived from it.
const QByteArray downloaded = "Ratapiha\r\n12\r\n3\r\n";

// Maps each regular file at the folder's top level to its bytes, so one comparison checks both
// names and contents. QMap equality does not depend on the order the folder lists them.
Files filesIn(const QString& folder) {
    Files files;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files.insert(name, readBytes(QDir(folder).filePath(name)));
    return files;
}

} // namespace

class NewSoundingFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void downloadReplacesNoOtherSounding_data();
    void downloadReplacesNoOtherSounding();
};

void NewSoundingFileTest::downloadReplacesNoOtherSounding_data() {
    QTest::addColumn<Files>("before");
    QTest::addColumn<Files>("after");
    QByteArray sameSize = downloaded;
    sameSize[0] = 'S'; // another sounding, or the same one annotated, of the very same size
    // An empty folder: the download takes the plain name.
    QTest::newRow("free name") << Files() << Files{{"12_3_a.vornu", downloaded}};
    QTest::newRow("same bytes: nothing written")
        << Files{{"12_3_a.vornu", downloaded}} << Files{{"12_3_a.vornu", downloaded}};
    QTest::newRow("other bytes of the same size")
        << Files{{"12_3_a.vornu", sameSize}}
        << Files{{"12_3_a.vornu", sameSize}, {"12_3_a_1.vornu", downloaded}};
    QTest::newRow("other bytes of another size")
        << Files{{"12_3_a.vornu", "annotated"}}
        << Files{{"12_3_a.vornu", "annotated"}, {"12_3_a_1.vornu", downloaded}};
    QTest::newRow("same bytes under the numbered name")
        << Files{{"12_3_a.vornu", sameSize}, {"12_3_a_1.vornu", downloaded}}
        << Files{{"12_3_a.vornu", sameSize}, {"12_3_a_1.vornu", downloaded}};
    QTest::newRow("other bytes under both names")
        << Files{{"12_3_a.vornu", sameSize}, {"12_3_a_1.vornu", "annotated"}}
        << Files{{"12_3_a.vornu", sameSize},
                 {"12_3_a_1.vornu", "annotated"},
                 {"12_3_a_2.vornu", downloaded}};
}

void NewSoundingFileTest::downloadReplacesNoOtherSounding() {
    QFETCH(Files, before);
    QFETCH(Files, after);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (auto file = before.cbegin(); file != before.cend(); ++file)
        writeBytes(folder.filePath(file.key()), file.value());

    // writeDownload must report success in every row, including the rows where it writes nothing.
    QVERIFY(NewSoundingFile::writeDownload(folder.path(), "12_3_a.vornu", downloaded));
    QCOMPARE(filesIn(folder.path()), after);
}

QTEST_GUILESS_MAIN(NewSoundingFileTest)
#include "tst_newsoundingfile.moc"
