#pragma once

#include "app/handovername.h"

#include <optional>
#include <string>
#include <vector>

// What a launch of the program decided before it loaded the toolkit: whether the program running
// for this user and display took its documents, which documents it opens itself, and the
// hand-over name when it becomes the program that later launches find.
struct LaunchDecision {
    // The running program took every document: this launch has nothing more to do.
    bool handedOver = false;
    // The documents this launch opens itself, as absolute paths in UTF-8.
    std::vector<std::string> ownDocuments;
    // Held when this launch becomes the running program; later launches wait in its socket's
    // queue until it serves them.
    std::optional<HandOverName> name;
};

// Hands `documents` (absolute paths in UTF-8) to the program running for this user and display,
// in as many messages as they need. When that program takes them all, the launch is handed over;
// a path that no message carries (see handover::groups) names no file and is left out. Otherwise
// the documents it did not take are the launch's own: no program listens, a name is left behind
// by one that ended abnormally, or the running one does not answer within a few seconds (the
// documents it took before that stay with it); the launch then takes the name. Two launches at
// one moment decide one after the other.
LaunchDecision decideLaunch(const std::vector<std::string>& documents);
