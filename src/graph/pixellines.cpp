#include "graph/pixellines.h"

namespace chart {

int linesFor(double slant) {
    if (!(slant < finestLines * finestLines))
        return finestLines;
    return std::clamp(int(std::ceil(4 * std::sqrt(slant))), 1, finestLines);
}

int linesForCircle(double from, double at, double r) {
    const double to = from + 2 * r;
    if ((from >= at && from <= at + 1) || (to >= at && to <= at + 1))
        return capLines; // it turns back within the pixel
    if (at + 1 < from || at > to)
        return 1;
    // Where it runs most along the lines within the pixel: its slant there, and how it bends.
    const double centre = from + r;
    const double off = std::min(std::max(std::abs(at - centre), std::abs(at + 1 - centre)), r);
    const double across = std::sqrt(r * r - off * off);
    const double bend = r * r / (across * across * across);
    const double bendLines = std::ceil(2.3 * std::sqrt(bend));
    return std::max(linesFor(off / across), bendLines < finestLines ? int(bendLines) : finestLines);
}

} // namespace chart
