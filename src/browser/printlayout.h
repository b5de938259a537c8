#pragma once

#include <QString>
#include <QStringList>

class PageCanvas;

// The resolution of the page setup the print dialogs ran with, in dots per inch.
struct PageResolution {
    double horizontal = 72;
    double vertical = 72;
};

// Draws `text` as pages of monospaced lines: a top line with the caption and the date, a bottom
// line with the page number and the product name, and on the first page a box at the top right
// holding the five `headerLines` (project, job, date, supervisor, handler). Lengths are laid out
// in points of 1/72 inch and scaled by the resolution. Lines end only at CR LF and are never
// wrapped; a line whose advance passes 20 points above the bottom line ends its page, and no
// empty page follows the last line. Draws nothing when there are no page graphics.
void PrintExample(PageCanvas* graphics, const PageResolution& setup, const QString& text,
                  const QStringList& headerLines);
