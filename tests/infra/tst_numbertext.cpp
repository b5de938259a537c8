/*
 * Tests the two number writers. numbertext::withPicture formats a double after a picture of # and
 * 0 characters with an optional point, and numbertext::plain writes the shortest decimal that
 * reads back, with no exponent. Both write - for infinities and NaN. The default locale is Finnish
 * for the run and C afterwards, so the expected texts with a point pass only if formatting ignores
 * the locale.
 */
#include "infra/numbertext.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

class NumberTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pictures_data();
    void pictures();
    void plainNumbers_data();
    void plainNumbers();
};

// The system language must not change the decimal point.
void NumberTextTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Finnish));
}

void NumberTextTest::cleanupTestCase() {
    // Returns to C so the Finnish default does not outlast these tests.
    QLocale::setDefault(QLocale::c());
}

void NumberTextTest::pictures_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // Picture ##.00 gives exactly two decimals, rounded, with no leading zero before the point,
    // and the whole part is never cut however wide it is; a negative value that rounds to zero
    // loses its sign.
    QTest::newRow("depth") << "##.00" << 1.2 << "1.20";
    QTest::newRow("depth two digits") << "##.00" << 12.5 << "12.50";
    QTest::newRow("depth below one has no leading zero") << "##.00" << 0.5 << ".50";
    QTest::newRow("depth zero") << "##.00" << 0.0 << ".00";
    QTest::newRow("digits before the point are never cut") << "##.00" << 1234.5 << "1234.50";
    QTest::newRow("depth rounds") << "##.00" << 2.345678 << "2.35";
    QTest::newRow("negative below one") << "##.00" << -0.25 << "-.25";
    QTest::newRow("negative rounding to zero has no sign") << "##.00" << -0.001 << ".00";

    QTest::newRow("three decimals zero") << "##.000" << 0.0 << ".000";
    QTest::newRow("three decimals half") << "##.000" << 0.5 << ".500";
    QTest::newRow("three decimals") << "##.000" << 12.345 << "12.345";
    QTest::newRow("three decimals rounded") << "##.000" << 123.4567 << "123.457";
    QTest::newRow("three decimals negative") << "##.000" << -1.0 << "-1.000";

    // Pictures without a point write the rounded whole number, and a zero result writes 0 rather
    // than nothing, unlike .00 where the zero whole part is dropped.
    QTest::newRow("whole rounds") << "###" << 49.98 << "50";
    QTest::newRow("whole wider than the picture") << "###" << 1234.0 << "1234";
    QTest::newRow("whole negative") << "###" << -12.0 << "-12";
    QTest::newRow("whole zero writes 0") << "###" << 0.0 << "0";
    QTest::newRow("whole rounding to zero writes 0") << "###" << 0.4 << "0";
    QTest::newRow("whole negative rounding to zero writes 0") << "###" << -0.4 << "0";
    QTest::newRow("four digits zero writes 0") << "####" << 0.0 << "0";
    QTest::newRow("four digits") << "####" << 35.0 << "35";

    // With one decimal, 0 writes .0, and 12345.67 rounds to 12345.7 past the picture's four #
    // places.
    QTest::newRow("one decimal") << "###.0" << 2.0 << "2.0";
    QTest::newRow("one decimal zero") << "###.0" << 0.0 << ".0";
    QTest::newRow("one decimal rounded") << "####.0" << 66.6 << "66.6";
    QTest::newRow("one decimal wide") << "####.0" << 12345.67 << "12345.7";

    // Start depth in metres: the point is always written, decimals only up to the last one
    // that is not zero.
    QTest::newRow("metres whole") << "#.##" << 1.0 << "1.";
    QTest::newRow("metres one decimal") << "#.##" << 1.5 << "1.5";
    QTest::newRow("metres two decimals") << "#.##" << 1.25 << "1.25";
    QTest::newRow("metres below one") << "#.##" << 0.5 << ".5";
    QTest::newRow("metres zero") << "#.##" << 0.0 << ".";
    // 1.004 rounds to 1.00, and dropping the zeros leaves 1.
    QTest::newRow("metres rounded") << "#.##" << 1.004 << "1.";
    QTest::newRow("metres large") << "#.##" << 123.0 << "123.";

    // Infinities and NaN write - whatever the picture.
    QTest::newRow("infinite") << "##.000" << inf << "-";
    QTest::newRow("minus infinite") << "###" << -inf << "-";
    QTest::newRow("not a number") << "##.00" << nan << "-";
    QTest::newRow("not a number without point") << "####" << nan << "-";
    // 1e21 is written out in full with no exponent.
    QTest::newRow("huge value is written whole") << "###" << 1e21 << "1000000000000000000000";
    // 2 to the 53rd minus 1 and 2 to the 53rd keep all their digits.
    QTest::newRow("largest exact whole number")
        << "###.0" << 9007199254740991.0 << "9007199254740991.0";
    QTest::newRow("first inexact whole number")
        << "###.0" << 9007199254740992.0 << "9007199254740992.0";
}

void NumberTextTest::pictures() {
    QFETCH(QString, picture);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numbertext::withPicture(value, picture), text);
}

void NumberTextTest::plainNumbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // Whole values write no point, and negative zero writes 0. 0.1 + 0.2 needs all 17 digits to
    // read back, and neither -1718000000 nor 1e-7 turns into an exponent.
    QTest::newRow("whole") << 12.0 << "12";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative whole") << -3.0 << "-3";
    QTest::newRow("fraction") << 0.25 << "0.25";
    QTest::newRow("shortest that reads back") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("large, no exponent") << -1718000000.0 << "-1718000000";
    QTest::newRow("small, no exponent") << 1e-7 << "0.0000001";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "-";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "-";
}

void NumberTextTest::plainNumbers() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numbertext::plain(value), text);
}

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
