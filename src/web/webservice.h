#pragma once

#include <QString>

#include <chrono>

class QUrl;

// Where the account's web storage is: the address of its scripts and the account token that
// every request carries. Nothing in the program knows a storage yet: by default both are empty,
// and no request leaves the computer.
class WebService {
public:
    virtual ~WebService() = default;
    // The address the scripts' names are appended to, ending in "/virude2/".
    virtual QString serviceBaseUrl() const = 0;
    // The account's opaque token; empty while no account is known.
    virtual QString accountToken() const = 0;
    // How long one second of the time-out of a request to the given address lasts.
    virtual std::chrono::milliseconds secondLength(const QUrl& /*request*/) const {
        return std::chrono::seconds(1);
    }

    // No storage and no account.
    static WebService& fallback();
};
