#pragma once
// State the viewers leave for the charts and print dialogs opened from them: which viewer is open
// and the period series of the linear viewer. It keeps its contents after a viewer closes, until
// the next viewer or print job overwrites it.
#include <QString>
#include <array>

namespace StatoVisione {

// "Lineare" while the linear viewer is open, "Piramidale" while the pyramidal one is.
inline QString sModoVisione;

// Period-chart series, one value per training 1..36 (index 0 unused).
inline std::array<double, 37> dGraficoCarico{};
inline std::array<double, 37> dGraficoTempo{};
inline std::array<double, 37> dGraficoMetri{};

} // namespace StatoVisione
