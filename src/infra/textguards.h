#pragma once

#include <QString>
#include <QStringView>

// The small text operations of the export lines: guards that put a layout's placeholder in place
// of an empty field, the press-hammer mode letter, and right alignment in fixed-width columns.
// Only the empty text counts as empty: a text of blanks passes every guard unchanged.
namespace exporttext {

// "?" for the empty text (coordinate and height system names), else the text.
QString kjkys(const QString& text);

// "0" for the empty text, else the text.
QString tyhjat(const QString& text);

// "-" for the empty text, else the text.
QString viivat(const QString& text);

// A coordinate: "+0.0" for an empty elevation, "0.0" for another empty coordinate, else the
// text as given (no sign is added).
QString xyz(const QString& text, bool elevation);

// The mode letter of a press-hammer row: "H" for a hammered row, "P" for a pressed one.
QString poh(bool hammered);

// The blanks that right-align a value of the given length in a column of the given width.
// Width 2: one blank. Width 3: two blanks for length 1, else one. Widths 4 to 8: width minus
// length blanks for a length of 1 to width - 1, and none otherwise, so a value as wide as its
// column or wider touches what stands before it and is never cut. Any other width: none.
QString Spacet(qint64 width, qint64 length);

// The number of characters of a text (a character outside the basic plane counts once).
qint64 charCount(QStringView text);

// The text right-aligned in a column: Spacet() for the width and the text's length, then the
// text itself.
QString rightAligned(const QString& text, qint64 width);

// The first n characters of a text; a shorter text whole.
QString leftChars(const QString& text, qint64 n);

// The text with its first blank made "_"; any later blank stays.
QString firstBlankToUnderscore(QString text);

} // namespace exporttext
