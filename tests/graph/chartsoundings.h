#pragma once

#include "record/kairaus.h"

#include <cmath>

// A sounding of method `laji` with `rows` data rows 2 cm apart whose measured lists each hold
// values of their own, so that a chart's layer shows which list it draws: force rises with depth
// and waves, torque and rotation follow with their own periods, blows come in steps.
inline Kairaus chartSounding(qint64 laji, int rows) {
    Kairaus sounding;
    sounding.laji = laji;
    for (int row = 0; row < rows; ++row) {
        const double depth = 0.02 * (row + 1);
        sounding.syv << depth;
        sounding.dataVoima << 4 + depth * 1.5 + 2 * std::sin(row / 17.0);
        sounding.dataVaanto << 30 + 25 * std::sin(row / 41.0) + depth * 3;
        sounding.data2 << 2 + depth * 0.8 + std::sin(row / 9.0);
        sounding.data4 << 0.05 + 0.03 * std::cos(row / 13.0);
        sounding.data5 << 6 + 3 * std::sin(row / 23.0);
        sounding.data6 << 1 + depth * 0.1 + 0.5 * std::sin(row / 7.0);
        sounding.data7 << 25 + 5 * std::cos(row / 29.0);
        sounding.data8 << 10 + (row / 10) % 7;
        sounding.data9 << (row / 10) % 9 + 1;
        sounding.data10 << 8 + 4 * std::cos(row / 19.0);
    }
    return sounding;
}
