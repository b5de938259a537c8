/*
 * Table-driven tests of the export's column formatters. tarkka writes a force as a load class or
 * as exact kilograms, and papk writes a half-turn count, a flag or a replacement. tvoimaHP and
 * tvoima1 write a cone resistance or data9, pharvo and pharvo1 write torque or data9, and al
 * writes a start depth given in centimetres as metres. ExportRow fields left out of an initializer
 * keep their defaults, so rows set only what the formatter reads.
 */
#include "infra/columnformatters.h"

#include <QTest>

using namespace exporttext;

class ColumnFormattersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadClass_data();
    void loadClass();
    void exactLoad_data();
    void exactLoad();
    void halfTurns_data();
    void halfTurns();
    void coneResistance_data();
    void coneResistance();
    void torqueAndBlows();
    void startDepth_data();
    void startDepth();
};

void ColumnFormattersTest::loadClass_data() {
    QTest::addColumn<double>("kilograms");
    QTest::addColumn<QString>("text");

    // Class limits are strict: above 75 gives 100, above 50 gives 75, above 25 gives 50, above 15
    // gives 25, above 0 gives 15, and 0 or less gives 0.
    QTest::newRow("76") << 76.0 << "100";
    QTest::newRow("75 is not above 75") << 75.0 << "75";
    QTest::newRow("51") << 51.0 << "75";
    QTest::newRow("50") << 50.0 << "50";
    QTest::newRow("26") << 26.0 << "50";
    QTest::newRow("25") << 25.0 << "25";
    QTest::newRow("16") << 16.0 << "25";
    QTest::newRow("15") << 15.0 << "15";
    QTest::newRow("half a kilogram") << 0.5 << "15";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative") << -3.0 << "0";
}

// The record holds the logged kilograms divided by 102, and the class limits come back exactly.
void ColumnFormattersTest::loadClass() {
    QFETCH(double, kilograms);
    QFETCH(QString, text);
    ExportSettings settings;
    // checkTarkka off selects the classes; default settings, as in exactLoad, write exact
    // kilograms.
    settings.checkTarkka = false;
    QCOMPARE(tarkka(kilograms / 102.0, settings), text);
}

void ColumnFormattersTest::exactLoad_data() {
    QTest::addColumn<double>("force");
    QTest::addColumn<QString>("text");

    // Force times 102, rounded: 0.49 gives 49.98 and so 50; the sign stays, and zero is written as
    // 0.
    QTest::newRow("rounded") << 0.49 << "50";
    QTest::newRow("one kilonewton") << 1.0 << "102";
    QTest::newRow("zero keeps its column") << 0.0 << "0";
    QTest::newRow("negative") << -1.0 << "-102";
}

void ColumnFormattersTest::exactLoad() {
    QFETCH(double, force);
    QFETCH(QString, text);
    QCOMPARE(tarkka(force, ExportSettings()), text);
}

void ColumnFormattersTest::halfTurns_data() {
    QTest::addColumn<bool>("checkKN");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<double>("force");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<double>("count");
    QTest::addColumn<QString>("text");

    // With checkKN on and the force strictly above the threshold, the replacement is written.
    // Otherwise bdata1 gives -5, and without it data8 is rounded. A force of 1.2 against 1.20 is
    // not above, so the count or -5 stands.
    QTest::newRow("no half-turns keep the column") << false << "1.20"
                                                   << "-2" << 5.0 << false << 0.0 << "0";
    QTest::newRow("count rounded") << false << "1.20"
                                   << "-2" << 5.0 << false << 12.4 << "12";
    QTest::newRow("count") << false << "1.20"
                           << "-2" << 5.0 << false << 12.0 << "12";
    QTest::newRow("flag writes -5 whatever the count") << false << "1.20"
                                                       << "-2" << 0.0 << true << 12.0 << "-5";
    QTest::newRow("threshold off") << false << "0"
                                   << "-2" << 5.0 << false << 12.0 << "12";
    QTest::newRow("force equal to the threshold") << true << "1.20"
                                                  << "-2" << 1.2 << false << 12.0 << "12";
    QTest::newRow("equal and flagged") << true << "1.20"
                                       << "-2" << 1.2 << true << 12.0 << "-5";
    QTest::newRow("above the threshold") << true << "1.20"
                                         << "-2" << 1.25 << true << 12.0 << "-2";
    QTest::newRow("empty replacement") << true << "1.20"
                                       << "" << 1.25 << false << 12.0 << "";
    // The threshold reads a comma as the decimal point and stops at a second comma: 1,2,5 reads as
    // 1.2, and 1.21 is above it. abc behaves as 0, since 0.01 counts as above it.
    QTest::newRow("decimal comma") << true << "1,20"
                                   << "-2" << 1.25 << false << 12.0 << "-2";
    QTest::newRow("decimal comma, not above") << true << "1,30"
                                              << "-2" << 1.25 << false << 12.0 << "12";
    QTest::newRow("second comma ends the number") << true << "1,2,5"
                                                  << "x" << 1.21 << false << 12.0 << "x";
    QTest::newRow("threshold that is no number") << true << "abc"
                                                 << "x" << 0.01 << false << 12.0 << "x";
}

