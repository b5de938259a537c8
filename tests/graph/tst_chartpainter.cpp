#include "chartsoundings.h"
#include "graph/chartbuilder.h"
#include "graph/chartpainter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

#include <limits>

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

    // A title keeps to the room beside its axis, whatever its words, and loses no character.
    void titleLinesKeepToTheirRoom_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("room");
        QTest::addColumn<QStringList>("expected"); // empty: cut to the room
        QTest::newRow("fits") << "Voima\n(kN)" << 60.0 << QStringList{"Voima", "(kN)"};
        QTest::newRow("broken at blanks")
            << "Pore water pressure (bar)" << 60.0
            << QStringList{"Pore", "water", "pressure", "(bar)"};
        QTest::newRow("one long word") << "Tunkeutumisnopeus\n(s/20cm)" << 48.0 << QStringList{};
        QTest::newRow("no room for a character") << "Wm" << 1.0 << QStringList{"W", "m"};
    }
    void titleLinesKeepToTheirRoom() {
        QFETCH(QString, title);
        QFETCH(double, room);
        QFETCH(QStringList, expected);
        const QFontMetricsF metrics(chartFont(9));
        const QStringList lines = titleLines(title, metrics, room);
        if (!expected.isEmpty())
            QCOMPARE(lines, expected);
        QVERIFY(lines.size() > 1);
        for (const QString& line : lines) {
            if (line.size() > 1)
                QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
        }
        QString withoutBreaks = title;
        withoutBreaks.remove(u'\n').remove(u' ');
        QCOMPARE(lines.join(QString()), withoutBreaks);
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

        QTest::newRow("press-hammer depth, S 1") << 1 << true << 1.0 << 1234;
        QTest::newRow("press-hammer time, S 2") << 1 << false << 2.0 << 977;
        QTest::newRow("press-hammer depth, left edge, S 2") << 1 << true << 2.0 << 0;
        QTest::newRow("MWD time, right edge") << 5 << false << 1.0 << 3200;
        QTest::newRow("drill-rig depth, S 2") << 3 << true << 2.0 << 2001;
    }

    void visiblePartIsThatPartOfTheWholePicture() {
        QFETCH(int, laji);
        QFETCH(bool, depthChart);
        QFETCH(double, scale);
        QFETCH(int, left);

        const Recipe recipe =
            build(chartSounding(laji, 500), {QSize(800, 515), 5, scale, depthChart});
        const QImage whole = render(recipe);
        const QImage part = renderPart(recipe, left, 800);
        QCOMPARE(part.size(), QSize(int(800 * scale), int(515 * scale)));
        QCOMPARE(part, whole.copy(int(left * scale), 0, part.width(), part.height()));
    }
};

QTEST_MAIN(ChartPainterTest)
#include "tst_chartpainter.moc"
