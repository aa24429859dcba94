// The chart drawing lives in a module loaded when the first chart is drawn: it must be found from
// wherever the program runs, draw what it is given, and a missing module must be told, not fatal.
#include "forms/GraficoVista.h"

#include <QAbstractSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QWidget>
#include <gtest/gtest.h>

TEST(GraficoVista, TheModuleDrawsBarsAndLinesUnderItsTitle)
{
    QWidget finestra;
    QString errore;
    const std::unique_ptr<GraficoVista> barre = CreaGraficoVista(&finestra, &errore);
    ASSERT_TRUE(barre) << errore.toStdString();
    EXPECT_EQ(barre->widget()->parentWidget(), &finestra);
    barre->setTitolo("Titolo");
    barre->barre({{"Panca", 40.0}, {"Squat", 60.0}});
    QChart *chart = barre->chart();
    EXPECT_EQ(chart->title(), "Titolo");
    ASSERT_EQ(chart->series().size(), 1);
    const QList<QBarSet *> sets = static_cast<QBarSeries *>(chart->series()[0])->barSets();
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets[1]->label(), "Squat");
    EXPECT_EQ(sets[1]->at(0), 60.0);

    const std::unique_ptr<GraficoVista> linee = CreaGraficoVista(&finestra);
    ASSERT_TRUE(linee);
    linee->linee({"Quantità", "Intensità"}, {{1, 2}, {3, 4}, {5, 6}});
    ASSERT_EQ(linee->chart()->series().size(), 2);
    const auto *intensita = static_cast<QLineSeries *>(linee->chart()->series()[1]);
    EXPECT_EQ(intensita->name(), "Intensità");
    EXPECT_EQ(intensita->points(), (QList<QPointF>{{1, 2}, {2, 4}, {3, 6}}));
}

TEST(GraficoVista, AMissingModuleGivesNoChartAndSaysWhy)
{
    QWidget finestra;
    QString errore;
    EXPECT_FALSE(CreaGraficoVistaDa({"/nessuna/cartella/liblumaro_charts.so"}, &finestra, &errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_TRUE(finestra.children().isEmpty());
}
