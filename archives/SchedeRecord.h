#pragma once
// Printed one-page cards of an exercise, a quality and an athlete, straight to the current printer
// (or to the printer given, for tests). A card takes its values from the caller, so a window hands
// over what it shows. A failing printer is told once in the message box and leaves no document
// open; the result tells whether the card was printed.
#include <QImage>
#include <QStringList>

class Printer;
class clsAnagrafica;
class clsEsercizi;

// The exercise with its picture (a null image when the window shows none).
bool StampaEsercizio(const clsEsercizi &esercizio, const QImage &picture);
bool StampaEsercizio(Printer &printer, const clsEsercizi &esercizio, const QImage &picture);

// The quality from the texts of the window's 29 fields, in field order (missing ones print empty).
bool StampaQualita(const QStringList &valori);
bool StampaQualita(Printer &printer, const QStringList &valori);

bool StampaAtleta(const clsAnagrafica &atleta);
bool StampaAtleta(Printer &printer, const clsAnagrafica &atleta);
