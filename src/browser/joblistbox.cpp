#include "browser/joblistbox.h"

#include "browser/joblistdelegate.h"
#include "browser/jobpointmodel.h"
#include "browser/listpainting.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

// How far point rows stand in from their job row.
constexpr int pointIndent = 20;
constexpr int listFontSize = 20;

} // namespace

JobListBox::JobListBox(JobPointModel& model, std::function<bool()> online, QWidget* parent)
    : QTreeView(parent)
    , rows(model) {
    setModel(&rows);
    setItemDelegate(new JobListDelegate(rows, std::move(online), this));

    QFont listFont = font();
    listFont.setPixelSize(listFontSize);
    setFont(listFont);
    // The cells paint their own selection; the style's highlight would cover it.
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, Qt::transparent);
    setPalette(colours);

    // A frame of its own would take the columns' outer pixels; the border is painted over them.
    setFrameShape(QFrame::NoFrame);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(1, QHeaderView::Fixed);
    header()->setMinimumSectionSize(0);
    header()->resizeSection(1, markColumnWidth);
    header()->setSectionsMovable(false);

    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setIndentation(pointIndent);
    setItemsExpandable(true);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setAcceptDrops(false);
    setDropIndicatorShown(false);
    setAllColumnsShowFocus(false);
    setAnimated(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    connect(&rows, &JobPointModel::expansionChanged, this, &JobListBox::followModel);
    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { followView(index, true); });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { followView(index, false); });
}

void JobListBox::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    QStyleOptionFrame border;
    border.initFrom(this);
    border.rect = viewport()->rect();
    border.frameShape = QFrame::StyledPanel;
    border.state |= QStyle::State_Sunken;
    border.lineWidth = 1;
    border.midLineWidth = 0;
    QPainter painter(viewport());
    style()->drawControl(QStyle::CE_ShapedFrame, &border, &painter, this);
}

void JobListBox::scrollContentsBy(int dx, int dy) {
    QTreeView::scrollContentsBy(dx, dy);
    // Scrolling moves the painted pixels, the border with them: the whole inside is painted again
    // so that the border stays at the edges.
    viewport()->update();
}

void JobListBox::drawBranches(QPainter* painter, const QRect& rect,
                              const QModelIndex& index) const {
    // The indent of a selected point row belongs to its selection fill; nothing else is drawn
    // there.
    const int row = rows.rowOf(index);
    if (selectionModel()->isRowSelected(index.row(), index.parent()) &&
        !listpainting::isJobRow(rows.cellTag(row, 0)))
        painter->fillRect(rect, listpainting::selectionBlue);
}

void JobListBox::setCellClickHandler(CellClickHandler handler) {
    cellClick = std::move(handler);
}

int JobListBox::selectionIndex() const {
    for (int row = 0; row < rows.listRowCount(); ++row)
        if (isRowSelected(row))
            return row;
    return -1;
}

bool JobListBox::isRowSelected(int row) const {
    return selectionModel()->isSelected(rows.indexOfRow(row));
}

void JobListBox::mousePressEvent(QMouseEvent* event) {
    if (clickCell(*event)) {
        event->accept();
        return;
    }
    // The handler may have changed the rows: the list looks up the clicked place again.
    QTreeView::mousePressEvent(event);
}

void JobListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click is a click on its cell as well.
    if (clickCell(*event))
        event->accept();
    else
        QTreeView::mouseDoubleClickEvent(event);
    Q_EMIT listDoubleClicked();
}

bool JobListBox::clickCell(const QMouseEvent& event) {
    const QPoint place = event.position().toPoint();
    const QModelIndex index = indexAt(place);
    if (!cellClick || event.button() != Qt::LeftButton || !index.isValid())
        return false;
    const QRect cell = visualRect(index);
    return cellClick(rows.rowOf(index), index.column(), place.x() - cell.left(),
                     place.y() - cell.top());
}

void JobListBox::followModel(const QModelIndex& index, bool expanded) {
    setExpanded(index, expanded);
    viewport()->update();
}

void JobListBox::followView(const QModelIndex& index, bool expanded) {
    rows.setExpanded(rows.rowOf(index), expanded);
}
