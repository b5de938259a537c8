#include "app/singleprogram.h"

#include "app/handoveraddress.h"
#include "app/handovermessage.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QLockFile>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// How long a launch waits for the running program to take its documents.
constexpr std::chrono::milliseconds answerWait = 5s;
// How long a launch waits while another launch decides which of them runs: longer than that
// launch can wait for an answer.
constexpr std::chrono::milliseconds decisionWait = 15s;

int remaining(const QDeadlineTimer& deadline) {
    return int(deadline.remainingTime());
}

// Connects the socket to the program listening at `address`; false when none listens.
bool connectToProgram(QLocalSocket& socket, const QString& address,
                      const QDeadlineTimer& deadline) {
    socket.connectToServer(address);
    return socket.waitForConnected(remaining(deadline));
}

// Sends `message` to the program listening at `address`; true once it has answered that it took
// the documents.
bool handedOver(const QString& address, const QByteArray& message) {
    const QDeadlineTimer deadline(answerWait);
    QLocalSocket socket;
    if (!connectToProgram(socket, address, deadline))
        return false;
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remaining(deadline)))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(remaining(deadline)))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == handover::taken;
}

} // namespace

SingleProgram::SingleProgram(QObject* parent)
    : QObject(parent) {
    connect(&server, &HandOverServer::documentsHandedOver, this,
            &SingleProgram::documentsHandedOver);
}

bool SingleProgram::handOverToRunningProgram(const QStringList& documents) {
    const QString address = handOverAddress();
    // Two launches at one moment decide one after the other, so the second finds the first. A
    // decision that does not end in time (a launch that hangs) is not waited for any longer.
    QLockFile deciding(address + QStringLiteral(".lock"));
    deciding.tryLock(int(decisionWait.count()));
    const std::optional<QByteArray> message = handover::message(documents);
    if (!message) {
        // This program opens them; a running program keeps the name, else this one takes it.
        QLocalSocket socket;
        if (!connectToProgram(socket, address, QDeadlineTimer(answerWait)))
            server.listen(address);
        return false;
    }
    if (handedOver(address, *message))
        return true;
    server.listen(address);
    return false;
}
