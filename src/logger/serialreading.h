#pragma once

#include "logger/loggerreply.h"
#include "record/loggertextconverter.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

class SerialListener;

// One reading of a first-generation logger over a serial line, from the search for the port it
// answers on to the sounding files written from its memory. It tries the remembered port first,
// or listens on every serial device; the first reply of each port tells an empty reading cable or
// a wing-drilling memory, which end the reading, from logger text, whose port is taken. Two
// seconds after the taken port's last data its text, every "l" removed, is converted once; when
// the taken port's device goes away first (the cable pulled), its text is converted at once, all
// but the record that was being received. Nothing answering within five seconds ends the reading
// as "Device not found.". The port that answered during a search of every device is remembered
// under the preference "port".
class SerialReading : public QObject {
    Q_OBJECT

public:
    explicit SerialReading(QObject* parent = nullptr);
    ~SerialReading() override;

    // Loads the remembered port and starts the search 100 ms later.
    void Event_Open();
    // Stores the remembered port, whatever became of the reading.
    void Event_Close();

    // The device time-out, the start of the search and the end-of-transfer timer.
    QTimer* deviceTimeout() { return &mDeviceTimeout; }
    QTimer* searchStart() { return &mSearchStart; }
    QTimer* transferEnd() { return &mTransferEnd; }

    // The name of the remembered serial device; empty when none is remembered.
    QString aport;
    // The connections of the current search: the remembered port's at index 0, or one per serial
    // device at the device's index. A connection that leaves the list is closed and deleted.
    std::vector<SerialListener*> connections;
    // The index in `connections` of the connection taken for its logger text.
    qint64 takenIndex = 0;
    // Every serial device is listened to.
    bool scan = false;

Q_SIGNALS:
    // The state of the search or the result of the reading, for the status line.
    void statusChanged(const QString& text);
    // The reading is over: its result has been shown.
    void ended();

private:
    void deviceTimedOut();
    void startSearch();
    void transferEnded();
    void scanSerial();
    // Converts the taken connection's text, every "l" removed, and ends the reading.
    void convertTakenText(LoggerTextConverter::Ending ending);

    SerialListener* openConnection(const QString& deviceName, qint64 index);
    void replyRecognised(SerialListener* connection, LoggerReply reply);
    void dataReceived(SerialListener* connection);
    void deviceLost(SerialListener* connection);
    // The connection at takenIndex when its logger text was recognised.
    SerialListener* takenConnection() const;
    void dropConnections();
    void endReading(const QString& text);

    QTimer mDeviceTimeout;
    QTimer mSearchStart;
    QTimer mTransferEnd;
    LoggerTextConverter converter;
};
