#include "app/singleprogram.h"

#include <QCoreApplication>

SingleProgram::SingleProgram(LaunchDecision decision_, QObject* parent)
    : QObject(parent)
    , decision(std::move(decision_)) {}

SingleProgram::~SingleProgram() = default;

QStringList SingleProgram::ownDocuments() const {
    QStringList documents;
    for (const std::string& path : decision.ownDocuments)
        documents << QString::fromStdString(path);
    return documents;
}

void SingleProgram::listen() {
    if (!decision.name)
        return;
    server = std::make_unique<HandOverServer>();
    connect(server.get(), &HandOverServer::documentsHandedOver, this,
            &SingleProgram::documentsHandedOver);
    server->listen(std::move(*decision.name));
    decision.name.reset();
    // The name is given back while the event loop still runs, once the program has decided to end.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { server.reset(); });
}
