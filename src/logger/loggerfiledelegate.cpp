/*
 * Paints each cell with the stock delegate after taking away its focus and selection state. A
 * selected row's blue fill is drawn first. For the name column, the delegate asks loggerfilelist
 * whether the row's file is new against the mark read at this paint, and if so draws the star over
 * the cell.
 */
#include "logger/loggerfiledelegate.h"

#include "logger/loggerfilelist.h"
#include "widgets/iconset.h"

#include <QPainter>

LoggerFileDelegate::LoggerFileDelegate(std::function<QString()> currentMark, QObject* parent)
    : QStyledItemDelegate(parent)
    , mark(std::move(currentMark)) {}

void LoggerFileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem plain = option;
    // The list marks nothing but the selected rows: no focus frame on the current cell.
    plain.state &= ~QStyle::State_HasFocus;
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(option.rect, QColor(selectedFill));
        // Without this, the stock paint would draw the platform highlight over the blue fill.
        plain.state &= ~QStyle::State_Selected;
    }
    QStyledItemDelegate::paint(painter, plain, index);
    if (index.column() != 1)
        return;
    // The time is stored on the row's first column, whichever cell is being painted.
    const double negatedTime = index.siblingAtColumn(0).data(Qt::UserRole).toDouble();
    if (loggerfilelist::isNew(negatedTime, mark()))
        painter->drawPixmap(option.rect.topLeft() +
                                starAt(option.rect.width(), option.rect.height()),
                            icons::Star());
}

QPointF LoggerFileDelegate::starAt(int columnWidth, int rowHeight) {
    // Example: a cell 200 wide and 20 high gets the star 182 right and 2 down from its top-left
    // corner, which centres a 16-pixel height in the row.
    return {columnWidth - 18.0, (rowHeight - 16) / 2.0};
}
