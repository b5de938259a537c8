#pragma once

#include <QString>
#include <QStringList>

// Where the WiFi logger is found: it serves its own WiFi network and listens at a fixed address.
namespace loggernetwork {

inline const QString wifiLoggerHost = QStringLiteral("172.24.1.1");
inline constexpr quint16 wifiLoggerPort = 11660;

// The beginning every address of the logger's network shares: "172.24.1.".
QString wifiNetworkPrefix();

// The computer has an address on the logger's WiFi network.
bool onLoggerNetwork(const QStringList& ipv4Addresses);

} // namespace loggernetwork

// The address and port the WiFi download window connects to.
class WifiLoggerAddress {
public:
    virtual ~WifiLoggerAddress() = default;
    virtual QString host() const = 0;
    virtual quint16 port() const = 0;

    // The logger's fixed address on its own network.
    static WifiLoggerAddress& fallback();
};
