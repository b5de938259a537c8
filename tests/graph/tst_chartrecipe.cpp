/*
 * Tests that the chart builder turns a sounding record and its build inputs (canvas size, zoom,
 * scale factor, depth or time chart, series switches) into the expected recipe of plot area, axes,
 * layers, switches and laid-out scales. The helpers in the anonymous namespace flatten parts of a
 * Recipe into short strings, so each data row can state what it expects as plain text.
 * methodCharts checks one row per sounding method and chart kind. The other slots check turning
 * series off, methods 2 and 6 sharing one chart, the bare chart for unknown methods, the legend
 * position, the x span of time charts and title breaking. Each test makes its record with
 * chartSounding and must give layersText that same record, because layer data is matched against
 * its lists.
 */
#include "chartsoundings.h"
#include "graph/chartbuilder.h"
#include "graph/chartpainter.h"

#include <QTest>

using namespace chart;

namespace {

// The record's lists, by name, to tell which one a layer draws.
const std::vector<std::pair<QString, QList<double> Kairaus::*>> recordLists{
    {"syv", &Kairaus::syv},         {"dataVoima", &Kairaus::dataVoima},
    {"dataVaanto", &Kairaus::dataVaanto}, {"data2", &Kairaus::data2},
    {"data4", &Kairaus::data4},     {"data5", &Kairaus::data5},
    {"data6", &Kairaus::data6},     {"data7", &Kairaus::data7},
    {"data8", &Kairaus::data8},     {"data9", &Kairaus::data9},
    {"data10", &Kairaus::data10}};

// Formats a colour as upper-case hex, zero-padded on the left to six digits (0x8000 gives
// "008000"). Longer values such as "60CC66CC" keep every digit, because rightJustified does not
// truncate by default.
QString hex(Colour colour) {
    return QString::number(colour, 16).toUpper().rightJustified(6, QLatin1Char('0'));
}

// A solid colour prints as its hex value. Anything that is not a Colour is read as a Gradient and
// printed as "start@y>end@y", using only the y of each end point, for example
// "60CC66CC@10>60FF99FF@255".
QString paintText(const Paint& paint) {
    if (const auto* colour = std::get_if<Colour>(&paint))
        return hex(*colour);
    const Gradient& gradient = std::get<Gradient>(paint);
    return QStringLiteral("%1@%2>%3@%4")
        .arg(hex(gradient.startColour))
        .arg(gradient.start.y())
        .arg(hex(gradient.endColour))
        .arg(gradient.end.y());
}

// Names the record list a layer's data came from by comparing it with each list in recordLists
// order. Each list is tried first as stored, then with every value multiplied by 102, which gives
// names like "dataVoima*102". The first match wins, so when two lists hold equal values the
// earlier name is reported. QList equality compares the sizes and then every double exactly, and
// "?" is returned when nothing matches.
QString dataText(const QList<double>& data, const Kairaus& sounding) {
    for (const auto& [name, list] : recordLists) {
        if (data == sounding.*list)
            return name;
        // Works on a copy, so the scaling leaves the record unchanged.
        QList<double> kilograms = sounding.*list;
        for (double& value : kilograms)
            value *= 102;
        if (data == kilograms)
            return name + QStringLiteral("*102");
    }
    return QStringLiteral("?");
}

// "L50 0000CC 0.2 Rotation/(rpm)": side and offset, colour, top extension, title lines.
QString axisText(const Axis& axis) {
    // An axis without autoScale prints -1 as its top extension. Newlines in the title become '/'
    // so each axis stays on one line of text.
    return QStringLiteral("%1%2 %3 %4 %5")
        .arg(axis.side == Side::Left ? "L" : "R")
        .arg(axis.offset)
        .arg(hex(axis.axisColour))
        .arg(axis.autoScale ? axis.autoScale->topExtension : -1)
        .arg(QString(axis.title).replace(QLatin1Char('\n'), QLatin1Char('/')));
}

// The y axes with a title, those of the series drawn; one whose label or title colour is not its
// axis colour is marked.
QStringList axesText(const Recipe& recipe) {
    QStringList axes;
    for (const Axis& axis : recipe.yAxes) {
        // Axes with an empty title are left out, so the expected lists name only the titled axes.
        if (axis.title.isEmpty())
            continue;
        // " !" is appended when the label colour or the title colour differs from the axis colour.
        // Rows with no marker therefore assert that all three colours agree.
        const bool matches = axis.labelColour == axis.axisColour &&
                             axis.titleColour == axis.axisColour;
        axes << axisText(axis) + (matches ? "" : " !");
    }
    return axes;
}

// "bar w10 60CC66CC@10>60FF99FF@255 R50 data9 syv Hits ()".
QStringList layersText(const Recipe& recipe, const Kairaus& sounding) {
    QStringList layers;
    for (const Layer& layer : recipe.layers) {
        // Lines show their line width and bars their bar width. Every other kind prints as a plain
        // "area", with no width.
        const QString kind = layer.kind == LayerKind::Line  ? QStringLiteral("line w%1").arg(layer.lineWidth)
                             : layer.kind == LayerKind::Bar ? QStringLiteral("bar w%1").arg(layer.barWidth)
                                                             : QStringLiteral("area");
        // Side and offset come from the y axis whose index the layer holds, which ties each layer
        // to its axis in the text.
        const Axis& axis = recipe.yAxes.at(std::size_t(layer.yAxis));
        // A time chart's layer holds an XSpan, printed as "first..last". Otherwise the x values
        // are a list, which is named through dataText just like the y data (for example "syv").
        const QString x = std::holds_alternative<XSpan>(layer.x)
                              ? QStringLiteral("%1..%2")
                                    .arg(std::get<XSpan>(layer.x).first)
                                    .arg(std::get<XSpan>(layer.x).last)
                              : dataText(std::get<QList<double>>(layer.x), sounding);
        // Fields in order: kind with width, paint, axis side and offset, data list, x, layer name.
        layers << QStringLiteral("%1 %2 %3%4 %5 %6 %7")
                      .arg(kind, paintText(layer.paint), axis.side == Side::Left ? "L" : "R")
                      .arg(axis.offset)
                      .arg(dataText(layer.data, sounding), x, layer.name);
    }
    return layers;
}

// Each switch slot prints its caption when visible and "-" when hidden, so hidden slots still hold
// their place in the list.
QStringList switchesText(const Recipe& recipe) {
    QStringList switches;
    for (const SwitchView& view : recipe.switches)
        switches << (view.visible ? view.caption : QStringLiteral("-"));
    return switches;
}

// Margins are added to the title only when the axis sets them; in the rows below, only the
// press-hammer depth charts do.
QString xAxisText(const Axis& axis) {
    QString text = axis.title;
    if (axis.margin)
        text += QStringLiteral(" margins=%1,%2").arg(axis.margin->left()).arg(axis.margin->right());
    return text;
}

// "x 0..0.25/0.05 L0 0..8/1 …": the range and label step of the x axis and of each y axis with a
// title, as the chart lays them out.
QString scalesText(const Recipe& recipe) {
    // The scales come from layOut, not from the recipe. layout.y is read with the same index i as
    // recipe.yAxes, so the two must stay parallel even though untitled axes are skipped in the
    // text.
    const Layout layout = layOut(recipe);
    const auto text = [](const Scale& scale) {
        return QStringLiteral("%1..%2/%3").arg(scale.low).arg(scale.high).arg(scale.step);
    };
    QStringList scales{QStringLiteral("x ") + text(layout.x.scale)};
    for (std::size_t i = 0; i < recipe.yAxes.size(); ++i) {
        const Axis& axis = recipe.yAxes[i];
        if (!axis.title.isEmpty())
            scales << QStringLiteral("%1%2 ")
                              .arg(axis.side == Side::Left ? "L" : "R")
                              .arg(axis.offset) +
                          text(layout.y[i].scale);
    }
    return scales.join(QLatin1Char(' '));
}

} // namespace

