#include "browser/jobpointlisting.h"
#include "browser/jobpointmodel.h"
#include "browser/soundingname.h"
#include "rowkindname.h"
#include "testseams.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using RowKind = JobPointModel::RowKind;

// A data folder holding the given entries: names ending in "/" are folders, "name -> target" are
// links to an entry of the folder (made in order), the others files. Every file holds text that
// is no sounding, so a listing that read one would notice.
void makeFolder(const QString& folder, const QStringList& entries) {
    QDir dir(folder);
    for (const QString& entry : entries) {
        const QStringList link = entry.split(QStringLiteral(" -> "));
        if (link.size() == 2)
            QVERIFY(QFile::link(dir.filePath(link[1]), dir.filePath(link[0])));
        else if (entry.endsWith(u'/'))
            QVERIFY(dir.mkpath(entry));
        else
            writeBytes(dir.filePath(entry), "not a sounding\n");
    }
}

// The list as text, each job row as "job:[point|point]" with the points it expands into.
// Expands every job row, from the last up.
QString expandedList(JobPointModel& rows) {
    for (int row = rows.listRowCount() - 1; row >= 0; --row)
        rows.setExpanded(row, true);
    QStringList jobs;
    for (int row = 0; row < rows.listRowCount(); ++row) {
        if (!rows.isFolder(row))
            continue;
        QStringList points;
        for (int point = row + 1; point < rows.listRowCount() && !rows.isFolder(point); ++point)
            points << rows.cellText(point);
        jobs << rows.cellText(row) + QStringLiteral(":[") + points.join(u'|') + u']';
    }
    return jobs.join(u' ');
}

QStringList jobRows(const JobPointModel& rows) {
    QStringList jobs;
    for (int row = 0; row < rows.listRowCount(); ++row)
        jobs << rows.cellText(row) + u'/' + kindName(rows.cellTag(row, 0));
    return jobs;
}

// One list with its listing, checked for model consistency all along.
struct List {
    List()
        : tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest) {}

    // A rebuild as Refresh does it: expanded jobs stay expanded.
    void refresh(const QString& folder) {
        listing.rememberExpandedJobs();
        rebuild(folder);
    }
    // A rebuild as the opening does it: every job collapsed.
    void rebuild(const QString& folder) {
        rows.removeAllRows();
        listing.addLocalJobs(folder);
        listing.expandRememberedJobs();
    }
    int rowOf(const QString& text, RowKind kind, int from = 0) const {
        for (int row = from; row < rows.listRowCount(); ++row) {
            if (rows.cellText(row) == text && rows.cellTag(row, 0) == kind)
                return row;
        }
        return -1;
    }

    JobPointModel rows;
    JobPointListing listing{rows};
    QAbstractItemModelTester tester;
};

} // namespace

class JobPointListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jobAndPointFromFileName_data();
    void jobAndPointFromFileName();
    void folderIsListedByJobAndPoint_data();
    void folderIsListedByJobAndPoint();
    void listingReadsNoSoundingAndSharesItsRecords();
    void pointRowsComeAndGoWithTheirJob();
    void refreshKeepsExpandedJobsAndRebuildCollapsesThem();
    void webReplyIsListedAboveTheDataFolder();
    void webAndLocalJobsAreRememberedApart();
};

void JobPointListTest::jobAndPointFromFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("point");
    QTest::newRow("job, point and machine") << "12_3_45.vornu"
                                            << "12"
                                            << "3";
    QTest::newRow("more parts") << "12_3_45_1.vornu"
                                << "12"
                                << "3";
    QTest::newRow("empty job") << "_7_2.vornu"
                               << ""
                               << "7";
    QTest::newRow("one underscore") << "12_x.vornu"
                                    << "12"
                                    << "";
    QTest::newRow("no underscore") << "x.vornu"
                                   << ""
                                   << "";
    QTest::newRow("letters") << "A1_b_c.vornu"
                             << "A1"
                             << "b";
}

void JobPointListTest::jobAndPointFromFileName() {
    QFETCH(QString, name);
    QFETCH(QString, job);
    QFETCH(QString, point);
    const soundingname::JobPoint jobPoint = soundingname::jobPointOf(name);
    QCOMPARE(jobPoint.job, job);
    QCOMPARE(jobPoint.point, point);
}

