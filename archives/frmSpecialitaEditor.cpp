// The speciality window's row editor: nine editors laid over the current grid row, one per column.
// Leaving an editor stores its field into the row (exercise, equipment, modality, grip, unit and
// quality looked up by number or mnemonic); Enter and Esc move between the editors and, past the
// last or the first, to the next or previous row; Up and Down move the editor a row, wrapping.
#include "archives/frmSpecialita.h"

#include "base/modStd.h"
#include "calc/RegoleRiga.h"
#include "calc/TestoEsercizi.h"
#include "data/De01.h"
#include "data/clsUM.h"
#include "forms/DataGrid.h"
#include "forms/FieldNavigate.h"
#include "forms/FocusPassOn.h"
#include "forms/KeptCaret.h"
#include "kxFocus.h"
#include "kxTBox.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

// Design lengths of the text editors (0 the row label, 2 the exercise description); 7 is the load.
constexpr int kLunghezze[frmSpecialita::kColonne] = {2, 3, 30, 10, 10, 10, 2, 0, 30};
constexpr kxOleColor kGrigio = 0xE0E0E0;

} // namespace

void frmSpecialita::costruisciEditori()
{
    kxTBox *precedente = nullptr;
    for (int i = 0; i < kColonne; ++i) {
        auto *e = new kxTBox(this);
        e->InitProperties();
        if (i == kCarico) {
            e->setObjectName("kxMsk7");
            e->setFieldType(Mascherato);
            e->setMask("###.##");
            // A load is one number: digits and the decimal separator, nothing else.
            e->setNumberMask(true);
            // The load reads as in the grid: to the right, borderless on the button face.
            e->setAlignment(1);
            e->setBackColor(kxColor::SystemButtonFace);
            e->keepLook();
            if (auto *riga = qobject_cast<QLineEdit *>(e->focusProxy()))
                riga->setFrame(false);
            kxMsk[kCarico] = e;
        } else {
            e->setObjectName(QString("mdFld%1").arg(i));
            e->setMaxLength(qint16(kLunghezze[i]));
            mdFld[i] = e;
        }
        if (i == 0 || i == 2) {
            e->setEnabled(false);
            e->setBackColorIfDisabled(kGrigio);
        }
        e->hide();
        e->focusProxy()->installEventFilter(this);
        connect(e, &kxTBox::KeyDown, this, [this, i](qint16 &k, qint16 &s) { mdFld_KeyDown(i, k, s); });
        connect(e, &kxTBox::KeyFunctionPress, this, [this, i](qint16 &n) { mdFld_KeyFunctionPress(i, n); });
        connect(e, &kxTBox::DblClick, this, [this, i] { mdFld_DblClick(i); });
        connect(e, &kxTBox::Change, this, [this] { mdFld_Change(); });
        if (precedente)
            setTabOrder(precedente, e);
        precedente = e;
    }
    connect(ssDbgrid[0], &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { ssDbgrid_Click(i.row()); });
    connect(ssDbgrid[0], &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { ssDbgrid_Click(i.row()); });
}

kxTBox *frmSpecialita::editore(int i) const
{
    return i == kCarico ? kxMsk[kCarico] : mdFld[i];
}

int frmSpecialita::indiceEditore(const QObject *o) const
{
    for (int i = 0; i < kColonne; ++i)
        if (o == editore(i) || o == editore(i)->focusProxy())
            return i;
    return -1;
}

// The window writes an editor: no change of the user's.
void frmSpecialita::scriviEditore(int i, const QString &testo)
{
    const bool era = m_scrittura;
    m_scrittura = true;
    editore(i)->setValue(testo);
    m_scrittura = era;
}

// ---- showing, hiding, placing -----------------------------------------------------------------

