/*
 * Turns one row's measured values into the text of a single export column. Setting texts are read
 * as numbers with textrules::val, values are written through numbertext with a picture or plainly,
 * and the row's flags choose between columns.
 */
#include "infra/columnformatters.h"

#include "core/textrules.h"
#include "infra/numbertext.h"
#include "record/kairaus.h"

namespace exporttext {

namespace {

// A threshold typed with a decimal comma reads like the same number typed with a point.
double thresholdOf(QString text) {
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0)
        text[comma] = u'.';
    return textrules::val(text);
}

} // namespace

QString papk(const ExportRow& row, const ExportSettings& settings) {
    // The threshold test comes first, so a row above it gets the replacement text even when it is
    // flagged for "-5".
    if (settings.checkKN && row.data1 > thresholdOf(settings.textKN))
        return settings.textKN2;
    if (row.bdata1)
        return QStringLiteral("-5");
    return numbertext::withPicture(row.data8, u"###");
}

QString pharvo(const ExportRow& row) {
    return numbertext::plain(row.bdata1 ? row.data9 : row.dataVaanto);
}

QString pharvo1(const ExportRow& row) {
    return numbertext::plain(row.dataVaanto);
}

QString tarkka(double force, const ExportSettings& settings) {
    const double load = Kairaus::kilogramsPerKilonewton * force;
    if (settings.checkTarkka)
        return numbertext::withPicture(load, u"###");
    // The classes are checked from the top as upper bounds: a load of 30 kg is above 25 but not
    // above 50, so it writes "50", while exactly 25 writes "25".
    if (load > 75)
        return QStringLiteral("100");
    if (load > 50)
        return QStringLiteral("75");
    if (load > 25)
        return QStringLiteral("50");
    if (load > 15)
        return QStringLiteral("25");
    if (load > 0)
        return QStringLiteral("15");
    return QStringLiteral("0");
}

QString tvoima1(double force, const ExportRow& row, const ExportSettings& settings) {
    const double rodWeight = textrules::val(settings.textTanko);
    const double coneArea = textrules::val(settings.textKarki);
    // Depth in m × rod weight in kg/m × 0.0098 kN/kg gives the rods' own weight in kN, added to
    // the force; 10 / area in cm² turns kN into MPa, so 1.6 kN on 16 cm² writes "1.000". A zero
    // cone area gives a value that is not finite, written "-".
    const double coneForce = (row.syv * 0.0098) * rodWeight + force;
    return numbertext::withPicture((10.0 / coneArea) * coneForce, u"##.000");
}

QString tvoimaHP(double force, const ExportRow& row, const ExportSettings& settings) {
    if (row.bdata1)
        return numbertext::plain(row.data9);
    return tvoima1(force, row, settings);
}

QString al(const QString& startDepthCm) {
    if (startDepthCm.isEmpty() || startDepthCm == u"0")
        return QStringLiteral("0.00");
    return numbertext::withPicture(textrules::val(startDepthCm) / 100.0, u"#.##");
}

} // namespace exporttext
