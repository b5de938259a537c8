/*
 * Turns a sounding record into a chart Recipe. A static table for each sounding method lists its
 * series, and methodOf picks the table by the record's laji. build drives a ChartBuilder in a
 * fixed order. The constructor sizes the chart and its switches, and layOut sets the plot area,
 * legend and x axis. Each series then adds a y axis and a layer if its switch is on, a time chart
 * ends with the depth series, and take moves the recipe out. Series are numbered in the order they
 * are added, so a table's order is also its switches' order.
 */
#include "graph/chartbuilder.h"

#include "core/kielet.h"
#include "core/textrules.h"
#include "record/kairaus.h"

#include <cmath>


namespace chart {

using textrules::saturatingInt;

namespace {

constexpr double legendFontSize = 10;
constexpr double titleFontSize = 9;
constexpr double labelFontSize = 9;

// Both gradients run down the chart, from y 10 (or 5) to y 255 (or 250) in chart points; through
// toQColor the top byte 0x60 gives each colour an alpha of 255 − 96 = 159.
constexpr Gradient barGradient{{0, 10}, {0, 255}, 0x60CC66CC, 0x60FF99FF};
constexpr Gradient depthGradient{{0, 5}, {0, 250}, 0x60FFCC00, 0x60FFFFCC};

// Where a series' axis stands: the standard left or right axis, or an axis added on a side at
// `offsetPoints` × the scale factor device pixels outside the plot area.
struct AxisPlace {
    // Standard places are the recipe's first two y axes; Added places append an axis of their own,
    // pushed outward by their offset.
    enum Kind { Standard, Added } kind = Standard;
    Side side = Side::Left;
    int offsetPoints = 0;
};
constexpr AxisPlace leftAxis{AxisPlace::Standard, Side::Left, 0};
constexpr AxisPlace rightAxis{AxisPlace::Standard, Side::Right, 0};
constexpr AxisPlace addedLeft50{AxisPlace::Added, Side::Left, 50};
constexpr AxisPlace addedRight50{AxisPlace::Added, Side::Right, 50};
constexpr AxisPlace addedRight100{AxisPlace::Added, Side::Right, 100};
constexpr AxisPlace addedLeft100{AxisPlace::Added, Side::Left, 100};

enum class Title { NameAndUnit, BrokenAtUnderscore, FlushingPressure };

// One series of a method's chart: a line unless said otherwise, titled with its name and unit.
struct Series {
    using Text = QString (*)();
    // depthTop and timeTop are the share of the value span that the y axis adds above the data on
    // the depth chart and on the time chart: 0.2 over data spanning 0 to 50 lifts the top to 60
    // before rounding.
    Series(Text nameText, Text unitText, QList<double> Kairaus::*values, AxisPlace place,
           Colour plain, double depthTop, double timeTop)
        : name(nameText),
          unit(unitText),
          data(values),
          axis(place),
          colour(plain),
          depthTopExtension(depthTop),
          timeTopExtension(timeTop) {}

    // Each modifier returns a changed copy, so the static tables can chain them onto a constructed
    // series; bars turns the line into bars painted with the gradient.
    Series bars(Gradient paint) const {
        Series changed = *this;
        changed.kind = LayerKind::Bar;
        changed.gradient = paint;
        return changed;
    }
    Series shaded(Gradient paint) const {
        Series changed = *this;
        changed.gradient = paint;
        return changed;
    }
    Series titledBrokenAt(Text text) const {
        Series changed = *this;
        changed.title = Title::BrokenAtUnderscore;
        changed.titleText = text;
        return changed;
    }
    Series titled(Title fixed) const {
        Series changed = *this;
        changed.title = fixed;
        return changed;
    }
    Series scaled(double by) const {
        Series changed = *this;
        changed.factor = by;
        return changed;
    }

