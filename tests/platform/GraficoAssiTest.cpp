// The numbers along a chart's axes, read from the labels drawn as the coach sees them: the trainings'
// axis ticks at whole trainings, the values' axis at round steps whose labels are exact, and a chart of
// zeros keeps its numbers.
#include "forms/GraficoVista.h"

#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

namespace {

// The labels of the two axes as they read on screen: each list is in axis order, not in the order
// the scene holds the items.
struct Assi
{
    QStringList sinistra; // from the bottom up
    QStringList sotto;    // from left to right
};

// The texts drawn left of the plot area and below it.
Assi etichette(QChart *chart)
{
    // Labels are told apart by where they sit against the plot area, with one pixel of slack on
    // each test; invisible or empty text items are skipped, so hidden ticks do not count.
    const QRectF area = chart->plotArea();
    std::vector<std::pair<double, QString>> sinistra, sotto;
    for (QGraphicsItem *item : chart->scene()->items()) {
        auto *testo = dynamic_cast<QGraphicsTextItem *>(item);
        if (!testo || !testo->isVisible() || testo->toPlainText().isEmpty())
            continue;
        const QRectF r = testo->sceneBoundingRect();
        // A left label lies wholly left of the plot area with its centre within its height; a
        // bottom label lies wholly below it with its centre within its width; any other text, such
        // as the title or the legend, is dropped.
        if (r.right() <= area.left() + 1 && r.center().y() >= area.top() - 1 && r.center().y() <= area.bottom() + 1)
            sinistra.emplace_back(-r.center().y(), testo->toPlainText());
        else if (r.top() >= area.bottom() - 1 && r.center().x() >= area.left() - 1 && r.center().x() <= area.right() + 1)
            sotto.emplace_back(r.center().x(), testo->toPlainText());
    }
    // The left keys are the negated centre heights, so the label lowest on screen sorts first and
    // the list reads from the bottom up; the bottom keys are plain x, left to right.
    std::sort(sinistra.begin(), sinistra.end());
    std::sort(sotto.begin(), sotto.end());
    Assi a;
    for (const auto &e : sinistra)
        a.sinistra << e.second;
    for (const auto &e : sotto)
        a.sotto << e.second;
    return a;
}

// One row per training, each holding a single value, so the chart gets one series whose points are
// the given values in order.
std::vector<std::vector<double>> allenamenti(std::initializer_list<double> valori)
{
    std::vector<std::vector<double>> righe;
    for (double v : valori)
        righe.push_back({v});
    return righe;
}

// n trainings of one series, all with the same value; for example contati(12, 8) gives twelve rows
// of {8}.
std::vector<std::vector<double>> contati(int n, double valore)
{
    return std::vector<std::vector<double>>(std::size_t(n), std::vector<double>{valore});
}

// Whole numbers from primo to ultimo inclusive in steps of passo: da(5, 40, 5) gives 5, 10, … 40,
// and da(1, 1) gives just "1".
QStringList da(int primo, int ultimo, int passo = 1)
{
    QStringList l;
    for (int i = primo; i <= ultimo; i += passo)
        l << QString::number(i);
    return l;
}

} // namespace

TEST(GraficoAssi, LabelsAreTheTrueNumbersOfTheirTicks)
{
    struct Case
    {
        const char *nome;
        std::function<void(GraficoVista &)> disegna;
        QStringList sinistra, sotto; // sotto unchecked when empty
    };
    // The left labels expected both for values between 0 and 1 and for charts whose values are all
    // zero.
    const QStringList decimi = {"0,0", "0,2", "0,4", "0,6", "0,8", "1,0"};
    const std::vector<Case> cases = {
        {"qualities between 0 and 1", [](GraficoVista &g) { g.linee({"Forza"}, allenamenti({0.3, 1.0, 0.6})); },
         decimi, da(1, 3)},
        {"three trainings", [](GraficoVista &g) { g.linee({"Carico"}, allenamenti({12, 30, 37})); },
         {"0", "10", "20", "30", "40"}, da(1, 3)},
        {"twelve trainings, every one", [](GraficoVista &g) { g.linee({"Carico"}, contati(12, 8)); },
         {"0", "2", "4", "6", "8"}, da(1, 12)},
        {"a single training", [](GraficoVista &g) { g.linee({"Carico"}, allenamenti({250})); },
         {"0", "50", "100", "150", "200", "250"}, {"1"}},
        {"forty trainings by fives", [](GraficoVista &g) { g.linee({"Carico"}, contati(40, 3)); },
         {"0", "1", "2", "3"}, da(5, 40, 5)},
        {"loads all zero", [](GraficoVista &g) { g.linee({"Carico", "Intensità"}, std::vector<std::vector<double>>(3, {0, 0})); }, decimi,
         da(1, 3)},
        {"bars all zero", [](GraficoVista &g) { g.barre({{"Resistenza", 0}, {"Forza", 0}}); }, decimi, {}},
        {"bars", [](GraficoVista &g) { g.barre({{"Resistenza", 7.5}, {"Forza", 3}}); },
         {"0", "2", "4", "6", "8"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        // Each case gets its own 640 x 420 window, so every layout, and thus which ticks fit,
        // starts from the same size.
        QWidget finestra;
        finestra.resize(640, 420);
        QString errore;
        // CreaGraficoVista returns null when the chart module cannot be loaded, and then errore
        // holds the reason shown by the assertion.
        const std::unique_ptr<GraficoVista> g = CreaGraficoVista(&finestra, &errore);
        ASSERT_TRUE(g) << errore.toStdString();
        g->widget()->resize(finestra.size());
        c.disegna(*g);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        Assi a;
        // Labels are laid out only after the window is shown, so the check polls until the count
        // of left labels matches; the last reading stays in a, so a timeout still shows which
        // labels were there.
        const bool pronte = QTest::qWaitFor([&] {
            a = etichette(g->chart());
            return a.sinistra.size() == c.sinistra.size();
        });
        EXPECT_TRUE(pronte);
        EXPECT_EQ(a.sinistra.join(' ').toStdString(), c.sinistra.join(' ').toStdString());
        // Bar charts leave sotto empty and have their bottom axis unchecked.
        if (!c.sotto.isEmpty()) {
            EXPECT_EQ(a.sotto.join(' ').toStdString(), c.sotto.join(' ').toStdString());
        }
    }
}
