#include "browser/jobpointlisting.h"

#include "browser/folderentries.h"
#include "browser/jobpointmodel.h"
#include "browser/soundingname.h"
#include "core/fileidentity.h"
#include "core/textrules.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace {

using RowKind = JobPointModel::RowKind;
const QString pointPicture = QStringLiteral("job");
const QString partialPointPicture = QStringLiteral("job2");

KairausPtr newRecord(const QString& fileName, const QString& file,
                     const soundingname::JobPoint& jobPoint) {
    auto record = std::make_shared<Kairaus>();
    record->setFName(fileName);
    record->localFile = file;
    record->tyonumero = jobPoint.job;
    record->pistenumero = jobPoint.point;
    return record;
}

// Whether a job text is the given job's, whatever its letter case. A job without letters, such
// as a job number, can only be matched by itself (no character folds to a digit or a sign), so the
// quick exact comparison answers for it: an expansion compares its job with every sounding listed.
auto jobMatcher(const QString& job) {
    const bool caseless = std::all_of(job.begin(), job.end(), [](QChar c) {
        return c.unicode() < 128 && !QChar::isLetter(c.unicode());
    });
    return [job, caseless](const QString& text) {
        return caseless ? text == job : textrules::textEq(text, job);
    };
}

} // namespace

JobPointListing::JobPointListing(JobPointModel& model, QObject* parent)
    : QObject(parent)
    , rows(model) {
    connect(&rows, &JobPointModel::rowExpanded, this, &JobPointListing::addPointRows);
}

void JobPointListing::addWebJobs(const QString& reply) {
    webRecords.clear();
    QStringList jobs;
    for (const QString& item : reply.split(u' ')) {
        if (item.isEmpty() || textrules::textEq(item, u"ok"))
            continue;
        webRecords.append(newRecord(item, QString(), soundingname::jobPointOf(item)));
        jobs.append(webRecords.last()->tyonumero);
    }
    addJobRows(jobs, RowKind::WebJob);
}

void JobPointListing::addLocalJobs(const QString& folder) {
    localSoundings.clear();
    localRecords.clear();
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return;

    const QStringList names = folderentries::fileNames(folder, soundingname::isLocalSoundingName);
    localSoundings.reserve(names.size());
    for (const QString& name : names) {
        soundingname::JobPoint jobPoint = soundingname::jobPointOf(name);
        localSoundings.push_back({soundingname::listOrderOf(name, jobPoint),
                                  std::move(jobPoint.job), std::move(jobPoint.point)});
    }
    // The order is complete: no two files of a folder share a name.
    std::sort(localSoundings.begin(), localSoundings.end(),
              [](const LocalSounding& a, const LocalSounding& b) {
                  return soundingname::listedBefore(a.order, b.order);
              });
    localRecords.resize(qsizetype(localSoundings.size()));
    localFolderPath = dir.absolutePath();
    if (!localFolderPath.endsWith(u'/'))
        localFolderPath += u'/';

    QStringList jobs;
    jobs.reserve(qsizetype(localSoundings.size()));
    for (const LocalSounding& sounding : localSoundings)
        jobs.append(sounding.job);
    addJobRows(jobs, RowKind::LocalJob);
}

const QList<KairausPtr>& JobPointListing::lKairaukset() const {
    for (qsizetype place = 0; place < localRecords.size(); ++place)
        localRecord(place);
    return localRecords;
}

KairausPtr JobPointListing::editedRecordOfFile(const QString& path) const {
    if (path.isEmpty())
        return nullptr;
    // Files are looked at only once an edited record is found: with none, opening a file costs
    // the listing no call to the file system.
    std::optional<FileIdentity> file;
    for (const KairausPtr& record : localRecords) {
        if (!record || !record->hasUnsavedEdits())
            continue;
        if (!file)
            file = FileIdentity::of(path);
        if (FileIdentity::of(record->localFile) == *file)
            return record;
    }
    return nullptr;
}

const KairausPtr& JobPointListing::localRecord(qsizetype place) const {
    // Read first: a list that a caller holds a copy of is copied only to make a record.
    if (!localRecords.at(place)) {
        const LocalSounding& sounding = localSoundings[std::size_t(place)];
        localRecords[place] = newRecord(sounding.order.name, localFolderPath + sounding.order.name,
                                        {sounding.job, sounding.point});
    }
    return localRecords.at(place);
}

void JobPointListing::rememberExpandedJobs() {
    for (int row = 0; row < rows.listRowCount(); ++row) {
        if (!rows.isExpanded(row))
            continue;
        const RowKind kind = rows.cellTag(row, 0);
        if (kind == RowKind::WebJob)
            eopen.append(rows.cellText(row));
        else if (kind == RowKind::LocalJob)
            fopen.append(rows.cellText(row));
    }
}

void JobPointListing::expandRememberedJobs() {
    expandJobs(fopen, RowKind::LocalJob);
    expandJobs(eopen, RowKind::WebJob);
    fopen.clear();
    eopen.clear();
}

void JobPointListing::addPointRows(int jobRow) {
    const RowKind kind = rows.cellTag(jobRow, 0);
    const auto sameJob = jobMatcher(rows.cellText(jobRow));
    // A job of thousands of soundings is added in one insertion.
    QList<JobPointModel::PointRow> points;
    if (kind == RowKind::LocalJob) {
        for (std::size_t place = 0; place < localSoundings.size(); ++place) {
            const LocalSounding& sounding = localSoundings[place];
            if (sameJob(sounding.job))
                points.append({sounding.point, pointPicture, RowKind::LocalPoint,
                               localRecord(qsizetype(place))});
        }
    } else if (kind == RowKind::WebJob) {
        for (const KairausPtr& record : std::as_const(webRecords)) {
            if (!sameJob(record->tyonumero))
                continue;
            if (soundingname::isCompleteWebName(record->fName()))
                points.append(
                    {record->pistenumero, pointPicture, RowKind::CompleteWebPoint, record});
            else if (soundingname::isPartialWebName(record->fName()))
                points.append(
                    {record->pistenumero, partialPointPicture, RowKind::PartialWebPoint, record});
            else
                points.append({record->pistenumero, QString(), RowKind::None, record});
        }
    }
    rows.addChildren(jobRow, points);
}

void JobPointListing::addJobRows(const QStringList& jobs, RowKind kind) {
    const QString* previous = nullptr;
    for (const QString& job : jobs) {
        if (!previous || !textrules::textEq(job, *previous))
            rows.addFolder(job, kind);
        previous = &job;
    }
}

void JobPointListing::expandJobs(const QStringList& names, RowKind kind) {
    if (names.isEmpty())
        return;
    // From the last row up: the point rows an expansion adds lie below it, so the rows still to
    // visit keep their places.
    for (int row = rows.listRowCount() - 1; row >= 0; --row) {
        for (const QString& name : names) {
            if (textrules::textEq(rows.cellText(row), name) && rows.cellTag(row, 0) == kind)
                rows.setExpanded(row, true);
        }
    }
}
