#pragma once
// The linear viewer opened on a stored programme as the programme editor opens it, with the
// program-wide state it needs, and what the user sees of it.
#include "ModalAnswerer.h"
#include "ProgramState.h"
#include "ProgrammaFixture.h"
#include "QStringPrinter.h"
#include "Settle.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/clsAllenamento.h"
#include "calc/modKorlib.h"
#include "calc/modStdSedute.h"
#include "core/frmMsgBox.h"
#include "forms/DataGrid.h"
#include "training/frmShowAll.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

struct ShowAllFixture
{
    ProgramState state;

    // The sample data, or the programmes of the end-to-end computation fixture.
    explicit ShowAllFixture(bool golden = false)
        : state(golden ? TempDatabase::SchemaOnly : TempDatabase::WithSampleData)
    {
        if (golden)
            ProgrammaFixture::caricaProgrammiGolden(state.db);
        for (auto &w : modStd::objSedute)
            w = std::make_unique<clsAllenamento>();
        modStd::objRiga = std::make_unique<clsRecord>();
        modKorlib::AllenamentoEspanso = {};
        modKorlib::InizializzaPeriodizzazioni();
        modKorlib::sFormulaQta.clear();
        modKorlib::sFormulaInt.clear();
    }
    ~ShowAllFixture()
    {
        modKorlib::AllenamentoEspanso = {};
        modKorlib::dPesoAtleta = 0;
    }

    bool exec(const QString &sql) { return state.db.exec(sql); }

    // The viewer shown over programme `numero`, its first activation done.
    std::unique_ptr<frmShowAll> apri(qint32 numero)
    {
        return apri(ProgrammaFixture::daArchivio(state.db, numero));
    }
    std::unique_ptr<frmShowAll> apri(const ProgrammaCorrente &programma)
    {
        auto f = std::make_unique<frmShowAll>(programma);
        f->show();
        QApplication::processEvents();
        return f;
    }

    // Opens the viewer expecting it to refuse: returns the message it showed before closing.
    QString apriERifiuta(const ProgrammaCorrente &programma)
    {
        QString visto;
        ModalAnswerer risposta([&](QWidget *modal) {
            visto = static_cast<frmMsgBox *>(modal)->lblMessage->text();
            QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
        }, "frmMsgBox", 3000);
        auto f = apri(programma);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f->isVisible(); }, 30000));
        return visto;
    }

    // Clicks a button; the message box it may raise is answered with its focused button and its
    // text returned ("" when none came).
    static QString clicca(QPushButton *b)
    {
        QString visto;
        ModalAnswerer risposta([&](QWidget *modal) {
            visto = static_cast<frmMsgBox *>(modal)->lblMessage->text();
            QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
        }, "frmMsgBox", 300);
        b->click();
        return visto;
    }

    // Each grid row as its cells joined by "|", the hidden picture column left out.
    static QStringList righe(const frmShowAll &f)
    {
        QStringList out;
        for (int r = 0; r < f.DBGrid1->Rows(); ++r) {
            QStringList celle;
            for (int c = 0; c < 13; ++c)
                celle << f.DBGrid1->cellText(r, c);
            out << celle.join('|');
        }
        return out;
    }

    static QStringList totali(const frmShowAll &f)
    {
        return {f.Label1[0]->text(), f.Label1[1]->text(), f.Label1[2]->text()};
    }
};
