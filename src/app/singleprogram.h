#pragma once

#include "app/handoverserver.h"
#include "app/launchdecision.h"

#include <QObject>
#include <QStringList>

#include <memory>

// One program per user and display, once the toolkit is loaded: the program that a launch's
// decision (decideLaunch) made the running one takes the documents of later launches.
class SingleProgram : public QObject {
    Q_OBJECT

public:
    explicit SingleProgram(LaunchDecision decision, QObject* parent = nullptr);
    ~SingleProgram() override;

    // The documents that this launch opens itself.
    QStringList ownDocuments() const;

    // Takes the documents of later launches from now on, when this program holds the name, until
    // the application is about to quit; needs the application object.
    void listen();

Q_SIGNALS:
    // A later launch handed over these documents; none asks to show the main window.
    void documentsHandedOver(const QStringList& paths);

private:
    LaunchDecision decision;
    std::unique_ptr<HandOverServer> server;
};
