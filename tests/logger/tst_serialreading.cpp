/*
 * Drives SerialReading directly, without a dialog, against pseudo-terminal loggers. SerialSeams
 * supplies the port list, the timers, the data folder and the shown messages. WatchedReading
 * records every status text and every ended signal; it opens the reading when constructed and
 * closes it when destroyed, so once waitForEnd() returns a test can compare the whole status
 * sequence. Tests feed logger text with deliver() in chunks of a given size. They then check the
 * final status, the port kept in aport, the remaining connections, the files in the data folder
 * and any message shown.
 */
#include "core/easyprefs.h"
#include "logger/seriallistener.h"
#include "logger/serialreading.h"
#include "serialfixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// File names follow the sounding header's fields: the header "e7777,1111,12,03,0042,..." used
// further down gives "7777_1111_0042.vornu".
const QString soundingName5678 = QStringLiteral("1234_5678_0042.vornu");
const QString soundingName5679 = QStringLiteral("1234_5679_0042.vornu");
// A port name with no device behind it. It serves both as a remembered port and as a listed port
// that cannot be opened.
const QString missingPort = QStringLiteral("pts/no-such-device");

// A reading as the dialog runs it, with every status it showed.
class WatchedReading {
public:
    WatchedReading() {
        QObject::connect(&reading, &SerialReading::statusChanged,
                         [this](const QString& text) { statuses << text; });
        QObject::connect(&reading, &SerialReading::ended, [this] { ++endings; });
        // The reading is opened only after both connections are made, so the first status,
        // Searching device..., is caught too.
        reading.Event_Open();
    }
    ~WatchedReading() { reading.Event_Close(); }

    // A reading ends within the device time-out, a minute at most: a busy machine gets ample time
    // beyond it.
    bool waitForEnd() {
        return waitUntil([this] { return endings > 0; }, 90000);
    }
    // Returns an empty string when nothing has been shown yet, rather than calling last() on an
    // empty list.
    QString lastStatus() const { return statuses.isEmpty() ? QString() : statuses.last(); }

    SerialReading reading;
    QStringList statuses;
    // Counts ended signals, so a reading that ended twice would show 2 here.
    int endings = 0;
};

// Sends text that means nothing to the recogniser, every 20 ms, for as long as it lives.
class ChatteringDevice {
public:
    ChatteringDevice() {
        QObject::connect(&pace, &QTimer::timeout, [this] { device.send("0123,4567 "); });
        // The timer runs in the test's event loop, so the text flows only while the test waits or
        // delivers.
        pace.start(20);
    }
    PtyLogger device;
    QTimer pace;
};

} // namespace

class SerialReadingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void rememberedPortGivesItsSoundings_data();
    void rememberedPortGivesItsSoundings();
    void searchTakesTheLoggerAmongOtherPorts();
    void endingReplies_data();
    void endingReplies();
    void noAnswerEndsInDeviceNotFound_data();
    void noAnswerEndsInDeviceNotFound();
    void anotherPortAfterTheLoggerWasTaken_data();
    void anotherPortAfterTheLoggerWasTaken();
    void anotherPortLostWhileTheLoggerSends();
    void cablePulledMidTransfer_data();
    void cablePulledMidTransfer();
    void secondReadingReplacesNoFile();
    void conversionFailureIsShown();

private:
    std::unique_ptr<SerialSeams> serial;
};

void SerialReadingTest::init() {
    serial = std::make_unique<SerialSeams>();
}

void SerialReadingTest::cleanup() {
    serial.reset();
}

void SerialReadingTest::rememberedPortGivesItsSoundings_data() {
    // The same memory is split in three ways: whole, one byte at a time, and in seven-byte pieces
    // that cut lines at odd places.
    QTest::addColumn<qsizetype>("chunkSize");
    QTest::newRow("all at once") << loggerMemory.size();
    QTest::newRow("one byte per write") << qsizetype(1);
    QTest::newRow("seven bytes per write") << qsizetype(7);
}

void SerialReadingTest::rememberedPortGivesItsSoundings() {
    QFETCH(qsizetype, chunkSize);
    PtyLogger logger;
    EasyPrefs::SetPrefString("port", logger.portName());
    {
        WatchedReading watched;
        QVERIFY(deliver(watched.reading, logger, loggerMemory, chunkSize));
        QVERIFY(watched.waitForEnd());
        QCOMPARE(watched.statuses,
                 (QStringList{"Searching device...", "Reading data...", "Data imported"}));
        // scan is false here, while in searchTakesTheLoggerAmongOtherPorts, where the logger was
        // found among the listed ports, it is true.
        QVERIFY(!watched.reading.scan);
        QVERIFY(watched.reading.connections.empty());
    }
    QCOMPARE(serial->dataFiles(), (QStringList{soundingName5678, soundingName5679}));
    QCOMPARE(serial->dataFile(soundingName5678), expectedSounding5678());
    QCOMPARE(serial->dataFile(soundingName5679), expectedSounding5679());
    QCOMPARE(EasyPrefs::GetPrefString("port", ""), logger.portName());
    // A whole transfer is reported through statuses alone, with no message box.
    QVERIFY(serial->seams.messages.shown.isEmpty());
}

