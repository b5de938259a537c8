/*
 * Checks a Kairaus record: its empty state, the rule that stop code 0 is stored as 6, what
 * newClean clears and keeps, how raw data lines are joined, and that KairausPtr holders share one
 * record.
 */
#include "record/kairaus.h"

#include <QTest>

class KairausTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newRecordIsEmpty();
    void stopCodeZeroMeansSpecifiedDepth_data();
    void stopCodeZeroMeansSpecifiedDepth();
    void newCleanEmptiesTheSoundingAndKeepsItsIdentity();
    void rawDataLinesJoinWithLineEnds();
    void holdersShareOneRecord();
};

void KairausTest::newRecordIsEmpty() {
    const Kairaus record;
    // info always holds 20 lines, even when new.
    QCOMPARE(record.info.size(), std::size_t(20));
    for (const QString& line : record.info)
        QVERIFY(line.isEmpty());
    QCOMPARE(record.rowCount(), 0);
    // aodata2 reads 0 until its first assignment, and avattu stays false until then.
    QCOMPARE(record.aodata2(), 0); // no assignment yet
    QVERIFY(!record.avattu);
    QVERIFY(!record.done());
    QVERIFY(record.localFile.isEmpty());
}

void KairausTest::stopCodeZeroMeansSpecifiedDepth_data() {
    QTest::addColumn<qint64>("assigned");
    QTest::addColumn<qint64>("stored");
    // Only 0 is replaced, by 6. Negative and out-of-table codes are kept as given, and every
    // assignment sets avattu.
    QTest::newRow("zero") << qint64(0) << qint64(6);
    QTest::newRow("six") << qint64(6) << qint64(6);
    QTest::newRow("negative") << qint64(-1) << qint64(-1);
    QTest::newRow("beyond the table") << qint64(42) << qint64(42);
}

void KairausTest::stopCodeZeroMeansSpecifiedDepth() {
    QFETCH(qint64, assigned);
    QFETCH(qint64, stored);
    Kairaus record;
    record.setAodata2(assigned);
    QCOMPARE(record.aodata2(), stored);
    QVERIFY(record.avattu);
}

void KairausTest::newCleanEmptiesTheSoundingAndKeepsItsIdentity() {
    Kairaus record;
    record.header(HeaderLine::Project) = QStringLiteral("project");
    record.info[19] = QStringLiteral("last");
    record.syv = {1.0};
    record.data12 = {2.0};
    record.vara5 = {3.0};
    record.dataVoima = {4.0};
    record.bdata4 = {true};
    record.idata3 = {5};
    record.tx = {QStringLiteral("comment")};
    record.dFilePart = {QStringLiteral("line")};
    record.aodata1 = 3;
    record.setAodata2(2);
    // avattu is cleared here, so its being true afterwards shows that newClean sets it.
    record.avattu = false;
    record.setDone(true);
    record.laji = 4;
    record.setFName(QStringLiteral("1_2_3.vornu"));
    record.localFile = QStringLiteral("/data/1_2_3.vornu");
    record.tekla = QStringLiteral("export");

    // newClean empties the header lines and all data lists, and sets aodata1 to 0 and aodata2 to
    // 6. It keeps done, laji, both file names and tekla.
    record.newClean();

    QCOMPARE(record.info.size(), std::size_t(20));
    for (const QString& line : record.info)
        QVERIFY(line.isEmpty());
    QVERIFY(record.syv.isEmpty() && record.data12.isEmpty() && record.vara5.isEmpty());
    QVERIFY(record.dataVoima.isEmpty() && record.bdata4.isEmpty() && record.idata3.isEmpty());
    QVERIFY(record.tx.isEmpty() && record.dFilePart.isEmpty());
    QCOMPARE(record.aodata1, 0);
    QCOMPARE(record.aodata2(), 6);
    QVERIFY(record.avattu);
    QVERIFY(record.done());
    QCOMPARE(record.laji, 4);
    QCOMPARE(record.fName(), QStringLiteral("1_2_3.vornu"));
    QCOMPARE(record.localFile, QStringLiteral("/data/1_2_3.vornu"));
    QCOMPARE(record.tekla, QStringLiteral("export"));
}

void KairausTest::rawDataLinesJoinWithLineEnds() {
    Kairaus record;
    // With no lines the result is a null QString. Otherwise every line, the last one too, ends
    // with "\r\n".
    QCOMPARE(record.dFilePartParse(), QString());
    record.dFilePart = {QStringLiteral("first"), QStringLiteral("second")};
    QCOMPARE(record.dFilePartParse(), QStringLiteral("first\r\nsecond\r\n"));
}

void KairausTest::holdersShareOneRecord() {
    // KairausPtr is a shared pointer, so a list row and a window holding copies of it change the
    // same record.
    const KairausPtr listRow = std::make_shared<Kairaus>();
    const KairausPtr window = listRow;
    window->header(HeaderLine::Job) = QStringLiteral("1234");
    QCOMPARE(listRow->header(HeaderLine::Job), QStringLiteral("1234"));
}

QTEST_GUILESS_MAIN(KairausTest)
#include "tst_kairaus.moc"
