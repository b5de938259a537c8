/*
 * Lists serial devices by the part of their node path after the platform prefix, and
 * serialDevicePath adds that prefix back, so each listed name opens the node it came from.
 */
#include "logger/serialports.h"

#include <QSerialPortInfo>

namespace {

#ifdef Q_OS_MACOS
const QString deviceNodePrefix = QStringLiteral("/dev/cu.");
#else
const QString deviceNodePrefix = QStringLiteral("/dev/");
#endif

class PlatformSerialPorts final : public SerialPorts {
public:
    QStringList portNames() const override {
        QStringList names;
        // macOS lists every device twice, as "/dev/tty.NAME" and "/dev/cu.NAME": only the call-out
        // node is kept.
        for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
            const QString node = port.systemLocation();
            // Nodes without the prefix are skipped; on macOS "/dev/cu.usbserial" yields
            // "usbserial" and its "/dev/tty." twin is dropped.
            if (node.startsWith(deviceNodePrefix))
                names << node.mid(deviceNodePrefix.size());
        }
        return names;
    }
};

} // namespace

SerialPorts& SerialPorts::fallback() {
    // One instance for the whole program run.
    static PlatformSerialPorts ports;
    return ports;
}

QString serialDevicePath(const QString& name) {
    return deviceNodePrefix + name;
}
