#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

class QLocalSocket;

// Listens for later launches of the program and takes the documents they hand over: only over a
// connection of this user, and only a whole, well-formed message (handover::MessageReader). A
// message is answered once it has arrived whole; its documents are handed on once the answer
// has reached the launch, so a launch that gave up waiting has them opened by its own program,
// not by this one too. Whatever else arrives opens nothing, and the program goes on.
class HandOverServer : public QObject {
    Q_OBJECT

public:
    explicit HandOverServer(QObject* parent = nullptr);

    // Listens at `address`, a name no program answers at (a socket left there by one that ended
    // abnormally is replaced). False when it cannot.
    bool listen(const QString& address);

Q_SIGNALS:
    // A launch handed over these documents, as absolute paths; none asks to show the main window.
    void documentsHandedOver(const QStringList& paths);

private:
    void acceptConnections();
    void readFrom(QLocalSocket* socket);
    void answer(QLocalSocket* socket, const QStringList& paths);

    QLocalServer server;
};
