#pragma once
// Time texts of the workout computation: recoveries, pauses and paces read as seconds, durations
// written as hours, minutes and seconds, and the pace of a run per kilometre.
#include <QString>

namespace modKorlib {

// Seconds of a text of minutes, a point and seconds ("1.30" is 90; a backquote counts as a point,
// trailing backquotes are dropped; the seconds are taken as written, "2.75" is 195); 0 when empty.
double SecondiDaTesto(const QString &text);

// A duration in minutes as hours, minutes and seconds: 90.5 gives "1:30:30".
QString FormatoOre(double minuti);

// Minutes per kilometre as the pace of a run: 60 / 18 gives "3'20'' km".
QString TestoPasso(double minutiAlKm);

} // namespace modKorlib
