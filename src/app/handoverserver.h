#pragma once

#include "app/handovername.h"

#include <QLocalServer>
#include <QObject>
#include <QStringList>

#include <optional>

class QLocalSocket;

// Listens for later launches of the program and takes the documents they hand over: only over a
// connection of this user, and only a whole, well-formed message (handover::MessageReader). A
// message is answered once it has arrived whole; its documents are handed on once the answer
// has reached the launch, so a launch that gave up waiting has them opened by its own program,
// not by this one too. Whatever else arrives opens nothing, and the program goes on. When the
// server goes, it gives its name back only while the name is still its own (HandOverName).
class HandOverServer : public QObject {
    Q_OBJECT

public:
    explicit HandOverServer(QObject* parent = nullptr);

    // Listens under `name`, taken from whoever held it; launches that connected since the name
    // was taken wait to be served. False when it cannot.
    bool listen(HandOverName name);

Q_SIGNALS:
    // A launch handed over these documents, as absolute paths; none asks to show the main window.
    void documentsHandedOver(const QStringList& paths);

private:
    void acceptConnections();
    void readFrom(QLocalSocket* socket);
    void answer(QLocalSocket* socket, const QStringList& paths);

    // Declared before the server, so that the server and its connections have closed when the
    // name is given back: a launch then finds no one listening and takes the name itself.
    std::optional<HandOverName> name;
    QLocalServer server;
};
