#include "graph/inkrows.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr int fraction = 16; // bits of a fixed-point position
constexpr qint64 one = qint64(1) << fraction;

// `value` in whole 65,536ths, within [low, high]; NaN gives `low`.
qint64 fixedPoint(double value, qint64 low, qint64 high) {
    const double scaled = value * double(one);
    if (!(scaled >= double(low)))
        return low;
    return scaled >= double(high) ? high : qint64(std::floor(scaled + 0.5));
}

// The ink of a pixel covered `cover` 65,536ths, as alpha.
uint alphaOf(qint64 cover) {
    return uint((cover * 255 + one / 2) >> fraction);
}

void add(QRgb& pixel, uint alpha) {
    pixel = std::min(alpha + uint(qAlpha(pixel)), 255u) << 24;
}

// Inks the pixels of `line` from `from` to `to` (fixed point, within the line).
void inkBetween(QRgb* line, qint64 from, qint64 to) {
    if (from >= to)
        return;
    const qint64 first = from >> fraction;
    const qint64 last = to >> fraction;
    if (first == last) {
        add(line[first], alphaOf(to - from));
        return;
    }
    add(line[first], alphaOf(((first + 1) << fraction) - from));
    for (qint64 pixel = first + 1; pixel < last; ++pixel)
        line[pixel] = 0xFF000000;
    if (const uint alpha = alphaOf(to - (last << fraction)))
        add(line[last], alpha);
}

} // namespace

InkRows::InkRows(QImage& picture)
    : bits(picture.bits())
    , stride(picture.bytesPerLine())
    , height(picture.height())
    , pixels(picture.width()) {}

void InkRows::addSpan(int row, double left, double right) {
    if (row < 0 || row >= height)
        return;
    const qint64 end = qint64(pixels) << fraction;
    inkBetween(lineAt(row), fixedPoint(left, 0, end), fixedPoint(right, 0, end));
}

void InkRows::addBand(int anchor, int first, int end, double left, double slant, double width) {
    first = std::max(first, 0);
    end = std::min(end, height);
    if (first >= end)
        return;
    const qint64 limit = qint64(pixels) << fraction;
    // Far enough to hold any band that can show, near enough to add rows without overflow.
    const qint64 reach = qint64(1) << 40;
    const qint64 step = fixedPoint(slant, -reach, reach);
    const qint64 across = fixedPoint(width, 0, reach);
    qint64 from = fixedPoint(left, -reach, reach) + qint64(first - anchor) * step;
    for (int row = first; row < end; ++row, from += step) {
        const qint64 to = from + across;
        inkBetween(lineAt(row), std::clamp<qint64>(from, 0, limit),
                   std::clamp<qint64>(to, 0, limit));
    }
}

} // namespace chart
