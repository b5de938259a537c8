#pragma once

#include "core/seams.h"
#include "core/timerintervals.h"
#include "logger/serialports.h"
#include "testseams.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSocketNotifier;
class SerialReading;
class SerialListener;

// A logger on a pseudo-terminal: the program opens the terminal side by its device name, and the
// test writes what the logger sends into the other side.
class PtyLogger {
public:
    PtyLogger();
    ~PtyLogger();
    PtyLogger(const PtyLogger&) = delete;
    PtyLogger& operator=(const PtyLogger&) = delete;

    // The device name, as the serial-port list names it ("pts/5").
    const QString& portName() const { return name; }
    // Writes the bytes in one write.
    void send(const QByteArray& bytes);
    // Sends the bytes as fast as the terminal takes them, from the event loop: whenever it has
    // room, as much as fits. streamed() tells when the last byte has gone.
    void stream(const QByteArray& bytes);
    bool streamed() const { return streamedBytes >= streaming.size(); }
    // Pulls the cable: the logger's side goes away.
    void hangUp();

private:
    void streamMore();

    int controller = -1;
    int terminal = -1;
    QString name;
    QByteArray streaming;
    qsizetype streamedBytes = 0;
    std::unique_ptr<QSocketNotifier> roomToWrite;
};

// Serial ports listed from a script.
class ListedSerialPorts final : public SerialPorts {
public:
    QStringList portNames() const override { return names; }
    QStringList names;
};

// The reading's timers in the tests. The search starts, and silence ends a transfer, at half their
// designed intervals: a second of silence is still far longer than any pause a busy machine puts
// between the test's writes. The device time-out (designed 5 s) lasts `deviceTimeout`: a minute,
// which no reading whose logger answers reaches however busy the machine; a test of the time-out
// itself, where nothing answers, makes it short.
class SerialTimers final : public TimerIntervals {
public:
    static constexpr std::chrono::milliseconds designedDeviceTimeout{5000};
    static constexpr std::chrono::milliseconds shortDeviceTimeout{2500};

    std::chrono::milliseconds of(std::chrono::milliseconds designed) const override {
        return designed == designedDeviceTimeout ? deviceTimeout : designed / 2;
    }

    std::chrono::milliseconds deviceTimeout{60000};
};

// The seams of a serial reading: recorded messages, temporary folders, a fixed clock, listed
// serial ports, the tests' timers and a fresh preferences store.
class SerialSeams {
public:
    SerialSeams();

    TestSeams seams;
    ListedSerialPorts ports;
    SerialTimers timers;

    // "VornU_data" in the test's Documents folder.
    QString dataFolder() const;
    // The names of the files in the data folder, sorted.
    QStringList dataFiles() const;
    // The bytes of a file in the data folder.
    QByteArray dataFile(const QString& name) const;

private:
    seams::Override<SerialPorts> portsOverride;
    seams::Override<TimerIntervals> timersOverride;
};

// Runs the event loop until the condition holds or `milliseconds` have passed; the condition's
// last value. By default longer than any busy machine takes for what the tests wait for.
bool waitUntil(const std::function<bool()>& condition, int milliseconds = 30000);

// The reading's connection to the named device; none when it has none.
SerialListener* connectionTo(const SerialReading& reading, const QString& portName);

// Waits until the reading listens on the logger's port, then sends the bytes in chunks of
// `chunkSize` at the logger's pace: each chunk after the reading has taken in the one before, or
// let go of the port. False when the port was never listened to or a chunk was not taken in.
bool deliver(const SerialReading& reading, PtyLogger& logger, const QByteArray& bytes,
             qsizetype chunkSize);

// A logger memory of two soundings, 1234/5678 of method 1 with two data lines (the last with stop
// code 91) and 1234/5679 of method 2 with one; the logger ends every data line with "l" or "L",
// and an "l" and an "L" stand inside data lines.
extern const QByteArray loggerMemory;
// The sounding files the converter writes from it on 15 June 2026, by name.
QByteArray expectedSounding5678();
QByteArray expectedSounding5679();
