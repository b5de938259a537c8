/*
 * Accepts launches' connections on the hand-over server and refuses any whose peer runs as another
 * user. Each accepted connection feeds its bytes into its own MessageReader. A malformed message
 * aborts its connection. A complete one is answered with the single `taken` byte, and only once
 * that byte has left the socket is the connection closed and the paths emitted.
 */
#include "app/handoverlistener.h"

#include "app/handoverconnection.h"
#include "app/handovermessage.h"
#include "app/handovermessagereader.h"

#include <QLocalSocket>

#include <memory>

#include <unistd.h>

HandOverListener::HandOverListener() {
    connect(&server, &QLocalServer::newConnection, this, &HandOverListener::acceptConnections);
}

bool HandOverListener::listen(int descriptor) {
    // A failed listen leaves the descriptor with this object, so it is closed here.
    if (!server.listen(descriptor)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

void HandOverListener::acceptConnections() {
    // Drains every pending connection in one call, not one per signal.
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        const int descriptor = int(socket->socketDescriptor());
        // A socket without a descriptor is refused like one of another user: it gets no reader.
        if (descriptor >= 0 && handover::peerIsThisUser(descriptor)) {
            readFrom(socket);
        } else {
            socket->abort();
            socket->deleteLater();
        }
    }
}

void HandOverListener::readFrom(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Shared by the lambda's copies, so one reader lasts as long as the connection and gathers
    // bytes split over several readyRead calls.
    auto reader = std::make_shared<handover::MessageReader>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
        switch (reader->add(socket->readAll())) {
        case handover::MessageReader::State::Incomplete:
            return;
        case handover::MessageReader::State::Malformed:
            socket->abort();
            return;
        case handover::MessageReader::State::Complete:
            answer(socket, reader->paths());
            return;
        }
    });
}

void HandOverListener::answer(QLocalSocket* socket, const QStringList& paths) {
    // Bytes arriving after the answer are ignored, rather than turning the reader malformed and
    // aborting before the answer is written.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    connect(socket, &QLocalSocket::bytesWritten, this, [this, socket, paths] {
        // Waits until no byte remains buffered, so the launch has its answer before the documents
        // are handed on.
        if (socket->bytesToWrite() > 0)
            return;
        disconnect(socket, &QLocalSocket::bytesWritten, this, nullptr);
        socket->disconnectFromServer();
        Q_EMIT documentsHandedOver(paths);
    });
    socket->write(&handover::taken, 1);
}
