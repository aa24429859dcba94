#pragma once
// What the training sheets ask of the training computation and of the HTML writer, reached through
// one table of functions. The program sets the table once at start-up; a test sets its own to fill
// the expanded training by hand or to record the HTML pages asked for.
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <functional>

namespace modStampa {

struct tCalcoloScheda
{
    // Fills the expanded training for printing a linear programme (number, whole-cycle flag).
    std::function<void(qint32 numero, qint16 tutto)> PreparaStampa;
    // Fills workout 0 and the pyramid tables for printing a pyramidal programme.
    std::function<void(qint32 numero)> PreparaStampaPiramidale;
    // Computes training n (progression step passo) over the lines primo..ultimo of its workout.
    std::function<void(qint16 n, qint16 passo, qint16 primo, qint16 ultimo)> CalcolaSeduta;
    // Minutes written as hours, minutes and seconds ("1:30:30").
    std::function<QString(double minuti)> FormatoOre;
    // A load rounded to the unit's step (a 0 step becomes 2.5 in the caller's variable).
    std::function<double(double valore, double segno, double &passo)> ArrotondaCarico;
};

struct tScrittoreHTML
{
    std::function<void()> ApriFileHTML;  // opens sFileHTML; throws when it can't
    std::function<void()> ScriviTestaHTML;
    // The distinct exercises of the legend: positions 1..count of elenco (position 0 unused).
    std::function<void(const QVector<qint16> &elenco, qint16 count)> ScriviLegendaHTML;
    std::function<void(const QString &percorso)> ScriviImmagineHTML;
    // One computed training as a page body: lines primo..ultimo of the expanded training.
    std::function<void(qint16 primo, qint16 ultimo)> ScriviTabellaHTML;
    std::function<void()> ChiudiFileHTML; // closes the page, keeping it
    // Drops the page being written after a failure, so no half page is kept and nothing stays
    // open; must do nothing when no page is open.
    std::function<void()> AnnullaFileHTML;
    // The whole pyramidal page (legend flag: the stretching plate).
    std::function<void(bool legenda)> EsportaPiramidaleHTML;
};

// The tables in force. PreparaStampaPiramidale starts on the program's own loader; the others are
// empty until set, and a sheet that needs an empty one fails with a message.
tCalcoloScheda &CalcoloScheda();
tScrittoreHTML &ScrittoreHTML();

} // namespace modStampa
