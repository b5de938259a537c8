#pragma once

#include "record/kairaus.h"

#include <QList>
#include <QString>

// The rules by which the sounding window changes its record: a header line, the start and stop
// codes and, per depth row, the soil code, the comment code and the free text. Each store returns
// whether it changed a stored value; only such a change marks the record as holding unsaved
// edits, so storing back what a refresh has just shown changes nothing.
namespace soundingedits {

// The number of header lines the window shows and edits: the project name to the handler.
inline constexpr int editableHeaderLines = static_cast<int>(HeaderLine::Handler) + 1;

// Stores a typed header text as header line `line` (0 to 12), kept as typed but for CR and LF,
// which would split the line in the saved file. Commas stay.
bool storeHeaderLine(Kairaus& record, int line, const QString& text);

// Stores the start code chosen in a code pop-up at `index`; an index below 0 (no entry selected)
// stores nothing.
bool storeStartCode(Kairaus& record, qint64 index);

// Stores the stop code chosen at `index` through the record's stop-code rule (0 keeps 6); an
// index below 0 stores nothing.
bool storeStopCode(Kairaus& record, qint64 index);

// Row edits. Each writes the value into its field of the row's raw data line (field 23 the soil
// code as two digits, 24 the comment code, 25 the free text) and into the record's list; a row
// the record does not hold, or a negative code, stores nothing. The line is cut at "," and joined
// again, so a line of the usual fixed layout changes exactly in the code's or the text's columns
// and a line of any other layout keeps its number of fields.
bool storeSoilCode(Kairaus& record, qsizetype row, qint64 code);
bool storeCommentCode(Kairaus& record, qsizetype row, qint64 code);
// The free text loses every comma, CR and LF, which would change the line's fields or split it.
bool storeFreeText(Kairaus& record, qsizetype row, const QString& text);

// The free text as it is stored.
QString storableFreeText(const QString& text);

// Whether the record holds data row `row` in every list that the row edits change.
bool holdsRow(const Kairaus& record, qsizetype row);

// A code pop-up of `entries` entries (the heading at 0) whose selection moved to `index`. The code
// is stored only when the selection differs from what the stored code shows: a code without an
// entry shows the heading, and showing it stores nothing. The user's choice of the entry already
// shown, the heading too, moves no selection; it is stored as a choice by the stores above.
bool chooseStartCode(Kairaus& record, int index, int entries);
bool chooseStopCode(Kairaus& record, int index, int entries);
bool chooseSoilCode(Kairaus& record, qsizetype row, int index, int entries);
bool chooseCommentCode(Kairaus& record, qsizetype row, int index, int entries);

// The pop-up index that shows `code` in a code pop-up of `entries` entries (the heading at 0): the
// code itself, or the heading for a code that has no entry.
int popupIndexFor(qint64 code, int entries);

// The data rows the depth list offers, in list order: every row flagged for the export up to the
// last row but one, then, for a finished sounding, that row once more. A sounding of fewer than
// three data rows offers none.
QList<qsizetype> listedDepthRows(const Kairaus& record);

// The text of a listed depth: the row's depth in metres with two decimals.
QString depthText(const Kairaus& record, qsizetype row);

} // namespace soundingedits