void SerialReadingTest::searchTakesTheLoggerAmongOtherPorts() {
    PtyLogger silent;
    ChatteringDevice chattering;
    PtyLogger logger;
    // The logger comes last, after a port that cannot open, one that never answers and one that
    // sends other text.
    serial->ports.names = {missingPort, silent.portName(), chattering.device.portName(),
                           logger.portName()};
    WatchedReading watched;
    QVERIFY(deliver(watched.reading, logger, loggerMemory, 16));
    // scan is set because no port was remembered and the logger was found by going through the
    // list.
    QVERIFY(watched.reading.scan);
    // The chattering port goes on, but only the logger's silence counts.
    QVERIFY(watched.waitForEnd());
    QCOMPARE(watched.lastStatus(), QStringLiteral("Data imported"));
    // aport becomes the port that answered, not one of the ports listed before it.
    QCOMPARE(watched.reading.aport, logger.portName());
    QCOMPARE(serial->dataFile(soundingName5678), expectedSounding5678());
    QCOMPARE(serial->dataFile(soundingName5679), expectedSounding5679());
}

void SerialReadingTest::endingReplies_data() {
    // The remembered port: the logger's own, none, or one that is gone; without the logger's own,
    // every port is searched.
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("status");
    QTest::newRow("empty cable, searched")
        << "" << QByteArray("l") << QStringLiteral("Empty reading cable.");
    QTest::newRow("empty cable, remembered")
        << "logger" << QByteArray("l") << QStringLiteral("Empty reading cable.");
    QTest::newRow("empty cable before logger text")
        << ""
        << "l" + loggerMemory << QStringLiteral("Empty reading cable.");
    QTest::newRow("wing memory b, remembered port gone")
        << missingPort << QByteArray("b0001,0002") << QStringLiteral("Wingdrilling memory");
    QTest::newRow("wing memory C, remembered")
        << "logger" << QByteArray("C0001,0002") << QStringLiteral("Wingdrilling memory");
}

void SerialReadingTest::endingReplies() {
    QFETCH(QString, remembered);
    QFETCH(QByteArray, reply);
    QFETCH(QString, status);
    PtyLogger logger;
    // The word logger stands for the pseudo-terminal's own port, which is known only once it
    // exists. Any other value is stored as given, and the logger is then listed so that a search
    // finds it.
    if (remembered == u"logger")
        remembered = logger.portName();
    else
        serial->ports.names = {logger.portName()};
    EasyPrefs::SetPrefString("port", remembered);
    WatchedReading watched;
    // A reply sent before the connection exists and is open would be lost, so the test waits for
    // both.
    QVERIFY(waitUntil([&] { return connectionTo(watched.reading, logger.portName()); }));
    // A QPointer is used because the reading may delete the connection when it ends.
    QPointer<SerialListener> connection = connectionTo(watched.reading, logger.portName());
    QVERIFY(waitUntil([&] { return connection->isOpen(); }));

    logger.send(reply);
    QVERIFY(watched.waitForEnd());
    QCOMPARE(watched.statuses, (QStringList{"Searching device...", status}));
    // By now the connection is either closed or already deleted.
    QVERIFY(!connection || !connection->isOpen());
    QVERIFY(watched.reading.connections.empty());
    QVERIFY(!watched.reading.scan);
    QCOMPARE(watched.reading.aport, logger.portName());
    // The transfer's end, which the reply set going, changes nothing once it has run.
    QVERIFY(waitUntil([&] { return !watched.reading.transferEnd()->isActive(); }));
    QCOMPARE(watched.statuses.size(), 2);
    QCOMPARE(watched.endings, 1);
    // Ending replies carry no soundings, so no file is written.
    QVERIFY(serial->dataFiles().isEmpty());
}