void JobPointListTest::folderIsListedByJobAndPoint_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected");
    QTest::newRow("jobs and points by number")
        << QStringList{"10_1_a.vornu", "2_10_a.vornu", "2_9_a.vornu"} << "2:[9|10] 10:[1]";
    QTest::newRow("one job and point twice")
        << QStringList{"12_3_45_1.vornu", "12_3_45.vornu"} << "12:[3|3]";
    QTest::newRow("equal numbers, different texts")
        << QStringList{"012_1_a.vornu", "12_2_b.vornu", "012_3_c.vornu"}
        << "012:[1|3] 12:[2] 012:[1|3]";
    QTest::newRow("jobs that are no number count as 0")
        << QStringList{"B_1_x.vornu", "3_1_x.vornu", "A_2_x.vornu"} << "B:[1] A:[2] 3:[1]";
    QTest::newRow("names with fewer than two underscores")
        << QStringList{"7_only.vornu", "_5_x.vornu", "plain.vornu", "A1_2_x.vornu"}
        << ":[|5] A1:[2] :[|5] 7:[]";
    QTest::newRow("job texts differing in letter case")
        << QStringList{"ab_1_x.vornu", "AB_2_x.vornu"} << "ab:[1|2]";
    QTest::newRow("only .vornu files")
        << QStringList{"12_3_x.VORNU", "12_3_x.vornu.bak", "12_3_x.vornupart",
                       "notes.txt",    "12_4_x.vornu/",    ".12_5_x.vornu"}
        << ".12:[5] 12:[3]"; // a hidden file is listed too
    QTest::newRow("links")
        << QStringList{"notes.txt", "12_1_x.vornu -> notes.txt", "12_2_x.vornu -> missing",
                       "12_3_x.vornu/", "12_4_x.vornu -> 12_3_x.vornu"}
        << "12:[1|2]"; // a broken link is listed, a link to a folder is not
    QTest::newRow("empty folder") << QStringList{} << "";
}

void JobPointListTest::folderIsListedByJobAndPoint() {
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    makeFolder(folder.path(), entries);
    List list;
    list.rebuild(folder.path());
    QCOMPARE(expandedList(list.rows), expected);
}

void JobPointListTest::listingReadsNoSoundingAndSharesItsRecords() {
    QTemporaryDir folder;
    makeFolder(folder.path(), {"12_3_45.vornu", "12_3_45_1.vornu", "2_1_a.vornu"});
    List list;
    list.rebuild(folder.path());
    QCOMPARE(jobRows(list.rows), (QStringList{"2/LocalJob", "12/LocalJob"}));
    QVERIFY(!list.rows.rowTag(0)); // job rows carry no record

    const QList<KairausPtr>& records = list.listing.lKairaukset();
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[0]->fName(), "2_1_a.vornu");
    QCOMPARE(records[0]->localFile, QDir(folder.path()).filePath("2_1_a.vornu"));
    QCOMPARE(records[0]->tyonumero, "2");
    QCOMPARE(records[0]->pistenumero, "1");
    for (const KairausPtr& record : records) {
        QVERIFY(record->header(HeaderLine::Project).isEmpty());
        QCOMPARE(record->rowCount(), 0);
    }

    list.rows.setExpanded(1, true);
    QCOMPARE(list.rows.listRowCount(), 4);
    for (int row : {2, 3}) {
        QCOMPARE(list.rows.cellTag(row, 0), RowKind::LocalPoint);
        QCOMPARE(list.rows.cellTag(row, 1), RowKind::None);
        QCOMPARE(list.rows.rowPicture(row), "job");
        QCOMPARE(list.rows.rowTag(row), records[row - 1]); // the same object, not a copy
    }
    QVERIFY(list.rows.rowTag(2)->fName() != list.rows.rowTag(3)->fName());

    // A missing folder lists nothing and drops the records of the last listing.
    list.rebuild(folder.filePath("gone"));
    QCOMPARE(list.rows.listRowCount(), 0);
    QVERIFY(list.listing.lKairaukset().isEmpty());
}

void JobPointListTest::pointRowsComeAndGoWithTheirJob() {
    QTemporaryDir folder;
    makeFolder(folder.path(), {"1_1_a.vornu", "1_2_a.vornu", "2_1_a.vornu"});
    List list;
    list.rebuild(folder.path());
    QVERIFY(!list.rows.isExpanded(0));
    QCOMPARE(list.rows.listRowCount(), 2);

    QSignalSpy inserted(&list.rows, &QAbstractItemModel::rowsInserted);
    list.rows.setExpanded(0, true);
    QVERIFY(list.rows.isExpanded(0));
    QCOMPARE(list.rows.listRowCount(), 4);
    QCOMPARE(list.rows.cellText(3), "2"); // the next job row moved down
    // A job's point rows arrive in one insertion, so a view lays out a large job once.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.front().at(1).toInt(), 0);
    QCOMPARE(inserted.front().at(2).toInt(), 1);
    list.rows.setExpanded(0, true); // already expanded: no second set of points
    QCOMPARE(list.rows.listRowCount(), 4);
    list.rows.setExpanded(1, true); // a point row never expands
    QCOMPARE(list.rows.listRowCount(), 4);

    const KairausPtr first = list.rows.rowTag(1);
    list.rows.setExpanded(0, false);
    QVERIFY(!list.rows.isExpanded(0));
    QCOMPARE(list.rows.listRowCount(), 2);
    list.rows.setExpanded(0, true);
    QCOMPARE(list.rows.rowTag(1), first); // new rows, the same records
    QCOMPARE(list.listing.lKairaukset().first(), first); // and the same in the record list
}

