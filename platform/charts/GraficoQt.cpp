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

namespace {

class GraficoQt final : public GraficoVista
{
public:
    explicit GraficoQt(QWidget *parent) : m_vista(new QChartView(new QChart, parent))
    {
        m_vista->setRenderHint(QPainter::Antialiasing);
        chart()->legend()->setVisible(true);
        chart()->legend()->setAlignment(Qt::AlignRight);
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
        y->setLabelFormat(QStringLiteral("%.0f"));
        chart()->addAxis(y, Qt::AlignLeft);
        serie->attachAxis(y);
        if (colonne.empty())
            y->setRange(0, 1);
        else
            y->applyNiceNumbers();
    }

    void linee(const QStringList &nomi, const std::vector<std::vector<double>> &righe) override
    {
        auto *x = new QValueAxis;
        x->setLabelFormat(QStringLiteral("%d"));
        x->setRange(1, std::max<qsizetype>(2, qsizetype(righe.size())));
        auto *y = new QValueAxis;
        y->setLabelFormat(QStringLiteral("%.0f"));
        chart()->addAxis(x, Qt::AlignBottom);
        chart()->addAxis(y, Qt::AlignLeft);
        double massimo = 0;
        for (int s = 0; s < nomi.size(); ++s) {
            auto *serie = new QLineSeries;
            serie->setName(nomi[s]);
            for (std::size_t i = 0; i < righe.size(); ++i) {
                const double v = righe[i].at(std::size_t(s));
                serie->append(double(i + 1), v);
                massimo = std::max(massimo, v);
            }
            chart()->addSeries(serie);
            serie->attachAxis(x);
            serie->attachAxis(y);
        }
        y->setRange(0, massimo > 0 ? massimo : 1);
        y->applyNiceNumbers();
    }

private:
    QChartView *m_vista; // owned by its parent widget
};

} // namespace

extern "C" Q_DECL_EXPORT GraficoVista *lumaro_crea_grafico(QWidget *parent)
{
    return new GraficoQt(parent);
}
