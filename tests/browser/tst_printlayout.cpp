/*
 * Checks the page layout that PrintExample draws, by passing it a RecordingCanvas that logs every
 * string and line with its page instead of painting. The canvas answers font metrics with fixed
 * numbers scaled by the text size, so each expected coordinate can be worked out by hand. The data
 * rows give those coordinates at 72 and 300 dots per inch. On each page the logged strings run in
 * drawing order: the frame strings first (top string, date, page number, bottom tag, and on page 1
 * the five header values), then the body lines in Courier.
 */
#include "browser/pagecanvas.h"
#include "browser/printlayout.h"

#include "../support/testseams.h"

#include <QLocale>
#include <QTest>

#include <functional>

namespace {

// One drawString call: the page count at that moment, the text, its x and baseline, and the font
// family and text size then set.
struct DrawnString {
    int page;
    QString text;
    double x;
    double y;
    QString family;
    double size;
};

// One drawLine call, with its page and the pen size in force when it was drawn.
struct DrawnLine {
    int page;
    double x1, y1, x2, y2;
    double penWidth, penHeight;
};

// Page graphics that record what is drawn, with simple metrics proportional to the text size.
// At size 9 the page's own font is 12 high with an ascent of 8 and 5 per character; "Courier" is
// 10 high with an ascent of 7 and 6 per character.
class RecordingCanvas final : public PageCanvas {
public:
    // Page size in device units; each test picks it to match the dpi it passes to PrintExample,
    // e.g. 612 x 792 for letter paper at 72 dpi.
    RecordingCanvas(double widthOfPage, double heightOfPage)
        : pageWidth(widthOfPage)
        , pageHeight(heightOfPage) {}

    double width() const override { return pageWidth; }
    double height() const override { return pageHeight; }
    void setPenSize(double w, double h) override {
        penWidth = w;
        penHeight = h;
    }
    void setColor(const QColor& c) override { color = c; }
    QFont font() const override { return face; }
    void setFont(const QFont& f) override { face = f; }
    void setTextSize(double s) override { size = s; }
    // Metrics scale linearly with the size: at 37.5 (9 pt at 300 dpi) the page font is 12 * 37.5 /
    // 9 = 50 high.
    double textHeight() const override { return (isCourier() ? 10 : 12) * size / 9; }
    double textAscent() const override { return (isCourier() ? 7 : 8) * size / 9; }
    double stringWidth(const QString& text) const override { return text.size() * charWidth(); }
    // The color starts red, so any string drawn before the color is set to black fails the test.
    void drawString(const QString& text, double x, double baseline) override {
        QCOMPARE(color, QColor(Qt::black));
        strings.append({pages, text, x, baseline, face.family(), size});
    }
    void drawLine(double x1, double y1, double x2, double y2) override {
        lines.append({pages, x1, y1, x2, y2, penWidth, penHeight});
    }
    // Pages are counted from 1; the hook lets a test act between pages.
    void nextPage() override {
        ++pages;
        if (onNextPage)
            onNextPage();
    }

    // Strings drawn on `page`, kept in drawing order.
    QList<DrawnString> stringsOn(int page) const {
        QList<DrawnString> found;
        for (const DrawnString& drawn : strings)
            if (drawn.page == page)
                found.append(drawn);
        return found;
    }

    int pages = 1;
    QList<DrawnString> strings;
    QList<DrawnLine> lines;
    std::function<void()> onNextPage;

private:
    bool isCourier() const { return face.family() == QLatin1String("Courier"); }
    double charWidth() const { return (isCourier() ? 6 : 5) * size / 9; }