void JobPointListTest::refreshKeepsExpandedJobsAndRebuildCollapsesThem() {
    QTemporaryDir folder;
    makeFolder(folder.path(), {"012_1_a.vornu", "12_2_b.vornu", "012_3_c.vornu", "5_1_a.vornu"});
    List list;
    list.rebuild(folder.path());
    list.rows.setExpanded(list.rowOf("5", RowKind::LocalJob), true);
    // The first of the two 012 rows.
    list.rows.setExpanded(list.rowOf("012", RowKind::LocalJob), true);

    makeFolder(folder.path(), {"5_2_a.vornu"});
    QVERIFY(QFile::remove(folder.filePath("12_2_b.vornu")));
    list.refresh(folder.path());
    // Both 012 rows are remembered by their text; job 5 shows its new point; the vanished
    // job 12 is forgotten without effect.
    QCOMPARE(expandedList(list.rows), "5:[1|2] 012:[1|3]");
    list.rows.removeAllRows();
    list.refresh(folder.path());
    QCOMPARE(list.rows.listRowCount(), 2); // the collapsed list remembers nothing

    list.rows.setExpanded(0, true);
    list.rebuild(folder.path());
    QVERIFY(!list.rows.isExpanded(0));
    QCOMPARE(list.rows.listRowCount(), 2);
    list.refresh(folder.path()); // the memory was emptied by the rebuild
    QCOMPARE(list.rows.listRowCount(), 2);
}

void JobPointListTest::webReplyIsListedAboveTheDataFolder() {
    QTemporaryDir folder;
    makeFolder(folder.path(), {"12_9_z.vornu"});
    List list;
    list.listing.addWebJobs("ok 12_1_a.vornu  12_2_b.vornupart 13_1_c.vornu 13_4_d.txt");
    list.listing.addLocalJobs(folder.path());
    QCOMPARE(jobRows(list.rows), (QStringList{"12/WebJob", "13/WebJob", "12/LocalJob"}));
    QCOMPARE(list.listing.Kairaukset().size(), 4);
    QVERIFY(list.listing.Kairaukset()[0]->localFile.isEmpty());

    list.rows.setExpanded(0, true);
    QCOMPARE(list.rows.cellText(1), "1");
    QCOMPARE(list.rows.cellTag(1, 0), RowKind::CompleteWebPoint);
    QCOMPARE(list.rows.rowPicture(1), "job");
    QCOMPARE(list.rows.cellText(2), "2");
    QCOMPARE(list.rows.cellTag(2, 0), RowKind::PartialWebPoint);
    QCOMPARE(list.rows.rowPicture(2), "job2");
    const int job13 = list.rowOf("13", RowKind::WebJob);
    list.rows.setExpanded(job13, true);
    // A name that is neither complete nor partial still gets its row and record.
    QCOMPARE(list.rows.cellText(job13 + 2), "4");
    QCOMPARE(list.rows.cellTag(job13 + 2, 0), RowKind::None);
    QCOMPARE(list.rows.rowPicture(job13 + 2), "");
    QCOMPARE(list.rows.rowTag(job13 + 2)->fName(), "13_4_d.txt");

    // A job whose files are not together in the reply gets a row for each run.
    List runs;
    runs.listing.addWebJobs("12_1_a.vornu 13_1_b.vornu 12_2_c.vornu");
    QCOMPARE(expandedList(runs.rows), "12:[1|2] 13:[1] 12:[1|2]");
}

void JobPointListTest::webAndLocalJobsAreRememberedApart() {
    QTemporaryDir folder;
    makeFolder(folder.path(), {"12_9_z.vornu"});
    List list;
    const auto rebuildWithWeb = [&] {
        list.rows.removeAllRows();
        list.listing.addWebJobs("12_1_a.vornu");
        list.listing.addLocalJobs(folder.path());
        list.listing.expandRememberedJobs();
    };
    rebuildWithWeb();
    list.rows.setExpanded(list.rowOf("12", RowKind::WebJob), true);
    list.listing.rememberExpandedJobs();
    rebuildWithWeb();
    QVERIFY(list.rows.isExpanded(list.rowOf("12", RowKind::WebJob)));
    QVERIFY(!list.rows.isExpanded(list.rowOf("12", RowKind::LocalJob)));

    list.rows.setExpanded(list.rowOf("12", RowKind::WebJob), false);
    list.rows.setExpanded(list.rowOf("12", RowKind::LocalJob), true);
    list.listing.rememberExpandedJobs();
    rebuildWithWeb();
    QVERIFY(!list.rows.isExpanded(list.rowOf("12", RowKind::WebJob)));
    QVERIFY(list.rows.isExpanded(list.rowOf("12", RowKind::LocalJob)));
}

QTEST_GUILESS_MAIN(JobPointListTest)
#include "tst_jobpointlist.moc"
