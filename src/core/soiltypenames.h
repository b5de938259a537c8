#pragma once

#include <QString>

// The soil-type names: the caption of the soil types and, for each soil code 0 to 59, its code
// text (what the export writes) and its name (what the sounding window shows). They are
// localised texts like the others: the code text of row NN is looked up as "loc_maalajiNN0",
// its name as "loc_maalajiNN1".
namespace Kielet {

inline constexpr int soilTypeRows = 60;
// The last rows of the table, 57 to 59, are spares: they name no soil type and are never offered.
inline constexpr int spareSoilTypeRows = 3;
// The rows that name a soil type, row 0 ("Not selected") among them: 0 to 56.
inline constexpr int namedSoilTypeRows = soilTypeRows - spareSoilTypeRows;

enum class SoilColumn { code = 0, name = 1 };

// The caption "Soil type".
QString loc_maalaji();

// The code text or the name of the soil type in `row`; the empty text for a row outside the
// table.
QString loc_maalaji(int row, SoilColumn column);

} // namespace Kielet
