#include "logger/seriallistener.h"

#include "logger/serialports.h"

#include <QMetaObject>

SerialListener::SerialListener(QString deviceName, qint64 index, QObject* parent)
    : QSerialPort(parent)
    , idx(index)
    , mDeviceName(std::move(deviceName)) {
    setPortName(serialDevicePath(mDeviceName));
    setBaudRate(QSerialPort::Baud19200);
    setDataBits(QSerialPort::Data8);
    setParity(QSerialPort::NoParity);
    setStopBits(QSerialPort::OneStop);
    setFlowControl(QSerialPort::NoFlowControl);
    connect(this, &QSerialPort::readyRead, this, &SerialListener::Event_DataReceived);
    connect(this, &QSerialPort::errorOccurred, this, &SerialListener::closeOnDeviceError);
}

bool SerialListener::connectDevice() {
    return open(QIODevice::ReadOnly);
}

void SerialListener::Event_DataReceived() {
    while (bytesAvailable() > 0) {
        const QByteArray arrived = readAll();
        mReceivedText += arrived;
        if (!loggerTextRecognised)
            recognise(arrived);
    }
    Q_EMIT dataReceived(this);
}

void SerialListener::recognise(QByteArrayView arrived) {
    const LoggerReply reply = recogniser.add(arrived);
    switch (reply) {
    case LoggerReply::None:
        return;
    case LoggerReply::Unrecognisable:
        // Whatever sends here is no logger: its port is let go, so that its text neither grows
        // nor keeps the reading waiting.
        close();
        return;
    case LoggerReply::Record:
        loggerTextRecognised = true;
        break;
    case LoggerReply::EmptyCable:
    case LoggerReply::WingMemory:
        break;
    }
    Q_EMIT replyRecognised(this, reply);
}

void SerialListener::closeOnDeviceError(QSerialPort::SerialPortError error) {
    // A device that went away (the cable pulled) keeps reporting its error until it is closed;
    // the text received before it stays. The close waits until the port's own handler is done.
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isOpen())
                return;
            close();
            Q_EMIT deviceLost(this);
        },
        Qt::QueuedConnection);
}
