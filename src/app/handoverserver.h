#pragma once

#include "app/handovername.h"

#include <QObject>
#include <QStringList>
#include <QThread>

#include <optional>

// Takes the documents of later launches under the hand-over name (HandOverListener says which):
// in a thread of its own, so that every message is answered as it arrives, whatever the program
// is doing meanwhile (opening the documents of a launch's earlier messages, one by one, may take
// longer than a launch waits for an answer). The documents reach the object's own thread through
// its event loop, in the order their messages arrived. When the server goes, its thread stops
// first, then it gives its name back while the name is still its own (HandOverName).
class HandOverServer : public QObject {
    Q_OBJECT

public:
    explicit HandOverServer(QObject* parent = nullptr);
    ~HandOverServer() override;

    // Listens under `name`, taken from whoever held it; launches that connected since the name
    // was taken wait to be served. False when it cannot.
    bool listen(HandOverName name);

Q_SIGNALS:
    // A launch handed over these documents, as absolute paths; none asks to show the main window.
    void documentsHandedOver(const QStringList& paths);

private:
    // Declared before the thread, so that the thread and its connections have ended when the name
    // is given back: a launch then finds no one listening and takes the name itself.
    std::optional<HandOverName> name;
    QThread thread;
};
