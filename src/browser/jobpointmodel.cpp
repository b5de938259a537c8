/*
 * Keeps the job rows in a vector of folders, each with its own vector of point rows, and serves
 * them two ways: as a two-level Qt item model and as one flat list counted from the top as shown.
 * placeOf walks the folders to turn a flat row into a folder and point, and rowOf goes the other
 * way, so both take time in the number of job rows. A model index's internal id holds a point
 * row's folder plus one, or zero for a job row, which lets parent() and rowAt find a row without
 * stored pointers. Point rows exist only under expanded job rows: setExpanded raises rowExpanded
 * so a handler can fill them through addChildren, and collapsing drops them.
 */
#include "browser/jobpointmodel.h"

namespace {

// A point row's model index names its job row, counted from 1; a job row's names none.
constexpr quintptr topLevel = 0;

} // namespace

JobPointModel::JobPointModel(QObject* parent)
    : QAbstractItemModel(parent) {}

void JobPointModel::removeAllRows() {
    beginResetModel();
    folders.clear();
    endResetModel();
}

int JobPointModel::addFolder(const QString& text, RowKind kind) {
    // The job row's place among the top-level model rows differs from its flat row: with job A
    // expanded over 2 points, a new job B is model row 1 but flat row 3, the count taken before
    // the push.
    const int place = int(folders.size());
    const int row = listRowCount();
    beginInsertRows({}, place, place);
    Folder folder;
    folder.row.text = text;
    folder.row.tags[0] = kind;
    folders.push_back(std::move(folder));
    endInsertRows();
    return row;
}

int JobPointModel::addChild(int folderRow, const QString& text, const QString& picture,
                            RowKind kind, const KairausPtr& record) {
    return addChildren(folderRow, {{text, picture, kind, record}});
}

int JobPointModel::addChildren(int folderRow, const QList<PointRow>& points) {
    const Place place = placeOf(folderRow);
    // A point row, an unknown row or a collapsed job row takes no children, so point rows only
    // ever sit below an expanded job; an empty list returns -1 before any insertion is announced.
    if (place.folder < 0 || place.point >= 0 || !folders[place.folder].expanded || points.isEmpty())
        return -1;
    Folder& folder = folders[place.folder];
    const int first = int(folder.points.size());
    beginInsertRows(index(place.folder, 0), first, first + int(points.size()) - 1);
    folder.points.reserve(folder.points.size() + points.size());
    for (const PointRow& point : points) {
        Row row;
        row.text = point.text;
        row.tags[0] = point.kind;
        row.picture = point.picture;
        row.record = point.record;
        folder.points.push_back(std::move(row));
    }
    endInsertRows();
    // The flat row of the first new point: past the job row and the points it already held. A job
    // at row 4 holding 3 points that gets 2 more returns 4 + 1 + 3 = 8.
    return folderRow + 1 + first;
}

int JobPointModel::listRowCount() const {
    int count = 0;
    for (const Folder& folder : folders)
        count += 1 + int(folder.points.size());
    return count;
}

bool JobPointModel::isFolder(int row) const {
    const Place place = placeOf(row);
    return place.folder >= 0 && place.point < 0;
}

QString JobPointModel::cellText(int row) const {
    const Row* found = rowAt(row);
    return found ? found->text : QString();
}

JobPointModel::RowKind JobPointModel::cellTag(int row, int column) const {
    const Row* found = rowAt(row);
    return found && column >= 0 && column < columns ? found->tags[column] : RowKind::None;
}

void JobPointModel::setCellTag(int row, int column, RowKind kind) {
    Row* found = rowAt(row);
    if (found && column >= 0 && column < columns)
        found->tags[column] = kind;
}

QString JobPointModel::rowPicture(int row) const {
    const Row* found = rowAt(row);
    return found ? found->picture : QString();
}

KairausPtr JobPointModel::rowTag(int row) const {
    const Row* found = rowAt(row);
    return found ? found->record : nullptr;
}

bool JobPointModel::isExpanded(int row) const {
    const Place place = placeOf(row);
    return place.folder >= 0 && place.point < 0 && folders[place.folder].expanded;
}

void JobPointModel::setExpanded(int row, bool expanded) {
    const Place place = placeOf(row);
    if (place.folder < 0 || place.point >= 0 || folders[place.folder].expanded == expanded)
        return;
    Folder& folder = folders[place.folder];
    const QModelIndex folderIndex = index(place.folder, 0);
    // Collapsing discards the point rows rather than hiding them; the next expansion builds them
    // again from the listing.
    if (!expanded && !folder.points.empty()) {
        beginRemoveRows(folderIndex, 0, int(folder.points.size()) - 1);
        folder.points.clear();
        endRemoveRows();
    }
    // The flag is set before rowExpanded is raised, because the handler's addChildren refuses a
    // job row not yet marked expanded.
    folder.expanded = expanded;
    Q_EMIT expansionChanged(folderIndex, expanded);
    if (expanded)
        Q_EMIT rowExpanded(row);
}

