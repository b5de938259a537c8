#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Paints the cells of the WiFi window's file list: a selected row is filled with blue in place of
// the platform's highlight, and the name cell of a file newer than the download mark carries a
// star at its right end. The first column's data under Qt::UserRole is the file's negated time.
class LoggerFileDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr QRgb selectedFill = 0x007FFF;

    // `mark` gives the download mark at every paint, so the stars follow it without a refill.
    LoggerFileDelegate(std::function<QString()> mark, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Where the star of a name cell stands: its top-left corner from the cell's.
    static QPointF starAt(int columnWidth, int rowHeight);

private:
    std::function<QString()> mark;
};
