#include "app/singleprogram.h"

#include "app/decisionlock.h"
#include "app/handoveraddress.h"
#include "app/handoverconnection.h"
#include "app/handovermessage.h"

#include <QCoreApplication>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// How long a launch waits for the running program to take one message's documents.
constexpr std::chrono::milliseconds answerWait = 5s;
// How long a launch waits while another launch decides which of them runs: longer than that
// launch can wait for its answers.
constexpr std::chrono::milliseconds decisionWait = 15s;

} // namespace

SingleProgram::SingleProgram(QObject* parent)
    : QObject(parent) {}

SingleProgram::~SingleProgram() = default;

bool SingleProgram::handOverToRunningProgram(const QStringList& documents) {
    const QString address = handOverAddress();
    // Two launches at one moment decide one after the other, so the second finds the first. A
    // decision that does not end in time (a launch that hangs) is not waited for any longer.
    const DecisionLock deciding(address, decisionWait);
    own.clear();
    // Whether the program at the address took every message sent so far; unknown before the
    // first.
    std::optional<bool> taking;
    for (const QStringList& group : handover::groups(documents)) {
        const std::optional<QByteArray> message = handover::message(group);
        if (message && taking != false)
            taking = handover::send(address, *message, answerWait);
        if (!message || !*taking)
            own += group;
    }
    if (!taking)
        taking = handover::programListens(address, answerWait);
    if (!*taking) {
        if (std::optional<HandOverName> taken = HandOverName::take(address))
            name.emplace(std::move(*taken));
    }
    return *taking && own.isEmpty();
}

void SingleProgram::listen() {
    if (!name)
        return;
    server = std::make_unique<HandOverServer>();
    connect(server.get(), &HandOverServer::documentsHandedOver, this,
            &SingleProgram::documentsHandedOver);
    server->listen(std::move(*name));
    name.reset();
    // The name is given back while the event loop still runs, once the program has decided to end.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { server.reset(); });
}
