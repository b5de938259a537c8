#pragma once

#include <QString>

class Kairaus;

// The values of one data row that the export lines read, named as in the sounding record.
struct ExportRow {
    double syv = 0;        // depth, m
    double dataVoima = 0;  // effective force, kN
    double dataVaanto = 0; // effective torque, Nm
    double data1 = 0;      // first force column, kN
    double data2 = 0;      // second force column, kN; CPTU cone value
    double data4 = 0;      // CPTU skin friction
    double data5 = 0;      // flushing pressure, bar
    double data6 = 0;      // CPTU pore water pressure, bar
    double data7 = 0;      // rotation, rpm
    double data8 = 0;      // half-turns per 20 cm
    double data9 = 0;      // blows per 20 cm
    double data10 = 0;     // penetration time, s per 20 cm
    double vara4 = 0;      // spare column 4 (an MWD column)
    bool bdata1 = false;   // hammered press-hammer row; weight-sounding row written "-5"
    bool bdata2 = false;   // row flag written in MWD rows
    qint64 idata2 = 0;     // soil code
    qint64 idata3 = 0;     // comment code
    QString tx = {};       // free comment
};

// The export values of a record's row. A list too short for the row gives its empty value, so a
// record whose lists disagree in length is never read past their ends.
ExportRow exportRowAt(const Kairaus& record, qsizetype row);
