#pragma once
// The programme editor open on the sample data with three programmes of its own in place of the
// sample ones: 1 and 2 of "Rossi Marco" (identifiers 01 and 02), 3 of "Bianchi Giulia"; and athlete
// 00003 "Neri Paolo" with none. Each programme has seven workouts of empty rows. Asked for, it keeps
// the sample data's own programmes instead, as an installation has them. Helpers press buttons and
// answer the programme list as a user does.
#include "DialogAnswers.h"
#include "ModalAnswerer.h"
#include "Settle.h"
#include "ProgramState.h"
#include "Screenshot.h"
#include "archives/LookupView.h"
#include "core/CommandBar.h"
#include "core/frmMsgBox.h"
#include "db/RecordsetModel.h"
#include "forms/DataCombo.h"
#include "forms/DataGrid.h"
#include "kxTBox.h"
#include "training/frmAllenamenti.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

struct EditorFixture
{
    ProgramState state;
    std::unique_ptr<frmAllenamenti> w;
    int listRows = -1; // rows of the last programme list shown

    enum Programmi { Propri, DelCampione };

    explicit EditorFixture(Programmi programmi = Propri)
    {
        if (programmi == Propri) {
            EXPECT_TRUE(state.db.exec(
            "DELETE FROM DettaglioAllenamenti; DELETE FROM TestataAllenamenti;"
            "INSERT INTO TestataAllenamenti VALUES (1, '00001', '01', '2026-01-12', '00002', '1', '00004', 'N', 0, "
            "'Lumaro', '2026-01-12');"
            "INSERT INTO TestataAllenamenti VALUES (2, '00001', '02', '2026-02-01', '00003', '2', '00016', 'N', 0, "
            "'Lumaro', '2026-02-01');"
            "INSERT INTO TestataAllenamenti VALUES (3, '00002', '01', '2026-03-05', '00001', '3', '00014', 'N', 0, "
            "'Lumaro', '2026-03-05');"
            "INSERT INTO Anagrafica (CodiceSoggetto, RagioneSociale) VALUES ('00003', 'Neri Paolo');"
            // Every stored programme has its seven workouts, here of empty rows.
            "WITH RECURSIVE f(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM f WHERE n < 6) "
            "INSERT INTO DettaglioAllenamenti SELECT p.NumeroAllenamento, f.n, '', '', 0, 0, 0, 0, '', 'Lumaro', "
            "p.DataMod FROM TestataAllenamenti p, f;"))
            << state.db.lastError().toStdString();
        }
        frmAllenamenti::apriVisioneLineare = nullptr;
        frmAllenamenti::apriVisionePiramidale = nullptr;
        frmAllenamenti::apriStampa = nullptr;
        frmAllenamenti::apriGrafico = nullptr;
        w = std::make_unique<frmAllenamenti>();
        w->show();
        activate();
    }
    ~EditorFixture()
    {
        w.reset();
        modStd::rsNavigazione.reset();
        modStd::iPosizione = 0;
    }

    // The offscreen platform does not always give the activation back when a list or a dialog
    // closes; a desktop does.
    void activate()
    {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        settle();
    }

    void press(int button)
    {
        QTest::mouseClick(w->SSPanel1->ssCmd[button], Qt::LeftButton);
        settle();
    }

    // "Nuovo", with the athlete list it opens closed again.
    void nuovo()
    {
        press(0);
        w->ssCmb[0]->hidePopup();
        activate();
    }

    // Presses "Ricerca" (or runs `start`) and picks the list's row; -1 closes the list unpicked.
    void search(int row, const std::function<void()> &start = {})
    {
        listRows = -1;
        dialogs::Scoped<std::function<void(LookupView &)>> pick(LookupView::MostraVista, [&](LookupView &view) {
            listRows = view.dbgVisione->Rows();
            dialogs::choose(*view.dbgVisione, row);
        });
        if (start)
            start();
        else
            press(3);
        activate();
    }

    // Answers the message box the action brings with the button captioned `caption`; returns its
    // text. A second box fails the test, and so does none.
    static QString answer(const std::function<void()> &action, const QString &caption)
    {
        MessageAnswers box({caption});
        action();
        return box.messages.value(0);
    }

    // A field's inner text box, where the keys and clicks go.
    QLineEdit *edit(int field) const
    {
        return w->medField[field]->findChild<QLineEdit *>(QStringLiteral("Text1"));
    }

    // A click near the left end of a field, before the zero a number field shows on its right.
    void clickInto(int field)
    {
        activate();
        QLineEdit *t = edit(field);
        QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, QPoint(3, t->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return t->hasFocus(); }));
    }

    // The enabled toolbar buttons, by index.
    QString buttons() const
    {
        QStringList on;
        for (int i = 0; i < CommandBar::kButtons; ++i)
            if (w->SSPanel1->isEnabled(i))
                on << QString::number(i);
        return on.join(',');
    }

    // The control that holds the focus, by name.
    QString focus() const
    {
        QWidget *f = QApplication::focusWidget();
        if (!f)
            return QString();
        for (QWidget *c : w->ssCmb)
            if (c == f || c->isAncestorOf(f))
                return c->objectName();
        for (QWidget *c : w->medField)
            if (c == f || c->isAncestorOf(f))
                return c->objectName();
        return f->objectName();
    }
};

// Closes every list of the editor left open.
inline void chiudiListe(frmAllenamenti &w)
{
    for (DataCombo *c : w.ssCmb)
        if (c->listView()->isVisible())
            c->hidePopup();
}

// Picks the row of `code` in the combo's list as a user does: the list opened, the row chosen, Enter.
// `onceOpen` is what happens elsewhere between the list opening and the pick (another program
// taking hold of the file).
inline void scegli(EditorFixture &e, int combo, const QString &code, const std::function<void()> &onceOpen = {})
{
    frmAllenamenti &w = *e.w;
    chiudiListe(w);
    DataCombo *c = w.ssCmb[combo];
    c->setFocus();
    c->showPopup();
    if (onceOpen)
        onceOpen();
    QTableView *list = c->listView();
    const int column = c->recordsetModel()->fieldColumn(combo == 0 ? "CodiceSoggetto"
                                                        : combo >= 5 && combo % 2 ? "CodElemento"
                                                                                  : "Codice");
    int row = -1;
    for (int r = 0; r < c->Rows(); ++r)
        if (c->recordsetModel()->data(c->recordsetModel()->index(r, column)).toString() == code)
            row = r;
    ASSERT_GE(row, 0) << "combo " << combo << " lists no " << code.toStdString();
    list->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list, Qt::Key_Return);
    settle();
}

// Texts in failure messages as the user reads them.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
