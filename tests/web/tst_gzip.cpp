/*
 * Checks gzip::sGunzip, which takes bytes and a limit on the output and returns an optional. Input
 * that is not a stream comes back as it is. One or more gzip members are inflated and joined in
 * order. A stream that is cut, damaged, followed by other bytes or larger than the limit yields no
 * value. The streams come from gzip::compress, so these tests also show that the two functions
 * agree.
 */
#include "web/gzip.h"

#include <QTest>

#include <optional>

namespace {

QByteArray compressed(const QByteArray& bytes) {
    // value() throws if compression fails, so the test fails there instead of passing an empty
    // stream on.
    return gzip::compress(bytes).value();
}

const QByteArray sounding = "Ratapiha\r\n12\r\n3\r\n00125,0510,0204\r\n1,3\r\n";

} // namespace

class GzipTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gunzip_data();
    void gunzip();
    void largeTextRoundTrip();
};

void GzipTest::gunzip_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<std::optional<QByteArray>>("expected");
    const qint64 cap = 1 << 20;
    const QByteArray stream = compressed(sounding);

    QTest::newRow("empty") << QByteArray() << cap << std::optional(QByteArray());
    QTest::newRow("plain text comes back") << sounding << cap << std::optional(sounding);
    // A lone first byte of the mark is not a stream and comes back unchanged, whereas the full
    // two-byte mark with nothing after it fails.
    QTest::newRow("one byte of the mark")
        << QByteArray("\x1F") << cap << std::optional(QByteArray("\x1F"));
    QTest::newRow("stream") << stream << cap << std::optional(sounding);
    QTest::newRow("empty stream") << compressed({}) << cap << std::optional(QByteArray());
    QTest::newRow("two members") << stream + compressed("more\r\n") << cap
                                 << std::optional(sounding + "more\r\n");
    QTest::newRow("cut short") << stream.left(stream.size() - 6) << cap
                               << std::optional<QByteArray>();
    QTest::newRow("only the mark") << QByteArray("\x1F\x8B") << cap << std::optional<QByteArray>();
    QByteArray damaged = stream;
    // Damages a byte inside the 8-byte trailer; the deflate data before it is untouched, so only
    // the trailer check can reject the stream.
    damaged[damaged.size() - 5] = char(damaged[damaged.size() - 5] ^ 0x55); // length field
    QTest::newRow("damaged trailer") << damaged << cap << std::optional<QByteArray>();
    QTest::newRow("garbage after the stream")
        << stream + "junk" << cap << std::optional<QByteArray>();
    const QByteArray large(4096, 'a');
    // 4096 bytes of output pass a limit of 4096 and fail a limit of 4095, so the limit includes
    // its own value.
    QTest::newRow("output at the limit")
        << compressed(large) << qint64(large.size()) << std::optional(large);
    QTest::newRow("output past the limit")
        << compressed(large) << qint64(large.size() - 1) << std::optional<QByteArray>();
}

void GzipTest::gunzip() {
    QFETCH(QByteArray, data);
    QFETCH(qint64, limit);
    QFETCH(std::optional<QByteArray>, expected);
    QCOMPARE(gzip::sGunzip(data, limit), expected);
}

void GzipTest::largeTextRoundTrip() {
    // Several pieces of output, joined in order.
    QByteArray text;
    // Numbered lines such as "0,0510,0204\r\n" up to about 3.5 MB, well under the limit of 64 <<
    // 20 bytes (64 MiB).
    for (int i = 0; text.size() < 3500000; ++i)
        text += QByteArray::number(i) + ",0510,0204\r\n";
    QCOMPARE(gzip::sGunzip(compressed(text), qint64(64) << 20), std::optional(text));
}

QTEST_GUILESS_MAIN(GzipTest)
#include "tst_gzip.moc"
