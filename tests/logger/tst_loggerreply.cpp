/*
 * Checks that recogniseLoggerReply sorts the start of a logger's reply into a LoggerReply, and
 * that a LoggerReplyRecogniser fed the same text one byte at a time reaches the same answer. One
 * data table drives both checks, so the whole-text function and the incremental recogniser are
 * held to identical cases: empty-cable letters, wing-memory letters, record headers with and
 * without a leading "e", headers still arriving, and headers whose "f" stands one place off.
 */
#include "logger/loggerreply.h"

#include <QTest>

// LoggerReply must be a registered metatype to serve as a QTest column and to be read back by
// QFETCH.
Q_DECLARE_METATYPE(LoggerReply)

namespace {

// A record header: "e", then 23 characters, then the "f" of its first data line at position 25.
const QByteArray header = "e1234,5678,12,03,0042,1,f";

} // namespace

class LoggerReplyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replies_data();
    void replies();
};

// As the rows expect, a record is recognised when "f" follows 24 characters that begin with "e",
// or 23 characters without one. For example, header.left(23) + "f" puts the "f" after only 23
// characters counting the "e", so it is Unrecognisable. 200 characters with neither letter are
// still None.
void LoggerReplyTest::replies_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<LoggerReply>("reply");
    using R = LoggerReply;
    QTest::newRow("nothing yet") << QByteArray() << R::None;
    QTest::newRow("empty cable") << QByteArray("l") << R::EmptyCable;
    QTest::newRow("empty cable in capitals") << QByteArray("L") << R::EmptyCable;
    QTest::newRow("empty cable before a header") << "l" + header << R::EmptyCable;
    QTest::newRow("wing memory b") << QByteArray("b0001") << R::WingMemory;
    QTest::newRow("wing memory C") << QByteArray("C") << R::WingMemory;
    QTest::newRow("record header") << header << R::Record;
    QTest::newRow("record header in capitals") << header.toUpper() << R::Record;
    QTest::newRow("header with its data") << header + "0125,0456,123,3,lf" << R::Record;
    QTest::newRow("header after a banner") << "0000 " + header << R::Record;
    QTest::newRow("only the first letter ends")
        << QByteArray("e12b4,5678,12,03,0042,1,f") << R::Record;
    QTest::newRow("no e, f at 24") << QByteArray(23, '1') + "f" << R::Record;
    QTest::newRow("header still arriving") << header.left(10) << R::None;
    QTest::newRow("header one short") << header.left(23) + "f" << R::Unrecognisable;
    QTest::newRow("header one long") << header.left(24) + "1f" << R::Unrecognisable;
    QTest::newRow("header without its f") << header.left(24) + "1" << R::Unrecognisable;
    QTest::newRow("no e, f at 25") << QByteArray(24, '1') + "f" << R::Unrecognisable;
    QTest::newRow("text without e or f") << QByteArray(200, '1') << R::None;
}

void LoggerReplyTest::replies() {
    QFETCH(QByteArray, text);
    QFETCH(LoggerReply, reply);
    QCOMPARE(recogniseLoggerReply(text), reply);
    // Arriving one byte at a time, the text gives the same reply.
    LoggerReplyRecogniser recogniser;
    // Feeding single bytes shows that the recogniser keeps its state across add calls and does not
    // decide before it has seen enough.
    for (const char byte : text)
        recogniser.add(QByteArrayView(&byte, 1));
    QCOMPARE(recogniser.reply(), reply);
}

QTEST_GUILESS_MAIN(LoggerReplyTest)
#include "tst_loggerreply.moc"