QModelIndex JobPointModel::indexOfRow(int row, int column) const {
    const Place place = placeOf(row);
    if (place.folder < 0 || column < 0 || column >= columns)
        return {};
    if (place.point < 0)
        return createIndex(place.folder, column, topLevel);
    // Point rows store their folder plus one, so that zero stays free to mark job rows.
    return createIndex(place.point, column, quintptr(place.folder) + 1);
}

int JobPointModel::rowOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this)
        return -1;
    const bool isPoint = index.internalId() != topLevel;
    const int folder = isPoint ? int(index.internalId() - 1) : index.row();
    int row = 0;
    // Each earlier folder adds its job row and its point rows: with folders of 2 and 3 points,
    // point 1 of the third folder is row (1+2) + (1+3) + 1 + 1 = 9.
    for (int i = 0; i < folder; ++i)
        row += 1 + int(folders[i].points.size());
    return isPoint ? row + 1 + index.row() : row;
}

void JobPointModel::setColumnHeading(int column, const QString& heading) {
    if (column < 0 || column >= columns)
        return;
    headings[column] = heading;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

QModelIndex JobPointModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, topLevel);
    // Only a job row can be a parent here: rowCount gives a point row no children, so hasIndex has
    // already turned such a parent away.
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex JobPointModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == topLevel)
        return {};
    return createIndex(int(child.internalId() - 1), 0, topLevel);
}

int JobPointModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(folders.size());
    // Only column 0 of a job row is a parent; a second cell or a point row has no children.
    if (parent.internalId() != topLevel || parent.column() != 0)
        return 0;
    return int(folders[parent.row()].points.size());
}

int JobPointModel::columnCount(const QModelIndex&) const {
    return columns;
}

bool JobPointModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid())
        return !folders.empty();
    // A job row can always be expanded: its point rows are added when it is.
    return parent.internalId() == topLevel && parent.column() == 0;
}

QVariant JobPointModel::data(const QModelIndex& index, int role) const {
    const Row* found = rowAt(index);
    if (!found)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? QVariant(found->text) : QVariant();
    case CellTagRole:
        // Unlike the text and picture, the kind is served for both columns; rowAt has already kept
        // the column below columns.
        return QVariant::fromValue(found->tags[index.column()]);
    case PictureRole:
        return index.column() == 0 ? QVariant(found->picture) : QVariant();
    default:
        return {};
    }
}

QVariant JobPointModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columns)
        return {};
    return headings[section];
}

Qt::ItemFlags JobPointModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Point rows tell the views they never have children, so the views need not ask for them.
    if (index.internalId() != topLevel)
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

JobPointModel::Place JobPointModel::placeOf(int row) const {
    if (row < 0)
        return {};
    int first = 0;
    for (int folder = 0; folder < int(folders.size()); ++folder) {
        const int points = int(folders[folder].points.size());
        // Example: folders A with 2 points and B with none give rows 0 = A, 1 and 2 = A's points,
        // 3 = B; row 2 passes the test below as point 2 - 0 - 1 = 1, row 3 reaches B with first =
        // 3.
        if (row == first)
            return {folder, -1};
        if (row <= first + points)
            return {folder, row - first - 1};
        first += 1 + points;
    }
    return {};
}

const JobPointModel::Row* JobPointModel::rowAt(int row) const {
    const Place place = placeOf(row);
    if (place.folder < 0)
        return nullptr;
    const Folder& folder = folders[place.folder];
    return place.point < 0 ? &folder.row : &folder.points[place.point];
}

JobPointModel::Row* JobPointModel::rowAt(int row) {
    // The writable lookup reuses the const one; the row it reaches belongs to this model, which is
    // not const in this call.
    return const_cast<Row*>(std::as_const(*this).rowAt(row));
}

const JobPointModel::Row* JobPointModel::rowAt(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this || index.column() >= columns)
        return nullptr;
    if (index.internalId() == topLevel)
        return index.row() < int(folders.size()) ? &folders[index.row()].row : nullptr;
    const int folder = int(index.internalId() - 1);
    if (folder >= int(folders.size()) || index.row() >= int(folders[folder].points.size()))
        return nullptr;
    return &folders[folder].points[index.row()];
}
