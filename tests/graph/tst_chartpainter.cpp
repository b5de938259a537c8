#include "chartsoundings.h"
#include "finnishtranslation.h"
#include "graph/chartbuilder.h"
#include "graph/chartpainter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

#include <QPainter>

#include <limits>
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
Recipe lineChart(const QList<double>& data, double scale, Colour colour = 0xCC0000) {
    Recipe recipe;
    recipe.size = QSize(700, 400);
    recipe.scaleFactor = scale;
    PlotArea plot;
    plot.rect = QRect(50, 50, 600, 300);
    recipe.plotArea = plot;
    recipe.yAxes[0].autoScale = AutoScale{0.1, 0, 1};
    Layer layer;
    layer.data = data;
    layer.paint = colour;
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

// The line's points where the chart lays them out, in chart points.
QPolygonF laidOut(const Recipe& recipe, const QList<QPointF>& points) {
    const Layout layout = layOut(recipe);
    const Scale& xs = layout.x.scale;
    const Scale& ys = layout.y[0].scale;
    QPolygonF line;
    for (const QPointF& point : points) {
        line << QPointF(layout.xFrom + (point.x() - xs.low) / (xs.high - xs.low) *
                                           (layout.xTo - layout.xFrom),
                        layout.plot.bottom() -
                            (point.y() - ys.low) / (ys.high - ys.low) * layout.plot.height());
    }
    return line;
}

// How far each pixel's centre lies from the nearest segment of `line` (chart points), in device
// pixels of a picture of `size` at `scale`; farther than `reach` counts as infinitely far.
std::vector<double> distancesFrom(const QPolygonF& line, double scale, QSize size, double reach) {
    std::vector<double> nearest(std::size_t(size.width()) * std::size_t(size.height()), infinity);
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1] * scale;
        const QPointF b = line[i] * scale;
        const QPointF along = b - a;
        const double length = QPointF::dotProduct(along, along);
        const QRect box = QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach)
                              .toAlignedRect()
                              .intersected(QRect(QPoint(0, 0), size));
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QPointF centre(x + 0.5, y + 0.5);
                const double fraction =
                    length > 0 ? QPointF::dotProduct(centre - a, along) / length : 0.0;
                const QPointF offset = centre - (a + std::clamp(fraction, 0.0, 1.0) * along);
                double& known =
                    nearest[std::size_t(y) * std::size_t(size.width()) + std::size_t(x)];
                known = std::min(known, std::hypot(offset.x(), offset.y()));
            }
        }
    }
    return nearest;
}

