#pragma once
// The programme editor's grid of exercise rows: 21 rows of 13 text boxes (the header and the rows
// keyed "01" to "20") laid over the lower part of the workout tabs, always showing the workout of the
// current tab. A typed code is checked against its archive when the cell is left and only then stored
// into the workout; F4 looks a code up, F5 computes a load, the right button opens the grid's menu.
#include "calc/RegoleRiga.h"
#include "kxTypes.h"

#include <QObject>
#include <array>
#include <memory>
#include <optional>

class QFrame;
class QMenu;
class QAction;
class QWidget;
class QKeyEvent;
class frmAllenamenti;
class kxTBox;
class MenuRighe;
class clsRecord;
class clsAllenamento;

class GrigliaAllenamento : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRighe = 21;   // the header and twenty rows
    static constexpr int kColonne = 13;
    enum Colonna : int {
        ID = 0, EsN = 1, Esercizio = 2, AtN = 3, Attrezzo = 4, MdN = 5, Modalita = 6, ImN = 7, Impugnatura = 8,
        UM = 9, Carico = 10, QuN = 11, Qualita = 12
    };

    // Builds the grid into the editor's txtGrid1.
    explicit GrigliaAllenamento(frmAllenamenti &editor);

    std::array<QFrame *, kRighe> row{};
    std::array<kxTBox *, kRighe * kColonne> txt{}; // index row * 13 + column
    kxTBox *cella(int r, int c) const { return txt[r * kColonne + c]; }

    qint16 iRigaGriglia = 1;    // the current cell
    qint16 iColonnaGriglia = 1;
    qint16 iRigaMarcata = 1;    // the row whose number carries the marker
    kxOleColor lColoreScheda = 0;

    // The odd rows' colour of each tab.
    static kxOleColor ColoreScheda(int tab);
    static QString FormatoSeNonZero(double value, const QString &format);

    void AggiornaGriglia(); // shows the workout of the current tab
    void PulisciGriglia();  // empties rows 1 to 20, the row numbers included
    // The current cell back to the first (row 1, its exercise) and no row marked, as a new grid has
    // them: a click on a row of another programme starts where it starts in a window just opened.
    void PrimaCella();
    void SSTab1_Click(int tab);
    // Enter moves to the next field and Esc to the previous one.
    void GridNavigate(qint16 &KeyCode);
    // The cell's index in txt; -1 for any other control.
    int indice(const QWidget *w) const;
    // Checks a cell being left; a refused code keeps the focus in the cell, stores nothing and is
    // told in one line.
    void txt_Validate(int index, bool &Cancel);
    // Each load of the editor's workouts, read from their stored texts, in the text its cell keeps:
    // the one leaving the cell stores, so that a programme stored again writes each load in one text
    // for its unit, whether the coach passed its cell or not. A load its cell cannot show exactly
    // stays as it is stored.
    void CarichiDelleCelle();
    // The same for one workout: the rows a template laid in.
    void CarichiDelleCelle(clsAllenamento &seduta);
    // Stores one cell into its row of the current workout.
    void MemorizzaCella(int colonna, int riga, const QString &testo);

    // "Menu Allenamenti", opened by the right button on a cell or a row frame (GrigliaAllenamentoMenu.cpp).
    QMenu *mnuGridMenu = nullptr;
    std::array<QAction *, 10> mnuGrid{}; // 4 and 8 are separators
    void mnuGrid_Click(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void costruisci();
    void costruisciRiga(int r, int top, int altezza);
    void mostraIntestazione();
    void collegaCella(int index);
    void coloraRiga(int r);
    void mostraRiga(int r);
    void mostraCarico(int r, const QString &carico, const QString &unita);
    void marca(qint16 riga);
    void smarca();
    void vaiA(int r, int c);
    bool inSequenza(int index, QKeyEvent *key);

    void txt_GotFocus(int index, Qt::FocusReason reason);
    void txt_LostFocus(int index, Qt::FocusReason reason);
    void txt_Change(int index);
    void txt_KeyDown(int index, qint16 &KeyCode, qint16 &Shift);
    void txt_KeyFunctionPress(int index, qint16 &KeyCode);
    void row_Click(int k);

    void costruisciMenu();
    bool tastoMenu(QKeyEvent *key);
    void DettaglioEsercizio();

    // Checks and lookups (GrigliaAllenamentoCelle.cpp), by the rules shared with the template editor.
    RegoleRiga &regole();
    static std::optional<RegoleRiga::Campo> campoDi(int c);
    clsRecord rigaDiLavoro(int r);
    void memorizzaRiga(int r, const clsRecord &lavoro);
    void unitaDaFiltro(int r, qint16 esercizio);
    void caricoRilegato(int r, const clsRecord &lavoro);
    void Ricerca(int r, int c);
    void CaricoCalcolato(int r);
    void CaricoFC(int r);
    void CaricoKG(int r);

    frmAllenamenti &m_editor;
    std::unique_ptr<RegoleRiga> m_regole;
    MenuRighe *m_menu = nullptr;
};
