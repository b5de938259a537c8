/*
 * Gives NetworkInterfaces::fallback(): one instance, made on first call, whose list is built
 * afresh from Qt's interface list each time it is asked.
 */
#include "core/networkinterfaces.h"

#include <QNetworkInterface>

namespace {

class PlatformNetworkInterfaces final : public NetworkInterfaces {
public:
    QStringList ipv4Addresses() const override {
        QStringList addresses;
        // Only the protocol filters, so a loopback interface gives its IPv4 address too; the order
        // is that of Qt's interfaces and their entries.
        for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces())
            for (const QNetworkAddressEntry& entry : networkInterface.addressEntries())
                if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                    addresses << entry.ip().toString();
        return addresses;
    }
};

} // namespace

NetworkInterfaces& NetworkInterfaces::fallback() {
    static PlatformNetworkInterfaces interfaces;
    return interfaces;
}
