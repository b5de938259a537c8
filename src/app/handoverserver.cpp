#include "app/handoverserver.h"

#include "app/handovermessage.h"
#include "app/handovermessagereader.h"

#include <QLocalSocket>

#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Whether the process at the other end of the connection runs as this process's user.
bool isThisUsers(const QLocalSocket& socket) {
    const int descriptor = int(socket.socketDescriptor());
    if (descriptor < 0)
        return false;
#if defined(SO_PEERCRED)
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
#else
    uid_t user = 0;
    gid_t group = 0;
    return getpeereid(descriptor, &user, &group) == 0 && user == getuid();
#endif
}

} // namespace

HandOverServer::HandOverServer(QObject* parent)
    : QObject(parent) {
    connect(&server, &QLocalServer::newConnection, this, &HandOverServer::acceptConnections);
}

bool HandOverServer::listen(HandOverName taken) {
    // The server closes the socket from now on.
    const int socket = taken.handOnSocket();
    if (!server.listen(socket)) {
        ::close(socket);
        return false;
    }
    name.emplace(std::move(taken));
    return true;
}

void HandOverServer::acceptConnections() {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        if (isThisUsers(*socket)) {
            readFrom(socket);
        } else {
            socket->abort();
            socket->deleteLater();
        }
    }
}

void HandOverServer::readFrom(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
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

void HandOverServer::answer(QLocalSocket* socket, const QStringList& paths) {
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    connect(socket, &QLocalSocket::bytesWritten, this, [this, socket, paths] {
        if (socket->bytesToWrite() > 0)
            return;
        disconnect(socket, &QLocalSocket::bytesWritten, this, nullptr);
        socket->disconnectFromServer();
        // Handed on from the event loop, not from inside the socket's signal: opening a document
        // may show a message box.
        QMetaObject::invokeMethod(
            this, [this, paths] { Q_EMIT documentsHandedOver(paths); }, Qt::QueuedConnection);
    });
    socket->write(&handover::taken, 1);
}
