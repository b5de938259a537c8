#pragma once

#include <QTreeView>

#include <functional>

class JobPointModel;

// The job and point list as the user sees it: two columns without a header (the job or point,
// and a 32 wide column for marks), rows 46 high, job rows that expand into their point rows,
// several rows selectable at once. Expanding or collapsing a row here expands or collapses it in
// the model, and the other way round.
class JobListBox : public QTreeView {
    Q_OBJECT

public:
    static constexpr int markColumnWidth = 32;

    // `online` tells the painting whether web access is on.
    JobListBox(JobPointModel& rows, std::function<bool()> online, QWidget* parent = nullptr);

protected:
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

private:
    void followModel(const QModelIndex& index, bool expanded);
    void followView(const QModelIndex& index, bool expanded);

    JobPointModel& rows;
};
