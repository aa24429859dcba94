#pragma once
// The pyramidal training sheet (periodisation code 14): the legend page with its picture grid and
// the stretching plate when asked, then the exercise blocks, ten to a page, all in one print job;
// or the pyramidal HTML page when sFileHTML is set.
#include <QString>
#include <QtGlobal>

class Printer;

namespace modStampa {

class PagineScheda;

// The whole sheet. On any failure the document is dropped and the failure goes on to the caller;
// AllenamentoCorrente is given back its value in every case, and after a job that ends normally
// the printer has its scale and font back.
void StampaPiramidale();
// The block pages (scale 12000 wide), each begun through `pagine`.
void StampaBlocchiPiramidali(Printer &printer, PagineScheda &pagine);
// The heading of a block page: the title from the left and "Pg. " and the page number.
void IntestazionePaginaPiramidale(const QString &sIntestazione, qint16 iPagina);
void IntestazionePaginaPiramidale(Printer &printer, const QString &sIntestazione, qint16 iPagina);
// The legend page: the exercise table and the picture grid of workout 0.
void LegendaPiramidale(Printer &printer);

} // namespace modStampa
