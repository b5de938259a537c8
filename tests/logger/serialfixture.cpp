/*
 * Fixture for the serial logger tests. PtyLogger opens a pseudo-terminal pair: the reader opens
 * its terminal end by name, and the test writes bytes on the controller end. SerialSeams installs
 * the port and timer overrides, sets up the preference file and reads back the files written to
 * the data folder. waitUntil polls while the event loop runs. deliver first waits until the
 * reading has an open listener on the logger's port, then sends bytes in chunks and waits until
 * each chunk has been received.
 */
#include "serialfixture.h"

#include "core/easyprefs.h"
#include "logger/seriallistener.h"
#include "logger/serialreading.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSocketNotifier>
#include <QTest>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyLogger::PtyLogger() {
    char path[256] = {};
    // When openpty succeeds it writes the terminal's path into this buffer, which needs room for
    // the whole path.
    if (openpty(&controller, &terminal, path, nullptr, nullptr) != 0)
        qFatal("no pseudo-terminal");
    termios settings{};
    tcgetattr(terminal, &settings);
    // Raw mode passes bytes through unchanged, with no line editing, echo or newline translation.
    cfmakeraw(&settings);
    tcsetattr(terminal, TCSANOW, &settings);
    // Only the part after "/dev/" is kept as the port name.
    name = QString::fromLocal8Bit(path).mid(QStringLiteral("/dev/").size());
}

PtyLogger::~PtyLogger() {
    // The controller and its notifier are closed before the terminal end.
    hangUp();
    ::close(terminal);
}

void PtyLogger::send(const QByteArray& bytes) {
    QVERIFY(controller >= 0);
    // This is a blocking write, and it must take every byte in one call or the test fails.
    QCOMPARE(::write(controller, bytes.constData(), size_t(bytes.size())), bytes.size());
}

void PtyLogger::stream(const QByteArray& bytes) {
    QVERIFY(controller >= 0);
    streaming = bytes;
    streamedBytes = 0;
    // Writes that the terminal cannot take at once come back at once, so the event loop runs on.
    fcntl(controller, F_SETFL, fcntl(controller, F_GETFL) | O_NONBLOCK);
    // The notifier fires whenever the controller can take more bytes, and each time streamMore
    // carries on from streamedBytes.
    roomToWrite = std::make_unique<QSocketNotifier>(controller, QSocketNotifier::Write);
    QObject::connect(roomToWrite.get(), &QSocketNotifier::activated, [this] { streamMore(); });
    streamMore();
}

void PtyLogger::streamMore() {
    while (!streamed()) {
        const ssize_t written = ::write(controller, streaming.constData() + streamedBytes,
                                        size_t(streaming.size() - streamedBytes));
        if (written <= 0)
            return; // full: the notifier calls again when there is room
        streamedBytes += written;
    }
    // Once everything has been written, the notifier is dropped so it stops firing. Blocking mode
    // is then restored so that later calls to send wait for the whole write.
    roomToWrite.reset();
    fcntl(controller, F_SETFL, fcntl(controller, F_GETFL) & ~O_NONBLOCK);
}

void PtyLogger::hangUp() {
    roomToWrite.reset();
    if (controller >= 0)
        ::close(controller);
    // A controller of -1 makes a later send or stream fail its check, and makes a second hangUp do
    // nothing.
    controller = -1;
}

SerialSeams::SerialSeams()
    : portsOverride(ports)
    , timersOverride(timers) {
    // The preference file is set up before any test reads a setting.
    EasyPrefs::InitPrefFile();
}

QString SerialSeams::dataFolder() const {
    return QDir(seams.folders.documentsFolder()).filePath(QStringLiteral("VornU_data"));
}

QStringList SerialSeams::dataFiles() const {
    return QDir(dataFolder()).entryList(QDir::Files, QDir::Name);
}

QByteArray SerialSeams::dataFile(const QString& name) const {
    return readBytes(QDir(dataFolder()).filePath(name));
}

bool waitUntil(const std::function<bool()>& condition, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    // QTest::qWait(1) processes events between checks. The condition is checked once more after
    // the deadline, so one that turns true at the last moment still counts.
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(1);
    return condition();
}

SerialListener* connectionTo(const SerialReading& reading, const QString& portName) {
    // This is a linear search by device name, and it gives nullptr when no connection uses the
    // port.
    for (SerialListener* connection : reading.connections)
        if (connection->deviceName() == portName)
            return connection;
    return nullptr;
}

bool deliver(const SerialReading& reading, PtyLogger& logger, const QByteArray& bytes,
             qsizetype chunkSize) {
    const QString name = logger.portName();
    if (!waitUntil([&] {
            const SerialListener* connection = connectionTo(reading, name);
            return connection && connection->isOpen();
        }))
        return false;
    // chunkSize must be above zero, since the loop advances by it. expected is the running total:
    // 10 bytes in chunks of 4 wait for 4, then 8, then 10 bytes received.
    for (qsizetype sent = 0; sent < bytes.size(); sent += chunkSize) {
        logger.send(bytes.mid(sent, chunkSize));
        const qsizetype expected = std::min(sent + chunkSize, bytes.size());
        if (!waitUntil([&] {
                // A reply that ended the reading lets go of the port at once.
                const SerialListener* connection = connectionTo(reading, name);
                return !connection || connection->receivedText().size() >= expected;
            }))
            return false;
    }
    return true;
}

const QByteArray loggerMemory = "e1234,5678,12,03,0042,1,f0125,04l56,123,3,Lf0150,0460,125,91,l"
                                "e1234,5679,12,03,0042,2,f0100,03L00,050,2,l";

namespace {

QByteArray soundingFile(const QByteArray& point, const QList<QByteArray>& rows,
                        const QByteArray& stopCode) {
    // The header is twenty lines, mostly empty. Index 1 holds the job, index 2 the point and index
    // 8 the date, as in the export's TY and XY lines.
    QList<QByteArray> lines(20);
    lines[1] = "1234";
    lines[2] = point;
    lines[8] = "12032026";
    lines[9] = "0042";
    lines += rows;
    // The closing line is "0," followed by the stop code, and every line, including this one, ends
    // with CRLF.
    lines += "0," + stopCode;
    return lines.join("\r\n") + "\r\n";
}

} // namespace

QByteArray expectedSounding5678() {
    return soundingFile("5678",
                        {"00125,0456,0000,0123,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,+0000,"
                         "+0000,0000,0000,0000,0000,0,07,0,",
                         "00150,0460,0000,0125,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,+0000,"
                         "+0000,0000,0000,0000,0000,0,00,0,"},
                        "6");
}

QByteArray expectedSounding5679() {
    return soundingFile("5679",
                        {"00100,0300,0000,0000,0000,0000,0000,0000,2,0,0,1,0,0050,000,000,+0000,"
                         "+0000,0000,0000,0000,0000,0,25,0,"},
                        "0");
}