    double pageWidth;
    double pageHeight;
    double penWidth = 0;
    double penHeight = 0;
    QColor color = Qt::red;
    // A family that matches no real font, so strings drawn in the canvas's own font can be told
    // apart from Courier ones by name.
    QFont face{QStringLiteral("PageFont")};
    double size = 12;
};

QString at(const QString& text, double x, double y) {
    return QStringLiteral("%1 @ %2, %3").arg(text).arg(x, 0, 'f', 2).arg(y, 0, 'f', 2);
}

QString placed(const DrawnString& drawn) {
    return at(drawn.text, drawn.x, drawn.y);
}

// Line ends and pen size at two decimals each, in the form the box tables use.
QString placed(const DrawnLine& line) {
    return QStringLiteral("%1,%2-%3,%4 pen %5/%6")
        .arg(line.x1, 0, 'f', 2)
        .arg(line.y1, 0, 'f', 2)
        .arg(line.x2, 0, 'f', 2)
        .arg(line.y2, 0, 'f', 2)
        .arg(line.penWidth, 0, 'f', 2)
        .arg(line.penHeight, 0, 'f', 2);
}

QStringList placedAll(const QList<DrawnString>& strings) {
    QStringList all;
    for (const DrawnString& drawn : strings)
        all << placed(drawn);
    return all;
}

QString numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

// The five header values, drawn in the page 1 box from top to bottom.
const QStringList headers{QStringLiteral("Ratapiha"), QStringLiteral("4021"),
                          QStringLiteral("15.6.2026"), QStringLiteral("M. Virta"),
                          QStringLiteral("K. Aho")};

// The date as the system locale writes it in short form, so the expected date follows the
// machine's locale.
QString shortDate(QDate date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

} // namespace

class TestPrintLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagesAtResolution_data();
    void pagesAtResolution();
    void pageBreaks_data();
    void pageBreaks();
    void emptyTextGivesOnePage();
};

void TestPrintLayout::pagesAtResolution_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("pageWidth");
    QTest::addColumn<double>("pageHeight");
    QTest::addColumn<double>("textSize");
    QTest::addColumn<double>("dateRightEdge");
    QTest::addColumn<double>("topBaseline");
    QTest::addColumn<QStringList>("frame1");
    QTest::addColumn<QStringList>("box");
    QTest::addColumn<QStringList>("body1");
    QTest::addColumn<QStringList>("frame2");
    // The box spans x 462 to 604 and y 52 to 152 with a 1-point frame. It holds five rows 20
    // apart, split by half-point lines, and each value sits 10 in from the left edge and 6 above
    // its row's lower line.
    QTest::addColumn<QStringList>("body2");

    // Letter paper: 612 x 792 points.
    QTest::newRow("72 dpi") << 72.0 << 612.0 << 792.0 << 9.0 << 604.0 << 16.0
                            << QStringList{at("VornU-Viewer (1.4.0)", 8, 16),
                                           at("Sivu 1", 8, 780),
                                           at("VornU", 579, 780),
                                           at("Ratapiha", 472, 66),
                                           at("4021", 472, 86),
                                           at("15.6.2026", 472, 106),
                                           at("M. Virta", 472, 126),
                                           at("K. Aho", 472, 146)}
                            << QStringList{"462.00,52.00-604.00,52.00 pen 1.00/1.00",
                                           "462.00,52.00-462.00,152.00 pen 1.00/1.00",
                                           "604.00,152.00-462.00,152.00 pen 1.00/1.00",
                                           "604.00,152.00-604.00,52.00 pen 1.00/1.00",
                                           "462.00,72.00-604.00,72.00 pen 0.50/0.50",
                                           "462.00,92.00-604.00,92.00 pen 0.50/0.50",
                                           "462.00,112.00-604.00,112.00 pen 0.50/0.50",
                                           "462.00,132.00-604.00,132.00 pen 0.50/0.50"}
                            << QStringList{at("line 1", 24, 52), at("LONG", 24, 62),
                                           at("third\nstill third", 24, 72), at("line 71", 24, 752)}
                            << QStringList{at("VornU-Viewer (1.4.0)", 8, 16), at("Sivu 2", 8, 780),
                                           at("VornU", 579, 780)}
                            << QStringList{at("line 72", 24, 52), at("line 73", 24, 62)};

    // The same paper at 300 dots per inch: 2550 x 3300 device units, 1 pt = 4.1667 units.
    QTest::newRow("300 dpi") << 300.0 << 2550.0 << 3300.0 << 37.5 << 2516.67 << 66.67
                             << QStringList{at("VornU-Viewer (1.4.0)", 33.33, 66.67),
                                            at("Sivu 1", 33.33, 3250),
                                            at("VornU", 2412.5, 3250),
                                            at("Ratapiha", 1966.67, 275),
                                            at("4021", 1966.67, 358.33),
                                            at("15.6.2026", 1966.67, 441.67),
                                            at("M. Virta", 1966.67, 525),
                                            at("K. Aho", 1966.67, 608.33)}
                             << QStringList{"1925.00,216.67-2516.67,216.67 pen 4.17/4.17",
                                            "1925.00,216.67-1925.00,633.33 pen 4.17/4.17",
                                            "2516.67,633.33-1925.00,633.33 pen 4.17/4.17",
                                            "2516.67,633.33-2516.67,216.67 pen 4.17/4.17",
                                            "1925.00,300.00-2516.67,300.00 pen 2.08/2.08",
                                            "1925.00,383.33-2516.67,383.33 pen 2.08/2.08",
                                            "1925.00,466.67-2516.67,466.67 pen 2.08/2.08",
                                            "1925.00,550.00-2516.67,550.00 pen 2.08/2.08"}
                             << QStringList{at("line 1", 100, 216.67), at("LONG", 100, 258.33),
                                            at("third\nstill third", 100, 300),
                                            at("line 71", 100, 3133.33)}
                             << QStringList{at("VornU-Viewer (1.4.0)", 33.33, 66.67),
                                            at("Sivu 2", 33.33, 3250), at("VornU", 2412.5, 3250)}
                             << QStringList{at("line 72", 100, 216.67), at("line 73", 100, 258.33)};
}

