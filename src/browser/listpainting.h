#pragma once

#include "browser/jobpointmodel.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

class QPainter;

// The painting of the job and point list's cells. The list draws no cell background of its own:
// selected rows are filled here, job rows are set apart by a dashed line along their top and a
// folder picture, and point rows of the web storage and of the data folder get a mark in the
// narrow second column. Job numbers are written bold and blue; point rows keep the list's own
// text. The painter's origin is the cell's top-left corner and drawing is clipped to the cell.
namespace listpainting {

const QColor selectionBlue(0x00, 0x7F, 0xFF);
const QColor selectedJobWhite(0xFF, 0xFF, 0xFF);
const QColor jobTextBlue(0x00, 0x33, 0xCC);

// What is painted for one cell.
struct Cell {
    int row = 0;
    int column = 0;
    QSizeF size;      // the cell's width and height
    int rowCount = 0; // rows of the list
    qreal rowHeight = 0;
    int listWidth = 0; // width of the whole list control
    JobPointModel::RowKind rowKind = JobPointModel::RowKind::None; // the row's first cell's
    bool selected = false;
    bool expanded = false;
    bool online = false; // web access is on
};

bool isJobRow(JobPointModel::RowKind rowKind);

// Paints the background of a cell: the selection fill, the dashed line above a job row (but the
// first row), the folder picture of a job row and the mark of a point row. Returns the kind the
// cell carries from now on: the download mark for the second cell of a complete web point, the
// upload mark for the second cell of a point of the data folder, otherwise none (the cell's kind
// is left as it is).
JobPointModel::RowKind paintBackground(QPainter& painter, const Cell& cell);

// Writes a job row's number bold and blue from x 60, centred on the row, and returns true; for
// every other row draws nothing and returns false, leaving the text to the list.
bool paintText(QPainter& painter, const Cell& cell, const QString& text, const QFont& listFont);

} // namespace listpainting
