#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A data folder as a season of fieldwork leaves it: .vornu soundings of every method spread over
// several jobs, named job_point_machine.vornu (some re-downloaded under a numbered name), each
// with realistic header lines and 50 to 2,000 raw data lines of the usual fixed layout.
struct SoundingFolder {
    QString path;
    QStringList files; // every sounding file, in the order written
    qint64 rows = 0;   // data lines over all files
    qint64 bytes = 0;  // bytes over all files
};

namespace soundingfixtures {

// Writes `count` soundings into `folder` (created when missing). The same seed writes the same
// names and bytes. With `headersOnly` each file holds its header lines and trailer but no data
// line, under the same names as with data.
SoundingFolder write(const QString& folder, int count, quint64 seed, bool headersOnly = false);

// The bytes of one sounding of `method` (1 to 6, as field 8 writes it) with `rows` data lines, as
// write() makes them: every row carries a soil code, a few a comment code and free text.
QByteArray sounding(int method, int rows, quint64 seed);

} // namespace soundingfixtures
