#include "browser/soundingname.h"

#include "app/textrules.h"

namespace soundingname {

JobPoint jobPointOf(QStringView fileName) {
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
    return isLocalSoundingName(fileName);
}

bool isPartialWebName(QStringView fileName) {
    return fileName.endsWith(u".vornupart", Qt::CaseInsensitive);
}

bool listedBefore(const QString& nameA, const JobPoint& a, const QString& nameB,
                  const JobPoint& b) {
    const double jobA = textrules::val(a.job);
    const double jobB = textrules::val(b.job);
    if (jobA != jobB)
        return jobA < jobB;
    const double pointA = textrules::val(a.point);
    const double pointB = textrules::val(b.point);
    if (pointA != pointB)
        return pointA < pointB;
    return nameA < nameB;
}

} // namespace soundingname