void frmSpecialita::MostraEditorRiga(int)
{
    DataGrid *grid = ssDbgrid[0];
    const int r = qBound(0, grid->currentRow(), kRighe - 1);
    modStd::iRigaCorrente = qint16(r);
    const QString k = modKorlib::ChiaveRiga(r + 1);
    objRecord = objAllenamento.Item(k);
    const clsRecord &o = objRecord;
    const QString testi[kColonne] = {k, QString::number(o.numEse()), o.desEse(), o.desAtt(), o.desMod(),
                                     o.desImp(), o.UM(), QString(), o.desQua()};
    const bool era = m_scrittura;
    m_scrittura = true;
    posizionaEditori(); // first: a field that is shown starts empty
    for (int i = 0; i < kColonne; ++i)
        if (i != kCarico)
            editore(i)->setValue(testi[i].trimmed());
    regolaCarico(mdFld[6]->Value());
    editore(kCarico)->setValue(regole().cifreCampoCarico(o.Carico(), mdFld[6]->Value()));
    m_scrittura = era;
    const int corrente = modificabile(iEditorCorrente) ? iEditorCorrente : 1;
    editore(corrente)->setFocus(Qt::OtherFocusReason);
    selezionaTutto(corrente);
    bTastoInCorso = false;
    AggiornaRigaGriglia(0, r);
}

void frmSpecialita::posizionaEditori()
{
    DataGrid *grid = ssDbgrid[0];
    const int r = modStd::iRigaCorrente;
    for (int i = 0; i < kColonne; ++i) {
        const QRect cella = grid->visualRect(grid->model()->index(r, i));
        editore(i)->setGeometry(QRect(grid->viewport()->mapTo(this, cella.topLeft()), cella.size()));
        editore(i)->show();
        editore(i)->raise();
    }
}

void frmSpecialita::NascondiEditorRiga()
{
    if (!mdFld[1])
        return;
    const bool era = m_nascondendo;
    m_nascondendo = true;
    // The row editor goes as one: an editor with the focus hands it past all of them.
    QList<QWidget *> editori;
    for (int i = 0; i < kColonne; ++i)
        editori << editore(i);
    forms::passFocusOn(editori);
    for (int i = 0; i < kColonne; ++i) {
        scriviEditore(i, QString());
        editore(i)->hide();
    }
    m_nascondendo = era;
}

void frmSpecialita::PulisciCampiRiga()
{
    for (int i = 0; i < kColonne; ++i)
        if (i != 0)
            scriviEditore(i, QString());
}

void frmSpecialita::selezionaTutto(int i)
{
    editore(i)->setSelStart(0);
    editore(i)->setSelLength(999);
}

void frmSpecialita::AggiornaRigaGriglia(int, int riga)
{
    AggiornaGriglia();
    ssDbgrid[0]->setCurrentRow(riga);
}

// ---- the grid's clicks ---------------------------------------------------------------------------

void frmSpecialita::ssDbgrid_Click(int riga)
{
    if (!(iModo() & (Shown | New | Modify)) || riga < 0)
        return;
    iEditorCorrente = 1;
    ssDbgrid[0]->setCurrentRow(riga);
    MostraEditorRiga(0);
}

// ---- editor events -------------------------------------------------------------------------------

void frmSpecialita::mdFld_Change()
{
    if (!m_scrittura)
        righeModificate();
}

// Entering an editor selects its text; the focus given back to it (a menu closed, the grid's own
// included; the window active again) is no entry: the selection the coach made stays for the next key.
void frmSpecialita::mdFld_GotFocus(int i, Qt::FocusReason reason)
{
    if (kxFocusEntersOrLeaves(reason))
        selezionaTutto(i);
    iEditorCorrente = qint16(i);
    bTastoInCorso = false;
}

bool frmSpecialita::memorizza(int i)
{
    if (i == kCarico)
        return MemorizzaCarico(kCarico, mdFld[6]->Value());
    return MemorizzaCampo(i);
}

// However the window is closed, what was typed into the editor with the focus is handed to the row
// first, by the very step that leaving it runs. A text the row refuses stays in the editor, the focus
// with it, and the window stays open, as after a save that failed; the coach is told why as on
// leaving. An editor only looked at holds nothing to hand on; one that hands its text on keeps its
// caret and selection for what the coach types after the question (KeptCaret).
bool frmSpecialita::commitExtra()
{
    const int i = iEditorCorrente;
    if (!mdFld[1] || !mdFld[1]->isVisible() || !modificabile(i) || !editore(i)->Dirty())
        return true;
    kxTBox *e = editore(i);
    const QString digitato = e->Value();
    const bool dirty = e->Dirty(), checked = e->Checked();
    const forms::KeptCaret kept(this);
    if (memorizza(i)) {
        kept.putBack();
        return true;
    }
    // An exercise the archive does not hold is told here; a refused load tells itself.
    if (const std::optional<QString> motivo = i == 1 ? esercizioRifiutato() : std::nullopt)
        showMessage(*motivo, 1);
    if (e->Value() != digitato) {
        scriviEditore(i, digitato);
        e->setDirty(dirty);
        e->setChecked(checked);
    }
    e->setFocus(Qt::OtherFocusReason);
    return false;
}

