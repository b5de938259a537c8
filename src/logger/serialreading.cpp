#include "logger/serialreading.h"

#include "core/easyprefs.h"
#include "core/kielet.h"
#include "core/messages.h"
#include "core/seams.h"
#include "core/timerintervals.h"
#include "logger/serialports.h"
#include "logger/sserial.h"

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
    prepare(timer1, 5000ms);
    prepare(timer2, 100ms);
    prepare(timer3, 2000ms);
    connect(&timer1, &QTimer::timeout, this, &SerialReading::Timer1_Action);
    connect(&timer2, &QTimer::timeout, this, &SerialReading::Timer2_Action);
    connect(&timer3, &QTimer::timeout, this, &SerialReading::Timer3_Action);
}

SerialReading::~SerialReading() {
    // The connections are children: they close their ports as they go.
    for (sSerial* connection : chSerial)
        disconnect(connection, nullptr, this, nullptr);
}

void SerialReading::Event_Open() {
    aport = EasyPrefs::GetPrefString(portKey, QString());
    timer2.start();
    Q_EMIT statusChanged(Kielet::loc_searchingdevice());
}

void SerialReading::Event_Close() {
    EasyPrefs::SetPrefString(portKey, aport);
}

void SerialReading::Timer2_Action() {
    if (aport.isEmpty()) {
        scanSerial();
        return;
    }
    // The remembered port alone; when it cannot be opened, every device is searched.
    timer1.start();
    sSerial* remembered = openConnection(aport, 0);
    if (!remembered->isOpen())
        scanSerial();
}

void SerialReading::scanSerial() {
    scan = true;
    const QStringList names = seams::get<SerialPorts>().portNames();
    dropConnections();
    // Without any device the search ends in the device time-out all the same.
    if (names.isEmpty())
        timer1.start();
    for (qsizetype i = 0; i < names.size(); ++i) {
        timer1.start();
        // A device that cannot be opened keeps its place, unopened, and the next one follows.
        openConnection(names[i], i);
    }
}

sSerial* SerialReading::openConnection(const QString& deviceName, qint64 index) {
    auto* connection = new sSerial(deviceName, index, this);
    chSerial.push_back(connection);
    connect(connection, &sSerial::replyRecognised, this, &SerialReading::replyRecognised);
    connect(connection, &sSerial::dataReceived, this, &SerialReading::dataReceived);
    connect(connection, &sSerial::deviceLost, this, &SerialReading::deviceLost);
    connection->connectDevice();
    return connection;
}

void SerialReading::replyRecognised(sSerial* connection, LoggerReply reply) {
    timer1.stop();
    if (reply == LoggerReply::Record) {
        // The port recognised last is the one taken.
        chserialidx = connection->idx;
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

void SerialReading::dataReceived(sSerial* connection) {
    // Once a port is taken, only its data keeps the transfer going: a port sending anything else
    // cannot hold the reading open.
    const sSerial* taken = takenConnection();
    if (!taken || taken == connection)
        timer3.start();
}

void SerialReading::deviceLost(sSerial* connection) {
    // The cable came out before the transfer's end: the record on its way was cut. Any other
    // port that goes away just stays closed.
    if (connection == takenConnection())
        luettu(LoggerTextConverter::Ending::Cut);
}

void SerialReading::Timer1_Action() {
    dropConnections();
    scan = false;
    endReading(Kielet::loc_devicenotfound());
}

void SerialReading::Timer3_Action() {
    luettu(LoggerTextConverter::Ending::Whole);
}

void SerialReading::luettu(LoggerTextConverter::Ending ending) {
    // Silence before any port was taken converts nothing: the device time-out ends the search.
    sSerial* taken = takenConnection();
    if (!taken)
        return;
    if (scan)
        aport = taken->deviceName();
    QString text = QString::fromLatin1(taken->sSerialBuffer());
    text.remove(QChar(u'l'), Qt::CaseInsensitive);
    scan = false;
    dropConnections();

    const ConversionOutcome outcome = converter.cwrite(text, ending);
    endReading(outcome.text());
    if (outcome.recordsSkipped)
        seams::get<Messages>().showMessage(Kielet::loc_recordsskipped());
}

sSerial* SerialReading::takenConnection() const {
    if (chserialidx < 0 || chserialidx >= qint64(chSerial.size()))
        return nullptr;
    sSerial* connection = chSerial[size_t(chserialidx)];
    return connection->foundit ? connection : nullptr;
}

void SerialReading::dropConnections() {
    // A connection may be running its own handler now: it is deleted once that has returned, and
    // nothing of it reaches this reading any more.
    for (sSerial* connection : chSerial) {
        disconnect(connection, nullptr, this, nullptr);
        if (connection->isOpen())
            connection->close();
        connection->deleteLater();
    }
    chSerial.clear();
}

void SerialReading::endReading(const QString& text) {
    Q_EMIT statusChanged(text);
    Q_EMIT ended();
}
