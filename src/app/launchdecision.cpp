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
    // Whether the program at the address took every message sent so far, and whether it took any.
    bool taking = true;
    bool tookAny = false;
    std::vector<std::string> notTaken;
    for (const std::vector<std::string>& group : handover::groups(documents)) {
        if (taking) {
            const std::optional<std::string> message = handover::message(group);
            taking = message && handover::send(address, *message, answerWait);
            tookAny = tookAny || taking;
        }
        if (!taking)
            notTaken.insert(notTaken.end(), group.begin(), group.end());
    }
    decision.handedOver = taking;
    if (taking)
        return decision;
    // A launch that handed nothing over opens all it was given, also what no message carries (and
    // no file is found at); one that handed over part opens the rest.
    decision.ownDocuments = tookAny ? notTaken : documents;
    if (std::optional<HandOverName> taken = HandOverName::take(address))
        decision.name.emplace(std::move(*taken));
    return decision;
}
