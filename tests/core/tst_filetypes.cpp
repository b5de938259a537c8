/*
 * Checks the filetypes registry. Before initialize, every accessor gives null and the list is
 * empty. initialize can be called again without change, and afterwards allFileTypes lists six
 * types in a fixed order. The empty-registry slot is declared first, and QTest runs slots in
 * declaration order, so it sees the registry before any initialize call in the process.
 */
#include "core/filetypes.h"

#include <QTest>

class FileTypesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noTypesBeforeInitialisation();
    void sixTypesInOrder();
    void eachTypesData_data();
    void eachTypesData();
};

void FileTypesTest::noTypesBeforeInitialisation() {
    QCOMPARE(filetypes::VornU(), nullptr);
    QVERIFY(filetypes::allFileTypes().isEmpty());
}

// A second initialize keeps VornU's pointer, so the types are built once and not rebuilt.
void FileTypesTest::sixTypesInOrder() {
    filetypes::initialize();
    const FileType* vornu = filetypes::VornU();
    filetypes::initialize(); // a second initialisation changes nothing
    QCOMPARE(filetypes::VornU(), vornu);
    QCOMPARE(filetypes::allFileTypes(),
             (QList<const FileType*>{filetypes::Text(), filetypes::Tekla(), filetypes::Sgf(),
                                     filetypes::Gos(), filetypes::VornU(), filetypes::Raaka()}));
}

// index is the type's position in allFileTypes. Raaka shares .txt with Text, and only Text and
// VornU have a creator code.
void FileTypesTest::eachTypesData_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QString>("macType");
    QTest::addColumn<QString>("macCreator");

    QTest::newRow("Text") << 0 << "text/plain"
                          << ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;"
                             ".mak;.text;.txt"
                          << "TEXT"
                          << "????";
    QTest::newRow("Tekla") << 1 << "tekla"
                           << ".tek"
                           << "TEKLA"
                           << "";
    QTest::newRow("Sgf") << 2 << "sgf"
                         << ".sgf"
                         << "SGF"
                         << "";
    QTest::newRow("Gos") << 3 << "gos"
                         << ".gos"
                         << "GOS"
                         << "";
    QTest::newRow("VornU") << 4 << "vornu"
                           << ".vornu"
                           << "VORNU"
                           << "VIRUDE";
    QTest::newRow("Raaka") << 5 << "raaka"
                           << ".txt"
                           << "RAAKA"
                           << "";
}

void FileTypesTest::eachTypesData() {
    QFETCH(int, index);
    filetypes::initialize();
    const FileType& type = *filetypes::allFileTypes().at(index);

    QTEST(type.name, "name");
    QTEST(type.extensions, "extensions");
    QTEST(type.macType, "macType"); // codes keep their full length, never cut to four
    QTEST(type.macCreator, "macCreator");
    // Every type has an empty MIME type, is imported, and conforms to the same text, which begins
    // with a comma and a space.
    QCOMPARE(type.mimeType, QString());
    QVERIFY(type.imported);
    QCOMPARE(type.conformsTo, QStringLiteral(", public.data"));
}

QTEST_GUILESS_MAIN(FileTypesTest)
#include "tst_filetypes.moc"
