#pragma once

#include <QByteArrayView>

// What the text received so far on a serial port says about the device sending it.
enum class LoggerReply {
    None,           // nothing recognised yet; more text may still tell
    EmptyCable,     // the reading cable holds no memory: the text begins with "l"
    WingMemory,     // a wing-drilling memory: the text begins with "b" or "c"
    Record,         // logger text: its first record header "e" runs 24 characters up to its "f"
    Unrecognisable, // no later text can give any of the above
};

// The distance from a record's "e" to its first data line's "f" in a logger's record header.
inline constexpr qsizetype recordHeaderLength = 24;

// Recognises the reply of a first-generation logger as the text on its port arrives, looking at
// each byte at most once. Letters are recognised in either case. A text without any "e" whose
// first "f" stands at position 24 counts as a record header too.
class LoggerReplyRecogniser {
public:
    // Takes the next piece of the text; the reply of all the text taken so far.
    LoggerReply add(QByteArrayView piece);
    LoggerReply reply() const;

private:
    qsizetype length = 0;
    char first = 0;
    // Positions counted from 1 of the first "e" and the first "f"; 0 while there is none.
    qsizetype e = 0;
    qsizetype f = 0;
};

// The reply of a whole text.
LoggerReply recogniseLoggerReply(QByteArrayView text);
