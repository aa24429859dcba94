#pragma once
// The drawing of a chart: a widget showing bars or lines with a legend and a title. Qt Charts and
// the OpenGL libraries it pulls in are loaded only when the first chart is drawn (they would cost
// every start-up a good share of its time), from the module `liblumaro_charts.so` beside the program.
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class QChart;
class QWidget;

class GraficoVista
{
public:
    virtual ~GraficoVista() = default;

    // The widget that shows the chart; its parent is the one given at creation.
    virtual QWidget *widget() = 0;
    // The chart drawn, for whoever needs to read its series back.
    virtual QChart *chart() = 0;

    virtual void setTitolo(const QString &titolo) = 0;
    // One bar per (label, value), each its own legend entry.
    virtual void barre(const std::vector<std::pair<QString, double>> &colonne) = 0;
    // One line per name; row i gives the values of every line at x = i + 1.
    virtual void linee(const QStringList &nomi, const std::vector<std::vector<double>> &righe) = 0;
};

// A new chart widget under `parent`, or nullptr when the charts module cannot be loaded; `errore`
// then says why.
std::unique_ptr<GraficoVista> CreaGraficoVista(QWidget *parent, QString *errore = nullptr);
// The same from the first of these module files that loads.
std::unique_ptr<GraficoVista> CreaGraficoVistaDa(const QStringList &percorsi, QWidget *parent,
                                                 QString *errore = nullptr);

// The entry point the module exports.
extern "C" {
using CreaGraficoVistaFn = GraficoVista *(*)(QWidget *parent);
}
