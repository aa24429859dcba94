#pragma once
// A training sheet under test: a recording printer, an expanded training filled by hand, a
// pictures folder of the test's own and a computation that writes each training's values by hand.
#include "RecordingPrinter.h"
#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "output/SchedaCalcolo.h"
#include "output/modStampa.h"
#include "print/PrintClock.h"

#include <QDir>
#include <cmath>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace sheets {

using Kind = RecordingBackend::Kind;
using Op = RecordingBackend::Op;

// One computed training as the sheet asked for it.
struct Calcolo
{
    qint16 n, passo, primo, ultimo;
};

// A recorded operation in the sheet's own units (the device is 10000 x 15000).
struct Punto
{
    double x, y;
};

class SchedaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modKorlib::AllenamentoEspanso = modKorlib::tAllenamentoEspanso{};
        modKorlib::InizializzaPeriodizzazioni();
        modStd::sIntestatario = QStringLiteral("Palestra Prova");
        modStd::sAtletaStampa = QStringLiteral("Mario Rossi");
        modStd::sImgPath = m_pictures.path() + QDir::separator();
        modStampa::bStampaFincature = false;
        modStampa::bStampaLegenda = false;
        modStampa::sFileHTML.clear();
        // A fixed print date, so a sheet printed across midnight reads the same.
        PrintClock::set([] { return QDate(2026, 3, 9); });
        m_savedCalcolo = modStampa::CalcoloScheda();
        m_savedHtml = modStampa::ScrittoreHTML();
        auto &calc = modStampa::CalcoloScheda();
        calc.CalcolaSeduta = [this](qint16 n, qint16 passo, qint16 primo, qint16 ultimo) {
            calcoli.push_back({n, passo, primo, ultimo});
            calcolaAMano(n, primo, ultimo);
        };
        calc.FormatoOre = [](double minuti) { return QStringLiteral("ore(%1)").arg(minuti); };
        calc.ArrotondaCarico = [](double valore, double segno, double &passo) {
            if (passo == 0)
                passo = 2.5;
            if (segno < 0)
                return std::floor(valore * 10 + 0.5) * 0.1;
            const double s = (passo > 1 && valore < 10) ? 1 : passo;
            return s * std::floor(valore / s + 0.5);
        };
    }
    void TearDown() override
    {
        PrintClock::set(nullptr);
        modStampa::CalcoloScheda() = m_savedCalcolo;
        modStampa::ScrittoreHTML() = m_savedHtml;
    }

    // Workout s of `righe` lines: exercise 10 + row, "Esercizio <row>", unit "KG", load 50 + row.
    void workout(int s, int righe, const QString &um = QStringLiteral("KG"))
    {
        auto &ae = modKorlib::AllenamentoEspanso;
        ae.NumRighe[s] = qint16(righe);
        for (int r = 1; r <= righe; ++r) {
            const int i = modKorlib::Linea(s, r);
            ae.EsNum[i] = qint16(10 + r + 20 * s);
            ae.EsDescrizione[i] = QStringLiteral("Esercizio %1").arg(r + 20 * s);
            ae.EsImg[i] = QStringLiteral("%1a.jpg").arg(10 + r + 20 * s);
            ae.EsStretch[i] = QStringLiteral("S%1").arg(r);
            ae.UM[i] = um;
            ae.CaricoMax[i] = 50 + r;
            ae.desAtt[i] = QStringLiteral("BIL");
            ae.desMod[i] = QStringLiteral("m400");
            ae.MetriModalita[i] = 400; // as the expansion reads a distance of the archive
            ae.desImp[i] = QStringLiteral("PRO");
            ae.QMnem[i] = QStringLiteral("Forza");
            ae.Recupero[i] = QStringLiteral("2.00");
            ae.Pausa[i] = QStringLiteral("3.00");
            ae.Velocita[i] = QStringLiteral("L");
        }
    }

    // What a computation of training n would write: values that tell the training apart.
    static void calcolaAMano(qint16 n, qint16 primo, qint16 ultimo)
    {
        auto &ae = modKorlib::AllenamentoEspanso;
        for (int i = primo; i <= ultimo; ++i) {
            ae.TestoCaricoStampa[i] = QStringLiteral("%1,0").arg(n * 10 + i);
            ae.AttrezzoCalcolato[i] = QStringLiteral("MOD%1").arg(n);
            ae.ImpugnaturaCalcolata[i] = ae.desImp[i];
            ae.VelocitaCalcolata[i] = ae.Velocita[i];
            ae.Ripetizioni[i] = qint16(n);
            ae.Serie[i] = qint16(i % 2 ? 3 : 0);
        }
        ae.TotaleTempo = 90.5;
        ae.TotaleMetri[0] = 1300;
        ae.TotaleMetri[1] = 100;
        ae.TotaleKg = 12.5 * n;
        ae.TotaleKcal = 450;
        ae.TempoCorsa = 25;
    }

    void picture(const QString &name)
    {
        QImage image(40, 50, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(m_pictures.filePath(name), "JPG"));
    }

    RecordingBackend &device() { return m_printer.device(); }
    Printer &printer() { return m_printer.printer(); }

    // Texts printed, in order, with the sheet position of their top-left corner.
    std::vector<Op> texts() const { return m_printer.device().ops(Kind::Text); }
    // Device to sheet units for a page of sw x sh.
    static Punto inScala(const QPointF &p, double sw = 6000, double sh = 12000)
    {
        return {p.x() * sw / RecordingBackend::PageWidth, p.y() * sh / RecordingBackend::PageHeight};
    }
    // The first text op equal to `text` (after the `from`-th op), or null.
    const Op *trova(const QString &text, std::size_t dopo = 0) const
    {
        const auto &ops = m_printer.device().ops();
        for (std::size_t k = dopo; k < ops.size(); ++k)
            if (ops[k].kind == Kind::Text && ops[k].text == text)
                return &ops[k];
        return nullptr;
    }
    // Index in the log of the first text op equal to text.
    std::size_t posizione(const QString &text) const
    {
        const auto &ops = m_printer.device().ops();
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == Kind::Text && ops[i].text == text)
                return i;
        return ops.size();
    }
    int conta(Kind kind) const { return int(m_printer.device().ops(kind).size()); }
    // Index in the log of the k-th op of a kind (k from 0).
    std::size_t indice(Kind kind, int k) const
    {
        const auto &ops = m_printer.device().ops();
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == kind && k-- == 0)
                return i;
        return ops.size();
    }

    std::vector<Calcolo> calcoli;

private:
    RecordingPrinter m_printer;
    QTemporaryDir m_pictures;
    modStampa::tCalcoloScheda m_savedCalcolo;
    modStampa::tScrittoreHTML m_savedHtml;
};

} // namespace sheets
