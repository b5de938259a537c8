/*
 * Builds the list rows from the logger's files and keeps the download mark as text. The list
 * filter, the star and the mark's move all compare through wifimessages::isNewerThan, with the
 * mark read by textrules::val, so a listed row, a starred row and a moved mark agree.
 */
#include "logger/loggerfilelist.h"

#include "core/textrules.h"
#include "infra/numbertext.h"

#include <QDateTime>
#include <QLocale>

namespace loggerfilelist {

namespace {

constexpr int extensionLength = 6; // ".vornu"

QString dateText(double negatedTime) {
    // The time is negated back into seconds since the epoch before conversion to local time.
    const QDateTime time =
        QDateTime::fromSecsSinceEpoch(textrules::saturatingInt64(-negatedTime)).toLocalTime();
    return QLocale().toString(time, QLocale::ShortFormat);
}

} // namespace

std::vector<Row> rows(const std::vector<wifimessages::LoggerFile>& files, double threshold) {
    std::vector<Row> listed;
    for (const wifimessages::LoggerFile& file : files) {
        if (!wifimessages::isNewerThan(file.negatedTime, threshold))
            continue;
        const QString name = wifimessages::fileNameOfPath(file.path);
        listed.push_back({file.negatedTime, name, dateText(file.negatedTime),
                          name.left(std::max<qsizetype>(0, name.size() - extensionLength))});
    }
    return listed;
}

double markValue(const QString& mark) {
    return textrules::val(mark);
}

bool isNew(double negatedTime, const QString& mark) {
    return wifimessages::isNewerThan(negatedTime, markValue(mark));
}

QString movedMark(QString mark, const std::vector<double>& negatedTimes) {
    for (double negatedTime : negatedTimes) {
        // Each time goes through its text form and is read back, so the comparison uses the value
        // the mark will hold when it is read again.
        const QString text = numbertext::plain(negatedTime);
        if (wifimessages::isNewerThan(markValue(text), markValue(mark)))
            mark = text;
    }
    return mark;
}

} // namespace loggerfilelist
