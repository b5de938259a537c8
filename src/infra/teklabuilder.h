#pragma once

#include "infra/exportsettings.h"

#include <QString>

#include <optional>

class Kairaus;
struct CodeTables;

// The ground-investigation text of one sounding, in the Tekla or the Infra layout: the layout's
// header block, the lines of the depth rows marked for export (the last row considered is always
// written, the final row never), and, for a finished sounding, the closing line "-1 " with the
// stop code, which alone has no line end. Every other line ends with CR LF.
namespace exporttext {

// What sets one builder's text apart from another's, beside the settings its lines read.
struct TextShape {
    ExportLayout layout = ExportLayout::Tekla; // Tekla or Infra
    bool commentsFirst = false;                // a row's comment lines before its data line
    bool vibratoryRows = true;                 // vibratory soundings write their depth rows
};

// The text of the record in the given shape; none for a record with fewer than two data rows.
std::optional<QString> shapedText(const Kairaus& record, const TextShape& shape,
                                  const ExportSettings& settings, const CodeTables& tables);

// The text of the record by the given settings; none for a record with fewer than two data rows,
// and the empty text when the settings choose no layout.
std::optional<QString> teklaText(const Kairaus& record, const ExportSettings& settings,
                                 const CodeTables& tables);

// Rebuilds the record's export text; a record with fewer than two data rows keeps the text it had.
void doTekla(Kairaus& record, const ExportSettings& settings, const CodeTables& tables);

} // namespace exporttext