    Text name;
    Text unit;
    QList<double> Kairaus::*data;
    AxisPlace axis;
    Colour colour;
    double depthTopExtension;
    double timeTopExtension;
    LayerKind kind = LayerKind::Line;
    std::optional<Gradient> gradient; // the layer's colour when it runs from one to another
    Title title = Title::NameAndUnit;
    Text titleText = nullptr; // the text broken at "_"
    double factor = 1;        // the record's values are drawn multiplied by it
};

// A method's chart: its series and the layout values in which it departs from the others.
struct Method {
    std::vector<Series> series;
    // A 1000-point-wide chart gets an 800-point plot area on the depth chart and a 750-point one
    // on the time chart.
    int depthPlotNarrowing = 200; // the plot area is the chart width less this
    int timePlotNarrowing = 250;
    bool pressHammerXAxis = false; // the x axis of the depth chart has margins of 5
};

QString fixedFlushingPressureTitle() {
    return QStringLiteral("Huuhtelu\npaine\n(bar)");
}

// Each table is built once, on its first call, and lives for the program's run; the trailing 200,
// 250, true set the plot narrowings and the depth chart's x margins. With the default five
// switches, these four series and the time chart's depth series take all five.
const Method& pressHammer() {
    static const Method method{{
        Series(Kielet::loc_voima, Kielet::loc_kn, &Kairaus::dataVoima, leftAxis, 0xCC0000, 0.2, 0.1),
        Series(Kielet::loc_vaanto, Kielet::loc_nm1, &Kairaus::dataVaanto, rightAxis, 0x008000, 0.2, 0.1),
        Series(Kielet::loc_pyoritys, Kielet::loc_rpm, &Kairaus::data7, addedLeft50, 0x0000CC, 0.2, 0.1),
        Series(Kielet::loc_iskut, Kielet::loc_20cm, &Kairaus::data9, addedRight50, 0x993399, 0.2,
               0.1)
            .bars(barGradient),
    }, 200, 250, true};
    return method;
}

// With only the defaults after the series, this method uses narrowings 200 and 250 and no x
// margins; its three series leave the fourth switch to the time chart's depth series and the fifth
// hidden.
const Method& weightAndVibratory() {
    static const Method method{{
        // Held in kN, charted in kilograms as it is captioned and exported.
        Series(Kielet::loc_voima, Kielet::loc_kg, &Kairaus::dataVoima, leftAxis, 0xCC0000, 0.2, 0.1)
            .scaled(Kairaus::kilogramsPerKilonewton),
        Series(Kielet::loc_puolikierros, Kielet::loc_20cm, &Kairaus::data8, rightAxis, 0x008000, 0.2,
         0.1),
        Series(Kielet::loc_pyoritys, Kielet::loc_rpm, &Kairaus::data7, addedLeft50, 0x0000CC, 0.2, 0.1),
    }};
    return method;
}

const Method& drillRig() {
    static const Method method{{
        Series(Kielet::loc_voima, Kielet::loc_kn, &Kairaus::dataVoima, leftAxis, 0xCC0000, 0.2, 0.1),
        Series(Kielet::loc_nopeus, Kielet::loc_s20cm, &Kairaus::data10, rightAxis, 0x008000, 0.2, 0.1),
        Series(Kielet::loc_pyoritys, Kielet::loc_rpm, &Kairaus::data7, addedLeft50, 0x0000CC, 0.2, 0.1),
        Series(Kielet::loc_huuhtelupaine, Kielet::loc_bar, &Kairaus::data5, addedRight50, 0x993399,
               0.2, 0.1)
            .shaded(barGradient),
    }};
    return method;
}

const Method& cptu() {
    static const Method method{{
        Series(Kielet::loc_karki, Kielet::loc_kn, &Kairaus::data2, leftAxis, 0xCC0000, 0.2, 0.1)
            .titledBrokenAt(Kielet::loc_karkilb),
        Series(Kielet::loc_vaippavastus, Kielet::loc_kn, &Kairaus::data4, rightAxis, 0x008000,
               0.2, 0.1)
            .titledBrokenAt(Kielet::loc_vaippavastuslb),
        Series(Kielet::loc_huokospaine, Kielet::loc_bar, &Kairaus::data6, addedLeft50, 0x0000CC,
               0.2, 0.1)
            .titledBrokenAt(Kielet::loc_huokospainelb),
    }};
    return method;
}

// Five series fill all five default switches, so on a time chart the depth series comes sixth, has
// no switch and is always drawn.
const Method& measurementWhileDrilling() {
    static const Method method{{
        Series(Kielet::loc_voima, Kielet::loc_kn, &Kairaus::dataVoima, leftAxis, 0xCC0000, 0.2, 0.2),
        Series(Kielet::loc_vaanto, Kielet::loc_nm1, &Kairaus::dataVaanto, rightAxis, 0x009900, 0.1, 0.1),
        Series(Kielet::loc_pyoritys, Kielet::loc_rpm, &Kairaus::data7, addedLeft50, 0x0000CC, 0.2, 0.2),
        Series(Kielet::loc_huuhtelupaine, Kielet::loc_bar, &Kairaus::data5, addedRight50, 0x9999CC,
               0.2, 0.2)
            .titled(Title::FlushingPressure),
        Series(Kielet::loc_nopeus, Kielet::loc_s20cm, &Kairaus::data10, addedRight100, 0x996600, 0.2,
         0.2),
    }, 250, 300};
    return method;
}

// Methods 2 and 6 share one chart; any other laji yields nullptr, and build then returns the bare
// chart.
const Method* methodOf(qint64 laji) {
    switch (laji) {
    case 1: return &pressHammer();
    case 2:
    case 6: return &weightAndVibratory();
    case 3: return &drillRig();
    case 4: return &cptu();
    case 5: return &measurementWhileDrilling();
    default: return nullptr;
    }
}

// The "name (unit)" text names the layer in the legend and captions its switch.
QString caption(const QString& name, const QString& unit) {
    return name + QStringLiteral(" (") + unit + QLatin1Char(')');
}

// Builds one chart: the layout, then the series one after another, each on its own switch.
class ChartBuilder {
public:
    // The chart widens with zoom but keeps the canvas height: an 800 × 600 canvas at zoom 3 gives
    // a 2400 × 600 chart, the width saturated rather than overflowing.
    ChartBuilder(const Kairaus& record, const BuildInputs& given)
        : sounding(record),
          inputs(given),
          chartWidth(saturatingInt(double(given.canvas.width()) * given.zoom)) {
        recipe.size = QSize(chartWidth, given.canvas.height());
        // A window reports 1 or 2; anything that is no positive number draws as 1.
        recipe.scaleFactor = given.scaleFactor > 0 && std::isfinite(given.scaleFactor)
                                 ? given.scaleFactor
                                 : 1.0;
        recipe.switches.resize(given.switchOn.size());
    }

