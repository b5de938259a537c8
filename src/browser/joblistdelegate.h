#pragma once

#include <QStyledItemDelegate>

#include <functional>

class JobPointModel;

// Paints the cells of the job and point list (see listpainting) and gives every row the list's
// designed height. Painting a point row's second cell writes that cell's tag into the model.
class JobListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int rowHeight = 46;

    // `online` tells whether web access is on at the moment of painting.
    JobListDelegate(JobPointModel& rows, std::function<bool()> online, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintOwnText(QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const;

    JobPointModel& rows;
    std::function<bool()> online;
};