// The chart of each sounding method, against depth and against time, as the recipe sets it up.
class ChartRecipeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void methodCharts_data() {
        // Sounding method number, given to chartSounding; 1 to 6 are the methods below.
        QTest::addColumn<int>("laji");
        QTest::addColumn<bool>("depthChart");
        QTest::addColumn<int>("zoom");
        // Scale factor; the offsets of the extra axes grow with it.
        QTest::addColumn<double>("scale");
        // Expected plot rectangle. Depth charts start at x 100 and time charts at x 150.
        QTest::addColumn<QRect>("plot");
        QTest::addColumn<QString>("xAxis");
        QTest::addColumn<QStringList>("axes");
        QTest::addColumn<QStringList>("layers");
        QTest::addColumn<QStringList>("switches");
        // Each axis's range in whole steps of 1, 2 or 5 × 10^n, for about one label per 40
        // points of height and per 80 points of width.
        QTest::addColumn<QString>("scales");

        // The bar gradient, used both by the press-hammer hits bars and by the drill-rig
        // spool-pressure line.
        const QString bars = "60CC66CC@10>60FF99FF@255";
        // %1 is the depth axis offset, which in these rows is 100 × scale truncated: 1 gives 100,
        // 2 gives 200, 1.25 gives 125.
        const QString depthArea = "area 60FFCC00@5>60FFFFCC@250 L%1 syv 0.5..4.5 Depth (m)";
        // Depth axis template for time charts; %1 is the same offset as in depthArea.
        const QString depthAxis = "L%1 000000 0.1 Depth/(m)";

