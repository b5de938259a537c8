#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

class QLocalSocket;

// Serves the listening hand-over socket inside the hand-over's own thread (HandOverServer): takes
// documents only over a connection of this user and only in a whole, well-formed message
// (handover::MessageReader). A message is answered once it has arrived whole; its documents are
// handed on once the answer has reached the launch, so a launch that gave up waiting has them
// opened by its own program, not by this one too. Whatever else arrives opens nothing, and the
// listener goes on.
class HandOverListener : public QObject {
    Q_OBJECT

public:
    HandOverListener();

    // Listens on the listening socket `descriptor`, which it closes from then on; false when it
    // cannot (the descriptor is then closed too).
    bool listen(int descriptor);

Q_SIGNALS:
    // A launch handed over these documents, as absolute paths; none asks to show the main window.
    void documentsHandedOver(const QStringList& paths);

private:
    void acceptConnections();
    void readFrom(QLocalSocket* socket);
    void answer(QLocalSocket* socket, const QStringList& paths);

    // A child, so that it moves to the listener's thread with it.
    QLocalServer server{this};
};
