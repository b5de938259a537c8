#pragma once

#include <QString>
#include <QStringList>

// The serial devices of the computer, each by its name: on macOS the name of its call-out node
// "/dev/cu.NAME", elsewhere its node's path under "/dev/" ("ttyUSB0", "pts/5").
class SerialPorts {
public:
    virtual ~SerialPorts() = default;
    // The names of the serial devices, in the platform's order, each device once.
    virtual QStringList portNames() const = 0;

    // The devices the platform lists.
    static SerialPorts& fallback();
};

// The device node of a serial device name: "/dev/cu." + name on macOS, "/dev/" + name elsewhere.
QString serialDevicePath(const QString& name);
