#pragma once

#include "record/kairaus.h"

#include <QAbstractItemModel>
#include <QString>

#include <array>
#include <vector>

// The rows of the job and point list: job rows (folder rows) at the top level and, below each
// expanded job row, its point rows. Rows are addressed by their place from the top of the list as
// the user sees it: a collapsed job row holds no point rows, they are added each time it expands.
// Each cell of column 0 and 1 carries a kind, a point row carries its sounding record and may
// carry the name of a row picture.
class JobPointModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // Roles of the model's data besides the text.
    enum Role {
        CellTagRole = Qt::UserRole + 1, // the cell's kind
        PictureRole,                    // the row picture's name (column 0)
    };

    // What a row is, told by its first cell, and the mark its second cell carries once painted.
    enum class RowKind {
        None,             // no kind: a job's second cell, a point's before it is painted
        LocalJob,         // a job of the data folder
        WebJob,           // a job of the web storage
        LocalPoint,       // a point of the data folder
        CompleteWebPoint, // a point stored whole in the web storage
        PartialWebPoint,  // a point stored in part in the web storage
        DownloadMark,     // second cell of a complete web point: a click downloads it
        UploadMark,       // second cell of a point of the data folder: a click uploads it
    };
    Q_ENUM(RowKind)

    static constexpr int columns = 2;

    explicit JobPointModel(QObject* parent = nullptr);

    // Removes every row.
    void removeAllRows();
    // Appends a job row at the end of the list; returns its row.
    int addFolder(const QString& text, RowKind kind);
    // Appends a point row below the last point row of an expanded job row; returns its row.
    int addChild(int folderRow, const QString& text, const QString& picture, RowKind kind,
                 const KairausPtr& record);

    // A point row to add: its text, row picture, kind and sounding record.
    struct PointRow {
        QString text;
        QString picture;
        RowKind kind = RowKind::None;
        KairausPtr record;
    };
    // Appends point rows, in order, below the last point row of an expanded job row, in one
    // insertion however many there are; returns the row of the first, or -1 when none was added.
    int addChildren(int folderRow, const QList<PointRow>& points);

    // The number of rows shown.
    int listRowCount() const;
    bool isFolder(int row) const;
    QString cellText(int row) const;
    RowKind cellTag(int row, int column) const;
    // Sets a cell's kind. Kinds are not shown, so setting one repaints nothing.
    void setCellTag(int row, int column, RowKind kind);
    QString rowPicture(int row) const;
    // The sounding record of a point row; none for a job row.
    KairausPtr rowTag(int row) const;

    bool isExpanded(int row) const;
    // Expanding a job row raises rowExpanded, whose handler adds its point rows; collapsing it
    // removes them. Point rows and rows already in that state are left alone.
    void setExpanded(int row, bool expanded);

    // The model index of a row's cell, and the row of a model index.
    QModelIndex indexOfRow(int row, int column = 0) const;
    int rowOf(const QModelIndex& index) const;

    void setColumnHeading(int column, const QString& heading);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // A job row was expanded: its point rows are to be added now.
    void rowExpanded(int row);
    // A job row's expanded state changed, for the views to follow.
    void expansionChanged(const QModelIndex& index, bool expanded);

private:
    struct Row {
        QString text;
        std::array<RowKind, columns> tags{};
        QString picture;
        KairausPtr record;
    };
    struct Folder {
        Row row;
        bool expanded = false;
        std::vector<Row> points;
    };
    // Where a list row lives: its job row, and the point within it or -1 for the job row itself.
    struct Place {
        int folder = -1;
        int point = -1;
    };

    Place placeOf(int row) const;
    const Row* rowAt(int row) const;
    Row* rowAt(int row);
    const Row* rowAt(const QModelIndex& index) const;

    std::vector<Folder> folders;
    std::array<QString, columns> headings;
};
