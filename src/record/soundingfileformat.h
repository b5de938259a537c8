#pragma once

#include <QString>

class Kairaus;

// The text of a .vornu sounding file: 20 header lines, one raw data line of 26 comma-separated
// fields per depth, and a trailer line holding the start code and the stop code.
namespace soundingfileformat {

constexpr int dataLineFieldCount = 26;

// Fills a cleared record from a sounding file text with any line ends. Sets done on the trailer
// line. False when the text holds fewer than 20 lines; the header is then left untouched.
bool readInto(Kairaus& record, const QString& text);

// The sounding file text of a record: its header lines, its raw data lines and the trailer,
// every line ended by CR LF.
QString textOf(const Kairaus& record);

} // namespace soundingfileformat
