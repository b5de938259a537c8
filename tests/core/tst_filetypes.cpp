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
    QCOMPARE(FileTypes1::VornU(), nullptr);
    QVERIFY(FileTypes1::allFileTypes().isEmpty());
}

void FileTypesTest::sixTypesInOrder() {
    FileTypes1::initialize();
    const FileType* vornu = FileTypes1::VornU();
    FileTypes1::initialize(); // a second initialisation changes nothing
    QCOMPARE(FileTypes1::VornU(), vornu);
    QCOMPARE(FileTypes1::allFileTypes(),
             (QList<const FileType*>{FileTypes1::Text(), FileTypes1::Tekla(), FileTypes1::Sgf(),
                                     FileTypes1::Gos(), FileTypes1::VornU(), FileTypes1::Raaka()}));
}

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
    FileTypes1::initialize();
    const FileType& type = *FileTypes1::allFileTypes().at(index);

    QTEST(type.name, "name");
    QTEST(type.extensions, "extensions");
    QTEST(type.macType, "macType"); // codes keep their full length, never cut to four
    QTEST(type.macCreator, "macCreator");
    QCOMPARE(type.mimeType, QString());
    QVERIFY(type.imported);
    QCOMPARE(type.conformsTo, QStringLiteral(", public.data"));
}

QTEST_GUILESS_MAIN(FileTypesTest)
#include "tst_filetypes.moc"
