#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <optional>

// The message a later launch of the program sends to the program already running: the documents
// it was given, as absolute paths. The bytes are a fixed greeting, the length of the rest as four
// bytes (most significant first), then each path in UTF-8 followed by a NUL byte. A message with
// no path asks the running program to show its main window. The running program answers a whole,
// well-formed message with one byte, `handover::taken`.
namespace handover {

// Longest the paths of one message may be, in bytes.
inline constexpr qsizetype pathsLimit = 1024 * 1024;

// The running program's answer: it has taken the documents.
inline constexpr char taken = '+';

// The message handing over `paths`; nothing when a path is not absolute or the paths are longer
// than the limit, so that the running program would refuse the message.
std::optional<QByteArray> message(const QStringList& paths);

// `paths` in order, in groups that one message each can carry: as many paths to a group as fit
// within the limit. A path longer than the limit alone is a group of its own, which no message
// carries. No paths give one empty group: the message that asks for the main window.
QList<QStringList> groups(const QStringList& paths);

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
