#pragma once

#include "infra/exportsettings.h"
#include "record/kairaus.h"

#include <QList>
#include <QString>
#include <QStringList>

struct CodeTables;

// The content of an export file of soundings. The last four characters of the file's name decide
// it: ".tek" the ground-investigation texts, ".gos" and ".sgf" an empty file, anything else the
// raw text dump (letter case ignored).
namespace soundingexport {

enum class Format { Tekla, Empty, Raw };

// The last four characters of a file name, or the whole name when it is shorter.
QString fileEnding(const QString& fileName);
Format formatOf(const QString& fileName);

// The file types a save dialog offers, as name filters: the type of the remembered ending first,
// then the others in the order tekla, sgf, gos, raaka. An ending that is none of ".tek", ".sgf"
// and ".gos" counts as raaka.
QStringList fileTypes(const QString& rememberedEnding);

// A record whose export text has not been built yet is read from its file first, unless it holds
// edits not saved yet; one whose text has been built, or that holds such edits, is exported from
// memory, edits included.

// The record's export text, rebuilt now with the given settings.
const QString& currentText(Kairaus& record, const ExportSettings& settings,
                           const CodeTables& tables);

// Each record's export text, rebuilt now, followed by an empty line (CR LF CR LF).
QString teklaText(const QList<KairausPtr>& records, const ExportSettings& settings,
                  const CodeTables& tables);

// Each record as its sounding file holds it (20 header lines, the raw data lines, the start and
// stop codes), followed by two empty lines.
QString rawText(const QList<KairausPtr>& records);

} // namespace soundingexport
