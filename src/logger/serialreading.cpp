#include "logger/serialreading.h"

#include "core/easyprefs.h"
#include "core/kielet.h"
#include "core/messages.h"
#include "core/seams.h"
#include "core/timerintervals.h"
#include "logger/seriallistener.h"
#include "logger/serialports.h"

using namespace std::chrono_literals;

namespace {

const QString portKey = QStringLiteral("port");

void prepare(QTimer& timer, std::chrono::milliseconds designed) {
    timer.setSingleShot(true);
    timer.setInterval(seams::get<TimerIntervals>().of(designed));
}

} // namespace

SerialReading::SerialReading(QObject* parent)
    : QObject(parent) {
    prepare(mDeviceTimeout, 5000ms);
    prepare(mSearchStart, 100ms);
    prepare(mTransferEnd, 2000ms);
    connect(&mDeviceTimeout, &QTimer::timeout, this, &SerialReading::deviceTimedOut);
    connect(&mSearchStart, &QTimer::timeout, this, &SerialReading::startSearch);
    connect(&mTransferEnd, &QTimer::timeout, this, &SerialReading::transferEnded);
}

SerialReading::~SerialReading() {
    // The connections are children: they close their ports as they go.
    for (SerialListener* connection : connections)
        disconnect(connection, nullptr, this, nullptr);
}

void SerialReading::Event_Open() {
    aport = EasyPrefs::GetPrefString(portKey, QString());
    mSearchStart.start();
    Q_EMIT statusChanged(Kielet::loc_searchingdevice());
}

void SerialReading::Event_Close() {
    EasyPrefs::SetPrefString(portKey, aport);
}

void SerialReading::startSearch() {
    if (aport.isEmpty()) {
        scanSerial();
        return;
    }
    // The remembered port alone; when it cannot be opened, every device is searched.
    mDeviceTimeout.start();
    SerialListener* remembered = openConnection(aport, 0);
    if (!remembered->isOpen())
        scanSerial();
}

void SerialReading::scanSerial() {
    scan = true;
    const QStringList names = seams::get<SerialPorts>().portNames();
    dropConnections();
    // Without any device the search ends in the device time-out all the same.
    if (names.isEmpty())
        mDeviceTimeout.start();
    for (qsizetype i = 0; i < names.size(); ++i) {
        mDeviceTimeout.start();
        // A device that cannot be opened keeps its place, unopened, and the next one follows.
        openConnection(names[i], i);
    }
}

SerialListener* SerialReading::openConnection(const QString& deviceName, qint64 index) {
    auto* connection = new SerialListener(deviceName, index, this);
    connections.push_back(connection);
    connect(connection, &SerialListener::replyRecognised, this, &SerialReading::replyRecognised);
    connect(connection, &SerialListener::dataReceived, this, &SerialReading::dataReceived);
    connect(connection, &SerialListener::deviceLost, this, &SerialReading::deviceLost);
    connection->connectDevice();
    return connection;
}

void SerialReading::replyRecognised(SerialListener* connection, LoggerReply reply) {
    mDeviceTimeout.stop();
    if (reply == LoggerReply::Record) {
        // The port recognised last is the one taken.
        takenIndex = connection->idx;
        Q_EMIT statusChanged(Kielet::loc_readingdata());
        return;
    }
    if (scan)
        aport = connection->deviceName();
    scan = false;
    dropConnections();
    endReading(reply == LoggerReply::EmptyCable ? Kielet::loc_emptycable()
                                                : Kielet::loc_wingmemory());
}

void SerialReading::dataReceived(SerialListener* connection) {
    // Once a port is taken, only its data keeps the transfer going: a port sending anything else
    // cannot hold the reading open.
    const SerialListener* taken = takenConnection();
    if (!taken || taken == connection)
        mTransferEnd.start();
}

void SerialReading::deviceLost(SerialListener* connection) {
    // The cable came out before the transfer's end: the record on its way was cut. Any other
    // port that goes away just stays closed.
    if (connection == takenConnection())
        convertTakenText(LoggerTextConverter::Ending::Cut);
}

void SerialReading::deviceTimedOut() {
    dropConnections();
    scan = false;
    endReading(Kielet::loc_devicenotfound());
}

void SerialReading::transferEnded() {
    convertTakenText(LoggerTextConverter::Ending::Whole);
}

void SerialReading::convertTakenText(LoggerTextConverter::Ending ending) {
    // Silence before any port was taken converts nothing: the device time-out ends the search.
    SerialListener* taken = takenConnection();
    if (!taken)
        return;
    if (scan)
        aport = taken->deviceName();
    QString text = QString::fromLatin1(taken->receivedText());
    text.remove(QChar(u'l'), Qt::CaseInsensitive);
    scan = false;
    dropConnections();

    const ConversionOutcome outcome = converter.convertSerialText(text, ending);
    endReading(outcome.text());
    if (outcome.recordsSkipped)
        seams::get<Messages>().showMessage(Kielet::loc_recordsskipped());
}

SerialListener* SerialReading::takenConnection() const {
    if (takenIndex < 0 || takenIndex >= qint64(connections.size()))
        return nullptr;
    SerialListener* connection = connections[size_t(takenIndex)];
    return connection->loggerTextRecognised ? connection : nullptr;
}

void SerialReading::dropConnections() {
    // A connection may be running its own handler now: it is deleted once that has returned, and
    // nothing of it reaches this reading any more.
    for (SerialListener* connection : connections) {
        disconnect(connection, nullptr, this, nullptr);
        if (connection->isOpen())
            connection->close();
        connection->deleteLater();
    }
    connections.clear();
}

void SerialReading::endReading(const QString& text) {
    Q_EMIT statusChanged(text);
    Q_EMIT ended();
}
