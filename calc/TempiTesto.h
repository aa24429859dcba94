#pragma once
// Time texts of the workout computation: recoveries, pauses and paces read as seconds, durations
// written as hours, minutes and seconds, and the pace of a run per kilometre.
#include <QString>

namespace modKorlib {

// Seconds of a text of minutes, a point and seconds ("1.30" is 90; a backquote counts as a point,
// trailing backquotes are dropped; the seconds are taken as written, "2.75" is 195); 0 when empty.
double SecondiDaTesto(const QString &text);

// Seconds of a time text "h:mm:ss", hours of any length: "1:02:03" is 3723 and "12:00:00" is 43200;
// each part is read by its leading number. A text without exactly two colons is not a time: 0.
double TempoInSecondi(const QString &text);

// Seconds as "h:mm:ss:0", the seconds rounded half to even: 3725 gives "1:02:05:0".
QString SecondiInTempo(double secondi);

// A duration in minutes as hours, minutes and seconds: 90.5 gives "1:30:30".
QString FormatoOre(double minuti);

// Minutes per kilometre as the pace of a run: 60 / 18 gives "3'20'' km".
QString TestoPasso(double minutiAlKm);

} // namespace modKorlib
