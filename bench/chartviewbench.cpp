// Painting one canvas-wide view of a 5,000-row press-hammer chart whose columns jump across
// their whole range on every row (a noisy sensor), against the same rows smooth, at zoom 1 and
// zoom 10; each against drawing the smooth rows that view shows as bare polylines on a picture of
// the canvas's size. (Bare polylines of the jumpy rows take seconds: every row's stroke crosses
// the whole height.)

#include "../tests/graph/chartsoundings.h"
#include "barepolylines.h"
#include "benchmarks.h"
#include "graph/chartbuilder.h"
#include "graph/chartpainter.h"
#include "targetreport.h"


#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr QSize canvas{1000, 515};
constexpr int rows = 5000;

QList<double> Kairaus::*const series[] = {&Kairaus::dataVoima, &Kairaus::dataVaanto,
                                          &Kairaus::data7, &Kairaus::data9};

const Kairaus& smoothSounding() {
    static const Kairaus record = chartSounding(1, rows);
    return record;
}

// The same rows, each column's values spread over its whole range in an order that jumps from
// near its bottom to near its top from one row to the next.
const Kairaus& jumpySounding() {
    static const Kairaus record = [] {
        Kairaus jumpy = smoothSounding();
        for (const auto list : series) {
            QList<double>& values = jumpy.*list;
            const auto [low, high] = std::minmax_element(values.begin(), values.end());
            const double bottom = *low;
            const double span = *high - *low;
            for (int row = 0; row < rows; ++row) {
                const double spread = std::fmod(row * 0.6180339887, 1.0);
                values[row] = bottom + span * (row % 2 == 0 ? spread * 0.2 : 1 - spread * 0.2);
            }
        }
        return jumpy;
    }();
    return record;
}

std::string name(const char* what, bool jumpy, int zoom) {
    return std::string("chart/") + what + (jumpy ? ", jumpy" : ", smooth") + ", zoom " +
           std::to_string(zoom);
}

// The view in the middle of the chart, as the canvas paints it after a scroll.
void paintView(benchmark::State& state, bool jumpy, int zoom) {
    chart::BuildInputs inputs;
    inputs.canvas = canvas;
    inputs.zoom = zoom;
    const chart::Recipe recipe = chart::build(jumpy ? jumpySounding() : smoothSounding(), inputs);
    const int left = (recipe.size.width() - canvas.width()) / 2;
    for (auto _ : state) {
        const QImage part = chart::renderPart(recipe, left, canvas.width());
        benchmark::DoNotOptimize(part.constBits());
    }
}

// The four series of the rows that the same view shows, as antialiased polylines scaled into the
// canvas, without axes, labels or legend.
void paintPolylines(benchmark::State& state, bool jumpy, int zoom) {
    const Kairaus& record = jumpy ? jumpySounding() : smoothSounding();
    const int first = (rows - rows / zoom) / 2;
    const int count = rows / zoom;
    for (auto _ : state) {
        const QImage image =
            paintBarePolylines(record, series, canvas, first, count,
                               [&](int row) { return double(row - first) / count; });
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

void registerChartViewBenchmarks(TargetReport& report) {
    for (const int zoom : {1, 10}) {
        const std::string bare = name("bare polylines of that view's rows", false, zoom);
        timed(benchmark::RegisterBenchmark(bare.c_str(), paintPolylines, false, zoom));
        for (const bool jumpy : {false, true}) {
            const std::string view = name("one view of a 5,000-row chart", jumpy, zoom);
            timed(benchmark::RegisterBenchmark(view.c_str(), paintView, jumpy, zoom));
            report.addTarget(view, bare, 2.0);
        }
        report.addTarget(name("one view of a 5,000-row chart", true, zoom),
                         name("one view of a 5,000-row chart", false, zoom), 2.0);
    }
}
