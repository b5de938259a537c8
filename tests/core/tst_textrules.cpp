/*
 * Checks the text rules of textrules. These are reading the leading number of a text as a double,
 * as a 64-bit or 32-bit integer that clamps at the limits, or as a flag, and turning doubles into
 * integers that clamp the same way. Further checks cover splitting at a separator, comparing texts
 * without regard to case, turning every line end into LF, and decoding a byte array line by line.
 * Most checks are table-driven: each _data slot fills rows, and the slot of the same name fetches
 * one row at a time and compares. Expected values are given exactly, so any change in rounding,
 * truncation or handling of signs fails a row.
 */
#include "core/textrules.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace textrules;

class TextRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leadingNumber_data();
    void leadingNumber();
    void numbersReadToTheSameDouble_data();
    void numbersReadToTheSameDouble();
    void integersSaturate_data();
    void integersSaturate();
    void doublesToIntegers();
    void split_data();
    void split();
    void equalityIgnoresCase();
    void lineEnds();
    void decodesEachLineOnItsOwn();
};

// Leading blanks and tabs are skipped and reading stops at the first character that cannot
// continue a number, so "42abc" gives 42. A text without digits gives 0, and flagVal is true only
// where the number read is non-zero.
void TextRulesTest::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<qint64>("integer");
    QTest::addColumn<bool>("flag");

    QTest::newRow("plain") << "123" << 123.0 << qint64(123) << true;
    QTest::newRow("decimal") << "12.75" << 12.75 << qint64(12) << true;
    // The integer is truncated toward zero, -12.75 giving -12, not the -13 a floor would give.
    QTest::newRow("negative decimal truncates toward zero")
        << "-12.75" << -12.75 << qint64(-12) << true;
    QTest::newRow("plus sign") << "+4" << 4.0 << qint64(4) << true;
    QTest::newRow("leading zeros") << "0007" << 7.0 << qint64(7) << true;
    QTest::newRow("point first") << ".5" << 0.5 << qint64(0) << true;
    QTest::newRow("trailing point") << "5." << 5.0 << qint64(5) << true;
    QTest::newRow("trailing text") << "42abc" << 42.0 << qint64(42) << true;
    // A comma is not a decimal point: reading stops before it, so "1,2" is 1.
    QTest::newRow("second number ignored") << "1,2" << 1.0 << qint64(1) << true;
    QTest::newRow("leading blanks") << "  25" << 25.0 << qint64(25) << true;
    QTest::newRow("leading tab") << "\t-25.5" << -25.5 << qint64(-25) << true;
    QTest::newRow("blanks and tabs mixed") << " \t 7" << 7.0 << qint64(7) << true;
    QTest::newRow("empty") << "" << 0.0 << qint64(0) << false;
    QTest::newRow("not a number") << "abc" << 0.0 << qint64(0) << false;
    QTest::newRow("sign only") << "-" << 0.0 << qint64(0) << false;
    QTest::newRow("point only") << "." << 0.0 << qint64(0) << false;
    // A number that reads as zero gives false even though it was read, so the flag depends on the
    // value, not on whether a number was found.
    QTest::newRow("zero") << "0.0" << 0.0 << qint64(0) << false;
    QTest::newRow("true text is no number") << "true" << 0.0 << qint64(0) << false;
}

void TextRulesTest::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(qint64, integer);
    QFETCH(bool, flag);
    QCOMPARE(val(text), number);
    QCOMPARE(intVal(text), integer);
    QCOMPARE(flagVal(text), flag);
}

