/*
 * Draws the parts of a job and point list cell that the list leaves to it: the selection fill, a
 * dashed separator, folder pictures, marks and bold job text. paintBackground runs its steps in
 * drawing order, so later pictures land on top of the fill, and tells which mark kind the second
 * cell takes on. paintText acts on job rows only and returns false for any other row.
 */
#include "browser/listpainting.h"

#include "widgets/iconset.h"

#include <QFontMetricsF>
#include <QPainter>

namespace listpainting {

namespace {

constexpr qreal selectionBarWidth = 16;
constexpr int dashLength = 2;
constexpr int dashSpacing = 5;
constexpr qreal folderPictureLeft = 16;
constexpr qreal folderPictureHeight = 48;
constexpr qreal markHeight = 24;
constexpr qreal jobTextLeft = 60;

using RowKind = JobPointModel::RowKind;

void fillSelection(QPainter& painter, const Cell& cell) {
    const QRectF whole(QPointF(0, 0), cell.size);
    // Point rows are filled blue across both cells; job rows are filled white, with a blue bar
    // down the left edge of their first cell only.
    if (!isJobRow(cell.rowKind)) {
        painter.fillRect(whole, selectionBlue);
        return;
    }
    painter.fillRect(whole, selectedJobWhite);
    if (cell.column == 0)
        painter.fillRect(QRectF(0, 0, selectionBarWidth, cell.size.height()), selectionBlue);
}

void drawJobSeparator(QPainter& painter, const Cell& cell) {
    painter.setPen(QPen(selectionBlue, 0));
    // Dashes 2 px long start every 5 px across the whole list's width rather than the cell's, and
    // the clipping to the cell keeps each cell's share; pen width 0 is Qt's one-pixel cosmetic
    // pen.
    for (int x = 0; x <= cell.listWidth; x += dashSpacing)
        painter.drawLine(QPointF(x, 0), QPointF(x + dashLength, 0));
}

QPixmap folderPicture(const Cell& cell) {
    if (cell.rowKind == RowKind::WebJob)
        return cell.expanded ? icons::folderopenearth() : icons::foldercloseearth();
    return cell.expanded ? icons::folderopen() : icons::folderclose();
}

} // namespace

bool isJobRow(RowKind rowKind) {
    return rowKind == RowKind::LocalJob || rowKind == RowKind::WebJob;
}

RowKind paintBackground(QPainter& painter, const Cell& cell) {
    // The area below the last row stays as it is.
    if (cell.row < 0 || cell.row >= cell.rowCount)
        return RowKind::None;
    if (cell.selected)
        fillSelection(painter, cell);
    if (cell.row >= 1 && isJobRow(cell.rowKind))
        drawJobSeparator(painter, cell);

    if (cell.column == 0) {
        if (isJobRow(cell.rowKind))
            painter.drawPixmap(
                QPointF(folderPictureLeft, (cell.rowHeight - folderPictureHeight) / 2),
                folderPicture(cell));
        return RowKind::None;
    }
    const QPointF markPlace(0, (cell.rowHeight - markHeight) / 2);
    if (cell.rowKind == RowKind::CompleteWebPoint) {
        painter.drawPixmap(markPlace, icons::download());
        return RowKind::DownloadMark;
    }
    if (cell.rowKind == RowKind::LocalPoint) {
        // A local point's second cell takes the upload mark even while web access is off; only its
        // picture is left out then.
        if (cell.online)
            painter.drawPixmap(markPlace, icons::upload());
        return RowKind::UploadMark;
    }
    return RowKind::None;
}

bool paintText(QPainter& painter, const Cell& cell, const QString& text, const QFont& listFont) {
    if (!isJobRow(cell.rowKind))
        return false;
    QFont bold = listFont;
    bold.setBold(true);
    const qreal lineHeight = QFontMetricsF(bold, painter.device()).height();
    painter.setFont(bold);
    painter.setPen(jobTextBlue);
    // The baseline sits a third of a line below the row's middle: a 48 px row with an 18 px line
    // puts it at y 30.
    painter.drawText(QPointF(jobTextLeft, cell.rowHeight / 2 + lineHeight / 3), text);
    return true;
}

} // namespace listpainting
