#include "app/launchdecision.h"

#include "app/decisionlock.h"
#include "app/handoveraddress.h"
#include "app/handoverconnection.h"
#include "app/handovermessage.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

// How long a launch waits for the running program to take one message's documents.
constexpr std::chrono::milliseconds answerWait = 5s;
// How long a launch waits while another launch decides which of them runs: longer than that
// launch waits for a running program that does not answer (it sends nothing more after that).
constexpr std::chrono::milliseconds decisionWait = 15s;

} // namespace

LaunchDecision decideLaunch(const std::vector<std::string>& documents) {
    LaunchDecision decision;
    const std::string address = handOverAddress();
    if (address.empty()) {
        decision.ownDocuments = documents;
        return decision;
    }
    // A decision that does not end in time (a launch that hangs) is not waited for any longer.
    const DecisionLock deciding(address, decisionWait);
    // Whether the program at the address took every message sent so far; unknown before the
    // first.
    std::optional<bool> taking;
    for (const std::vector<std::string>& group : handover::groups(documents)) {
        const std::optional<std::string> message = handover::message(group);
        if (message && taking != false)
            taking = handover::send(address, *message, answerWait);
        if (!message || !*taking)
            decision.ownDocuments.insert(decision.ownDocuments.end(), group.begin(), group.end());
    }
    if (!taking)
        taking = handover::programListens(address, answerWait);
    if (!*taking) {
        if (std::optional<HandOverName> taken = HandOverName::take(address))
            decision.name.emplace(std::move(*taken));
    }
    decision.handedOver = *taking && decision.ownDocuments.empty();
    return decision;
}
