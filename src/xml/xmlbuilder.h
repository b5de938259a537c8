#pragma once

#include <QDomDocument>

class Kairaus;
struct CodeTables;
struct ExportSettings;

// The second builder of a sounding's Tekla-layout text, which also starts the sounding's XML
// document. Its lines are the export builder's Tekla lines, with three differences: it always
// writes the Tekla layout, whatever layout the settings choose; a row's comment lines always
// follow its data line; and vibratory soundings write no depth rows.
namespace xmlexport {

// The document of one sounding: a root element "VornU" holding one element "Job", whose
// attribute "jobnumber" is the job number as stored in the header.
QDomDocument soundingDocument(const Kairaus& record);

// Rebuilds the record's export text and empties its XML text. A record with fewer than two data
// rows keeps both texts and gets no document.
void doXML(Kairaus& record, const ExportSettings& settings, const CodeTables& tables);

} // namespace xmlexport