void SerialReadingTest::noAnswerEndsInDeviceNotFound_data() {
    QTest::addColumn<QString>("remembered");
    // listed adds the logger's port to the port list, sent is text the logger sends before falling
    // silent, and portLetGo tells whether that text makes the reading close the port at once.
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("portLetGo");
    QTest::newRow("silent remembered port") << "logger" << false << QByteArray() << false;
    QTest::newRow("no serial device") << "" << false << QByteArray() << false;
    QTest::newRow("remembered port gone, silent search")
        << missingPort << true << QByteArray() << false;
    QTest::newRow("port sending other text")
        << "logger" << false << QByteArray("0123,4567") << false;
    // Unlike the text "0123,4567", a header of the wrong length makes the port be let go at once,
    // yet the end still comes only with the time-out.
    QTest::newRow("header of the wrong length")
        << "" << true << QByteArray("e1234,5678,12,03,0042,1f0125,") << true;
}

void SerialReadingTest::noAnswerEndsInDeviceNotFound() {
    QFETCH(QString, remembered);
    QFETCH(bool, listed);
    QFETCH(QByteArray, sent);
    QFETCH(bool, portLetGo);
    PtyLogger logger;
    if (remembered == u"logger")
        remembered = logger.portName();
    EasyPrefs::SetPrefString("port", remembered);
    if (listed)
        serial->ports.names = {logger.portName()};
    serial->timers.deviceTimeout = SerialTimers::shortDeviceTimeout; // nothing answers

    QElapsedTimer elapsed;
    elapsed.start();
    WatchedReading watched;
    if (!sent.isEmpty()) {
        QVERIFY(deliver(watched.reading, logger, sent, sent.size()));
        // A port whose text can no longer be a logger's is let go at once.
        QCOMPARE(!connectionTo(watched.reading, logger.portName())->isOpen(), portLetGo);
    }
    QVERIFY(watched.waitForEnd());
    // Timers may fire a little early.
    QVERIFY(elapsed.elapsed() >= watched.reading.deviceTimeout()->interval() * 9 / 10);
    QCOMPARE(watched.statuses, (QStringList{"Searching device...", "Device not found."}));
    // No port answered, so aport stays at the remembered value, even when that is empty or the
    // missing port.
    QCOMPARE(watched.reading.aport, remembered);
    QVERIFY(watched.reading.connections.empty());
    QVERIFY(serial->dataFiles().isEmpty());
}

void SerialReadingTest::anotherPortAfterTheLoggerWasTaken_data() {
    QTest::addColumn<QByteArray>("otherReply");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("files");
    // The other port's reply is a whole sounding of its own, and its file is named from its
    // header.
    QTest::newRow("a later logger is taken")
        << QByteArray("e7777,1111,12,03,0042,1,f0125,0456,123,3,") << "Data imported"
        << QStringList{"7777_1111_0042.vornu"};
    QTest::newRow("an empty cable ends the reading")
        << QByteArray("l") << "Empty reading cable." << QStringList{};
}

void SerialReadingTest::anotherPortAfterTheLoggerWasTaken() {
    QFETCH(QByteArray, otherReply);
    QFETCH(QString, status);
    QFETCH(QStringList, files);
    PtyLogger first;
    PtyLogger other;
    serial->ports.names = {first.portName(), other.portName()};
    WatchedReading watched;
    // Sixty bytes of memory are enough to take the first port and show Reading data..., yet in
    // neither row do they end up in a file.
    QVERIFY(deliver(watched.reading, first, loggerMemory.left(60), 60));
    QCOMPARE(watched.lastStatus(), QStringLiteral("Reading data..."));
    // takenIndex is the taken port's place in the port list, so 0 here means first.
    QCOMPARE(watched.reading.takenIndex, 0);

    // The other port's reply then decides the end: its status, its port as aport, and only its
    // files.
    QVERIFY(deliver(watched.reading, other, otherReply, otherReply.size()));
    QVERIFY(watched.waitForEnd());
    QCOMPARE(watched.lastStatus(), status);
    QCOMPARE(watched.reading.aport, other.portName());
    QCOMPARE(serial->dataFiles(), files);
}

void SerialReadingTest::anotherPortLostWhileTheLoggerSends() {
    PtyLogger logger;
    PtyLogger other;
    serial->ports.names = {logger.portName(), other.portName()};
    WatchedReading watched;
    QVERIFY(deliver(watched.reading, logger, loggerMemory, 16));
    QCOMPARE(watched.lastStatus(), QStringLiteral("Reading data..."));
    const QPointer<SerialListener> otherConnection =
        connectionTo(watched.reading, other.portName());
    // The other port has to be open at this point, or hanging it up would test nothing.
    QVERIFY(otherConnection && otherConnection->isOpen());

    // The other port's device goes away before the transfer's end: that port is closed, and
    // the logger's text is converted whole.
    other.hangUp();
    QVERIFY(waitUntil([&] { return !otherConnection || !otherConnection->isOpen(); }));
    QVERIFY(watched.waitForEnd());
    QCOMPARE(watched.statuses,
             (QStringList{"Searching device...", "Reading data...", "Data imported"}));
    QCOMPARE(serial->dataFiles(), (QStringList{soundingName5678, soundingName5679}));
    QCOMPARE(serial->dataFile(soundingName5678), expectedSounding5678());
    QCOMPARE(serial->dataFile(soundingName5679), expectedSounding5679());
    QVERIFY(serial->seams.messages.shown.isEmpty());
}

