/*
 * Implements the placeholder guards, the mode letter and fixed-width right alignment of the export
 * text. The blank rule sits in spacetBlanks alone, which both Spacet and rightAligned read, so a
 * column's padding is the same whichever of them writes it. charCount and leftChars count a valid
 * surrogate pair as one character, so alignment and cutting go by characters rather than UTF-16
 * units.
 */
#include "infra/textguards.h"

#include <algorithm>

namespace exporttext {

QString kjkys(const QString& text) {
    return text.isEmpty() ? QStringLiteral("?") : text;
}

QString tyhjat(const QString& text) {
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString viivat(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString xyz(const QString& text, bool elevation) {
    if (!text.isEmpty())
        return text;
    return elevation ? QStringLiteral("+0.0") : QStringLiteral("0.0");
}

QString poh(bool hammered) {
    return hammered ? QStringLiteral("H") : QStringLiteral("P");
}

namespace {

// How many blanks Spacet() writes.
qint64 spacetBlanks(qint64 width, qint64 length) {
    // Widths 2 and 3 look at the length only a little: width 2 gives one blank even to a
    // two-character value, and width 3 gives one blank to a value of length 3.
    if (width == 2)
        return 1;
    if (width == 3)
        return length == 1 ? 2 : 1;
    // Example: width 6 and length 4 give 2 blanks; length 6, length 0 or length 7 give none.
    if (width >= 4 && width <= 8 && length >= 1 && length < width)
        return width - length;
    return 0;
}

} // namespace

QString Spacet(qint64 width, qint64 length) {
    const qint64 blanks = spacetBlanks(width, length);
    return blanks > 0 ? QString(blanks, u' ') : QString();
}

qint64 charCount(QStringView text) {
    qint64 count = 0;
    // The count grows once per pass, and a valid pair moves i past its low half; a lone surrogate
    // counts as one character.
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return count;
}

QString rightAligned(const QString& text, qint64 width) {
    const qint64 blanks = spacetBlanks(width, charCount(text));
    // A text that fills its width is shared, not copied; another is written once at its width:
    // an export aligns every column of every row.
    if (blanks == 0)
        return text;
    // The buffer is sized in UTF-16 units: the blank count comes from characters, but the text is
    // copied unit by unit. Example: "ab" at width 5 becomes "   ab".
    QString aligned(blanks + text.size(), Qt::Uninitialized);
    std::fill_n(aligned.data(), blanks, u' ');
    std::copy(text.cbegin(), text.cend(), aligned.data() + blanks);
    return aligned;
}

QString leftChars(const QString& text, qint64 n) {
    qsizetype end = 0;
    // `taken` counts characters and `end` counts units; the loop stops at the text's end, so a
    // large n returns the whole text, and n of 0 or less returns the empty text.
    for (qint64 taken = 0; taken < n && end < text.size(); ++taken) {
        if (text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate())
            ++end;
        ++end;
    }
    return text.left(end);
}

QString firstBlankToUnderscore(QString text) {
    const qsizetype blank = text.indexOf(u' ');
    if (blank >= 0)
        text[blank] = u'_';
    return text;
}

} // namespace exporttext
