/*
 * Paints each cell of the job and point list. paint gathers the cell's row, size, kind, selection,
 * expansion and web state into a listpainting::Cell and lets listpainting paint the background and
 * text in the cell's own coordinates. When listpainting draws no text, the style's item drawing
 * paints the picture and text instead. The kind that background painting reports is stored back as
 * the cell's tag in the model, where paint reads column 0's tag as the row kind.
 */
#include "browser/joblistdelegate.h"

#include "browser/jobpointmodel.h"
#include "browser/listpainting.h"
#include "widgets/iconset.h"

#include <QApplication>
#include <QPainter>

JobListDelegate::JobListDelegate(JobPointModel& model, std::function<bool()> webAccess,
                                 QObject* parent)
    : QStyledItemDelegate(parent)
    , rows(model)
    , online(std::move(webAccess)) {}

void JobListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    listpainting::Cell cell;
    cell.row = rows.rowOf(index);
    cell.column = index.column();
    cell.size = option.rect.size();
    cell.rowCount = rows.listRowCount();
    cell.rowHeight = option.rect.height();
    // The list's width comes from the view when there is one, else the cell's own width is used.
    cell.listWidth = option.widget ? option.widget->width() : option.rect.width();
    cell.rowKind = rows.cellTag(cell.row, 0);
    cell.selected = option.state.testFlag(QStyle::State_Selected);
    cell.expanded = rows.isExpanded(cell.row);
    cell.online = online();

    painter->save();
    // Moving the origin to the cell's corner and clipping to its size lets listpainting paint from
    // 0,0 without spilling into neighbouring cells; restore undoes both before the fallback
    // painting.
    painter->translate(option.rect.topLeft());
    painter->setClipRect(QRectF(QPointF(0, 0), cell.size), Qt::IntersectClip);
    const JobPointModel::RowKind kind = listpainting::paintBackground(*painter, cell);
    if (kind != JobPointModel::RowKind::None)
        rows.setCellTag(cell.row, cell.column, kind);
    const bool drawn =
        listpainting::paintText(*painter, cell, rows.cellText(cell.row), option.font);
    painter->restore();
    if (!drawn)
        paintOwnText(painter, option, index);
}

QSize JobListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // Every row is rowHeight high whatever its content; only the width comes from the style.
    return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight};
}

void JobListDelegate::paintOwnText(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem own = option;
    initStyleOption(&own, index);
    const QString pictureName = index.data(JobPointModel::PictureRole).toString();
    // When the named picture comes back null, the cell is drawn with text only.
    const QPixmap picture = pictureName.isEmpty() ? QPixmap() : icons::named(pictureName);
    if (!picture.isNull()) {
        own.icon = QIcon(picture);
        // The decoration is sized in device-independent pixels, so a high-density picture is drawn
        // at its logical size.
        own.decorationSize = picture.deviceIndependentSize().toSize();
        own.features |= QStyleOptionViewItem::HasDecoration;
    }
    // The background is painted already: the style draws only the picture and the text, light
    // on a selected row.
    if (own.state.testFlag(QStyle::State_Selected))
        own.palette.setColor(QPalette::Text, own.palette.color(QPalette::HighlightedText));
    own.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    own.backgroundBrush = Qt::NoBrush;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &own, painter, widget);
}
