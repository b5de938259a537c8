#pragma once

#include <QString>
#include <QStringView>

// What the list reads from a sounding's file name: the job and point texts, written by the
// logger as "job_point_machine.vornu", and whether an entry of the data folder is a sounding.
namespace soundingname {

struct JobPoint {
    QString job;
    QString point;
};

// The job text is what stands before the first "_" and the point text what stands between the
// first and the second "_"; the rest of the name is ignored. A name without "_" has an empty job
// and point, and a name with one "_" has the text before it as job and an empty point.
JobPoint jobPointOf(QStringView fileName);

// A local sounding file ends in ".vornu", whatever the letter case.
bool isLocalSoundingName(QStringView fileName);

// A complete file of the web storage ends in ".vornu", a partial one in ".vornupart".
bool isCompleteWebName(QStringView fileName);
bool isPartialWebName(QStringView fileName);

// What the local soundings are ordered by: the number the job text begins with, then the number
// the point text begins with (a text that begins with no number counts 0), then the file name.
// Taken once per file, so sorting a large folder compares ready numbers.
struct ListOrder {
    double job = 0;
    double point = 0;
    QString name;
};

ListOrder listOrderOf(const QString& fileName, const JobPoint& jobPoint);

bool listedBefore(const ListOrder& a, const ListOrder& b);

} // namespace soundingname
