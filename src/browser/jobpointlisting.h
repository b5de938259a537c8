#pragma once

#include "browser/jobpointmodel.h"
#include "browser/soundingname.h"
#include "record/kairaus.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

// Fills the job and point list: one job row per run of soundings of one job, which expands into
// one point row per sounding. Each sounding becomes one record that knows only its file name, its
// file, its job and its point; nothing is read from the files here, the record is read when it is
// shown, exported or printed. The record of a point row is the same object as in the record
// lists, shared with whoever opens it, until the next listing replaces them. A sounding of the
// data folder gets its record when it is first asked for, so a season's folder lists as fast as
// its names can be read.
//
// Job rows of the data folder are local jobs and their point rows local points; job rows of the
// web storage are web jobs, and their point rows complete or partial web points as their files
// are.
class JobPointListing : public QObject {
    Q_OBJECT

public:
    explicit JobPointListing(JobPointModel& rows, QObject* parent = nullptr);

    // Lists the soundings of a reply of the web storage: file names separated by single blanks,
    // in the reply's order (an empty item and "ok" are no names). Replaces the web records.
    void addWebJobs(const QString& reply);

    // Lists the ".vornu" files of a folder, ordered by job and point. Replaces the local records;
    // a missing folder lists nothing.
    void addLocalJobs(const QString& folder);

    // Remembers which job rows are expanded, to expand them again after the next rebuild.
    void rememberExpandedJobs();

    // Expands the job rows that were remembered, each only as its own kind (local or web), and
    // forgets them.
    void expandRememberedJobs();

    // Adds the point rows of an expanded job row: every sounding of its kind whose job text is
    // the row's text.
    void addPointRows(int jobRow);

    // The records of the last listing: of the data folder, and of the web storage.
    const QList<KairausPtr>& lKairaukset() const;
    const QList<KairausPtr>& Kairaukset() const { return webRecords; }

    // The record of the data folder's sounding at `path` when it has been made and holds unsaved
    // edits (a window closed with edits leaves them in it); null otherwise, or for an empty path.
    // The path may reach the file by any name (see FileIdentity). Makes no record: one not made
    // yet holds no edits.
    KairausPtr editedRecordOfFile(const QString& path) const;

private:
    // A sounding file of the data folder: its place in the list order (with its name), its job
    // and its point.
    struct LocalSounding {
        soundingname::ListOrder order;
        QString job;
        QString point;
    };

    // The record of the data folder's sounding at the given place, made on first use.
    const KairausPtr& localRecord(qsizetype place) const;
    // Adds a job row of the given kind for every job text that differs from the one before it.
    void addJobRows(const QStringList& jobs, JobPointModel::RowKind kind);
    void expandJobs(const QStringList& names, JobPointModel::RowKind kind);

    JobPointModel& rows;
    QString localFolderPath; // the data folder's absolute path, ending in "/"
    std::vector<LocalSounding> localSoundings;
    mutable QList<KairausPtr> localRecords; // one per local sounding, empty until first asked for
    QList<KairausPtr> webRecords;
    QStringList fopen;
    QStringList eopen;
};