void TextRulesTest::numbersReadToTheSameDouble_data() {
    QTest::addColumn<QString>("text");

    // Short numbers take a quick path, long ones the general conversion: both must give exactly
    // the double of the general conversion, sign of zero included.
    for (const char* text : {"0.1",
                             "0.3",
                             "1.005",
                             "2.675",
                             "-0.0",
                             "-0",
                             "+.5",
                             "-.25",
                             "-5.",
                             "00125",
                             "0204",
                             "+0000",
                             "-0200",
                             "12.5",
                             "0.000000000000001",
                             "999999999999999",
                             "99999999999999.9",
                             "9999999999999999",
                             "0.1234567890123456789",
                             "123456789012345678901234567890",
                             "9007199254740993",
                             "1.7976931348623157",
                             "4.35"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TextRulesTest::numbersReadToTheSameDouble() {
    QFETCH(QString, text);
    bool ok = false;
    const double general = text.toDouble(&ok);
    QVERIFY(ok);
    const double read = val(text);
    // Seventeen significant digits print any two different doubles differently, so the message
    // shows where they part.
    QVERIFY2(
        read == general && std::signbit(read) == std::signbit(general),
        qPrintable(QString::number(read, 'g', 17) + " != " + QString::number(general, 'g', 17)));
}

// Texts beyond the range of qint64 clamp to its limits, and int32Val clamps the same texts to the
// limits of int.
void TextRulesTest::integersSaturate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("integer");
    QTest::addColumn<int>("int32");

    constexpr qint64 max64 = std::numeric_limits<qint64>::max();
    constexpr qint64 min64 = std::numeric_limits<qint64>::min();
    constexpr int max32 = std::numeric_limits<int>::max();
    constexpr int min32 = std::numeric_limits<int>::min();
    QTest::newRow("largest exact") << "9223372036854775807" << max64 << max32;
    QTest::newRow("one above") << "9223372036854775808" << max64 << max32;
    QTest::newRow("twenty digits") << "99999999999999999999" << max64 << max32;
    QTest::newRow("smallest exact") << "-9223372036854775808" << min64 << min32;
    QTest::newRow("below smallest") << "-99999999999999999999" << min64 << min32;
    // 9007199254740993 is 2^53 + 1, which no double holds, so intVal must read the digits as an
    // integer rather than through a double.
    QTest::newRow("digits kept exactly")
        << "9007199254740993" << qint64(9007199254740993LL) << max32;
    QTest::newRow("above int") << "2147483648" << qint64(2147483648LL) << max32;
    QTest::newRow("below int") << "-2147483649" << qint64(-2147483649LL) << min32;
}

void TextRulesTest::integersSaturate() {
    QFETCH(QString, text);
    QFETCH(qint64, integer);
    QFETCH(int, int32);
    QCOMPARE(intVal(text), integer);
    QCOMPARE(int32Val(text), int32);
}

void TextRulesTest::doublesToIntegers() {
    constexpr qint64 max64 = std::numeric_limits<qint64>::max();
    constexpr qint64 min64 = std::numeric_limits<qint64>::min();
    QCOMPARE(saturatingInt64(std::nan("")), qint64(0));
    QCOMPARE(saturatingInt64(1e300), max64);
    QCOMPARE(saturatingInt64(-1e300), min64);
    QCOMPARE(saturatingInt64(std::numeric_limits<double>::infinity()), max64);
    QCOMPARE(saturatingInt64(-2.9), qint64(-2));
    QCOMPARE(saturatingInt(1e12), std::numeric_limits<int>::max());
    QCOMPARE(saturatingInt(-1e12), std::numeric_limits<int>::min());
    QCOMPARE(saturatingInt(7.9), 7);
}

void TextRulesTest::split_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");

    // Unlike QString::split, which gives one empty piece for an empty text, splitPieces gives
    // none.
    QTest::newRow("empty text gives no piece") << "" << QStringList();
    QTest::newRow("no separator") << "abc" << QStringList{"abc"};
    QTest::newRow("separator only") << "," << QStringList{"", ""};
    // A trailing separator adds an empty last piece, so n separators give n + 1 pieces in a
    // non-empty text.
    QTest::newRow("empty pieces kept") << "a,,b," << QStringList{"a", "", "b", ""};
    QTest::newRow("blank is a piece") << " " << QStringList{" "};
}

void TextRulesTest::split() {
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    QCOMPARE(splitPieces(text, QStringLiteral(",")), pieces);
}

// Non-ASCII letters fold too: "Ä" and "ä" match; a text equal to another only up to its length
// does not.
void TextRulesTest::equalityIgnoresCase() {
    QVERIFY(textEq(u"TRUE", u"true"));
    QVERIFY(textEq(u"Äänet", u"äÄNET"));
    QVERIFY(!textEq(u"e", u"f"));
    QVERIFY(!textEq(u"abc", u"abcd"));
}

// CR LF, a lone CR and a lone LF each become one LF, so "\r\n\r\n" gives two line ends, not one or
// three.
void TextRulesTest::lineEnds() {
    QCOMPARE(normaliseLineEnds(QStringLiteral("a\r\nb\rc\nd\r\n\r\n")),
             QStringLiteral("a\nb\nc\nd\n\n"));
}

// Each line is decoded as UTF-8 if its bytes are valid UTF-8, otherwise as Latin-1. Line ends are
// kept as they are, as the expected text's CR LF and lone CR show.
void TextRulesTest::decodesEachLineOnItsOwn() {
    // The second line is Latin-1 ("ä" as one byte); the others are UTF-8.
    const QByteArray bytes = "P\xc3\xa4iv\xc3\xa4\r\nM\xe4ki\nLoppu\xc3\xb6\r";
    QCOMPARE(decodeLines(bytes), QStringLiteral("Päivä\r\nMäki\nLoppuö\r"));
    // An empty byte array gives an empty text.
    QCOMPARE(decodeLines(QByteArray()), QString());
    // A multi-byte sequence cut by a line end is not valid UTF-8 on either side.
    QCOMPARE(decodeLines("a\xc3\n\xa4"), QStringLiteral("a\u00c3\n\u00a4"));
    // A byte-order mark is dropped at the very start only; on a later line it is a character of
    // that line, whether the other lines are UTF-8 or Latin-1.
    QCOMPARE(decodeLines("\xef\xbb\xbf"
                         "a\r\n\xef\xbb\xbf"
                         "b\xc3\xa4"),
             QStringLiteral("a\r\n\ufeffbä"));
    // Here the mark is dropped before the first line's encoding is judged: "M", byte E4, "k" is
    // not valid UTF-8, so that line reads as Latin-1 "Mäki" without the mark. The second line,
    // mark and "b", is valid UTF-8 and keeps U+FEFF.
    QCOMPARE(decodeLines("\xef\xbb\xbf"
                         "M\xe4ki\n\xef\xbb\xbf"
                         "b"),
             QStringLiteral("Mäki\n\ufeffb"));
    // A text that itself begins with U+FEFF is encoded so that it decodes whole.
    for (const QString& text : {QStringLiteral("\ufeffa\r\nb"), QStringLiteral("a\r\n\ufeffb")})
        QCOMPARE(decodeLines(encodeLines(text)), text);
}

// Creates a QCoreApplication without a GUI and runs the private slots in declaration order.
QTEST_GUILESS_MAIN(TextRulesTest)
#include "tst_textrules.moc"
