#pragma once
// Operations on the exercise rows of a workout, shared by the programme editor's loading, its grid
// and its clipboards, and by the speciality window's grid; they touch no window and no database.
// Rows are numbered 1 to 20 and stored under the keys "01" to "20".
#include "calc/clsAllenamento.h"

#include <QList>
#include <QString>
#include <array>

namespace modKorlib {

// Replaces the rows of seduta by twenty empty rows keyed "01" to "20".
void AzzeraAllenamento(clsAllenamento &seduta);

// Row `riga` becomes an empty row and the rows below it move down one place. Refused (false, nothing
// changed) when row 20 holds an exercise, which would be lost.
bool InserisciRiga(clsAllenamento &seduta, int riga);
// What the windows say when InserisciRiga refuses.
QString RigaVentiOccupata();

// Row `riga` goes, the rows below it move up one place and row 20 becomes empty.
void CancellaRiga(clsAllenamento &seduta, int riga);

// The clipboard receives the values of row `riga` as they are now.
void CopiaRiga(const clsAllenamento &seduta, int riga, clsRecord &appunti);
// Row `riga` becomes a copy of the clipboard's values.
void IncollaRiga(clsAllenamento &seduta, int riga, const clsRecord &appunti);

// `destinazione` becomes twenty copies of the rows of `origine` keyed "01" to "20" (an empty row for
// a key `origine` lacks); it shares no row with `origine`.
void CopiaAllenamento(clsAllenamento &destinazione, const clsAllenamento &origine);
// Pastes the workout clipboard; false, nothing changed, when it holds no rows.
bool IncollaAllenamento(clsAllenamento &seduta, const clsAllenamento &appunti);

// The header values of one workout of a programme, besides its rows.
struct TestataSeduta
{
    double CaricoMinimo = 0, CaricoMassimo = 0, CaricoLimite = 0, PercentualeScarico = 0;
    QString Tipologia, Specialita;
    bool operator==(const TestataSeduta &) const = default;
};

// Empties workout `corrente` (0 to 6) of a programme of seven workouts in sequence: workouts
// corrente + 1 to 6 move up one place with their header values, and the last workout is left with
// empty rows and its own header values.
void TogliAllenamento(std::array<clsAllenamento, 7> &sedute, std::array<TestataSeduta, 7> &testate, int corrente);

// The rows of a workout the computation reads: its leading rows, from row 1 up to the first without
// an exercise (a row the workout lacks counts as one). Stored programmes and their figures rely on it.
int RigheLette(const clsAllenamento &seduta);
// The rows (1 to 20) holding an exercise below the first row without one: stored and shown, but left
// out of everything the computation gives (viewers, sheets, totals).
QList<int> RigheEscluse(const clsAllenamento &seduta);
// True when a row of the workout, wherever it stands, holds an exercise.
bool ConEsercizi(const clsAllenamento &seduta);
// The workouts of a programme, 0 to 7, that the computation reads once they are stored under
// periodisation `codice`: counted by the computation's own rule (SeduteDelCiclo) on the text each is
// stored as, workout 1 alone up to code 14, those before the first whose row 1 holds no exercise
// above. The workouts after them are left out, whatever they hold.
int SeduteLette(const std::array<clsAllenamento, 7> &sedute, qint16 codice);

// A row that holds something (a description, equipment, modality, grip, a unit, a load other than
// zero, a quality) but no exercise: it is stored as an empty row, so what it holds would be lost.
bool RigaSenzaEsercizio(const clsRecord &riga);
// The first such row of a workout (1 to 20); 0 when there is none.
int PrimaRigaSenzaEsercizio(const clsAllenamento &seduta);

// The exercise number of a grid cell as plain digits ("5" for "005"); empty when the cell holds no
// number (0 is no exercise).
QString NumeroDettaglio(const QString &cella);

} // namespace modKorlib