std::optional<QString> frmSpecialita::esercizioRifiutato()
{
    if (!mdFld[1] || !mdFld[1]->isVisible())
        return std::nullopt;
    return regole().rifiuto(RegoleRiga::Campo::Esercizio, mdFld[1]->Value(), objRecord);
}

// The focus leaving the exercise editor is checked as a field's (MaintenanceWindow's validation):
// a number the archive does not hold keeps the focus there, with the reason, and the press that
// would have moved it elsewhere (a row, a button) is dropped.
void frmSpecialita::extraField_Validate(QWidget *control, bool &Cancel)
{
    if (control != mdFld[1])
        return;
    if (const std::optional<QString> motivo = esercizioRifiutato()) {
        Cancel = true;
        showMessage(*motivo, 1);
    }
}

void frmSpecialita::lasciaEditoreRiga()
{
    if (!esercizioRifiutato())
        NascondiEditorRiga();
}

void frmSpecialita::mdFld_KeyDown(int i, qint16 &KeyCode, qint16 &Shift)
{
    Q_UNUSED(Shift)
    if (bTastoInCorso)
        return;
    if (KeyCode == forms::KeyReturn || KeyCode == forms::KeyEscape) {
        bTastoInCorso = true;
        m_tastoUscita = KeyCode;
        forms::FieldNavigate(editore(i), KeyCode);
    } else if (KeyCode == forms::KeyUp || KeyCode == forms::KeyDown) {
        bTastoInCorso = true;
        const int passo = KeyCode == forms::KeyUp ? -1 : 1;
        forms::FieldNavigate(editore(i), KeyCode);
        if (!memorizza(i)) {
            // The editor stays on its row, the number typed in it to be mended.
            bTastoInCorso = false;
            if (const std::optional<QString> motivo = esercizioRifiutato())
                showMessage(*motivo, 1);
            return;
        }
        ssDbgrid[0]->setCurrentRow((modStd::iRigaCorrente + passo + kRighe) % kRighe);
        iEditorCorrente = qint16(i);
        MostraEditorRiga(0);
    }
}

// Leaving an editor stores its field. The way it was left decides what follows: past the last
// editor forward (Enter, Tab) the next row, before the first backward (Esc, Shift+Tab) the previous
// one; a click lands where it was made. The focus taken for a while (a menu, a lookup, a message,
// another program) and hiding the editor leave everything as it is.
void frmSpecialita::mdFld_LostFocus(int i, Qt::FocusReason reason)
{
    const int tasto = std::exchange(m_tastoUscita, 0);
    if (m_nascondendo || bRicercaInCorso || !editore(i)->isVisible() || !kxFocusEntersOrLeaves(reason))
        return;
    // A refused exercise moves nothing: the focus goes back to it (extraField_Validate).
    if (!memorizza(i) || reason == Qt::MouseFocusReason)
        return;
    const bool avanti = tasto == forms::KeyReturn || (tasto == 0 && reason == Qt::TabFocusReason);
    const bool indietro = tasto == forms::KeyEscape || (tasto == 0 && reason == Qt::BacktabFocusReason);
    int riga = -1;
    if (i == 8 && avanti)
        riga = (modStd::iRigaCorrente + 1) % kRighe;
    else if (i == 1 && indietro)
        riga = (modStd::iRigaCorrente + kRighe - 1) % kRighe;
    if (riga < 0)
        return;
    // The focus is still moving: the row is shown once it has settled.
    QTimer::singleShot(0, this, [this, riga] { ssDbgrid_Click(riga); });
}

bool frmSpecialita::filtroEditori(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    const int i = indiceEditore(watched);
    if (i < 0)
        return false;
    if (event->type() == QEvent::FocusIn)
        mdFld_GotFocus(i, static_cast<QFocusEvent *>(event)->reason());
    else
        mdFld_LostFocus(i, static_cast<QFocusEvent *>(event)->reason());
    return true;
}
