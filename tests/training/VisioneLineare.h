#pragma once
// The linear viewer as "Visione" opens it from the programme editor, read at training 3: the series
// each line shows and the computation gives, and the total in kilograms.
#include "GridFixture.h"
#include "Settle.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/modKorlib.h"
#include "calc/modStdSedute.h"
#include "forms/DataGrid.h"
#include "training/frmShowAll.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kVisione = 5;
constexpr int kSerie = 10; // the viewer's column of the series

// What the linear viewer opened by "Visione" shows of training 3, reached with its "next" button:
// the series of each line and the total in kilograms.
struct Allenamento3
{
    QStringList serie;
    QString kg;
    std::vector<qint16> calcolate; // the computed series, as every output reads them
};

// The viewer opened by "Visione" as the program opens it, while it lives; given before the
// programme is found, as the program gives it, so that "Visione" is offered.
struct Visione
{
    Allenamento3 visto;
    int aperture = 0;

    Visione()
    {
        frmAllenamenti::apriVisioneLineare = [this](frmAllenamenti &editor) {
            ++aperture;
            auto f = std::make_unique<frmShowAll>(editor.ProgrammaCorrente());
            f->show();
            settle();
            MessageAnswers nessuno; // stepping on asks nothing
            f->Command1[2]->click();
            f->Command1[2]->click();
            EXPECT_EQ(f->allenamento(), 3);
            for (int r = 0; r < f->DBGrid1->Rows(); ++r)
                visto.serie << f->DBGrid1->cellText(r, kSerie);
            visto.kg = f->Label1[0]->text();
            const modKorlib::tAllenamentoEspanso &a = modKorlib::AllenamentoEspanso;
            for (int riga = 1; riga <= a.NumRighe[0]; ++riga)
                visto.calcolate.push_back(a.Serie[riga]);
        };
    }
    ~Visione()
    {
        frmAllenamenti::apriVisioneLineare = nullptr;
        azzera();
    }
    static void azzera()
    {
        for (auto &s : modStd::objSedute)
            s = std::make_unique<clsAllenamento>();
        modStd::objRiga = std::make_unique<clsRecord>();
        modKorlib::AllenamentoEspanso = {};
        modKorlib::InizializzaPeriodizzazioni();
    }

    // "Visione" pressed in the editor.
    Allenamento3 apri(GridFixture &e)
    {
        azzera();
        visto = {};
        aperture = 0;
        e.press(kVisione);
        EXPECT_EQ(aperture, 1);
        e.activate();
        return visto;
    }
};

} // namespace
