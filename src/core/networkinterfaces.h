#pragma once

#include <QStringList>

// The network interfaces of the computer.
class NetworkInterfaces {
public:
    virtual ~NetworkInterfaces() = default;
    // The IPv4 address of every interface, as dotted text; an interface with several addresses
    // gives each of them, one without an IPv4 address gives none.
    virtual QStringList ipv4Addresses() const = 0;

    // The interfaces the platform reports.
    static NetworkInterfaces& fallback();
};
