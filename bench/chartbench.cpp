// Painting the chart of a 2,000-row press-hammer sounding on the graph page's canvas, against
// drawing the same points as bare polylines on a picture of the same size.

#include "../tests/graph/chartsoundings.h"
#include "barepolylines.h"
#include "benchmarks.h"
#include "graph/chartbuilder.h"
#include "graph/chartpainter.h"
#include "targetreport.h"


namespace {

const char* chartPaint = "chart/build and paint a 2,000-row press-hammer chart";
const char* chartPaintZoomed = "chart/same at zoom 10, the canvas's part";
const char* barePolylines = "chart/bare polylines of the same points";

constexpr QSize canvas{1000, 515};
constexpr int rows = 2000;

const Kairaus& sounding() {
    static const Kairaus record = chartSounding(1, rows);
    return record;
}

void paintChart(benchmark::State& state, int zoom) {
    chart::BuildInputs inputs;
    inputs.canvas = canvas;
    inputs.zoom = zoom;
    for (auto _ : state) {
        const chart::Recipe recipe = chart::build(sounding(), inputs);
        const QImage part = chart::renderPart(recipe, recipe.size.width() / 2, canvas.width());
        benchmark::DoNotOptimize(part.constBits());
    }
}

// The four series as polylines scaled into the canvas, without axes, labels or legend.
void paintPolylines(benchmark::State& state) {
    const Kairaus& record = sounding();
    QList<double> Kairaus::*const series[] = {&Kairaus::dataVoima, &Kairaus::dataVaanto,
                                              &Kairaus::data7, &Kairaus::data9};
    const double depth = record.syv.back();
    for (auto _ : state) {
        const QImage image = paintBarePolylines(record, series, canvas, 0, rows,
                                                [&](int row) { return record.syv[row] / depth; });
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

void registerChartBenchmarks(TargetReport& report) {
    timed(benchmark::RegisterBenchmark(barePolylines, paintPolylines));
    timed(benchmark::RegisterBenchmark(chartPaint, paintChart, 1));
    timed(benchmark::RegisterBenchmark(chartPaintZoomed, paintChart, 10));
    report.addTarget(chartPaint, barePolylines, 2.0);
    report.addTarget(chartPaintZoomed, barePolylines, 2.0);
}
