/*
 * Tests the list's cell painting by painting one Cell into a transparent image and then reading
 * single pixels or comparing the whole image. cellOf builds a cell of a four-row list, blank gives
 * the image that stands for "nothing painted", background paints into that image and keeps the
 * RowKind that paintBackground returns, and pictureAt builds the image expected when only an icon
 * is drawn. A test that changes a cell's column must also change its width, because each column
 * has its own width.
 */
#include "browser/listpainting.h"
#include "widgets/iconset.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using listpainting::Cell;
using RowKind = JobPointModel::RowKind;

namespace {

// Every image starts fully transparent, so any pixel the painting touches differs from this color,
// and comparing with blank() proves that nothing was drawn.
const QColor untouched(Qt::transparent);

// The list has 4 rows of 46 pixels and is 240 wide: the job column is 208 wide and the mark column
// 32, and 208 + 32 = 240. Row 4 is therefore the first row past the end.
Cell cellOf(RowKind kind, int row, int column) {
    Cell cell;
    cell.row = row;
    cell.column = column;
    cell.size = QSizeF(column == 0 ? 208 : 32, 46);
    cell.rowCount = 4;
    cell.rowHeight = 46;
    cell.listWidth = 240;
    cell.rowKind = kind;
    return cell;
}

QImage blank(const Cell& cell) {
    QImage image(cell.size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(untouched);
    return image;
}

// The cell's background as painted, and the kind the painting gave the cell.
struct Painted {
    QImage image;
    RowKind tag = RowKind::None;
};

// The painting's tag is kept next to the image, so a test can check the pixels and the RowKind
// written for the same call.
Painted background(const Cell& cell) {
    Painted painted{blank(cell)};
    QPainter painter(&painted.image);
    painted.tag = listpainting::paintBackground(painter, cell);
    return painted;
}

// A cell holding nothing but the picture at the given place.
QImage pictureAt(const Cell& cell, const QPixmap& picture, QPointF place) {
    QImage image = blank(cell);
    QPainter painter(&image);
    painter.drawPixmap(place, picture);
    return image;
}

QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

} // namespace

class ListPaintingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void selectionFillsJobAndPointRowsApart();
    void jobRowsButTheFirstAreDashedAbove();
    void jobRowsShowTheirFolder_data();
    void jobRowsShowTheirFolder();
    void pointRowsGetTheirMarkAndTag_data();
    void pointRowsGetTheirMarkAndTag();
    void belowTheLastRowNothingIsPainted();
    void jobNumbersAreBoldBlueFromX60();
};

// A selected point row is blue over its whole cell in both columns. A selected job row gets blue
// only in the 16 wide bar at the left of column 0 and is white elsewhere, column 1 included.
void ListPaintingTest::selectionFillsJobAndPointRowsApart() {
    Cell point = cellOf(RowKind::LocalPoint, 2, 0);
    point.selected = true;
    for (int column : {0, 1}) {
        point.column = column;
        point.size.setWidth(column == 0 ? 208 : 32);
        const QImage image = background(point).image;
        QCOMPARE(at(image, 0, 20), listpainting::selectionBlue);
        // The bottom-right pixel of the cell, for example (207, 45) in column 0, shows the fill
        // reaches the last row of the 46 high cell.
        QCOMPARE(at(image, int(point.size.width()) - 1, 45), listpainting::selectionBlue);
    }

    Cell job = cellOf(RowKind::LocalJob, 0, 0);
    job.selected = true;
    const QImage first = background(job).image;
    QCOMPARE(at(first, 15, 45), listpainting::selectionBlue); // the 16 wide bar at the left
    QCOMPARE(at(first, 16, 45), QColor(Qt::white));
    QCOMPARE(at(first, 207, 45), QColor(Qt::white));
    job.column = 1;
    job.size.setWidth(32);
    const QImage second = background(job).image;
    QCOMPARE(at(second, 0, 45), QColor(Qt::white));
    QCOMPARE(at(second, 31, 45), QColor(Qt::white));

    // Unselected, the job cell's bottom stays untouched, so the white above comes from the
    // selection and not from the job row itself.
    job.selected = false;
    QCOMPARE(at(background(job).image, 0, 45), untouched);
}

// Job rows after row 0 get a dashed blue line along their top pixel row, selected or not. The
// pattern repeats every 5 pixels: x = 0, 1, 2 are blue, 3 and 4 are not, 5 is blue again.
void ListPaintingTest::jobRowsButTheFirstAreDashedAbove() {
    for (const bool selected : {false, true}) {
        for (int column : {0, 1}) {
            Cell job = cellOf(RowKind::WebJob, 1, column);
            job.selected = selected;
            const QImage image = background(job).image;
            for (int x = 0; x < image.width(); ++x) {
                const bool dash = x % 5 <= 2;
                // In column 0 of a selected job, the 16 wide selection bar also covers the dash
                // gaps at x < 16, so those pixels are blue as well.
                const bool selectionBar = selected && column == 0 && x < 16;
                QCOMPARE(at(image, x, 0) == listpainting::selectionBlue, dash || selectionBar);
            }
        }
    }
    // Row 0 has no dashed line, and neither do point rows.
    const QColor topOfRow0 = at(background(cellOf(RowKind::LocalJob, 0, 1)).image, 0, 0);
    QCOMPARE(topOfRow0, untouched);
    const QColor topOfPointRow = at(background(cellOf(RowKind::LocalPoint, 1, 0)).image, 0, 0);
    QCOMPARE(topOfPointRow, untouched);
}

