#pragma once

#include "logger/loggerreply.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>

// One serial port listened to for a first-generation logger. The port is opened listen-only at
// the logger's line settings; nothing is ever written to it. Every byte that arrives is kept, in
// arrival order, and until the logger's reply has been recognised every arrival is examined as
// the continuation of the text before it. A port whose text can no longer be recognised is
// closed, and so is a port whose device went away, which is then reported; the text received
// stays.
class SerialListener : public QSerialPort {
    Q_OBJECT

public:
    // A connection to the serial device of that name, at `idx` in its reading's connection list;
    // not yet open.
    SerialListener(QString deviceName, qint64 idx, QObject* parent = nullptr);

    // Opens the device for reading at 19200 baud, 8 data bits, no parity and one stop bit; false
    // when it cannot be opened.
    bool connectDevice();

    // The name of the serial device this connection is bound to.
    const QString& deviceName() const { return mDeviceName; }

    // All text received on this port so far, one character per byte.
    const QByteArray& receivedText() const { return mReceivedText; }

    // Set when the text was recognised as logger text; from then on it is only collected.
    bool loggerTextRecognised = false;
    // This connection's index in its reading's connection list.
    const qint64 idx;

Q_SIGNALS:
    // The text was recognised: an empty cable, a wing-drilling memory or a logger's record.
    void replyRecognised(SerialListener* connection, LoggerReply reply);
    // Data arrived and was taken into the text.
    void dataReceived(SerialListener* connection);
    // The device went away (the cable pulled) and the port has been closed; reported once, after
    // every byte that arrived before.
    void deviceLost(SerialListener* connection);

private:
    void Event_DataReceived();
    void recognise(QByteArrayView arrived);
    void closeOnDeviceError(QSerialPort::SerialPortError error);

    QString mDeviceName;
    QByteArray mReceivedText;
    LoggerReplyRecogniser recogniser;
};
