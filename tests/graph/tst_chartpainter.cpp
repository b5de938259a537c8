#include "chartsoundings.h"
#include "finnishtranslation.h"
#include "graph/chartbuilder.h"
#include "graph/chartpainter.h"
#include "graph/linepainter.h"
#include "strokeshares.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

#include <QPainter>

#include <limits>
#include <map>
#include <optional>
#include <set>

using namespace chart;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Whether any pixel of the picture is exactly `rgb`.
bool shows(const QImage& picture, QRgb rgb) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == (rgb & 0xFFFFFF))
                return true;
        }
    }
    return false;
}

// A chart of one line over `data` against the rows' index, in a plot 600 points wide.
Recipe lineChart(const QList<double>& data, double scale, const Paint& paint = Colour(0xCC0000)) {
    Recipe recipe;
    recipe.size = QSize(700, 400);
    recipe.scaleFactor = scale;
    PlotArea plot;
    plot.rect = QRect(50, 50, 600, 300);
    recipe.plotArea = plot;
    recipe.yAxes[0].autoScale = AutoScale{0.1, 0, 1};
    Layer layer;
    layer.data = data;
    layer.paint = paint;
    layer.lineWidth = 2;
    QList<double> rows;
    for (qsizetype row = 0; row < data.size(); ++row)
        rows << double(row);
    layer.x = rows;
    recipe.layers.push_back(layer);
    return recipe;
}

// Values that jump from near the bottom of their range to near its top on every row, with a gap
// of two rows now and then.
QList<double> jumpy(int rows) {
    QList<double> values;
    for (int row = 0; row < rows; ++row) {
        const double spread = std::fmod(row * 0.6180339887, 1.0);
        values << (row % 2 == 0 ? 10 + spread * 20 : 90 - spread * 20);
        if (row % 997 == 500)
            values.back() = notANumber;
    }
    return values;
}

// A pixel that a red line covers, wholly or in part.
bool reddish(QRgb pixel) {
    return qRed(pixel) - qGreen(pixel) > 60 && qRed(pixel) - qBlue(pixel) > 60;
}

// The highest and lowest reddish pixel of each column; -1 where the column shows none.
std::vector<std::pair<int, int>> redExtremes(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<std::pair<int, int>> columns(std::size_t(image.width()), {-1, -1});
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!reddish(line[x]))
                continue;
            auto& [top, bottom] = columns[std::size_t(x)];
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    return columns;
}

// The bounding box of the pixels in which two pictures differ.
QRect difference(const QImage& one, const QImage& other) {
    QRect box;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// A chart of one line through `points` (x value, y value), in a plot 600 points wide.
Recipe lineThrough(const QList<QPointF>& points, double scale, const Paint& paint) {
    QList<double> xs;
    QList<double> values;
    for (const QPointF& point : points) {
        xs << point.x();
        values << point.y();
    }
    Recipe recipe = lineChart(values, scale);
    recipe.layers[0].x = xs;
    recipe.layers[0].paint = paint;
    return recipe;
}

// The runs of a chart's line (its first layer) where the chart lays them out, in device pixels:
// its rows with finite values, split at the others.
std::vector<QPolygonF> lineRuns(const Recipe& recipe) {
    const Layout layout = layOut(recipe);
    const Scale& xs = layout.x.scale;
    const Scale& ys = layout.y[0].scale;
    const Layer& layer = recipe.layers[0];
    const QList<double>& x = std::get<QList<double>>(layer.x);
    std::vector<QPolygonF> runs(1);
    for (qsizetype row = 0; row < layer.data.size(); ++row) {
        if (!std::isfinite(layer.data[row])) {
            if (!runs.back().isEmpty())
                runs.emplace_back();
            continue;
        }
        const QPointF point(layout.xFrom + (x[row] - xs.low) / (xs.high - xs.low) *
                                               (layout.xTo - layout.xFrom),
                            layout.plot.bottom() - (layer.data[row] - ys.low) / (ys.high - ys.low) *
                                                       layout.plot.height());
        runs.back() << point * recipe.scaleFactor;
    }
    if (runs.back().isEmpty())
        runs.pop_back();
    return runs;
}

// `base` (at `scale`, its top left at `origin` in chart points) with a line layer laid on it
// within `clip` (chart points) as the chart lays one: `shares` (0 to 1, row by row) as the alpha
// of a picture of its own, the paint put through it, the picture drawn on once.
QImage withInk(const QImage& base, const std::vector<double>& shares, const Paint& paint,
               double scale, const QRectF& clip, QPointF origin = QPointF()) {
    QImage layer(base.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const double share =
                shares[std::size_t(y) * std::size_t(layer.width()) + std::size_t(x)];
            line[x] = uint(std::lround(std::min(share, 1.0) * 255)) << 24;
        }
    }
    const QRectF whole(origin, QSizeF(base.size()) / scale);
    QPainter ink(&layer);
    ink.scale(scale, scale);
    ink.translate(-origin);
    ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
    ink.fillRect(whole, toQBrush(paint));
    ink.end();
    QImage picture = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    painter.translate(-origin);
    painter.setClipRect(clip);
    painter.drawImage(whole, layer);
    painter.end();
    return picture;
}

