#pragma once

#include "app/handovername.h"
#include "app/handoverserver.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

// One program per user and display: a launch while the program already runs hands its documents
// to the running program and ends; otherwise it becomes the program that later launches hand
// theirs to.
class SingleProgram : public QObject {
    Q_OBJECT

public:
    explicit SingleProgram(QObject* parent = nullptr);
    ~SingleProgram() override;

    // Hands `documents` (absolute paths) to the program running for this user and display, in as
    // many messages as they need, and gives true when it took them all: this launch has nothing
    // more to do. Needs no application object and is meant to run before one is built.
    // Otherwise gives false, and ownDocuments() are this program's to open: no program listens,
    // a name is left behind by one that ended abnormally, or the running one does not answer
    // within a few seconds (the documents it took before that stay with it); this program then
    // takes the name, and later launches wait for it until listen(). A path too long for any
    // message is this program's to open too, while a running program keeps its name.
    bool handOverToRunningProgram(const QStringList& documents);

    // The documents that this launch opens itself.
    const QStringList& ownDocuments() const { return own; }

    // Takes the documents of later launches from now on, when this program took the name; needs
    // the application object.
    void listen();

Q_SIGNALS:
    // A later launch handed over these documents; none asks to show the main window.
    void documentsHandedOver(const QStringList& paths);

private:
    QStringList own;
    std::optional<HandOverName> name;
    std::unique_ptr<HandOverServer> server;
};
