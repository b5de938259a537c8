#pragma once

#include "infra/exportrow.h"
#include "infra/exportsettings.h"

#include <QString>
#include <QStringList>

struct CodeTables;

// The lines that one depth row gives in the export text, by the sounding's method.
namespace exporttext {

// The sounding methods that have data lines.
enum Method : qint64 {
    PressHammer = 1,
    Weight = 2,
    DrillRig = 3,
    Cptu = 4,
    Mwd = 5,
    Vibratory = 6,
};

bool hasDataLines(qint64 method);

// The row's data line in the method's format: the depth, the method's measured columns,
// right-aligned in fixed widths, and the soil code. The layout must be Tekla or Infra.
QString dataLine(qint64 method, ExportLayout layout, const ExportRow& row,
                 const ExportSettings& settings, const CodeTables& tables);

// The row's comment lines: "HM " with the text of its comment code, when it has one in the table,
// then "HM " with its free comment, when it is not empty. In the Tekla layout the first blank of
// each text becomes "_", except for CPTU soundings.
QStringList commentLines(qint64 method, ExportLayout layout, const ExportRow& row,
                         const CodeTables& tables);

} // namespace exporttext
