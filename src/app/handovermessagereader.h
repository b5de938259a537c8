#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// The running program's reader of the message a later launch sends (app/handovermessage.h says what
// it holds).
namespace handover {

// Reads one message from bytes as they arrive.
class MessageReader {
public:
    enum class State { Incomplete, Complete, Malformed };

    // Adds the bytes that arrived and says what has been read so far. Once a message is
    // complete, any further byte makes it malformed; once malformed, it stays so.
    State add(QByteArrayView bytes);

    // The paths of a complete message; empty otherwise.
    const QStringList& paths() const { return read; }

private:
    State judge();

    QByteArray received;
    QStringList read;
    State state = State::Incomplete;
};

} // namespace handover