// Each job kind has its own folder picture, open or closed. The web expanded case uses a 45 high
// row, and its picture is expected at y = -1.5 instead of -1.
void ListPaintingTest::jobRowsShowTheirFolder_data() {
    QTest::addColumn<RowKind>("kind");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<qreal>("rowHeight");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<qreal>("top");
    QTest::newRow("local, collapsed")
        << RowKind::LocalJob << false << 46.0 << "folderclose" << -1.0;
    QTest::newRow("local, expanded") << RowKind::LocalJob << true << 46.0 << "folderopen" << -1.0;
    QTest::newRow("web, collapsed")
        << RowKind::WebJob << false << 46.0 << "foldercloseearth" << -1.0;
    QTest::newRow("web, expanded") << RowKind::WebJob << true << 45.0 << "folderopenearth" << -1.5;
}

// Row 0 is unselected and has no dashed line, so the whole-image comparison shows that only the
// folder picture at x = 16 is drawn, and that job rows return no tag.
void ListPaintingTest::jobRowsShowTheirFolder() {
    QFETCH(RowKind, kind);
    QFETCH(bool, expanded);
    QFETCH(qreal, rowHeight);
    QFETCH(QString, picture);
    QFETCH(qreal, top);
    Cell job = cellOf(kind, 0, 0);
    job.expanded = expanded;
    job.rowHeight = rowHeight;
    job.size.setHeight(rowHeight);
    const Painted painted = background(job);
    // A null pixmap would draw nothing in pictureAt, so without this check a missing icon could
    // pass against a painting that also draws nothing.
    QVERIFY(!icons::named(picture).isNull());
    QCOMPARE(painted.image, pictureAt(job, icons::named(picture), {16, top}));
    QCOMPARE(painted.tag, RowKind::None);

    job.column = 1; // the mark column of a job row stays empty
    job.size.setWidth(32);
    QCOMPARE(background(job).image, blank(job));
}

// An empty mark means no picture is expected. A local point gets the UploadMark tag even with web
// access off, but then no upload picture. Partial web points and other kinds get neither picture
// nor tag.
void ListPaintingTest::pointRowsGetTheirMarkAndTag_data() {
    QTest::addColumn<RowKind>("kind");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<RowKind>("tag");
    QTest::newRow("complete web file")
        << RowKind::CompleteWebPoint << true << "download" << RowKind::DownloadMark;
    QTest::newRow("local file, web access on")
        << RowKind::LocalPoint << true << "upload" << RowKind::UploadMark;
    QTest::newRow("local file, web access off")
        << RowKind::LocalPoint << false << "" << RowKind::UploadMark;
    QTest::newRow("partial web file") << RowKind::PartialWebPoint << true << "" << RowKind::None;
    QTest::newRow("web file of another kind") << RowKind::None << true << "" << RowKind::None;
}

// The point is in row 1, column 1 and unselected, so its image must hold only the mark, drawn at
// (0, 11).
void ListPaintingTest::pointRowsGetTheirMarkAndTag() {
    QFETCH(RowKind, kind);
    QFETCH(bool, online);
    QFETCH(QString, mark);
    QFETCH(RowKind, tag);
    Cell point = cellOf(kind, 1, 1);
    point.online = online;
    const Painted painted = background(point);
    QCOMPARE(painted.tag, tag);
    if (mark.isEmpty())
        QCOMPARE(painted.image, blank(point));
    else
        QCOMPARE(painted.image, pictureAt(point, icons::named(mark), {0, 11}));

    point.column = 0; // the point's own column gets neither mark nor tag
    point.size.setWidth(208);
    const Painted own = background(point);
    QCOMPARE(own.tag, RowKind::None);
    QCOMPARE(own.image, blank(point));
}

// Row 4 equals rowCount, so it is past the last row. Even when marked selected, it gets no paint
// and no tag in either column.
void ListPaintingTest::belowTheLastRowNothingIsPainted() {
    for (int column : {0, 1}) {
        Cell below = cellOf(RowKind::LocalJob, 4, column);
        below.selected = true;
        const Painted painted = background(below);
        QCOMPARE(painted.image, blank(below));
        QCOMPARE(painted.tag, RowKind::None);
    }
}

// For job rows, paintText returns true and draws text that contains exact jobTextBlue pixels, with
// its leftmost ink between x = 60 and 63, selected or not. For a point row it returns false and
// leaves the image blank.
void ListPaintingTest::jobNumbersAreBoldBlueFromX60() {
    QFont font;
    font.setPixelSize(20);
    for (const bool selected : {false, true}) {
        Cell job = cellOf(RowKind::LocalJob, 1, 0);
        job.selected = selected;
        QImage image = blank(job);
        QPainter painter(&image);
        QVERIFY(listpainting::paintText(painter, job, "1234", font));
        painter.end();
        // left starts at the image width, so it only drops when some pixel was drawn. If nothing
        // was drawn, it stays at 208 and the range check fails.
        int left = image.width();
        bool blue = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel with zero alpha was never touched. Antialiased edge pixels still count
                // for left, but only pixels of exactly jobTextBlue set blue.
                if (at(image, x, y).alpha() == 0)
                    continue;
                left = qMin(left, x);
                blue = blue || at(image, x, y) == listpainting::jobTextBlue;
            }
        }
        QVERIFY(blue);
        QVERIFY2(left >= 60 && left < 64, qPrintable(QString::number(left)));
    }

    Cell point = cellOf(RowKind::LocalPoint, 2, 0);
    QImage image = blank(point);
    QPainter painter(&image);
    QVERIFY(!listpainting::paintText(painter, point, "7", font));
    painter.end();
    QCOMPARE(image, blank(point));
}

QTEST_MAIN(ListPaintingTest)
#include "tst_listpainting.moc"
