#pragma once

#include <QByteArray>

#include <optional>

// One message of the WiFi logger: its three-byte code and its payload, which runs up to and
// including the "#" run that ends the message.
struct WifiMessage {
    QByteArray code;
    QByteArray payload;
};

// Cuts the byte stream received from the WiFi logger into messages, however TCP splits or joins
// them. A message ends with the last "#" of the first run of three or more "#" that either ends
// the bytes received so far or is followed by the code of a logger message ("lis", "put", "ref",
// "sav", any letter case); a "###" inside a message followed by anything else belongs to it.
// "#" bytes that continue the run which ended the previous message at the end of the received
// bytes belong to that message and are dropped, so a terminator split over two arrivals gives the
// same messages as a whole one.
class WifiFraming {
public:
    // Bytes that a logger is allowed to send without completing a message.
    static constexpr qsizetype defaultCap = qsizetype(64) * 1024 * 1024;

    explicit WifiFraming(qsizetype capBytes = defaultCap)
        : cap(capBytes) {}

    void append(const QByteArray& bytes);

    // The oldest complete message, taken out of the buffer; none while no message is complete.
    std::optional<WifiMessage> next();

    // The bytes waiting without a complete message have reached the cap.
    bool overflowed() const { return buffer.size() >= cap; }

    // Forgets everything received.
    void clear();

private:
    // Where the oldest message ends (one past its last byte), or -1.
    qsizetype messageEnd();

    qsizetype cap;
    QByteArray buffer;
    qsizetype searchFrom = 0;   // no message end lies before this position
    bool continuingRun = false; // the last message ended with the bytes received so far
};
