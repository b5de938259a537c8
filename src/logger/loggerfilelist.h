#pragma once

#include "logger/wifimessages.h"

#include <QString>

#include <vector>

// The rules of the WiFi window's file list and its download mark. The mark is the text of the
// negated time of the newest file ever selected for download ("0" before the first); read as a
// number, it tells new files (strictly newer) from the others.
namespace loggerfilelist {

// One row of the list.
struct Row {
    double negatedTime = 0;
    QString name;      // the file name the requests carry
    QString dateText;  // the file's time in the locale's short date and time, local time
    QString shownName; // the name without its ".vornu" (its last six characters)
};

// The rows of the files strictly newer than `threshold` (a negated time), in the files' order.
std::vector<Row> rows(const std::vector<wifimessages::LoggerFile>& files, double threshold);

// The number a mark stands for.
double markValue(const QString& mark);

// A file of this negated time is newer than the mark.
bool isNew(double negatedTime, const QString& mark);

// The mark after files of these negated times were asked for: the text of the newest of them
// when it is newer than the mark, the mark unchanged otherwise.
QString movedMark(QString mark, const std::vector<double>& negatedTimes);

} // namespace loggerfilelist