int channelDifference(QRgb one, QRgb other) {
    return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                     std::abs(qBlue(one) - qBlue(other))});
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
    }
    void titleLinesKeepWordsWhole() {
        QFETCH(QString, title);
        QFETCH(double, room);
        const QFontMetricsF metrics(chartFont(9));
        QTEST(titleLines(title, metrics, room), "expected");
    }

    // Where many rows fall into one pixel column, the painter draws what the column shows: the
    // picture is the same to the eye as every row stroked, each column's ink within a line's
    // width of the same height.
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

        // The same chart with its line unseen, then every row stroked on it.
        QImage full = render(lineChart(data, scale, transparent));
        const Layout layout = layOut(recipe);
        const Scale& xs = layout.x.scale;
        const Scale& ys = layout.y[0].scale;
        QPainter painter(&full);
        painter.scale(scale, scale);
        painter.setClipRect(layout.plot);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QColor(0xCC, 0, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF run;
        for (int row = 0; row <= rows; ++row) {
            if (row < rows && std::isfinite(data[row])) {
                run << QPointF(layout.xFrom + (row - xs.low) / (xs.high - xs.low) *
                                                  (layout.xTo - layout.xFrom),
                               layout.plot.bottom() - (data[row] - ys.low) / (ys.high - ys.low) *
                                                          layout.plot.height());
            } else if (!run.isEmpty()) {
                painter.drawPolyline(run);
                run.clear();
            }
        }
        painter.end();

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

    // A line looks as if stroked whole with its pen: a steep or tall segment is one solid band of
    // the pen's width, never two thin edges with a lighter middle, and a translucent gradient
    // line shows no darker joints. Against QPainter's own stroke of the whole line, only the
    // pixels along the ink's edge may differ.
    void lineLooksStrokedWhole_data() {
        QTest::addColumn<bool>("gradient");
        QTest::addColumn<double>("scale");
        QTest::newRow("opaque, S 1") << false << 1.0;
        QTest::newRow("opaque, S 2") << false << 2.0;
        QTest::newRow("translucent gradient, S 1") << true << 1.0;
        QTest::newRow("translucent gradient, S 2") << true << 2.0;
    }
    void lineLooksStrokedWhole() {
        QFETCH(bool, gradient);
        QFETCH(double, scale);
        const Paint paint = gradient ? Paint(Gradient{{0, 10}, {0, 255}, 0x60CC66CC, 0x60FF99FF})
                                     : Paint(Colour(0xCC0000));
        QList<QPointF> points;
        // Tall segments inside one pixel column, at places across the pixel, each joined to the
        // next by a steep slanted one.
        for (int k = 0; k < 14; ++k)
            points << QPointF(20 + k * 10.13, 10) << QPointF(20.05 + k * 10.13, 90);
        // Many rows in a few pixel columns, jumping up and down.
        for (int k = 0; k < 30; ++k)
            points << QPointF(170 + k * 0.13, k % 2 == 0 ? 15 : 85);
        // Steep, less steep and gentle slopes, and sharp turns.
        points << QPointF(200, 15) << QPointF(215, 60) << QPointF(300, 55) << QPointF(320, 70)
               << QPointF(322.5, 5) << QPointF(326, 95) << QPointF(331, 20) << QPointF(345, 92)
               << QPointF(346, 40);

        const Recipe recipe = lineThrough(points, scale, paint);
        const QImage painted = render(recipe).convertToFormat(QImage::Format_RGB32);
        const QImage bare =
            render(lineThrough(points, scale, transparent)).convertToFormat(QImage::Format_RGB32);
        const QPolygonF line = laidOut(recipe, points);
        QImage whole = bare;
        QPainter painter(&whole);
        painter.scale(scale, scale);
        painter.setClipRect(layOut(recipe).plot);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(toQBrush(paint), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
        painter.end();

        // A pixel that lies wholly within the pen's reach of the line is inside it: the painter
        // shows it as the whole stroke does. A pixel more than a pixel beyond the pen's reach is
        // outside: the painter leaves it alone.
        const double reach = 1 * scale; // half the pen's width, in pixels
        const std::vector<double> distance = distancesFrom(line, scale, whole.size(), reach + 2);
        const QRect plot = QRect(recipe.plotArea->rect.topLeft() * scale,
                                 recipe.plotArea->rect.size() * scale)
                               .adjusted(1, 1, -1, -1);
        int inside = 0;
        QStringList wrong;
        for (int y = plot.top(); y <= plot.bottom(); ++y) {
            for (int x = plot.left(); x <= plot.right(); ++x) {
                const double from = distance[std::size_t(y) * std::size_t(whole.width()) +
                                             std::size_t(x)];
                const QRgb shown = painted.pixel(x, y);
                if (from <= reach - 0.75) {
                    ++inside;
                    if (channelDifference(shown, whole.pixel(x, y)) > 6)
                        wrong << QStringLiteral("%1, %2 inside the line: %3, whole %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(shown, 0, 16)
                                     .arg(whole.pixel(x, y), 0, 16);
                } else if (from > reach + 1 && shown != bare.pixel(x, y)) {
                    wrong << QStringLiteral("%1, %2 outside the line").arg(x).arg(y);
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 pixels, first %2")
                                                 .arg(wrong.size())
                                                 .arg(wrong.value(0))));
        QVERIFY2(inside > 2000 * scale, qPrintable(QString::number(inside)));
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
            QStringList words = QString(recipeAxis.title).replace('\n', ' ').split(' ');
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
