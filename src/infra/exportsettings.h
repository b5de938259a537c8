#pragma once

#include <QString>

// Which layout the export text is built in: the first or the second member of the preferences
// window's layout radio group, or neither when no member is on.
enum class ExportLayout { Tekla, Infra, None };

// The live export settings, taken from the preferences window's controls at the moment a text is
// built (the window fills one of these from its controls for every build; nothing is cached
// between builds). Each field is named after the control it is read from. Its initial value is the
// preference's default, written here only: the preferences window's table takes it from here and
// loads it into the control when no preference has been stored, so a default-constructed snapshot
// is the first-run setting. Texts are kept exactly as typed; the formatters read numbers from them.
struct ExportSettings {
    // Config tab.
    ExportLayout layout = ExportLayout::Tekla; // tekinfButton: member 0 Tekla, member 1 Infra
    QString textTanko = QStringLiteral("6");   // rod weight, kg/m (press-hammer cone resistance)
    QString textKarki = QStringLiteral("16");  // cone area, cm² (press-hammer cone resistance)

    // Tekla tab.
    bool checkTP = true;                     // write the "TP" line
    bool checkPK = false;                    // write the "PK" line
    bool checkLA = false;                    // write the "LA" line
    bool checkNN = false;                    // write the "NN" line with textNN
    QString textNN = QStringLiteral("60");   // value of the "NN" line
    bool checkKN = false;                    // "If kN >": weight-sounding half-turns above textKN
    QString textKN = QStringLiteral("1.20"); // threshold in kN, decimal comma allowed
    QString textKN2 = QStringLiteral("-2");  // half-turn text written above the threshold
    bool checkHM = false;                    // Tekla: comment lines before each data line
    bool checkTarkka = true;                 // weight load as exact kilograms, not its class

    // Infra tab.
    bool checkiFO = true;   // write the "FO" line
    bool checkiOM = true;   // write the "OM" line with textiOM
    QString textiOM;        // value of the "OM" line
    bool checkiOR = true;   // write the "OR" line with textiOR
    QString textiOR;        // value of the "OR" line
    bool checkiPK = true;   // write the "PK" line
    bool checkiLA = true;   // write the "LA" line
    bool checkiGR = true;   // write the "GR" line
    bool checkiHM = false;  // Infra: comment lines before each data line
    bool forceInKg = false; // CheckKGKN member 1 ("kg") on: weight-sounding load in kilograms
    QString coordinateSystem; // coordinate system of the "KJ" line
    QString heightSystem;     // height system of the "KJ" line
};
