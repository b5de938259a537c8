#include "logger/loggerreply.h"

namespace {

char lowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
}

// The position, counted from 1, of the first occurrence of a lower-case letter in either case;
// 0 when the text has none.
qsizetype positionOf(QByteArrayView text, char letter) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (lowerCase(text[i]) == letter)
            return i + 1;
    return 0;
}

} // namespace

LoggerReply recogniseLoggerReply(QByteArrayView text) {
    if (text.isEmpty())
        return LoggerReply::None;
    const char first = lowerCase(text.front());
    if (first == 'l')
        return LoggerReply::EmptyCable;
    if (first == 'b' || first == 'c')
        return LoggerReply::WingMemory;
    // The text only grows: once its first "f" has come, the test is settled, and an "e" arriving
    // later would stand after that "f".
    const qsizetype e = positionOf(text, 'e');
    const qsizetype f = positionOf(text, 'f');
    if (f != 0)
        return f - recordHeaderLength == e ? LoggerReply::Record : LoggerReply::Unrecognisable;
    // An "e" whose header has passed its length without an "f" can no longer be followed by one
    // in the right place.
    if (e != 0 && text.size() >= e + recordHeaderLength)
        return LoggerReply::Unrecognisable;
    return LoggerReply::None;
}
