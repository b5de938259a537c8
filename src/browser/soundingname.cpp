/*
 * Takes the job and point out of sounding file names, sorts file names by their ending, and orders
 * list entries by job, then point, then name.
 */
#include "browser/soundingname.h"

#include "core/textrules.h"

namespace soundingname {

JobPoint jobPointOf(QStringView fileName) {
    // "12_3_a.vornu" gives job "12" and point "3"; "12_x" gives job "12" and an empty point; a
    // name without '_' gives both empty.
    const qsizetype first = fileName.indexOf(u'_');
    if (first < 0)
        return {};
    const QStringView job = fileName.left(first);
    const qsizetype second = fileName.indexOf(u'_', first + 1);
    if (second < 0)
        return {job.toString(), QString()};
    return {job.toString(), fileName.mid(first + 1, second - first - 1).toString()};
}

bool isLocalSoundingName(QStringView fileName) {
    return fileName.endsWith(u".vornu", Qt::CaseInsensitive);
}

bool isCompleteWebName(QStringView fileName) {
    // Uses the same test as local names, so a name is either both or neither.
    return isLocalSoundingName(fileName);
}

bool isPartialWebName(QStringView fileName) {
    return fileName.endsWith(u".vornupart", Qt::CaseInsensitive);
}

ListOrder listOrderOf(const QString& fileName, const JobPoint& jobPoint) {
    return {textrules::val(jobPoint.job), textrules::val(jobPoint.point), fileName};
}

// Ties on job fall to point, and ties on both fall to the full file name.
bool listedBefore(const ListOrder& a, const ListOrder& b) {
    if (a.job != b.job)
        return a.job < b.job;
    if (a.point != b.point)
        return a.point < b.point;
    return a.name < b.name;
}

} // namespace soundingname
