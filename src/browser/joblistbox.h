#pragma once

#include <QTreeView>

#include <functional>

class JobPointModel;

// The job and point list as the user sees it: two columns without a header (the job or point,
// and a 32 wide column for marks), rows 46 high, job rows that expand into their point rows,
// several rows selectable at once. The border is drawn over the cells' outer pixels, so the two
// columns share the list's whole width. Expanding or collapsing a row here expands or collapses it
// in the model, and the other way round.
class JobListBox : public QTreeView {
    Q_OBJECT

public:
    static constexpr int markColumnWidth = 32;

    // `online` tells the painting whether web access is on.
    JobListBox(JobPointModel& rows, std::function<bool()> online, QWidget* parent = nullptr);

    // Serves a mouse click on a cell before the list does: given the cell's row and column and
    // the click's place from the cell's top-left corner, it returns true when it has handled the
    // click, so that the list leaves it alone (the selection stays as it was).
    using CellClickHandler = std::function<bool(int row, int column, int x, int y)>;
    void setCellClickHandler(CellClickHandler handler);

    // The first selected row from the top; -1 when no row is selected.
    int selectionIndex() const;
    bool isRowSelected(int row) const;

Q_SIGNALS:
    // The user double-clicked in the list.
    void listDoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool clickCell(const QMouseEvent& event);
    void followModel(const QModelIndex& index, bool expanded);
    void followView(const QModelIndex& index, bool expanded);

    JobPointModel& rows;
    CellClickHandler cellClick;
};
