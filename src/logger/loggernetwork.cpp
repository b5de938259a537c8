/*
 * Derives the logger network's prefix from the fixed host and serves the fixed host and port as
 * the fallback address. The fallback is a function-local static, so every call returns the same
 * object.
 */
#include "logger/loggernetwork.h"

#include <algorithm>

namespace loggernetwork {

QString wifiNetworkPrefix() {
    // Keeps the host up to and including its last dot. A host without a dot would give the empty
    // prefix, which matches every address.
    return wifiLoggerHost.left(wifiLoggerHost.lastIndexOf(u'.') + 1);
}

bool onLoggerNetwork(const QStringList& ipv4Addresses) {
    const QString prefix = wifiNetworkPrefix();
    return std::any_of(
        ipv4Addresses.begin(), ipv4Addresses.end(),
        [&prefix](const QString& address) { return address.left(prefix.size()) == prefix; });
}

} // namespace loggernetwork

namespace {

class FixedWifiLoggerAddress final : public WifiLoggerAddress {
public:
    QString host() const override { return loggernetwork::wifiLoggerHost; }
    quint16 port() const override { return loggernetwork::wifiLoggerPort; }
};

} // namespace

WifiLoggerAddress& WifiLoggerAddress::fallback() {
    static FixedWifiLoggerAddress address;
    return address;
}
