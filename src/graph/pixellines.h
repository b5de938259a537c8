#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

// Lines across a pixel, along rows or along columns, on which a stroke's share of the pixel is
// measured: the mean of the lengths that the stroke covers on them. So few that the share stays
// within about a 128th of the pixel, where the stroke's edge is straight or bends, runs steep or
// turns back.

// The most lines across a pixel, and those beside the pen's round cap.
inline constexpr int finestLines = 16;
inline constexpr int capLines = 5;
// The most lines that PixelLines holds: those on both sides of a cap's turn.
inline constexpr int mostLines = finestLines + 2;

// The lines a pixel apart that an edge needs which moves by `slant` from one line to the next (a
// kink of that much in a straight edge alike): its midpoints miss at most a 128th of the pixel.
int linesFor(double slant);

// The lines that a circle of radius r needs across the pixel [at, at + 1] along them, the circle's
// extent across them being [from, from + 2r]: more where it runs along the lines and bends most.
int linesForCircle(double from, double at, double r);

// The lines across one pixel, the pixel being [at, at + 1] across them: evenly spread, or where a
// round cap turns back within the pixel, lines on each side of the turn that crowd towards it
// (where the cap's edge bends most: along them it goes as the root of the distance to the turn).
class PixelLines {
public:
    explicit PixelLines(int pixel)
        : at(pixel) {}

    // The evenly spread lines: at least `count` of them.
    void need(int count) { lines = std::max(lines, count); }
    int evenLines() const { return lines; }

    // A cap on a circle of radius r whose extent across the lines is [from, from + 2r], which
    // turns back at `from` (where `first`) and at `from + 2r` (where `second`).
    void needCap(double from, double r, bool first, bool second) {
        for (const double end : {first ? from : none, second ? from + 2 * r : none}) {
            if (end >= at && end <= at + 1) {
                turnsTwice = turnsTwice || (turns() && turn != end);
                turn = end;
            }
        }
        need(linesForCircle(from, at, r));
    }
    bool turns() const { return turn != none && !turnsTwice; }
    int count() const {
        if (!turns())
            return turnsTwice ? finestLines : lines;
        return linesBeside(turn - at) + linesBeside(at + 1 - turn);
    }

    // Calls f(position, weight) for each line, the weights adding up to 1.
    template <class F> void forEachLine(F f) const {
        if (!turns()) {
            const int even = turnsTwice ? finestLines : lines;
            for (int line = 0; line < even; ++line)
                f(at + (line + 0.5) / even, 1.0 / even);
            return;
        }
        // position = turn ∓ length × s², evenly spread in s from 0 to 1 on each side.
        for (const double length : {turn - at, turn - at - 1}) {
            const int beside = linesBeside(std::abs(length));
            for (int line = 0; line < beside; ++line) {
                const double s = (line + 0.5) / beside;
                f(turn - length * s * s, std::abs(length) * 2 * s / beside);
            }
        }
    }

    bool operator==(const PixelLines&) const = default;

private:
    static constexpr double none = std::numeric_limits<double>::infinity();

    // The lines on a side of the turn, `length` long.
    int linesBeside(double length) const {
        return length > 0 ? std::max(2, int(std::ceil(lines * length))) : 0;
    }

    int at;
    int lines = 1;
    double turn = none;
    bool turnsTwice = false;
};

} // namespace chart
