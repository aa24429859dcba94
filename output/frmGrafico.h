#pragma once
// The window of one chart: the chart fills it, F10 prints a picture of the window on the current
// printer (a failure is told once and the window stays open), Esc closes it. The load, quality,
// period and annual charts are built on it.
#include "calc/ProgrammaCorrente.h"
#include "output/DatiGrafici.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class GraficoVista;
class QChart;

class frmGrafico : public QDialog
{
    Q_OBJECT
public:
    ~frmGrafico() override;

    // The chart's widget; an empty one when the charts cannot be drawn.
    QWidget *MSChart1;
    // The chart drawn, nullptr when the charts cannot be drawn.
    QChart *chart() const;

    // Without the charts module the window is not shown: its failure was told when it was built.
    int exec() override;

    // Prints the window's picture: one document of one picture on the current printer.
    bool Stampa();

    // "Allenamento N°" + identifier + " del " + date + " - Sig: " + athlete.
    static QString Titolo(const ProgrammaCorrente &programma);

protected:
    // `larghezza`, `altezza`: the window's size in twips.
    frmGrafico(const QString &caption, int larghezza, int altezza, QWidget *parent);

    void setTitolo(const QString &titolo);
    // One bar per column, each its own legend entry.
    void Barre(const std::vector<DatiGrafici::tColonna> &colonne);
    // One line per series name, the value of row i at x = i (1-based), rows without labels.
    void Linee(const QStringList &nomi, const std::vector<DatiGrafici::tRiga> &righe);

    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<GraficoVista> m_vista;
};
