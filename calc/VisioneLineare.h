#pragma once
// What the linear viewer computes and shows of the current programme, apart from its window: the
// training it resumes at, the computation of one training, the row of the view table each line
// becomes, the running figures and the period series. Everything works on the shared expanded
// training modKorlib::AllenamentoEspanso, which the linear expansion has filled.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class clsVSKORM01;

namespace modKorlib {
class ComputationJob;
}

namespace VisioneLineare {

// Trainings of the cycle: T of the periodisation code times the workouts per micro-cycle.
qint16 NumeroAllenamenti();

// The training the viewer opens at: 1 when none was confirmed; otherwise the one after the last
// confirmed when the periodisation description begins with a larger number, else the last
// confirmed itself; always within 1 to `totale`.
qint16 SedutaDiRipresa(std::optional<qint32> ultimaConfermata, const QString &periodizzazione, qint16 totale);

// Computes training n (the caller checked it lies in the cycle) in the viewer session's job: its
// step, workout and every line of that workout, and the workout totals. Arithmetic and database
// faults are thrown.
void CalcolaAllenamento(qint16 n, modKorlib::ComputationJob &job);

// The lines of the workout computed last.
int PrimaLinea();
int UltimaLinea();

// Fills the record with line L as the viewer's grid shows it, and keeps its load text in TestoCarico.
// A distance line shows the metres as its modality, its time as its load and the unit "T".
void ComponiRiga(int L, clsVSKORM01 &riga);
bool LineaDiDistanza(int L);

// The three totals as the viewer's labels show them: load and distance "###,##0.0", the time as
// hours, minutes and seconds; each followed by one blank.
struct TestiTotali {
    QString carico;
    QString metri;
    QString tempo;
};
TestiTotali Totali();

// Kilocalories, grams of fat and oxygen uptake of the workout computed last ("#0.00"); the uptake
// is empty when the workout has no running minutes.
struct FigureCorsa {
    QString kcal;
    QString grassi;
    QString vo2;
};
FigureCorsa FigureDiCorsa();

// The period series of the cycle: `calcola(i)` computes training i for i = 1..count, and the load,
// distance and time of each are kept in StatoVisione as whole percentages of each series' maximum
// (zeros for a series whose values are all 0). A fault thrown by `calcola` leaves the series as
// they were and reaches the caller.
void SeriePeriodo(qint16 count, const std::function<void(qint16)> &calcola);

} // namespace VisioneLineare
