#pragma once

#include "app/handoverserver.h"

#include <QObject>
#include <QStringList>

// One program per user and display: a launch while the program already runs hands its documents
// to the running program and ends; otherwise it becomes the program that later launches hand
// theirs to.
class SingleProgram : public QObject {
    Q_OBJECT

public:
    explicit SingleProgram(QObject* parent = nullptr);

    // Hands `documents` (absolute paths) to the program running for this user and display, and
    // gives true when it took them: this launch has nothing more to do. Otherwise gives false
    // and the documents are this program's to open: no program listens, a name is left behind by
    // one that ended abnormally, or the running one does not answer within a few seconds; this
    // program then listens in its place. Documents that a message cannot carry are opened by
    // this program too; a running program keeps listening, else this one listens.
    bool handOverToRunningProgram(const QStringList& documents);

Q_SIGNALS:
    // A later launch handed over these documents; none asks to show the main window.
    void documentsHandedOver(const QStringList& paths);

private:
    HandOverServer server;
};
