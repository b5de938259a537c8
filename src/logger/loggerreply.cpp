#include "logger/loggerreply.h"

namespace {

char lowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
}

} // namespace

LoggerReply LoggerReplyRecogniser::add(QByteArrayView piece) {
    if (length == 0 && !piece.isEmpty())
        first = lowerCase(piece.front());
    // Once the first "f" has come, the test is settled: the rest is only counted.
    for (qsizetype i = 0; i < piece.size() && f == 0; ++i) {
        const char letter = lowerCase(piece[i]);
        if (letter == 'e' && e == 0)
            e = length + i + 1;
        else if (letter == 'f')
            f = length + i + 1;
    }
    length += piece.size();
    return reply();
}

LoggerReply LoggerReplyRecogniser::reply() const {
    if (length == 0)
        return LoggerReply::None;
    if (first == 'l')
        return LoggerReply::EmptyCable;
    if (first == 'b' || first == 'c')
        return LoggerReply::WingMemory;
    // The text only grows: an "e" arriving after the first "f" would stand after it.
    if (f != 0)
        return f - recordHeaderLength == e ? LoggerReply::Record : LoggerReply::Unrecognisable;
    // An "e" whose header has passed its length without an "f" can no longer be followed by one
    // in the right place.
    if (e != 0 && length >= e + recordHeaderLength)
        return LoggerReply::Unrecognisable;
    return LoggerReply::None;
}

LoggerReply recogniseLoggerReply(QByteArrayView text) {
    return LoggerReplyRecogniser().add(text);
}
