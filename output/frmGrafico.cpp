#include "output/frmGrafico.h"

#include "core/clsMsgBox.h"
#include "core/modStd.h"
#include "forms/Twips.h"
#include "print/Printers.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QKeyEvent>
#include <QLineSeries>
#include <QValueAxis>

namespace {

constexpr double kMargine = 720; // half an inch around the picture on the page

} // namespace

frmGrafico::frmGrafico(const QString &caption, int larghezza, int altezza, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
    setWindowTitle(caption);
    setFixedSize(twips(larghezza), twips(altezza));
    MSChart1 = new QChartView(new QChart, this);
    MSChart1->setObjectName("MSChart1");
    MSChart1->setRenderHint(QPainter::Antialiasing);
    MSChart1->setFocusPolicy(Qt::NoFocus);
    chart()->legend()->setVisible(true);
    chart()->legend()->setAlignment(Qt::AlignRight);
}

QChart *frmGrafico::chart() const
{
    return MSChart1->chart();
}

QString frmGrafico::Titolo(const ProgrammaCorrente &programma)
{
    return QStringLiteral("Allenamento N°") + programma.IDAllenamento + QStringLiteral(" del ") + programma.Data +
           QStringLiteral(" - Sig: ") + programma.RagioneSociale;
}

void frmGrafico::Barre(const std::vector<DatiGrafici::tColonna> &colonne)
{
    auto *serie = new QBarSeries;
    for (const auto &c : colonne) {
        auto *set = new QBarSet(c.etichetta);
        *set << c.valore;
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

void frmGrafico::Linee(const QStringList &nomi, const std::vector<DatiGrafici::tRiga> &righe)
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

bool frmGrafico::Stampa()
{
    const QImage figura = grab().toImage();
    Printer &p = Printers::instance().printer();
    try {
        p.setScaleMode(Printer::Twips);
        const double larghezza = p.ScaleWidth() - 2 * kMargine;
        const double altezza = larghezza * figura.height() / std::max(1, figura.width());
        p.PaintPicture(figura, kMargine, kMargine, larghezza, altezza);
        p.EndDoc();
        return true;
    } catch (const PrintError &e) {
        if (modStd::objMsgBox)
            modStd::objMsgBox->Show(e.message(), 1, 1, 2, modStd::sTitolo);
        return false;
    }
}

void frmGrafico::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        Stampa();
    } else if (event->key() == Qt::Key_Escape) {
        close();
    } else {
        event->ignore();
    }
}
