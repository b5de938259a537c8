#pragma once

#include "infra/exportrow.h"
#include "infra/exportsettings.h"

#include <QString>

// The measured values of a data row turned into the texts of their export columns, by the live
// export settings.
namespace exporttext {

// Half-turn column of a weight-sounding row: with "If kN >" ticked and the row's first force
// strictly above the threshold (its first "," read as "."), the replacement text, possibly empty;
// else "-5" for a row so flagged; else the half-turns with the picture "###".
QString papk(const ExportRow& row, const ExportSettings& settings);

// The blows of a flagged row, else the torque, without a picture.
QString pharvo(const ExportRow& row);

// The torque without a picture.
QString pharvo1(const ExportRow& row);

// Weight load in kilograms (102 × the force in kN): exact with the picture "###" when
// "Tarkka painokaira" is ticked, else its class "100", "75", "50", "25", "15" or "0".
QString tarkka(double force, const ExportSettings& settings);

// Cone resistance in MPa from the force in kN, the depth, the rod weight and the cone area,
// with the picture "##.000".
QString tvoima1(double force, const ExportRow& row, const ExportSettings& settings);

// Force column of a press-hammer row: the blows of a hammered row without a picture, else the
// cone resistance of tvoima1().
QString tvoimaHP(double force, const ExportRow& row, const ExportSettings& settings);

// Start depth in metres from the header's centimetres: "0.00" for the empty text and for "0",
// else the number divided by 100 with the picture "#.##".
QString al(const QString& startDepthCm);

} // namespace exporttext
