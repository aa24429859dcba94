#pragma once
// The grid menu of the two editors of workout rows (the programme editor's grid and the speciality
// window's): ten entries with their Ctrl keys, the paste entries enabled only by a copy made in the
// same window, and the row and workout entries run through the program-wide clipboards. The entries
// that differ between the windows (emptying the workout, the exercise detail) are the window's own.
#include <QObject>
#include <QString>
#include <array>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;
class clsAllenamento;

class MenuRighe : public QObject
{
    Q_OBJECT
public:
    enum Voce : int {
        InserisciRiga = 0, CancellaRiga = 1, CopiaRiga = 2, IncollaRiga = 3, CancellaAllenamento = 5,
        CopiaAllenamento = 6, IncollaAllenamento = 7, DettaglioEsercizio = 9
    };

    // The menu belongs to `parent`, which also owns the message box's place.
    MenuRighe(const QString &titolo, QWidget *parent);

    QMenu *menu = nullptr;
    std::array<QAction *, 10> voci{}; // 4 and 8 are separators

    // Ctrl with an entry's letter runs the entry, ahead of a text field's own copy and paste: true
    // when the key was an entry's (taken even when the entry is disabled).
    bool tasto(QKeyEvent *key);

    // Runs a row or workout entry (0 to 3, 6, 7) on `seduta` at row `riga` (1 to 20): true when the
    // rows of `seduta` changed. A refused insert is said in the message box; a paste with nothing
    // copied does nothing.
    bool Esegui(int index, clsAllenamento &seduta, int riga);

signals:
    // An entry chosen, from the menu or by its key.
    void Click(int index);
};
