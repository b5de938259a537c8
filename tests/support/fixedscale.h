#pragma once

#include "widgets/scalefactor.h"

// A scale factor of the tests' choosing for every window.
class FixedScale final : public ScaleFactor {
public:
    explicit FixedScale(double ratio)
        : scale(ratio) {}
    double of(const QWidget&) const override { return scale; }
    double scale;
};
