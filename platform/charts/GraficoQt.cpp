// The charts module: the chart drawing on Qt Charts, loaded by the program when it draws its first
// chart. It depends on Qt alone, so that it needs nothing of the program it is loaded into.
#include "forms/GraficoVista.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// A step of 1, 2 or 5 times a power of ten that divides the span into at most `parti` parts.
double passoTondo(double ampiezza, int parti)
{
    const double grezzo = ampiezza / parti;
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * potenza >= grezzo * (1 - 1e-9))
            return m * potenza;
    return 10 * potenza;
}

// A value axis from zero (or below, for negative values) to past the largest value, ticking at a round
// step and showing as many decimals as the step has, so that every label is the exact value of its
// tick. All values zero still give an axis from 0 to 1.
void assiValori(QValueAxis *asse, double minimo, double massimo)
{
    minimo = std::min(0.0, minimo);
    massimo = std::max(0.0, massimo);
    if (massimo - minimo <= 0)
        massimo = 1;
    const double passo = passoTondo(massimo - minimo, 5);
    const double basso = std::floor(minimo / passo + 1e-9) * passo;
    const double alto = std::ceil(massimo / passo - 1e-9) * passo;
    const int decimali = std::max(0, int(-std::floor(std::log10(passo) + 1e-9)));
    asse->setTickType(QValueAxis::TicksDynamic);
    asse->setTickAnchor(0);
    asse->setTickInterval(passo);
    asse->setRange(basso, alto);
    asse->setLabelFormat(QStringLiteral("%.%1f").arg(decimali));
}

// The trainings' axis: ticks on whole trainings only, every one while they are few, every 2, 5, 10...
// beyond. A single training sits in the middle of its axis.
void asseAllenamenti(QValueAxis *asse, qsizetype quanti)
{
    asse->setLabelFormat(QStringLiteral("%.0f"));
    asse->setTickType(QValueAxis::TicksDynamic);
    const double passo = quanti <= 12 ? 1 : passoTondo(double(quanti - 1), 10);
    asse->setTickAnchor(passo > 1 ? 0 : 1); // 5, 10, 15... rather than 1, 6, 11...
    asse->setTickInterval(passo);
    if (quanti <= 1)
        asse->setRange(0.5, 1.5);
    else
        asse->setRange(1, double(quanti));
}

class GraficoQt final : public GraficoVista
{
public:
    explicit GraficoQt(QWidget *parent) : m_vista(new QChartView(new QChart, parent))
    {
        m_vista->setRenderHint(QPainter::Antialiasing);
        chart()->legend()->setVisible(true);
        chart()->legend()->setAlignment(Qt::AlignRight);
        chart()->setLocalizeNumbers(true); // "0,5" under the Italian locale
    }

    QWidget *widget() override { return m_vista; }
    QChart *chart() override { return m_vista->chart(); }
    void setTitolo(const QString &titolo) override { chart()->setTitle(titolo); }

    void barre(const std::vector<std::pair<QString, double>> &colonne) override
    {
        auto *serie = new QBarSeries;
        for (const auto &[etichetta, valore] : colonne) {
            auto *set = new QBarSet(etichetta);
            *set << valore;
            serie->append(set);
        }
        chart()->addSeries(serie);
        auto *x = new QBarCategoryAxis;
        x->append(QStringLiteral(" "));
        chart()->addAxis(x, Qt::AlignBottom);
        serie->attachAxis(x);
        auto *y = new QValueAxis;
        chart()->addAxis(y, Qt::AlignLeft);
        serie->attachAxis(y);
        double minimo = 0, massimo = 0;
        for (const auto &colonna : colonne) {
            minimo = std::min(minimo, colonna.second);
            massimo = std::max(massimo, colonna.second);
        }
        assiValori(y, minimo, massimo);
    }

    void linee(const QStringList &nomi, const std::vector<std::vector<double>> &righe) override
    {
        auto *x = new QValueAxis;
        auto *y = new QValueAxis;
        chart()->addAxis(x, Qt::AlignBottom);
        chart()->addAxis(y, Qt::AlignLeft);
        double minimo = 0, massimo = 0;
        for (int s = 0; s < nomi.size(); ++s) {
            auto *serie = new QLineSeries;
            serie->setName(nomi[s]);
            for (std::size_t i = 0; i < righe.size(); ++i) {
                const double v = righe[i].at(std::size_t(s));
                serie->append(double(i + 1), v);
                minimo = std::min(minimo, v);
                massimo = std::max(massimo, v);
            }
            chart()->addSeries(serie);
            serie->attachAxis(x);
            serie->attachAxis(y);
        }
        // The axes take their ranges once the series are attached, which would widen them otherwise.
        asseAllenamenti(x, qsizetype(righe.size()));
        assiValori(y, minimo, massimo);
    }

private:
    QChartView *m_vista; // owned by its parent widget
};

} // namespace

extern "C" Q_DECL_EXPORT GraficoVista *lumaro_crea_grafico(QWidget *parent)
{
    return new GraficoQt(parent);
}
