#pragma once

#include "infra/exportsettings.h"

#include <QStringList>

class Kairaus;
struct CodeTables;

namespace exporttext {

// The header block that opens a sounding's export text in the Tekla layout: job and project,
// method, optional record-keeping, machine and NN lines, coordinates with date and point, start
// depth, and the start information when one is set.
QStringList teklaHeaderLines(const Kairaus& record, const ExportSettings& settings,
                             const CodeTables& tables);

// The header block of the Infra layout: optional FO, OM, OR, PK, LA and GR lines around the
// coordinate systems, job, method, coordinates and the start depth with the start code.
QStringList infraHeaderLines(const Kairaus& record, const ExportSettings& settings,
                             const CodeTables& tables);

} // namespace exporttext