void ColumnFormattersTest::halfTurns() {
    QFETCH(bool, checkKN);
    QFETCH(QString, threshold);
    QFETCH(QString, replacement);
    QFETCH(double, force);
    QFETCH(bool, flag);
    QFETCH(double, count);
    QFETCH(QString, text);

    ExportSettings settings;
    settings.checkKN = checkKN;
    settings.textKN = threshold;
    settings.textKN2 = replacement;
    // The force goes in data1, the count in data8 and the flag in bdata1.
    QCOMPARE(papk(ExportRow{.data1 = force, .data8 = count, .bdata1 = flag}, settings), text);
}

void ColumnFormattersTest::coneResistance_data() {
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("force");
    QTest::addColumn<QString>("rodWeight");
    QTest::addColumn<QString>("coneArea");
    QTest::addColumn<QString>("text");

    // Rod weight per metre times depth adds to the force before the division by cone area. With no
    // rods, 2 kN over an area of 16 writes 1.250, and rods of 6 over 5 m raise it to 1.434. There
    // are three decimals with no leading zero (.313), and an area of 0 or an empty area writes -.
    QTest::newRow("5 m, 2 kN") << 5.0 << 2.0 << "6"
                               << "16"
                               << "1.434";
    QTest::newRow("12.4 m, 3.5 kN") << 12.4 << 3.5 << "6"
                                    << "16"
                                    << "2.643";
    QTest::newRow("below one") << 0.0 << 0.5 << "6"
                               << "16"
                               << ".313";
    QTest::newRow("no rods") << 5.0 << 2.0 << "0"
                             << "16"
                             << "1.250";
    QTest::newRow("cone area 0") << 5.0 << 2.0 << "6"
                                 << "0"
                                 << "-";
    QTest::newRow("cone area empty, nothing on the cone") << 0.0 << 0.0 << "6"
                                                          << ""
                                                          << "-";
}

void ColumnFormattersTest::coneResistance() {
    QFETCH(double, depth);
    QFETCH(double, force);
    QFETCH(QString, rodWeight);
    QFETCH(QString, coneArea);
    QFETCH(QString, text);

    ExportSettings settings;
    settings.textTanko = rodWeight;
    settings.textKarki = coneArea;
    const ExportRow pressed{.syv = depth, .data9 = 12};
    const ExportRow hammered{.syv = depth, .data9 = 12, .bdata1 = true};
    // tvoima1 writes the resistance for pressed and hammered rows alike; tvoimaHP writes it only
    // for pressed rows and writes data9 for hammered ones.
    QCOMPARE(tvoimaHP(force, pressed, settings), text);
    QCOMPARE(tvoima1(force, pressed, settings), text);
    QCOMPARE(tvoima1(force, hammered, settings), text);
    QCOMPARE(tvoimaHP(force, hammered, settings), "12");
}

void ColumnFormattersTest::torqueAndBlows() {
    // pharvo1 always writes torque; pharvo writes data9 instead once bdata1 is set.
    QCOMPARE(pharvo1(ExportRow{.dataVaanto = 45}), "45");
    QCOMPARE(pharvo1(ExportRow{.dataVaanto = 0}), "0");
    QCOMPARE(pharvo(ExportRow{.dataVaanto = 45, .data9 = 7}), "45");
    QCOMPARE(pharvo(ExportRow{.dataVaanto = 45, .data9 = 7, .bdata1 = true}), "7");
}

void ColumnFormattersTest::startDepth_data() {
    QTest::addColumn<QString>("centimetres");
    QTest::addColumn<QString>("metres");

    // Only the exact text 0 gives 0.00, since 00 gives a lone point. Other text has its leading
    // number, such as 230 from 230cm, divided by 100 and written with the point always present and
    // trailing zeros dropped, so 100 writes 1. and abc writes a point alone.
    QTest::newRow("empty") << ""
                           << "0.00";
    QTest::newRow("zero") << "0"
                          << "0.00";
    QTest::newRow("another zero") << "00"
                                  << ".";
    QTest::newRow("150") << "150"
                         << "1.5";
    QTest::newRow("100") << "100"
                         << "1.";
    QTest::newRow("125") << "125"
                         << "1.25";
    QTest::newRow("50") << "50"
                        << ".5";
    QTest::newRow("trailing text") << "230cm"
                                   << "2.3";
    QTest::newRow("no number") << "abc"
                               << ".";
    QTest::newRow("negative") << "-150"
                              << "-1.5";
}

void ColumnFormattersTest::startDepth() {
    QFETCH(QString, centimetres);
    QFETCH(QString, metres);
    QCOMPARE(al(centimetres), metres);
}

QTEST_GUILESS_MAIN(ColumnFormattersTest)
#include "tst_columnformatters.moc"