int channelDifference(QRgb one, QRgb other) {
    return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                     std::abs(qBlue(one) - qBlue(other))});
}

// Where two pictures differ most within `area`: the difference of a channel, and a pixel that
// shows it.
std::pair<int, QPoint> mostDifferent(const QImage& one, const QImage& other, const QRect& area) {
    std::pair<int, QPoint> most{0, area.topLeft()};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int difference = channelDifference(one.pixel(x, y), other.pixel(x, y));
            if (difference > most.first)
                most = {difference, QPoint(x, y)};
        }
    }
    return most;
}

// What QPainter's own stroke needs at the chart's resolution: the most that a channel of its
// stroke of a lone segment, with a chart line's pen (2 points wide, round caps) and `paint`, on
// white, differs from the segment's whole stroke laid on the same way. Over segments from a fifth
// of a pixel to 20 pixels long in 12 directions, at 16 places across a pixel; a gradient's at a
// quarter, a half and three quarters of the height of a chart's plot.
int qpainterNeed(double scale, const Paint& paint) {
    static std::map<std::pair<double, QString>, int> known;
    const bool plain = std::holds_alternative<Colour>(paint);
    const QString key =
        plain ? QString::number(std::get<Colour>(paint)) : QStringLiteral("gradient");
    if (const auto found = known.find({scale, key}); found != known.end())
        return found->second;
    int need = 0;
    const double reach = scale; // half the pen's width, in device pixels
    const int side = int(std::ceil(30 * scale));
    QImage white(side, side, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    const QRect all(QPoint(0, 0), white.size());
    for (const double height : plain ? std::vector{200.0} : std::vector{125.0, 200.0, 275.0}) {
        const QPointF origin(0, height - 15); // the picture's top left, in chart points
        for (const double length : {0.2, 0.7, 2.0, 20.0}) {
            for (int direction = 0; direction < 12; ++direction) {
                for (int place = 0; place < 16; ++place) {
                    const double angle = direction * M_PI / 12 + 0.013;
                    const QPointF centre(side / 2.0 + place % 4 / 4.0 + 0.06,
                                         side / 2.0 + place / 4 / 4.0 + 0.03);
                    const QPointF along = QPointF(std::cos(angle), std::sin(angle)) * length / 2;
                    QImage stroked = white;
                    QPainter painter(&stroked);
                    painter.scale(scale, scale);
                    painter.translate(-origin);
                    painter.setRenderHint(QPainter::Antialiasing, true);
                    painter.setPen(
                        QPen(toQBrush(paint), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    painter.drawLine(origin + (centre - along) / scale,
                                     origin + (centre + along) / scale);
                    painter.end();
                    const QImage whole =
                        withInk(white,
                                strokeShares({QPolygonF{centre - along, centre + along}}, reach,
                                             white.size()),
                                paint, scale, QRectF(origin, QSizeF(white.size()) / scale), origin);
                    need = std::max(need, mostDifferent(stroked, whole, all).first);
                }
            }
        }
    }
    known[{scale, key}] = need;
    return need;
}

// Line shapes: points (x value, y value) of a chart's line.
QList<QPointF> peaksAndValleys() {
    QList<QPointF> points;
    for (int k = 0; k < 26; ++k) {
        points << QPointF(10 + k * 12.0, 20 + 0.31 * k) << QPointF(16 + k * 12.07, 80 + 0.37 * k);
    }
    return points;
}

QList<QPointF> slantedSteepSegments() {
    QList<QPointF> points;
    double x = 10;
    for (const double run : {0.3, 0.6, 1.0, 1.5, 2.0, 2.6, 3.3, 0.15, 0.8, 1.2, 2.2}) {
        for (int k = 0; k < 2; ++k) {
            points << QPointF(x, 15 + k) << QPointF(x + run * 2, 85 - k);
            x += run * 4 + 0.37;
        }
    }
    // Steep, less steep and gentle slopes, and sharp turns.
    points << QPointF(200, 15) << QPointF(215, 60) << QPointF(300, 55) << QPointF(320, 70)
           << QPointF(322.5, 5) << QPointF(326, 95) << QPointF(331, 20) << QPointF(345, 92)
           << QPointF(346, 40);
    return points;
}

QList<QPointF> turnsInsideOneColumn() {
    QList<QPointF> points;
    // Tall segments inside one pixel column, each joined to the next by a steep slanted one.
    for (int k = 0; k < 8; ++k)
        points << QPointF(10 + k * 10.13, 10) << QPointF(10.05 + k * 10.13, 90);
    // Up and down by different heights, within a pixel column or two.
    for (int k = 0; k < 12; ++k) {
        const double at = 95 + k * 15.3;
        points << QPointF(at, 30) << QPointF(at + 0.1, 80 - k) << QPointF(at + 0.2, 50)
               << QPointF(at + 0.3, 90) << QPointF(at + 0.35, 20 + k) << QPointF(at + 7, 40);
    }
    // Many rows in a few pixel columns, jumping up and down.
    for (int k = 0; k < 30; ++k)
        points << QPointF(290 + k * 0.13, k % 2 == 0 ? 15 : 85);
    return points;
}

QList<QPointF> retracedSegments() {
    QList<QPointF> points;
    for (int k = 0; k < 12; ++k) {
        const double at = 10 + k * 25.7;
        points << QPointF(at, 30) << QPointF(at + 0.4 * k, 80) << QPointF(at, 30)
               << QPointF(at + 0.4 * k, 80) << QPointF(at + 10, 50) << QPointF(at + 20, 60)
               << QPointF(at + 10, 50);
    }
    return points;
}

// A gentle wave of many short segments: stroked in pieces, it would show their joints.
QList<QPointF> gentleWave() {
    QList<QPointF> points;
    for (int k = 0; k < 400; ++k)
        points << QPointF(10 + k * 0.8, 50 + 30 * std::sin(k / 23.0));
    return points;
}

} // namespace

// The painter draws any recipe, whatever its data, and the visible part of a wide chart with the
// same pixels as the whole picture.
class ChartPainterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void autoScale_data() {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("zeroAffinity");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");

        QTest::newRow("no value") << infinity << -infinity << 0.2 << 1.0 << 0.0 << 1.0;
        QTest::newRow("flat positive starts at zero") << 7.0 << 7.0 << 0.0 << 1.0 << 0.0 << 8.0;
        QTest::newRow("flat runs to its value + 1") << 7.0 << 7.0 << 0.0 << 0.0 << 7.0 << 8.0;
        QTest::newRow("flat, too large to add 1 to")
            << 1e17 << 1e17 << 0.0 << 0.0 << 1e17 << 1e17 + 1e8;
        QTest::newRow("flat zero") << 0.0 << 0.0 << 0.0 << 1.0 << 0.0 << 1.0;
        QTest::newRow("top extension") << 0.0 << 10.0 << 0.2 << 1.0 << 0.0 << 12.0;
        QTest::newRow("negative values end at zero") << -9.0 << -3.0 << 0.0 << 1.0 << -10.0 << 0.0;
        QTest::newRow("no zero affinity") << 3.0 << 9.0 << 0.0 << 0.0 << 3.0 << 9.0;
    }

    void autoScale() {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, top);
        QFETCH(double, zeroAffinity);
        const Scale scale = chart::autoScale(minimum, maximum, {top, 0, zeroAffinity}, 6);
        QTEST(scale.low, "low");
        QTEST(scale.high, "high");
        QVERIFY(scale.step > 0);
    }

    // Charts of few rows, of flat data and of data with values that are not finite.
    void drawsAnyData_data() {
        QTest::addColumn<int>("laji");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("value"); // put into every measured list's second row; 0: none
        QTest::addColumn<bool>("flat");

        for (const int laji : {1, 3, 5}) {
            QTest::addRow("method %d, no rows", laji) << laji << 0 << 0.0 << false;
            QTest::addRow("method %d, one row", laji) << laji << 1 << 0.0 << false;
            QTest::addRow("method %d, two rows", laji) << laji << 2 << 0.0 << false;
            QTest::addRow("method %d, flat", laji) << laji << 50 << 0.0 << true;
            QTest::addRow("method %d, NaN", laji) << laji << 50 << notANumber << false;
            QTest::addRow("method %d, infinity", laji) << laji << 50 << infinity << false;
            QTest::addRow("method %d, huge", laji) << laji << 50 << 1e308 << false;
        }
    }

    void drawsAnyData() {
        QFETCH(int, laji);
        QFETCH(int, rows);
        QFETCH(double, value);
        QFETCH(bool, flat);

        Kairaus sounding = chartSounding(laji, rows);
        for (QList<double>* list :
             {&sounding.dataVoima, &sounding.dataVaanto, &sounding.data2, &sounding.data4,
              &sounding.data5, &sounding.data6, &sounding.data7, &sounding.data8, &sounding.data9,
              &sounding.data10}) {
            for (qsizetype row = 0; row < list->size(); ++row) {
                if (flat)
                    (*list)[row] = 3;
                else if (value != 0 && row == 1)
                    (*list)[row] = value;
            }
        }

        for (const bool depthChart : {true, false}) {
            const Recipe recipe = build(sounding, {QSize(600, 400), 2, 1.0, depthChart});
            const QImage picture = render(recipe);
            QCOMPARE(picture.size(), QSize(1200, 400));
            QCOMPARE(picture.pixel(0, 0) & 0xFFFFFF, 0xCCCCCCu);
            QCOMPARE(picture.pixel(picture.width() - 1, 200) & 0xFFFFFF, 0xCCCCCCu);
            // The force line shows once two rows are finite.
            if (rows >= 2 && !(value != 0 && rows == 2))
                QVERIFY(shows(picture, 0xCC0000));
        }
    }

    void switchedOffSeriesLeavesNoColour() {
        const Kairaus sounding = chartSounding(1, 200);
        BuildInputs inputs{QSize(800, 515), 1, 1.0, true};
        QVERIFY(shows(render(build(sounding, inputs)), 0xCC0000));
        inputs.switchOn[0] = false;
        const QImage picture = render(build(sounding, inputs));
        QVERIFY(!shows(picture, 0xCC0000));
        QVERIFY(shows(picture, 0x0000CC));
    }

    // A title stands on one line where it fits, else on its own lines broken at blanks; a word
    // is never cut and no character is lost.
    void titleLinesKeepWordsWhole_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("room");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("fits on one line") << "Voima\n(kN)" << 200.0 << QStringList{"Voima (kN)"};
        QTest::newRow("empty line left out") << "Cone\n\n(kN)" << 200.0 << QStringList{"Cone (kN)"};
        QTest::newRow("its own lines") << "Voima\n(kN)" << 40.0 << QStringList{"Voima", "(kN)"};
        QTest::newRow("broken at blanks") << "Pore water pressure (bar)" << 60.0
                                          << QStringList{"Pore water", "pressure", "(bar)"};
        QTest::newRow("a long word stays whole") << "Tunkeutumisnopeus\n(s/20cm)" << 48.0
                                                 << QStringList{"Tunkeutumisnopeus", "(s/20cm)"};
        QTest::newRow("no room at all") << "Wm" << 1.0 << QStringList{"Wm"};
        QTest::newRow("a word broken after a hyphen, on one line")
            << "Kärki-\nvastus\n(kN)" << 200.0 << QStringList{"Kärkivastus (kN)"};
        QTest::newRow("a word broken after a hyphen, on its own lines")
            << "Kärki-\nvastus\n(kN)" << 40.0 << QStringList{"Kärki-", "vastus", "(kN)"};
    }
    void titleLinesKeepWordsWhole() {
        QFETCH(QString, title);
        QFETCH(double, room);
        const QFontMetricsF metrics(chartFont(9));
        QTEST(titleLines(title, metrics, room), "expected");
    }

    // Where many rows fall into one pixel column, the picture is the same to the eye as every row
    // stroked whole: each column's ink within a line's width of the same height.
    void reducedLineLooksLikeTheFullStroke_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("scale");
        QTest::newRow("3,000 rows, S 1") << 3000 << 1.0;
        QTest::newRow("3,000 rows, S 2") << 3000 << 2.0;
        QTest::newRow("20,000 rows, S 1") << 20000 << 1.0;
        QTest::newRow("400 rows: fewer rows than columns") << 400 << 1.0;
    }
    void reducedLineLooksLikeTheFullStroke() {
        QFETCH(int, rows);
        QFETCH(double, scale);
        const QList<double> data = jumpy(rows);
        const Recipe recipe = lineChart(data, scale);
        const QImage reduced = render(recipe);

        // The same chart with its line unseen, then every row stroked whole on it (QPainter's own
        // stroke would ink twice the pixels along its edges where it goes back over itself).
        const Layout layout = layOut(recipe);
        const QImage bare = render(lineChart(data, scale, transparent));
        const QImage full = withInk(bare, strokeShares(lineRuns(recipe), scale, bare.size()),
                                    recipe.layers[0].paint, scale, layout.plot);

        // A line's width and two pixels: the faint edge of a steep segment's end.
        const int tolerance = int(2 * scale) + 2;
        const auto reducedColumns = redExtremes(reduced);
        const auto fullColumns = redExtremes(full);
        int inked = 0;
        for (std::size_t x = 0; x < fullColumns.size(); ++x) {
            const auto [top, bottom] = fullColumns[x];
            const auto [reducedTop, reducedBottom] = reducedColumns[x];
            QVERIFY2((top < 0) == (reducedTop < 0), qPrintable(QString::number(x)));
            if (top < 0)
                continue;
            ++inked;
            QVERIFY2(std::abs(top - reducedTop) <= tolerance &&
                         std::abs(bottom - reducedBottom) <= tolerance,
                     qPrintable(QStringLiteral("column %1: %2..%3 against %4..%5")
                                    .arg(x)
                                    .arg(top)
                                    .arg(bottom)
                                    .arg(reducedTop)
                                    .arg(reducedBottom)));
        }
        QVERIFY(inked > 500 * scale);
    }

    // A line looks as QPainter's stroke of the whole line with its pen looks, pixel by pixel,
    // its edges too: as close to the whole stroke's share of each pixel (worked out exactly) as
    // QPainter's own stroke at the chart's resolution comes. So a steep or tall segment is one
    // solid band of the pen's width, a peak's tip no taller or blunter than the pen's round cap, a
    // translucent line shows no darker joints, and a line that turns within one pixel column or
    // goes back over itself inks no more than the pen covers.
    void lineLooksStrokedWhole_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("gradient");
        QTest::addColumn<double>("scale");
        for (const char* shape :
             {"peaks and valleys", "slanted steep segments", "turns inside one pixel column",
              "retraced segments", "gentle wave", "noisy 5,000-row column"}) {
            for (const bool gradient : {false, true}) {
                for (const double scale : {1.0, 1.5, 2.0}) {
                    QTest::addRow("%s, %s, S %g", shape,
                                  gradient ? "translucent gradient" : "opaque", scale)
                        << QString::fromLatin1(shape) << gradient << scale;
                }
            }
        }
    }
    void lineLooksStrokedWhole() {
        QFETCH(QString, shape);
        QFETCH(bool, gradient);
        QFETCH(double, scale);
        const Paint paint = gradient ? Paint(Gradient{{0, 10}, {0, 255}, 0x60CC66CC, 0x60FF99FF})
                                     : Paint(Colour(0xCC0000));
        const std::map<QString, QList<QPointF> (*)()> shapes{
            {"peaks and valleys", peaksAndValleys},
            {"slanted steep segments", slantedSteepSegments},
            {"turns inside one pixel column", turnsInsideOneColumn},
            {"retraced segments", retracedSegments},
            {"gentle wave", gentleWave}};
        const auto shaped = shapes.find(shape);
        Recipe recipe = shaped != shapes.end() ? lineThrough(shaped->second(), scale, paint)
                                               : lineChart(jumpy(5000), scale, paint);
        const QImage painted = render(recipe);
        recipe.layers[0].paint = transparent;
        const QImage bare = render(recipe);
        const QRectF plot = recipe.plotArea->rect;
        // The whole stroke's shares, the same for either paint.
        static std::map<std::pair<QString, double>, std::vector<double>> known;
        auto shares = known.find({shape, scale});
        if (shares == known.end()) {
            shares = known
                         .emplace(std::pair(shape, scale),
                                  strokeShares(lineRuns(recipe), scale, bare.size()))
                         .first;
        }
        const QImage whole = withInk(bare, shares->second, paint, scale, plot);

        const QRect inside = QRectF(plot.topLeft() * scale, plot.size() * scale)
                                 .toAlignedRect()
                                 .adjusted(1, 1, -1, -1);
        const auto [most, at] = mostDifferent(painted, whole, inside);
        const int need = qpainterNeed(scale, paint);
        QVERIFY2(most <= need,
                 qPrintable(QStringLiteral("%1 at %2, %3 (shown %4, whole stroke %5); QPainter "
                                           "needs %6")
                                .arg(most)
                                .arg(at.x())
                                .arg(at.y())
                                .arg(painted.pixel(at), 0, 16)
                                .arg(whole.pixel(at), 0, 16)
                                .arg(need)));
        QVERIFY(mostDifferent(painted, bare, inside).first > 30); // the line shows
    }

    // A line with gaps (a value that is not finite splits it into runs), painted part by part
    // across the plot as the graph canvas paints a scrolled chart: every part shows the line as the
    // whole picture does, which is the whole stroke, also where a run begins in the pixel column
    // just right of the part and no run reaches the column before.
    void gappyLineShowsTheWholeStrokeInEveryPart_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("S 1") << 1.0;
        QTest::newRow("S 2") << 2.0;
    }
    void gappyLineShowsTheWholeStrokeInEveryPart() {
        QFETCH(double, scale);
        QList<double> data;
        for (int row = 0; row < 120; ++row)
            data << (row % 3 == 2 ? notANumber : 50 + 30 * std::sin(row / 7.0));
        Recipe recipe = lineChart(data, scale);
        const Paint paint = recipe.layers[0].paint;
        const QImage painted = render(recipe);
        recipe.layers[0].paint = transparent;
        const QImage bare = render(recipe);
        const QRectF plot = recipe.plotArea->rect;
        const QImage whole =
            withInk(bare, strokeShares(lineRuns(recipe), scale, bare.size()), paint, scale, plot);
        const QRect inside = QRectF(plot.topLeft() * scale, plot.size() * scale)
                                 .toAlignedRect()
                                 .adjusted(1, 1, -1, -1);
        const auto [most, at] = mostDifferent(painted, whole, inside);
        QVERIFY2(most <= qpainterNeed(scale, paint),
                 qPrintable(QStringLiteral("%1 at %2, %3").arg(most).arg(at.x()).arg(at.y())));

        // A point further each time, so that a part's right edge comes to every place between runs.
        recipe.layers[0].paint = paint;
        constexpr int width = 150;
        for (int left = 0; left + width <= recipe.size.width(); ++left) {
            const QImage part = renderPart(recipe, left, width);
            const QRect shown = inside & QRect(QPoint(int(left * scale), 0), part.size());
            QVERIFY2(part.copy(shown.translated(-int(left * scale), 0)) == painted.copy(shown),
                     qPrintable(QString::number(left)));
        }
    }

    // A line painter shows what falls into its area alone: a second run or a dot whose footprint
    // begins in the pixel column just right of the area, after columns that nothing reaches,
    // leaves the picture as the first run's whole stroke.
    void linePainterShowsItsAreaAlone_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPolygonF>("beyond"); // the second run, or a dot's centre
        // The area is 100 points wide; the line's pen reaches 1 point from its line, a dot's 3.
        const QPolygonF justRight{{101.3, 10}, {140, 30}};
        QTest::newRow("a run just right, S 1") << 1.0 << justRight;
        QTest::newRow("a run just right, S 1.5") << 1.5 << justRight;
        QTest::newRow("a run just right, S 2") << 2.0 << justRight;
        QTest::newRow("a dot just right, S 1") << 1.0 << QPolygonF{{103.3, 20}};
    }
    void linePainterShowsItsAreaAlone() {
        QFETCH(double, scale);
        QFETCH(QPolygonF, beyond);
        const Paint paint = Colour(0xCC0000);
        const QRectF area(0, 0, 100, 40);
        const QPolygonF first{{10, 20}, {60, 25}};
        LinePainter line(scale, 2, area);
        line.addRun(first);
        if (beyond.size() == 1)
            line.addDot(beyond.first());
        else
            line.addRun(beyond);

        QImage white((area.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        QImage painted = white;
        QPainter painter(&painted);
        painter.scale(scale, scale);
        line.paint(painter, toQBrush(paint));
        painter.end();
        const QImage whole = withInk(
            white,
            strokeShares({QTransform::fromScale(scale, scale).map(first)}, scale, white.size()),
            paint, scale, area);
        const QRect all(QPoint(0, 0), white.size());
        const auto [most, at] = mostDifferent(painted, whole, all);
        QVERIFY2(most <= qpainterNeed(scale, paint),
                 qPrintable(QStringLiteral("%1 at %2, %3").arg(most).arg(at.x()).arg(at.y())));
        QVERIFY(mostDifferent(painted, white, all).first > 30); // the line shows
    }

    // What a view shows depends only on the rows that fall into it.
    void rowsOutsideTheViewDoNotMatter() {
        QList<double> data = jumpy(5000);
        Recipe recipe = lineChart(data, 1.0);
        recipe.size.setWidth(6100);
        recipe.plotArea->rect.setWidth(6000);
        const QImage view = renderPart(recipe, 3000, 700);
        // Rows up to 2,300 and from 3,200 on stand left and right of the view (rows 2,458 to
        // 3,041); the range stays.
        for (int row = 0; row < 5000; ++row) {
            if (row < 2300 || row > 3200)
                recipe.layers[0].data[row] = row % 3 == 0 ? 10 : row % 3 == 1 ? 50 : notANumber;
        }
        QCOMPARE(renderPart(recipe, 3000, 700), view);
        QVERIFY(view != renderPart(recipe, 2900, 700));
    }

    // A line's picture, shares and footprints are worked in memory kept from the layer painted
    // before: nothing of that layer shows in the next.
    void paintShowsNothingOfThePaintBefore_data() {
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<double>("scaleBefore");
        QTest::newRow("after a larger layer") << 5000 << 2.0;
        QTest::newRow("after a smaller layer") << 40 << 1.0;
    }
    void paintShowsNothingOfThePaintBefore() {
        QFETCH(int, rowsBefore);
        QFETCH(double, scaleBefore);
        const Recipe recipe = lineChart({20, 30, 25}, 1.0);
        const QImage alone = render(recipe);
        render(lineChart(jumpy(rowsBefore), scaleBefore));
        QCOMPARE(render(recipe), alone);
    }

    // No title, legend entry or label overlaps another, the plot, or leaves the chart; every
    // title keeps its words whole and its size.
    void textsStayWholeAndApart_data() {
        QTest::addColumn<int>("laji");
        QTest::addColumn<bool>("depthChart");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("finnish");
        for (const bool finnish : {false, true}) {
            for (const int width : {800, 1000}) {
                for (int laji = 1; laji <= 6; ++laji) {
                    for (const bool depthChart : {true, false}) {
                        QTest::addRow("method %d %s, %d wide%s", laji,
                                      depthChart ? "depth" : "time", width,
                                      finnish ? ", Finnish" : "")
                            << laji << depthChart << width << finnish;
                    }
                }
            }
        }
    }

    void textsStayWholeAndApart() {
        QFETCH(int, laji);
        QFETCH(bool, depthChart);
        QFETCH(int, width);
        QFETCH(bool, finnish);
        std::optional<FinnishTranslation> translation;
        if (finnish) {
            translation.emplace();
            QVERIFY(translation->loaded);
        }
        const Recipe recipe =
            build(chartSounding(laji, 200), {QSize(width, 515), 1, 1.0, depthChart});
        const Layout layout = layOut(recipe);

        struct Named {
            QRectF rect;
            QString name;
        };
        std::vector<Named> boxes;
        const auto addAxis = [&](const AxisLayout& axis, const Axis& recipeAxis,
                                 const QString& name) {
            for (const TextBox& label : axis.labels)
                boxes.push_back({label.rect, name + " label " + label.lines.join(' ')});
            if (axis.title.lines.isEmpty())
                return;
            boxes.push_back({axis.title.rect, name + " title " + axis.title.lines.join('|')});
            // A word broken after a hyphen reads whole where the title stands on one line.
            const QStringList words =
                QString(recipeAxis.title).replace('\n', ' ').split(' ') +
                QString(recipeAxis.title).replace("-\n", "").replace('\n', ' ').split(' ');
            for (const QString& line : axis.title.lines) {
                for (const QString& word : line.split(' '))
                    QVERIFY2(words.contains(word), qPrintable(name + ": " + word));
            }
            QCOMPARE(recipeAxis.titleFontSize, 9.0); // the chart's title size
            const QFontMetricsF metrics(chartFont(recipeAxis.titleFontSize));
            const double thickness = double(axis.title.lines.size()) * metrics.height();
            QCOMPARE(axis.title.turned ? axis.title.rect.width() : axis.title.rect.height(),
                     axis.title.turned ? thickness : metrics.ascent() + metrics.descent());
        };
        addAxis(layout.x, recipe.xAxis, "x");
        QVERIFY(!layout.x.title.lines.isEmpty());
        for (std::size_t i = 0; i < recipe.yAxes.size(); ++i) {
            if (!recipe.yAxes[i].title.isEmpty()) {
                addAxis(layout.y[i], recipe.yAxes[i], QStringLiteral("axis %1").arg(i));
                QVERIFY(!layout.y[i].title.lines.isEmpty());
            }
        }
        for (std::size_t i = 0; i < layout.legend.size(); ++i)
            boxes.push_back({layout.legend[i].rect, "legend " + recipe.layers[i].name});
        QCOMPARE(layout.legend.size(), recipe.layers.size());

        const QRectF chartRect(QPointF(0, 0), QSizeF(recipe.size));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            QVERIFY2(chartRect.contains(boxes[i].rect), qPrintable(boxes[i].name));
            QVERIFY2(!boxes[i].rect.intersects(layout.plot), qPrintable(boxes[i].name));
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                QVERIFY2(!boxes[i].rect.intersects(boxes[j].rect),
                         qPrintable(boxes[i].name + " / " + boxes[j].name));
            }
        }
    }

    // A CPTU axis title that breaks a word after a hyphen reads as one word where the chart puts
    // the title on one line; an English title keeps its blank.
    void brokenWordsJoinOnOneLine_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("depthChart");
        QTest::addColumn<bool>("finnish");
        QTest::addColumn<QStringList>("titles"); // the cone, sleeve and pore-pressure titles
        for (const bool finnish : {false, true}) {
            for (const int width : {800, 1000}) {
                for (const bool depthChart : {true, false}) {
                    QTest::addRow("%s, %d wide%s", depthChart ? "depth" : "time", width,
                                  finnish ? ", Finnish" : "")
                        << width << depthChart << finnish
                        << (finnish ? QStringList{"Kärkivastus (kN)", "Vaippavastus (kN)",
                                                  "Huokosvedenpaine (bar)"}
                                    : QStringList{"Cone friction (kN)", "Skin friction (kN)",
                                                  "Pore water pressure (bar)"});
                }
            }
        }
    }
    void brokenWordsJoinOnOneLine() {
        QFETCH(int, width);
        QFETCH(bool, depthChart);
        QFETCH(bool, finnish);
        QFETCH(QStringList, titles);
        std::optional<FinnishTranslation> translation;
        if (finnish) {
            translation.emplace();
            QVERIFY(translation->loaded);
        }
        const Recipe recipe = build(chartSounding(4, 200), {QSize(width, 515), 1, 1.0, depthChart});
        const Layout layout = layOut(recipe);
        QStringList shown;
        for (const AxisLayout& axis : layout.y)
            shown << axis.title.lines.join('|');
        for (const QString& title : titles)
            QVERIFY2(shown.contains(title), qPrintable(shown.join(" / ")));
    }

    // Bars stand whole inside the plot, the first and the last too.
    void barsStandWholeInsideThePlot_data() {
        QTest::addColumn<bool>("depthChart");
        QTest::addColumn<int>("rows");
        QTest::newRow("depth, 300 rows") << true << 300;
        QTest::newRow("time, 300 rows") << false << 300;
        QTest::newRow("time, 2 rows") << false << 2;
    }
    void barsStandWholeInsideThePlot() {
        QFETCH(bool, depthChart);
        QFETCH(int, rows);
        const Recipe recipe = build(chartSounding(1, rows), {QSize(800, 515), 1, 1.0, depthChart});
        const Layout layout = layOut(recipe);
        const Scale& xs = layout.x.scale;
        for (const Layer& layer : recipe.layers) {
            if (layer.kind != LayerKind::Bar)
                continue;
            for (const qsizetype row : {qsizetype(0), layer.data.size() - 1}) {
                const double value = std::holds_alternative<XSpan>(layer.x)
                                         ? (row == 0 ? std::get<XSpan>(layer.x).first
                                                     : std::get<XSpan>(layer.x).last)
                                         : std::get<QList<double>>(layer.x).at(row);
                const double at = layout.xFrom + (value - xs.low) / (xs.high - xs.low) *
                                                     (layout.xTo - layout.xFrom);
                QVERIFY2(at - layer.barWidth / 2.0 >= layout.plot.left() &&
                             at + layer.barWidth / 2.0 <= layout.plot.right(),
                         qPrintable(QString::number(at)));
            }
        }
    }

    // A point with no finite neighbour shows as a dot at least 5 pixels across; a single row's
    // depth area as a line from the base.
    void lonePointsShow_data() {
        QTest::addColumn<bool>("depthChart");
        QTest::addColumn<bool>("betweenGaps");
        QTest::newRow("one row, depth") << true << false;
        QTest::newRow("one row, time") << false << false;
        QTest::newRow("a value between gaps, depth") << true << true;
    }
    void lonePointsShow() {
        QFETCH(bool, depthChart);
        QFETCH(bool, betweenGaps);
        Kairaus sounding = chartSounding(1, betweenGaps ? 40 : 1);
        if (betweenGaps) {
            for (qsizetype row = 0; row < 40; ++row) {
                if (row != 20)
                    sounding.dataVoima[row] = notANumber;
            }
        }
        BuildInputs inputs{QSize(800, 515), 1, 1.0, depthChart};
        const Recipe recipe = build(sounding, inputs);
        const QRect plot = recipe.plotArea->rect.adjusted(1, 1, -1, -1);
        const QImage picture = render(recipe);
        // The force line is the only red inside the plot.
        QRect dot;
        const auto columns = redExtremes(picture.copy(plot));
        for (std::size_t x = 0; x < columns.size(); ++x) {
            if (columns[x].first >= 0)
                dot |= QRect(int(x), columns[x].first, 1, columns[x].second - columns[x].first + 1);
        }
        QVERIFY2(dot.width() >= 5 && dot.height() >= 5,
                 qPrintable(QStringLiteral("%1 × %2").arg(dot.width()).arg(dot.height())));
        if (!depthChart) {
            inputs.switchOn[4] = false;
            const QRect area =
                difference(picture.copy(plot), render(build(sounding, inputs)).copy(plot));
            QVERIFY2(area.height() >= plot.height() / 2,
                     qPrintable(QString::number(area.height())));
        }
    }

    // Values near the largest double still get labels apart and a line inside the plot.
    void overflowingAxisKeepsItsLabelsApart() {
        Kairaus sounding = chartSounding(1, 60);
        for (qsizetype row = 0; row < 60; ++row)
            sounding.dataVoima[row] = row % 2 == 0 ? -1.7e308 : 1.7e308;
        const Recipe recipe = build(sounding, {QSize(800, 515), 1, 1.0, true});
        const Layout layout = layOut(recipe);
        std::set<QString> texts;
        std::set<double> places;
        for (const TextBox& label : layout.y[0].labels) {
            texts.insert(label.lines.join(QString()));
            places.insert(label.rect.top());
        }
        QVERIFY(!layout.y[0].labels.empty());
        QCOMPARE(texts.size(), layout.y[0].labels.size());
        QCOMPARE(places.size(), layout.y[0].labels.size());

        // The force line reaches into the plot's top quarter and its bottom quarter.
        const QRect plot = recipe.plotArea->rect.adjusted(1, 1, -1, -1);
        int highest = plot.height();
        int lowest = -1;
        for (const auto& [top, bottom] : redExtremes(render(recipe).copy(plot))) {
            if (top >= 0) {
                highest = std::min(highest, top);
                lowest = std::max(lowest, bottom);
            }
        }
        QVERIFY2(highest < plot.height() / 4 && lowest > plot.height() * 3 / 4,
                 qPrintable(QStringLiteral("%1..%2").arg(highest).arg(lowest)));
    }

    void chartTextsUseTheChartFont() {
        const QFontInfo font(chartFont(9));
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QVERIFY(font.bold());
        QCOMPARE(font.pixelSize(), 9);
    }

    void scaleFactorMultipliesThePicture() {
        const Recipe recipe = build(chartSounding(1, 100), {QSize(500, 300), 3, 2.0, false});
        QCOMPARE(render(recipe).size(), QSize(3000, 600));
    }

    // What the graph page paints of a zoomed chart is that part of the whole picture.
    void visiblePartIsThatPartOfTheWholePicture_data() {
        QTest::addColumn<int>("laji");
        QTest::addColumn<bool>("depthChart");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("noisy"); // every measured column jumping across its range

        QTest::newRow("press-hammer depth, S 1") << 1 << true << 1.0 << 1234 << false;
        QTest::newRow("press-hammer time, S 2") << 1 << false << 2.0 << 977 << false;
        QTest::newRow("press-hammer depth, left edge, S 2") << 1 << true << 2.0 << 0 << false;
        QTest::newRow("MWD time, right edge") << 5 << false << 1.0 << 3200 << false;
        QTest::newRow("drill-rig depth, S 2") << 3 << true << 2.0 << 2001 << false;
        QTest::newRow("drill-rig depth, noisy, S 2") << 3 << true << 2.0 << 2001 << true;
        QTest::newRow("CPTU time, noisy, S 1") << 4 << false << 1.0 << 1777 << true;
    }

    void visiblePartIsThatPartOfTheWholePicture() {
        QFETCH(int, laji);
        QFETCH(bool, depthChart);
        QFETCH(double, scale);
        QFETCH(int, left);
        QFETCH(bool, noisy);

        // Noisy rows: more of them than pixel columns, so that a column holds several.
        const int rows = noisy ? 20000 : 500;
        Kairaus sounding = chartSounding(laji, rows);
        if (noisy) {
            for (QList<double>* list :
                 {&sounding.dataVoima, &sounding.dataVaanto, &sounding.data2, &sounding.data4,
                  &sounding.data5, &sounding.data6, &sounding.data7, &sounding.data8,
                  &sounding.data9, &sounding.data10})
                *list = jumpy(rows);
        }
        const Recipe recipe = build(sounding, {QSize(800, 515), 5, scale, depthChart});
        const QImage whole = render(recipe);
        const QImage part = renderPart(recipe, left, 800);
        QCOMPARE(part.size(), QSize(int(800 * scale), int(515 * scale)));
        QCOMPARE(part, whole.copy(int(left * scale), 0, part.width(), part.height()));
    }
};

QTEST_MAIN(ChartPainterTest)
#include "tst_chartpainter.moc"
