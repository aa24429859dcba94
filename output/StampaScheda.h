#pragma once
// The normal training sheet (every periodisation code but 14), printed as one print job or written
// as an HTML page when sFileHTML is set: legend pages with the exercise pictures and the stretching
// plate when asked, then the trainings iDaSeduta..iASeduta two to a page, with their totals.
// It reads the expanded training that the preparation has filled and computes each training
// through CalcoloScheda().
#include <QVector>
#include <QtGlobal>

class Printer;

namespace modStampa {

class PagineScheda;

// The whole sheet. A range outside the cycle is refused before anything is printed; on any
// failure the document (or the HTML page) is dropped and the failure goes on to the caller.
// AllenamentoCorrente is given back its value in every case.
void StampaSchedaAllenamento();

// The column starts the sheet measures in Arial 10: legend L0..L6 and training T0..T10.
struct tColonne
{
    double L[7];
    double T[11];
};
tColonne MisuraColonne(const Printer &printer);

// One legend page: the exercise table and the picture grid of stored workout s.
void PaginaLegenda(Printer &printer, const tColonne &colonne, qint16 s);
// Distinct exercise numbers of all the stored workouts, in the order their lines bring them:
// positions 1..count, position 0 unused (141 positions).
QVector<qint16> ElencoEserciziLegenda(qint16 &count);

// Whether every line of workout 0 is a running line (its kilocalorie line is printed).
bool ProgrammaDiCorsa();
// The training pages of the range (printer mode), each block right after its computation.
void PagineSedute(Printer &printer, PagineScheda &pagine, const tColonne &colonne);
// One training block at the top (b 0) or bottom (b 1) of a page.
void BloccoSeduta(Printer &printer, const tColonne &colonne, qint16 n, int b, bool corsa);

} // namespace modStampa

namespace modStampa {

// Training n of the range: AllenamentoCorrente, progression step and workout, then the
// computation; primo and ultimo are the training's lines.
void CalcolaSedutaScheda(qint16 n, qint16 &primo, qint16 &ultimo);

} // namespace modStampa