void SerialReadingTest::cablePulledMidTransfer_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("status");
    const QStringList both{soundingName5678, soundingName5679};
    // Whole, the cut line would read soil code 9 (gravel) and lose its stop code 91.
    QTest::newRow("third sounding's data line cut after its fourth field")
        << loggerMemory + "e1234,5680,12,03,0042,1,f0125,0456,123,3,lf0150,0460,125,9" << both
        << "Data imported";
    QTest::newRow("third sounding's header cut after its sixth field")
        << loggerMemory + "e1234,5680,12,03,0042,1" << both << "Data imported";
    QTest::newRow("second sounding's data line cut after its second field")
        << loggerMemory.chopped(9) << QStringList{soundingName5678} << "Data imported";
    // With only 40 bytes no sounding is whole, so nothing is written and the status is No new
    // data; the incomplete-records message still shows.
    QTest::newRow("first sounding's data line cut after its third comma")
        << loggerMemory.left(40) << QStringList() << "No new data";
}

void SerialReadingTest::cablePulledMidTransfer() {
    QFETCH(QByteArray, sent);
    QFETCH(QStringList, files);
    QFETCH(QString, status);
    PtyLogger logger;
    EasyPrefs::SetPrefString("port", logger.portName());
    WatchedReading watched;
    QVERIFY(deliver(watched.reading, logger, sent, 16));
    QCOMPARE(watched.lastStatus(), QStringLiteral("Reading data..."));
    // The pseudo-terminal is hung up while the reading still expects more text.
    logger.hangUp();

    // The soundings before the cut one are written whole, the cut one not at all, and the user
    // is told.
    QVERIFY(watched.waitForEnd());
    // Three statuses: Searching device..., Reading data... and the final one.
    QCOMPARE(watched.statuses.size(), 3);
    QCOMPARE(watched.lastStatus(), status);
    QCOMPARE(serial->dataFiles(), files);
    if (files.contains(soundingName5678))
        QCOMPARE(serial->dataFile(soundingName5678), expectedSounding5678());
    if (files.contains(soundingName5679))
        QCOMPARE(serial->dataFile(soundingName5679), expectedSounding5679());
    // Every row shows this message once, even the row in which no file was written.
    QCOMPARE(serial->seams.messages.shown,
             QStringList{"Some incomplete records were not imported."});
    QVERIFY(watched.reading.connections.empty());
}

void SerialReadingTest::secondReadingReplacesNoFile() {
    PtyLogger logger;
    EasyPrefs::SetPrefString("port", logger.portName());
    // Each pass runs a new reading of the same memory, with the same port remembered.
    for (const QString expected : {"Data imported", "No new data"}) {
        WatchedReading watched;
        QVERIFY(deliver(watched.reading, logger, loggerMemory, loggerMemory.size()));
        QVERIFY(watched.waitForEnd());
        QCOMPARE(watched.lastStatus(), expected);
    }
    // The first reading's files stay as they are, and the second reading writes its copies under
    // names with _1 added, even though it reports No new data.
    QCOMPARE(serial->dataFiles(), (QStringList{soundingName5678, "1234_5678_0042_1.vornu",
                                               soundingName5679, "1234_5679_0042_1.vornu"}));
    QCOMPARE(serial->dataFile(soundingName5678), expectedSounding5678());
    QCOMPARE(serial->dataFile("1234_5678_0042_1.vornu"), expectedSounding5678());
    QCOMPARE(serial->dataFile(soundingName5679), expectedSounding5679());
}

void SerialReadingTest::conversionFailureIsShown() {
    // A file stands where the data folder should be.
    writeBytes(serial->dataFolder(), "not a folder");
    PtyLogger logger;
    EasyPrefs::SetPrefString("port", logger.portName());
    WatchedReading watched;
    QVERIFY(deliver(watched.reading, logger, loggerMemory, loggerMemory.size()));
    QVERIFY(watched.waitForEnd());
    QCOMPARE(watched.lastStatus(), QStringLiteral("Error accessing file"));
    // The file that stands in the folder's place is left as it was.
    QCOMPARE(readBytes(serial->dataFolder()), QByteArray("not a folder"));
}

QTEST_GUILESS_MAIN(SerialReadingTest)
#include "tst_serialreading.moc"
