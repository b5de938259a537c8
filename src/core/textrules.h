#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The text and number rules shared by every reader of sounding files, logger text and
// preferences.
namespace textrules {

// The decimal number at the start of the text: optional blanks, sign, digits, optional point
// and digits. A text that does not start with a number gives 0.
double val(QStringView text);

// The integer at the start of the text, truncated toward zero. The digits are taken one by one,
// so long numbers keep their precision, and the result saturates at the 64-bit range.
qint64 intVal(QStringView text);

// intVal() saturated to the int range.
int int32Val(QStringView text);

// A flag read as a number: any number other than 0 is true.
bool flagVal(QStringView text);

// A double turned into an integer toward zero, saturating; NaN gives 0.
qint64 saturatingInt64(double value);
int saturatingInt(double value);

// One piece per separator plus one, empty pieces included; the empty text gives no piece.
QStringList splitPieces(const QString& text, const QString& separator);

// Text equality that ignores letter case.
bool textEq(QStringView a, QStringView b);

// Every CR LF and every lone CR becomes LF.
QString normaliseLineEnds(const QString& text);

// Bytes decoded line by line: a line that is valid UTF-8 as UTF-8, any other line as Latin-1.
// Line ends are kept as they are. A byte-order mark is dropped at the very start of the bytes
// only; anywhere else it is the character U+FEFF of its line.
QString decodeLines(const QByteArray& bytes);

// Text encoded as UTF-8 so that decodeLines() gives it back whole, a U+FEFF at its start included.
QByteArray encodeLines(const QString& text);

} // namespace textrules
