#pragma once
// The programme editor with helpers for its workout grid: cells by row and column, the cell that
// holds the focus, rows written straight into a workout, typing into a cell as a user does.
#include "EditorFixture.h"
#include "calc/TestoEsercizi.h"
#include "training/GrigliaAllenamento.h"

#include <QLineEdit>
#include <QTabWidget>

struct GridFixture : EditorFixture
{
    using EditorFixture::EditorFixture;

    GrigliaAllenamento &g = *w->Griglia;

    kxTBox *cell(int r, int c) const { return g.cella(r, c); }

    // "r,c" of the grid cell with the focus, or the focused control's name.
    QString focused() const
    {
        QWidget *f = QApplication::focusWidget();
        const int i = f ? g.indice(f) : -1;
        return i < 0 ? (f ? f->objectName() : QString()) : QString("%1,%2").arg(i / 13).arg(i % 13);
    }

    void focusCell(int r, int c)
    {
        cell(r, c)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QApplication::processEvents();
    }

    // Types into the focused cell over its selected text.
    void type(const QString &text)
    {
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    clsRecord &row(int tab, int r) { return w->objSeduteMaschera[tab].Item(modKorlib::ChiaveRiga(r)); }

    // Writes a row of the workout of `tab` (exercise, unit, load), then shows the current tab.
    void setRow(int tab, int r, qint16 ese, const QString &unit, const QString &load, const QString &desEse = {})
    {
        clsRecord &x = row(tab, r);
        x.setnumEse(ese);
        x.setdesEse(desEse);
        x.setUM(unit);
        x.setCarico(load);
        w->AggiornaGriglia();
    }
};

// Row r's exercise typed anew, as a coach types it: a click into its cell, the old number erased.
inline void digitaEsercizio(EditorFixture &e, int r, const QString &numero)
{
    e.activate();
    QLineEdit *cella = e.w->Griglia->cella(r, GrigliaAllenamento::EsN)->findChild<QLineEdit *>();
    QTest::mouseClick(cella, Qt::LeftButton, Qt::NoModifier, QPoint(3, cella->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cella->hasFocus(); }));
    QTest::keyClick(cella, Qt::Key_End);
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(cella, Qt::Key_Backspace);
    QTest::keyClicks(cella, numero);
    QTest::keyClick(cella, Qt::Key_Tab);
    settle();
}
