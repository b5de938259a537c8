// Painting one canvas-wide view of the depth chart of a 5,000-row sounding of each method, at
// zoom 1 and zoom 10: the chart of a noisy sounding, whose columns jump across their whole range
// on every row, against the same view of a smooth one. The smooth press-hammer view is also set
// against drawing the rows it shows as bare polylines on a picture of the canvas's size. (Bare
// polylines of the noisy rows take seconds: every row's stroke crosses the whole height.)

#include "../tests/graph/chartsoundings.h"
#include "barepolylines.h"
#include "benchmarks.h"
#include "graph/chartbuilder.h"
#include "graph/chartpainter.h"
#include "targetreport.h"


#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

constexpr QSize canvas{1000, 515};
constexpr int rows = 5000;

struct Method {
    qint64 laji;
    const char* name;
};
constexpr Method methods[] = {{1, "press-hammer"}, {2, "weight"},  {3, "drill-rig"},
                              {4, "CPTU"},         {5, "MWD"},     {6, "vibratory"}};

QList<double> Kairaus::*const measured[] = {
    &Kairaus::dataVoima, &Kairaus::dataVaanto, &Kairaus::data2, &Kairaus::data4, &Kairaus::data5,
    &Kairaus::data6,     &Kairaus::data7,      &Kairaus::data8, &Kairaus::data9, &Kairaus::data10};

QList<double> Kairaus::*const pressHammerSeries[] = {&Kairaus::dataVoima, &Kairaus::dataVaanto,
                                                     &Kairaus::data7, &Kairaus::data9};

const Kairaus& smoothSounding(qint64 laji) {
    static std::map<qint64, Kairaus> records;
    auto found = records.find(laji);
    if (found == records.end())
        found = records.emplace(laji, chartSounding(laji, rows)).first;
    return found->second;
}

// The same rows, each measured column's values spread over its whole range in an order that
// jumps from near its bottom to near its top from one row to the next.
const Kairaus& noisySounding(qint64 laji) {
    static std::map<qint64, Kairaus> records;
    auto found = records.find(laji);
    if (found != records.end())
        return found->second;
    Kairaus noisy = smoothSounding(laji);
    for (const auto list : measured) {
        QList<double>& values = noisy.*list;
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        const double bottom = *low;
        const double span = *high - *low;
        for (int row = 0; row < rows; ++row) {
            const double spread = std::fmod(row * 0.6180339887, 1.0);
            values[row] = bottom + span * (row % 2 == 0 ? spread * 0.2 : 1 - spread * 0.2);
        }
    }
    return records.emplace(laji, std::move(noisy)).first->second;
}

std::string viewName(const Method& method, bool noisy, int zoom) {
    return std::string("chart/") + method.name + " view of a 5,000-row chart, " +
           (noisy ? "noisy" : "smooth") + ", zoom " + std::to_string(zoom);
}

std::string bareName(int zoom) {
    return "chart/bare polylines of the smooth press-hammer view's rows, zoom " +
           std::to_string(zoom);
}

// The view in the middle of the depth chart, as the canvas paints it after a scroll.
void paintView(benchmark::State& state, Method method, bool noisy, int zoom) {
    chart::BuildInputs inputs;
    inputs.canvas = canvas;
    inputs.zoom = zoom;
    const chart::Recipe recipe =
        chart::build(noisy ? noisySounding(method.laji) : smoothSounding(method.laji), inputs);
    const int left = (recipe.size.width() - canvas.width()) / 2;
    for (auto _ : state) {
        const QImage part = chart::renderPart(recipe, left, canvas.width());
        benchmark::DoNotOptimize(part.constBits());
    }
}

// The four series of the rows that the smooth press-hammer view shows, as antialiased polylines
// scaled into the canvas, without axes, labels or legend.
void paintPolylines(benchmark::State& state, int zoom) {
    const Kairaus& record = smoothSounding(1);
    const int first = (rows - rows / zoom) / 2;
    const int count = rows / zoom;
    for (auto _ : state) {
        const QImage image =
            paintBarePolylines(record, pressHammerSeries, canvas, first, count,
                               [&](int row) { return double(row - first) / count; });
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

void registerChartViewBenchmarks(TargetReport& report) {
    for (const int zoom : {1, 10}) {
        const std::string bare = bareName(zoom);
        timed(benchmark::RegisterBenchmark(bare.c_str(), paintPolylines, zoom));
        for (const Method& method : methods) {
            for (const bool noisy : {false, true}) {
                const std::string view = viewName(method, noisy, zoom);
                timed(benchmark::RegisterBenchmark(view.c_str(), paintView, method, noisy, zoom));
            }
        }
        report.addTarget(viewName(methods[0], false, zoom), bare, 2.0);
        for (const Method& method : methods)
            report.addTarget(viewName(method, true, zoom), viewName(method, false, zoom), 2.0);
    }
}
