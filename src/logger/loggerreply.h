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

// Recognises the reply of a first-generation logger in all the text received on its port so far.
// Letters are recognised in either case. A text without any "e" whose first "f" stands at
// position 24 counts as a record header too.
LoggerReply recogniseLoggerReply(QByteArrayView text);
