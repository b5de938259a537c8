#pragma once

#include <QString>
#include <QStringList>

// Prints `text` as pages (see PrintExample) after the page-setup and the print dialog, on a new
// printer at its full resolution. A cancelled dialog ends it: nothing is printed. The five
// `headerLines` fill the box on the first page. Returns when the last page has been drawn.
void printWithDialogs(const QString& text, const QStringList& headerLines);

// Prints the texts of the chosen soundings one after another, each followed by an empty line
// (CR LF CR LF), as printWithDialogs does. With no sounding chosen no dialog is shown.
void printSoundingTexts(const QStringList& soundingTexts, const QStringList& headerLines);