// The first page carries the top and bottom lines, the header box and the body from its top; a
// following page carries the top and bottom lines with the next page number and its body from
// the same top, without a box.
void TestPrintLayout::pagesAtResolution() {
    QFETCH(double, dpi);
    QFETCH(double, pageWidth);
    QFETCH(double, pageHeight);
    QFETCH(double, textSize);
    QFETCH(double, dateRightEdge);
    QFETCH(double, topBaseline);
    QFETCH(QStringList, frame1);
    QFETCH(QStringList, box);
    QFETCH(QStringList, body1);
    QFETCH(QStringList, frame2);
    QFETCH(QStringList, body2);

    TestSeams seams;
    // Line 2 is far wider than the page and line 3 holds a lone line feed: neither is split.
    const QString longLine(400, QLatin1Char('W'));
    QStringList lines = numberedLines(73).split(QStringLiteral("\r\n"));
    lines[1] = longLine;
    lines[2] = QStringLiteral("third\nstill third");
    RecordingCanvas canvas(pageWidth, pageHeight);
    // Each page break moves the seam clock one day on, so the date check below passes only if the
    // date is read from the clock again for each page.
    canvas.onNextPage = [&] { seams.clock.time = seams.clock.time.addDays(1); };

    PrintExample(&canvas, {dpi, dpi}, lines.join(QStringLiteral("\r\n")), headers);

    // Page 1 holds 71 body lines (see pageBreaks_data), so 73 lines need two pages.
    QCOMPARE(canvas.pages, 2);
    for (int page = 1; page <= 2; ++page) {
        QList<DrawnString> drawn = canvas.stringsOn(page);
        // The date is the second string on every page and is taken out so the rest can match fixed
        // tables.
        const DrawnString date = drawn.takeAt(1);
        const QString expectedDate = shortDate(QDate(2026, 6, 14 + page));
        // The date's length depends on the locale, so its right end is compared instead: a
        // 10-character date at 72 dpi starts at 554 and ends at 554 + 10 * 5 = 604.
        const double dateWidth = expectedDate.size() * 5 * textSize / 9;
        QCOMPARE(at(date.text, date.x + dateWidth, date.y),
                 at(expectedDate, dateRightEdge, topBaseline));

        const QStringList expectedFrame = page == 1 ? frame1 : frame2;
        const qsizetype frameCount = expectedFrame.size();
        // Frame strings come first: 3 per page, plus the 5 header values on page 1, all in the
        // canvas's own font at the text size.
        QCOMPARE(placedAll(drawn.mid(0, frameCount)), expectedFrame);
        for (const DrawnString& frameString : drawn.mid(0, frameCount)) {
            QCOMPARE(frameString.family, QStringLiteral("PageFont"));
            QCOMPARE(frameString.size, textSize);
        }

        // Everything after the frame is body, drawn in Courier at the same size.
        QList<DrawnString> body = drawn.mid(frameCount);
        for (const DrawnString& bodyString : body) {
            QCOMPARE(bodyString.family, QStringLiteral("Courier"));
            QCOMPARE(bodyString.size, textSize);
        }
        if (page == 1) {
            QCOMPARE(body.size(), 71);
            QCOMPARE(body.at(1).text, longLine);
            // The long text was checked just above and is shortened here so the table can name it.
            body[1].text = QStringLiteral("LONG");
            QCOMPARE(placedAll({body.at(0), body.at(1), body.at(2), body.last()}), body1);
        } else {
            QCOMPARE(placedAll(body), body2);
        }
    }

    QStringList drawnLines;
    // Every line belongs to the header box, so all must be on page 1 and in the table's order.
    for (const DrawnLine& line : canvas.lines) {
        QCOMPARE(line.page, 1);
        drawnLines << placed(line);
    }
    QCOMPARE(drawnLines, box);
}