    Recipe take() { return std::move(recipe); }

    // The time chart, whose depth series adds an axis 100 points out on the left, starts its plot
    // at 150 rather than 100; both keep 50 points above the plot and 50 below it.
    void layOut(const Method& method) {
        const int left = inputs.depthChart ? 100 : 150;
        const int narrowing =
            inputs.depthChart ? method.depthPlotNarrowing : method.timePlotNarrowing;
        PlotArea plot;
        plot.rect = QRect(left, 50, chartWidth - narrowing, inputs.canvas.height() - 100);
        plot.background = 0xFFFFFF;
        plot.horizontalGrid = 0xCCCCCC;
        plot.verticalGrid = 0xCCCCCC;
        recipe.plotArea = plot;

        Legend legend;
        // The legend's point is the chart's horizontal centre at y 40; alignment 2 makes it the
        // bottom centre of the legend's last row, so the rows stand above the plot area's top at
        // 50.
        legend.at = QPoint(saturatingInt(chartWidth / 2.0), 40);
        legend.fontSize = legendFontSize;
        legend.alignment = 2;
        legend.background = transparent;
        legend.edge = transparent;
        recipe.legend = legend;

        Axis& x = recipe.xAxis;
        x.title = inputs.depthChart ? Kielet::loc_syvyysm()
                                    : caption(Kielet::loc_aika(), Kielet::loc_s());
        x.titleFontSize = titleFontSize;
        if (inputs.depthChart && method.pressHammerXAxis)
            x.margin = QMargins(5, 0, 5, 0);
        x.autoScale = AutoScale{0.1, 0, 0};
        x.labelFontSize = labelFontSize;
    }

    // Copies the record's values, so scaling leaves the record untouched. It passes the caption as
    // the layer and switch name and the multi-line text as the axis title. A series with a
    // gradient is painted with it, otherwise with its plain colour.
    void addSeries(const Series& series) {
        const QString name = series.name();
        const QString unit = series.unit();
        const QString title = series.title == Title::FlushingPressure
                                  ? fixedFlushingPressureTitle()
                              : series.title == Title::BrokenAtUnderscore
                                  ? brokenTitle(series.titleText(), unit)
                                  : name + QStringLiteral("\n(") + unit + QLatin1Char(')');
        const double top = inputs.depthChart ? series.depthTopExtension : series.timeTopExtension;
        QList<double> data = sounding.*series.data;
        if (series.factor != 1) {
            for (double& value : data)
                value *= series.factor;
        }
        addSeries(caption(name, unit), title, series.axis, series.colour, top, series.kind,
                  series.gradient ? Paint(*series.gradient) : Paint(series.colour), data);
    }

