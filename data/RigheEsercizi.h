#pragma once
// How a stored exercises text (the memo column Esercizi of programme workouts and speciality
// templates) splits into rows and fields: twenty rows, each followed by "^", of twelve fields, each
// followed by "#", the unit of measure in the ninth. The workout codec and the SQL function that
// looks into stored rows (USA_UM, data/SqlFunctions) read through these alone, so a damaged text
// reads alike in both.
#include <QChar>
#include <QStringView>
#include <array>

namespace RigheEsercizi {

constexpr int kRighePerTesto = 20;
constexpr int kCampiPerRiga = 12;
constexpr int kCampoUM = 8; // the unit of measure, counting fields from 0
inline constexpr QChar kFineRiga{u'^'};
inline constexpr QChar kFineCampo{u'#'};
inline constexpr QChar kCampoVuoto{u'\0'}; // every field of an empty row holds it

// The twenty rows, each without its "^"; a row whose "^" is missing and every row after it are
// empty, and what follows the twentieth "^" is no row.
std::array<QStringView, kRighePerTesto> VisteRighe(QStringView testo);

// The twelve fields of a row, trimmed of blanks, a lone code 0 read as empty; a field whose "#" is
// missing and every field after it are empty.
std::array<QStringView, kCampiPerRiga> VisteCampi(QStringView riga);

// True when a row of the text names the unit in its unit field, compared as the unit table's key
// compares (letters of the English alphabet in either case, everything else exactly). An empty
// unit is named by no row: an empty unit field means that the row has none.
bool TestoUsaUnita(QStringView testo, QStringView unita);

} // namespace RigheEsercizi
