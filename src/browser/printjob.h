#pragma once

#include "infra/exportsettings.h"
#include "record/kairaus.h"

#include <QList>
#include <QStringList>

struct CodeTables;

// What the print command prints: the export text of each chosen sounding, and the five header
// lines of the box on the first page.
struct PrintJob {
    QStringList soundingTexts;
    QStringList headerLines;
};

// The header lines of the box on the first page as `record` holds them now: project, job, date,
// supervisor and handler.
QStringList boxHeaderLines(const Kairaus& record);

// The print job of the chosen soundings, in list order. The box's header lines are those of the
// first sounding as it is held before it is read. A sounding without an export text is read from
// its file first; every text is built anew with the given settings, so edits not saved yet are
// printed as they stand.
PrintJob soundingPrintJob(const QList<KairausPtr>& soundings, const ExportSettings& settings,
                          const CodeTables& tables);