        // Zoom 4 widens the canvas to 3200 and the plot to 3000, and the x range gets finer steps
        // (0.01) than at zoom 1 (0.05). The fifth switch is hidden because a depth chart draws no
        // depth series.
        QTest::newRow("press-hammer depth, zoom 4, S 1")
            << 1 << true << 4 << 1.0 << QRect(100, 50, 3000, 500)
            << "Depth (m) margins=5,5"
            << QStringList{"L0 CC0000 0.2 Force/(kN)", "R0 008000 0.2 Torque/(Nm)",
                           "L50 0000CC 0.2 Rotation/(rpm)", "R50 993399 0.2 Hits/()"}
            << QStringList{"line w2 CC0000 L0 dataVoima syv Force (kN)",
                           "line w2 008000 R0 dataVaanto syv Torque (Nm)",
                           "line w2 0000CC L50 data7 syv Rotation (rpm)",
                           "bar w10 " + bars + " R50 data9 syv Hits ()"}
            << QStringList{"Force (kN)", "Torque (Nm)", "Rotation (rpm)", "Hits ()", "-"}
            << QString("x 0.02..0.22/0.01 L0 0..7/1 R0 0..45/5 L50 0..40/5 R50 0..1.2/0.1");
        // Scale 2 doubles the offset of the second axis pair from 50 to 100, while the first pair
        // stays at 0.
        QTest::newRow("press-hammer depth, S 2")
            << 1 << true << 1 << 2.0 << QRect(100, 50, 600, 500) << "Depth (m) margins=5,5"
            << QStringList{"L0 CC0000 0.2 Force/(kN)", "R0 008000 0.2 Torque/(Nm)",
                           "L100 0000CC 0.2 Rotation/(rpm)", "R100 993399 0.2 Hits/()"}
            << QStringList{"line w2 CC0000 L0 dataVoima syv Force (kN)",
                           "line w2 008000 R0 dataVaanto syv Torque (Nm)",
                           "line w2 0000CC L100 data7 syv Rotation (rpm)",
                           "bar w10 " + bars + " R100 data9 syv Hits ()"}
            << QStringList{"Force (kN)", "Torque (Nm)", "Rotation (rpm)", "Hits ()", "-"}
            << QString("x 0..0.25/0.05 L0 0..7/1 R0 0..45/5 L100 0..40/5 R100 0..1.2/0.1");
        // A time chart adds a depth axis and a depth area at offset 100, and shows "Depth (m)" in
        // the fifth switch. The x span 0.5..4.5 comes from 10 rows, ending at (10 − 1) / 2. Top
        // extensions drop to 0.1 here.
        QTest::newRow("press-hammer time, S 1")
            << 1 << false << 1 << 1.0 << QRect(150, 50, 550, 500) << "Time (s)"
            << QStringList{"L0 CC0000 0.1 Force/(kN)", "R0 008000 0.1 Torque/(Nm)",
                           "L50 0000CC 0.1 Rotation/(rpm)", "R50 993399 0.1 Hits/()",
                           depthAxis.arg(100)}
            << QStringList{"line w2 CC0000 L0 dataVoima 0.5..4.5 Force (kN)",
                           "line w2 008000 R0 dataVaanto 0.5..4.5 Torque (Nm)",
                           "line w2 0000CC L50 data7 0.5..4.5 Rotation (rpm)",
                           "bar w10 " + bars + " R50 data9 0.5..4.5 Hits ()", depthArea.arg(100)}
            << QStringList{"Force (kN)", "Torque (Nm)", "Rotation (rpm)", "Hits ()", "Depth (m)"}
            << QString(
                   "x 0..5/1 L0 0..6/0.5 R0 0..40/5 L50 0..35/5 R50 0..1.1/0.1 L100 0..0.24/0.02");
        // At zoom 4 the time axis starts at 0.4 with a step of 0.2, instead of 0..5 in steps of 1.
        QTest::newRow("press-hammer time, zoom 4, S 2")
            << 1 << false << 4 << 2.0 << QRect(150, 50, 2950, 500) << "Time (s)"
            << QStringList{"L0 CC0000 0.1 Force/(kN)", "R0 008000 0.1 Torque/(Nm)",
                           "L100 0000CC 0.1 Rotation/(rpm)", "R100 993399 0.1 Hits/()",
                           depthAxis.arg(200)}
            << QStringList{"line w2 CC0000 L0 dataVoima 0.5..4.5 Force (kN)",
                           "line w2 008000 R0 dataVaanto 0.5..4.5 Torque (Nm)",
                           "line w2 0000CC L100 data7 0.5..4.5 Rotation (rpm)",
                           "bar w10 " + bars + " R100 data9 0.5..4.5 Hits ()", depthArea.arg(200)}
            << QStringList{"Force (kN)", "Torque (Nm)", "Rotation (rpm)", "Hits ()", "Depth (m)"}
            << QString("x 0.4..5/0.2 L0 0..6/0.5 R0 0..40/5 L100 0..35/5 R100 0..1.1/0.1 L200 "
                       "0..0.24/0.02");
        // Method 2 draws force in kilograms, so its data matches dataVoima scaled by 102. It has
        // only three series, which leaves the last two switches hidden.
        QTest::newRow("weight depth: force in kilograms")
            << 2 << true << 1 << 1.0 << QRect(100, 50, 600, 500) << "Depth (m)"
            << QStringList{"L0 CC0000 0.2 Force/(kg)", "R0 008000 0.2 Half rotation/()",
                           "L50 0000CC 0.2 Rotation/(rpm)"}
            << QStringList{"line w2 CC0000 L0 dataVoima*102 syv Force (kg)",
                           "line w2 008000 R0 data8 syv Half rotation ()",
                           "line w2 0000CC L50 data7 syv Rotation (rpm)"}
            << QStringList{"Force (kg)", "Half rotation ()", "Rotation (rpm)", "-", "-"}
            << QString("x 0..0.25/0.05 L0 0..700/100 R0 0..12/1 L50 0..40/5");
        // Method 6 has the same series as method 2. In its time chart the depth switch takes the
        // fourth slot, right after the three series.
        QTest::newRow("vibratory time, S 2")
            << 6 << false << 1 << 2.0 << QRect(150, 50, 550, 500) << "Time (s)"
            << QStringList{"L0 CC0000 0.1 Force/(kg)", "R0 008000 0.1 Half rotation/()",
                           "L100 0000CC 0.1 Rotation/(rpm)", depthAxis.arg(200)}
            << QStringList{"line w2 CC0000 L0 dataVoima*102 0.5..4.5 Force (kg)",
                           "line w2 008000 R0 data8 0.5..4.5 Half rotation ()",
                           "line w2 0000CC L100 data7 0.5..4.5 Rotation (rpm)", depthArea.arg(200)}
            << QStringList{"Force (kg)", "Half rotation ()", "Rotation (rpm)", "Depth (m)", "-"}
            << QString("x 0..5/1 L0 0..600/50 R0 0..11/1 L100 0..35/5 L200 0..0.24/0.02");
        // The drill rig draws spool pressure from data5 as a line, but paints it with the bar
        // gradient.
        QTest::newRow("drill-rig depth: flushing pressure as a shaded line")
            << 3 << true << 1 << 1.0 << QRect(100, 50, 600, 500) << "Depth (m)"
            << QStringList{"L0 CC0000 0.2 Force/(kN)", "R0 008000 0.2 Penetration speed/(s/20cm)",
                           "L50 0000CC 0.2 Rotation/(rpm)", "R50 993399 0.2 Spool pressure/(bar)"}
            << QStringList{"line w2 CC0000 L0 dataVoima syv Force (kN)",
                           "line w2 008000 R0 data10 syv Penetration speed (s/20cm)",
                           "line w2 0000CC L50 data7 syv Rotation (rpm)",
                           "line w2 " + bars + " R50 data5 syv Spool pressure (bar)"}
            << QStringList{"Force (kN)", "Penetration speed (s/20cm)", "Rotation (rpm)",
                           "Spool pressure (bar)", "-"}
            << QString("x 0..0.25/0.05 L0 0..7/1 R0 0..16/2 L50 0..40/5 R50 0..9/1");
        // Scale 1.25 gives offsets of 62.5 and 125; the first is truncated to 62.
        QTest::newRow("drill-rig time, S 1.25 truncates the offsets")
            << 3 << false << 1 << 1.25 << QRect(150, 50, 550, 500) << "Time (s)"
            << QStringList{"L0 CC0000 0.1 Force/(kN)", "R0 008000 0.1 Penetration speed/(s/20cm)",
                           "L62 0000CC 0.1 Rotation/(rpm)", "R62 993399 0.1 Spool pressure/(bar)",
                           depthAxis.arg(125)}
            << QStringList{"line w2 CC0000 L0 dataVoima 0.5..4.5 Force (kN)",
                           "line w2 008000 R0 data10 0.5..4.5 Penetration speed (s/20cm)",
                           "line w2 0000CC L62 data7 0.5..4.5 Rotation (rpm)",
                           "line w2 " + bars + " R62 data5 0.5..4.5 Spool pressure (bar)",
                           depthArea.arg(125)}
            << QStringList{"Force (kN)", "Penetration speed (s/20cm)", "Rotation (rpm)",
                           "Spool pressure (bar)", "Depth (m)"}
            << QString("x 0..5/1 L0 0..6/0.5 R0 0..14/2 L62 0..35/5 R62 0..8/1 L125 0..0.24/0.02");
        // A zoom of 3 gives a 2400-wide canvas and a 2200-wide plot. Each '_' in a title becomes a
        // line break, which axisText shows as '/'.
        QTest::newRow("CPTU depth, zoom 3: titles broken at _")
            << 4 << true << 3 << 1.0 << QRect(100, 50, 2200, 500) << "Depth (m)"
            << QStringList{"L0 CC0000 0.2 Cone/friction/(kN)", "R0 008000 0.2 Skin/friction/(kN)",
                           "L50 0000CC 0.2 Pore water/pressure/(bar)"}
            << QStringList{"line w2 CC0000 L0 data2 syv Cone friction (kN)",
                           "line w2 008000 R0 data4 syv Skin friction (kN)",
                           "line w2 0000CC L50 data6 syv Pore water pressure (bar)"}
            << QStringList{"Cone friction (kN)", "Skin friction (kN)", "Pore water pressure (bar)",
                           "-", "-"}
            << QString("x 0.02..0.22/0.01 L0 0..4/0.5 R0 0..0.1/0.01 L50 0..1.8/0.2");
        // With both scale 2 and zoom 3, the time axis runs from 0.4 with a step of 0.2.
        QTest::newRow("CPTU time, zoom 3, S 2")
            << 4 << false << 3 << 2.0 << QRect(150, 50, 2150, 500) << "Time (s)"
            << QStringList{"L0 CC0000 0.1 Cone/friction/(kN)", "R0 008000 0.1 Skin/friction/(kN)",
                           "L100 0000CC 0.1 Pore water/pressure/(bar)", depthAxis.arg(200)}
            << QStringList{"line w2 CC0000 L0 data2 0.5..4.5 Cone friction (kN)",
                           "line w2 008000 R0 data4 0.5..4.5 Skin friction (kN)",
                           "line w2 0000CC L100 data6 0.5..4.5 Pore water pressure (bar)",
                           depthArea.arg(200)}
            << QStringList{"Cone friction (kN)", "Skin friction (kN)", "Pore water pressure (bar)",
                           "Depth (m)", "-"}
            << QString(
                   "x 0.4..5/0.2 L0 0..3.5/0.5 R0 0..0.09/0.01 L100 0..1.8/0.2 L200 0..0.24/0.02");
        // MWD puts axes at R0, R100 and R200, and its torque axis keeps a 0.1 top extension even
        // on a depth chart. Its fourth axis title differs from the layer name "Spool pressure
        // (bar)". All five switches are visible.
        QTest::newRow("MWD depth, zoom 4, S 2: three axes on the right")
            << 5 << true << 4 << 2.0 << QRect(100, 50, 2950, 500) << "Depth (m)"
            << QStringList{"L0 CC0000 0.2 Force/(kN)", "R0 009900 0.1 Torque/(Nm)",
                           "L100 0000CC 0.2 Rotation/(rpm)", "R100 9999CC 0.2 Huuhtelu/paine/(bar)",
                           "R200 996600 0.2 Penetration speed/(s/20cm)"}
            << QStringList{"line w2 CC0000 L0 dataVoima syv Force (kN)",
                           "line w2 009900 R0 dataVaanto syv Torque (Nm)",
                           "line w2 0000CC L100 data7 syv Rotation (rpm)",
                           "line w2 9999CC R100 data5 syv Spool pressure (bar)",
                           "line w2 996600 R200 data10 syv Penetration speed (s/20cm)"}
            << QStringList{"Force (kN)", "Torque (Nm)", "Rotation (rpm)", "Spool pressure (bar)",
                           "Penetration speed (s/20cm)"}
            << QString(
                   "x 0.02..0.22/0.01 L0 0..7/1 R0 0..40/5 L100 0..40/5 R100 0..9/1 R200 0..16/2");
        // The plot is 500 wide here. The depth axis and area come last in yAxes, which is why L100
        // follows R100 in the scales. The fifth switch goes to penetration speed, so depth has no
        // switch.
        QTest::newRow("MWD time: depth drawn without a switch of its own")
            << 5 << false << 1 << 1.0 << QRect(150, 50, 500, 500) << "Time (s)"
            << QStringList{"L0 CC0000 0.2 Force/(kN)",
                           "R0 009900 0.1 Torque/(Nm)",
                           "L50 0000CC 0.2 Rotation/(rpm)",
                           "R50 9999CC 0.2 Huuhtelu/paine/(bar)",
                           "R100 996600 0.2 Penetration speed/(s/20cm)",
                           depthAxis.arg(100)}
            << QStringList{"line w2 CC0000 L0 dataVoima 0.5..4.5 Force (kN)",
                           "line w2 009900 R0 dataVaanto 0.5..4.5 Torque (Nm)",
                           "line w2 0000CC L50 data7 0.5..4.5 Rotation (rpm)",
                           "line w2 9999CC R50 data5 0.5..4.5 Spool pressure (bar)",
                           "line w2 996600 R100 data10 0.5..4.5 Penetration speed (s/20cm)",
                           depthArea.arg(100)}
            << QStringList{"Force (kN)", "Torque (Nm)", "Rotation (rpm)", "Spool pressure (bar)",
                           "Penetration speed (s/20cm)"}
            << QString("x 0..5/1 L0 0..7/1 R0 0..40/5 L50 0..40/5 R50 0..9/1 R100 0..16/2 L100 "
                       "0..0.24/0.02");
    }

    // Canvas width is 800 × zoom while the height stays 600, and the legend stands at half that
    // width, 40 down.
    void methodCharts() {
        QFETCH(int, laji);
        QFETCH(bool, depthChart);
        QFETCH(int, zoom);
        QFETCH(double, scale);

        // Ten rows, which gives the 0.5..4.5 spans expected by the time rows.
        const Kairaus sounding = chartSounding(laji, 10);
        // BuildInputs takes, in order: size, zoom, scale factor, and whether this is a depth
        // chart.
        const Recipe recipe = build(sounding, {QSize(800, 600), zoom, scale, depthChart});

        QCOMPARE(recipe.size, QSize(800 * zoom, 600));
        QCOMPARE(recipe.scaleFactor, scale);
        // Checked first, because the next line reads through plotArea.
        QVERIFY(recipe.plotArea);
        QTEST(recipe.plotArea->rect, "plot");
        QCOMPARE(recipe.legend->at, QPoint(400 * zoom, 40));
        QTEST(xAxisText(recipe.xAxis), "xAxis");
        QTEST(axesText(recipe), "axes");
        // The same record passed to build must be passed here, or dataText reports "?".
        QTEST(layersText(recipe, sounding), "layers");
        QTEST(switchesText(recipe), "switches");
        QTEST(scalesText(recipe), "scales");
    }

    // A series switched off leaves no axis and no layer, keeps its switch shown, and every other
    // series keeps its axis where it was.
    void switchOffKeepsTheOtherAxes_data() {
        // Every method from 1 to 6 is run as both a depth chart and a time chart.
        QTest::addColumn<int>("laji");
        QTest::addColumn<bool>("depthChart");
        for (int laji = 1; laji <= 6; ++laji) {
            QTest::addRow("method %d depth", laji) << laji << true;
            QTest::addRow("method %d time", laji) << laji << false;
        }
    }

    void switchOffKeepsTheOtherAxes() {
        QFETCH(int, laji);
        QFETCH(bool, depthChart);
        const Kairaus sounding = chartSounding(laji, 10);
        // Zoom 2 and scale 2, with every switch left on.
        const BuildInputs allOn{QSize(800, 600), 2, 2.0, depthChart};
        const Recipe full = build(sounding, allOn);
        const QStringList axes = axesText(full);
        const QStringList layers = layersText(full, sounding);

        // Only the five switch slots that are visible in the full chart are turned off, one at a
        // time.
        for (std::size_t off = 0; off < 5; ++off) {
            if (!full.switches[off].visible)
                continue;
            BuildInputs inputs = allOn;
            inputs.switchOn[off] = false;
            const Recipe recipe = build(sounding, inputs);
            // Removing the same index from both lists assumes that switch n belongs to the nth
            // titled axis and the nth layer; the comparisons check exactly that.
            QStringList expectedAxes = axes;
            expectedAxes.removeAt(qsizetype(off));
            QStringList expectedLayers = layers;
            expectedLayers.removeAt(qsizetype(off));
            QCOMPARE(axesText(recipe), expectedAxes);
            QCOMPARE(layersText(recipe, sounding), expectedLayers);
            // Captions are unchanged, so a switched-off series can still be turned back on.
            QCOMPARE(switchesText(recipe), switchesText(full));
        }

        BuildInputs allOff = allOn;
        allOff.switchOn.assign(5, false);
        const Recipe bare = build(sounding, allOff);
        // With all series off, the plot keeps the rectangle it had with every axis shown.
        QCOMPARE(bare.plotArea->rect, full.plotArea->rect);
        // Only the depth series of the MWD time chart, which has no switch, stays.
        const std::size_t unswitched = laji == 5 && !depthChart ? 1 : 0;
        // This count includes untitled axes, unlike axesText, so two axes stay even with every
        // series off.
        QCOMPARE(bare.yAxes.size(), 2 + unswitched);
        QCOMPARE(bare.layers.size(), unswitched);
        QCOMPARE(switchesText(bare), switchesText(full));
    }

    // Each recipe is printed against its own record, so the comparison holds only if both methods
    // map their series to the same list names.
    void weightAndVibratoryShareTheirChart() {
        for (const bool depthChart : {true, false}) {
            const Kairaus weight = chartSounding(2, 10);
            const Kairaus vibratory = chartSounding(6, 10);
            const Recipe a = build(weight, {QSize(800, 600), 1, 1.0, depthChart});
            const Recipe b = build(vibratory, {QSize(800, 600), 1, 1.0, depthChart});
            QCOMPARE(axesText(b), axesText(a));
            QCOMPARE(layersText(b, vibratory), layersText(a, weight));
            QCOMPARE(switchesText(b), switchesText(a));
        }
    }

    // Method numbers outside 1 to 6, including zero and a negative one.
    void otherMethodsGiveTheBareChart_data() {
        QTest::addColumn<int>("laji");
        QTest::newRow("0") << 0;
        QTest::newRow("7") << 7;
        QTest::newRow("-1") << -1;
    }

    void otherMethodsGiveTheBareChart() {
        QFETCH(int, laji);
        // An odd width and zoom 3 check that the canvas width is exactly 801 × 3 = 2403.
        BuildInputs inputs{QSize(801, 515), 3, 2.0, true};
        const Recipe recipe = build(chartSounding(laji, 10), inputs);
        QCOMPARE(recipe.size, QSize(2403, 515));
        QCOMPARE(recipe.background, Colour(0xCCCCCC));
        QCOMPARE(recipe.edge, Colour(0xCCCCCC));
        QVERIFY(!recipe.plotArea);
        QVERIFY(!recipe.legend);
        QVERIFY(recipe.layers.empty());
        // All five switch slots stay in place, each hidden.
        QCOMPARE(switchesText(recipe), QStringList(5, "-"));
    }

    void legendStandsAtHalfTheWidthTruncated() {
        const Recipe recipe = build(chartSounding(1, 10), {QSize(801, 600), 1, 1.0, true});
        // 801 / 2 = 400.5 is truncated to 400.
        QCOMPARE(recipe.legend->at, QPoint(400, 40));
        QCOMPARE(recipe.legend->alignment, 2);
        QCOMPARE(recipe.legend->background, transparent);
    }

    void endTimeIsHalfTheLastRowIndex_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("end");
        // The span ends at (rows − 1) / 2: 301 rows give 150, and 0 rows give −0.5.
        QTest::newRow("301 rows") << 301 << 150.0;
        QTest::newRow("10 rows") << 10 << 4.5;
        QTest::newRow("2 rows") << 2 << 0.5;
        QTest::newRow("1 row") << 1 << 0.0;
        QTest::newRow("no rows") << 0 << -0.5;
    }

    void endTimeIsHalfTheLastRowIndex() {
        QFETCH(int, rows);
        QFETCH(double, end);
        const Recipe recipe = build(chartSounding(1, rows), {QSize(800, 600), 1, 1.0, false});
        // Every layer of a time chart must hold an XSpan starting at 0.5, whatever the row count.
        for (const Layer& layer : recipe.layers)
            QCOMPARE(std::get<XSpan>(layer.x), (XSpan{0.5, end}));
    }

    void brokenTitle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // The unit goes on the third line in parentheses. Without a '_' the second line is empty,
        // and text after a second '_' is dropped ("a_b_c" keeps only "a" and "b").
        QTest::newRow("one break") << "Cone_friction" << "Cone\nfriction\n(kN)";
        QTest::newRow("no break: empty second line") << "Cone" << "Cone\n\n(kN)";
        QTest::newRow("second break cuts the rest") << "a_b_c" << "a\nb\n(kN)";
    }

    void brokenTitle() {
        QFETCH(QString, text);
        // Qualified with chart::, because the slot of the same name would otherwise hide the
        // library function.
        QTEST(chart::brokenTitle(text, "kN"), "title");
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(ChartRecipeTest)
#include "tst_chartrecipe.moc"