    // The depth of every row as a shaded area, the last series of every time chart.
    void addDepthSeries() {
        // Goes through the same private addSeries, so it takes the next switch if one is left; its
        // black axis is added 100 points out on the left with a tenth of the span as headroom.
        addSeries(Kielet::loc_syvyysm(),
                  Kielet::loc_syvyys() + QStringLiteral("\n(") + Kielet::loc_m() + QLatin1Char(')'),
                  addedLeft100, 0x000000, 0.1, LayerKind::Area, depthGradient, sounding.syv);
    }

private:
    // The counter advances for every series, drawn or not, so series n always answers to switch n.
    // The switch is shown and captioned before its state is checked, so a series switched off
    // keeps its switch but gets no axis and no layer.
    void addSeries(const QString& name, const QString& title, AxisPlace place, Colour colour,
                   double topExtension, LayerKind kind, const Paint& paint,
                   const QList<double>& data) {
        const std::size_t counter = seriesCounter++;
        const bool hasSwitch = counter < recipe.switches.size();
        if (hasSwitch)
            recipe.switches[counter] = SwitchView{true, name};
        if (hasSwitch && !inputs.switchOn[counter])
            return;

        // Added axes are appended only for series that are drawn, so an added axis's index depends
        // on which switches are on; the layer records that index.
        const int axisIndex = takeAxis(place);
        Axis& axis = recipe.yAxes[std::size_t(axisIndex)];
        axis.title = title;
        axis.titleFontSize = titleFontSize;
        axis.axisColour = axis.labelColour = axis.titleColour = colour;
        axis.tickColour = defaultColour;
        axis.autoScale = AutoScale{topExtension, 0, 1.0};
        axis.labelFontSize = labelFontSize;

        Layer layer;
        layer.kind = kind;
        layer.data = data;
        layer.paint = paint;
        layer.name = name;
        layer.lineWidth = kind == LayerKind::Line ? 2 : 1;
        layer.barWidth = kind == LayerKind::Bar ? 10 : 0;
        layer.yAxis = axisIndex;
        // A depth chart places each row at its depth; a time chart spreads the rows evenly from
        // 0.5 to endTime, so 11 rows run from 0.5 to 5.0.
        if (inputs.depthChart)
            layer.x = sounding.syv;
        else
            layer.x = XSpan{0.5, endTime(sounding.syv.size())};
        recipe.layers.push_back(std::move(layer));
    }

    // Standard places reuse y axes 0 (left) and 1 (right). An added axis starts as the axis axisOn
    // gives for its side and stands offsetPoints × scaleFactor device pixels out: 50 at scale 2
    // gives 100, which the painter divides back to 50 chart points.
    int takeAxis(AxisPlace place) {
        if (place.kind == AxisPlace::Standard)
            return place.side == Side::Left ? 0 : 1;
        Axis added = axisOn(place.side);
        added.offset = saturatingInt(place.offsetPoints * recipe.scaleFactor);
        recipe.yAxes.push_back(added);
        return int(recipe.yAxes.size()) - 1;
    }

    const Kairaus& sounding;
    const BuildInputs& inputs;
    const int chartWidth;
    Recipe recipe;
    std::size_t seriesCounter = 0;
};

} // namespace

double endTime(qsizetype rows) {
    return double(rows - 1) / 2.0;
}

// With unit "kN", "ab_cd" gives "ab", "cd" and "(kN)" on three lines; a text with no "_" leaves an
// empty middle line, which titleLines drops when it splits the title.
QString brokenTitle(const QString& text, const QString& unit) {
    const QStringList fields = text.split(QLatin1Char('_'));
    const QString second = fields.size() > 1 ? fields.at(1) : QString();
    return fields.at(0) + QLatin1Char('\n') + second + QStringLiteral("\n(") + unit +
           QLatin1Char(')');
}

// A record whose laji has no method gets only what the constructor sets (size, scale factor and
// unclaimed switches), with no plot area, layers or legend.
Recipe build(const Kairaus& sounding, const BuildInputs& inputs) {
    ChartBuilder builder(sounding, inputs);
    if (const Method* method = methodOf(sounding.laji)) {
        builder.layOut(*method);
        for (const Series& series : method->series)
            builder.addSeries(series);
        if (!inputs.depthChart)
            builder.addDepthSeries();
    }
    return builder.take();
}

} // namespace chart