void TestPrintLayout::pageBreaks_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("pageHeight");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QList<int>>("linesPerPage");

    // At 72 dpi and 792 high the body starts at 52, lines are 10 apart and a line whose advance
    // passes 760 ends its page.
    QTest::newRow("last line passes the limit: no empty page")
        << 72.0 << 792.0 << 71 << QList<int>{71};
    QTest::newRow("one line more starts page 2") << 72.0 << 792.0 << 72 << QList<int>{71, 1};
    QTest::newRow("advance landing on the limit keeps the page")
        << 72.0 << 794.0 << 72 << QList<int>{72};
    // 71 + 71 + 8 = 150.
    QTest::newRow("three pages") << 72.0 << 792.0 << 150 << QList<int>{71, 71, 8};
    // At 300 dpi every distance scales by the same factor, so the count per page stays the same.
    QTest::newRow("300 dpi") << 300.0 << 3300.0 << 72 << QList<int>{71, 1};
}

void TestPrintLayout::pageBreaks() {
    QFETCH(double, dpi);
    QFETCH(double, pageHeight);
    QFETCH(int, lineCount);
    QFETCH(QList<int>, linesPerPage);

    TestSeams seams;
    // The width of 8.5 inches at the given dpi, as for letter paper.
    RecordingCanvas canvas(8.5 * dpi, pageHeight);
    PrintExample(&canvas, {dpi, dpi}, numberedLines(lineCount), headers);

    QCOMPARE(canvas.pages, linesPerPage.size());
    int printed = 0;
    for (int page = 1; page <= canvas.pages; ++page) {
        const QList<DrawnString> drawn = canvas.stringsOn(page);
        // The page-number string comes third, after the top string and the date.
        QCOMPARE(drawn.at(2).text, QStringLiteral("Sivu %1").arg(page));
        // Skips the frame: the first 4 strings plus the 5 header values on page 1, and 4 strings
        // on later pages.
        const QList<DrawnString> body = drawn.mid(page == 1 ? 9 : 4);
        QCOMPARE(body.size(), linesPerPage.at(page - 1));
        for (const DrawnString& line : body)
            QCOMPARE(line.text, QStringLiteral("line %1").arg(++printed));
    }
    // Every line is printed once and in order, with none lost or repeated at a break.
    QCOMPARE(printed, lineCount);
}

// A text without lines still gives one page with its top and bottom lines and the header box.
void TestPrintLayout::emptyTextGivesOnePage() {
    TestSeams seams;
    RecordingCanvas canvas(612, 792);
    PrintExample(&canvas, {72, 72}, QString(), headers);

    QCOMPARE(canvas.pages, 1);
    QStringList drawn = placedAll(canvas.strings);
    drawn.removeAt(1); // the date, placed as on every page
    QCOMPARE(drawn, (QStringList{at("VornU-Viewer (1.4.0)", 8, 16), at("Sivu 1", 8, 780),
                                 at("VornU", 579, 780), at("Ratapiha", 472, 66),
                                 at("4021", 472, 86), at("15.6.2026", 472, 106),
                                 at("M. Virta", 472, 126), at("K. Aho", 472, 146)}));
    // The box's four frame sides and its four row separators.
    QCOMPARE(canvas.lines.size(), 8);
}

QTEST_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
