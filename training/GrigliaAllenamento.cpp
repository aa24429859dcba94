// The grid's set-up, how it shows the current tab's workout, the current-row marker and its keys.
#include "training/GrigliaAllenamento.h"

#include "base/modStd.h"
#include "calc/TestoEsercizi.h"
#include "forms/FieldNavigate.h"
#include "forms/Twips.h"
#include "kxFocus.h"
#include "kxTBox.h"
#include "runtime/Format.h"
#include "training/frmAllenamenti.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <algorithm>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QTabWidget>

namespace {

const char *const kIntestazioni[GrigliaAllenamento::kColonne] = {
    "ID", "EsN", " Esercizio", "AtN", " Attrezzo", "MdN", " Modalità", "ImN", " Impugnatura", "UM", "Carico ",
    "QuN", " Qualità"};
// Column widths in pixels, stretched to the grid's width.
constexpr int kLarghezze[GrigliaAllenamento::kColonne] = {34, 34, 176, 34, 72, 34, 72, 34, 80, 30, 72, 34, 66};

bool disabilitata(int c)
{
    return c == 0 || c == 2 || c == 4 || c == 6 || c == 8 || c == 12;
}

kxOleColor rgb(int r, int g, int b)
{
    return kxOleColor(r | (g << 8) | (b << 16));
}

QString numeroRiga(int r, bool marcata = false)
{
    return QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0')) + (marcata ? QStringLiteral(">") : QString());
}

} // namespace

GrigliaAllenamento::GrigliaAllenamento(frmAllenamenti &editor)
    : QObject(&editor), m_editor(editor)
{
    lColoreScheda = ColoreScheda(0);
    costruisci();
}

kxOleColor GrigliaAllenamento::ColoreScheda(int tab)
{
    static const kxOleColor colori[7] = {rgb(177, 247, 158), rgb(158, 215, 247), rgb(233, 158, 247),
                                         rgb(247, 158, 179), rgb(247, 206, 158), rgb(158, 177, 247),
                                         rgb(187, 158, 247)};
    return colori[qBound(0, tab, 6)];
}

void GrigliaAllenamento::costruisci()
{
    QFrame *griglia = m_editor.txtGrid1;
    const int altezza = griglia->height() / kRighe;
    for (int r = 0; r < kRighe; ++r)
        costruisciRiga(r, r * altezza, altezza);
    for (int r = 1; r < kRighe; ++r)
        coloraRiga(r);
    costruisciMenu();
    griglia->installEventFilter(this);
}

// A text box clears its text and its alignment when it is first shown, so the grid writes its
// captions, its rows and its load alignment again then.
void GrigliaAllenamento::mostraIntestazione()
{
    for (int c = 0; c < kColonne; ++c)
        cella(0, c)->setValue(QString::fromUtf8(kIntestazioni[c]));
    for (int r = 1; r < kRighe; ++r)
        cella(r, Carico)->setAlignment(1);
    SSTab1_Click(m_editor.SSTab1->currentIndex());
}

void GrigliaAllenamento::costruisciRiga(int r, int top, int altezza)
{
    QFrame *griglia = m_editor.txtGrid1;
    auto *fr = new QFrame(griglia);
    fr->setObjectName(QString("row%1").arg(r));
    fr->setGeometry(0, top, griglia->width(), altezza);
    fr->installEventFilter(this);
    row[r] = fr;
    int totale = 0;
    for (int w : kLarghezze)
        totale += w;
    int x = 0;
    for (int c = 0; c < kColonne; ++c) {
        const int largo = c == kColonne - 1 ? griglia->width() - x : kLarghezze[c] * griglia->width() / totale;
        auto *t = new kxTBox(fr);
        t->InitProperties();
        t->setObjectName(QString("txt%1").arg(r * kColonne + c));
        t->setGeometry(x, 0, largo, altezza);
        txt[r * kColonne + c] = t;
        x += largo;
        if (r == 0) {
            QFont f(QStringLiteral("Arial"), 8);
            f.setBold(true);
            t->setFont(f);
            t->setBackColor(kxColor::Black);
            t->setBackColorIfDisabled(kxColor::Black);
            t->setForeColor(kxColor::White);
            t->setEnabled(false);
            continue;
        }
        if (c == Carico) {
            t->setFieldType(Mascherato);
            t->setMask(QStringLiteral("#")); // no unit mask yet
            t->setMaxLength(3);
            // A load is one number: digits and the decimal separator, nothing else.
            t->setNumberMask(true);
        } else if (c != UM) {
            t->setMaxLength(3);
        } else {
            t->setMaxLength(2);
        }
        if (disabilitata(c))
            t->setEnabled(false);
        collegaCella(r * kColonne + c);
    }
}

void GrigliaAllenamento::collegaCella(int index)
{
    kxTBox *t = txt[index];
    connect(t, &kxTBox::Change, this, [this, index] { txt_Change(index); });
    connect(t, &kxTBox::KeyDown, this, [this, index](qint16 &k, qint16 &s) { txt_KeyDown(index, k, s); });
    connect(t, &kxTBox::KeyFunctionPress, this, [this, index](qint16 &k) { txt_KeyFunctionPress(index, k); });
    connect(t, &kxTBox::DblClick, this, [this, index] {
        qint16 f4 = 4;
        txt_KeyFunctionPress(index, f4);
    });
    connect(t, &kxTBox::MouseDown, this, [this, index](qint16 &button, qint16 &, float &, float &) {
        if (button != 2)
            return;
        // The menu acts on the row pointed at: it becomes the current row first.
        if (index / kColonne != iRigaGriglia)
            vaiA(index / kColonne, index % kColonne);
        mnuGridMenu->popup(QCursor::pos());
    });
    if (QWidget *dentro = t->focusProxy())
        dentro->installEventFilter(this);
}

// Odd rows in the tab's colour, even rows white; the disabled cells too.
void GrigliaAllenamento::coloraRiga(int r)
{
    const kxOleColor colore = r % 2 ? lColoreScheda : kxColor::White;
    for (int c = 0; c < kColonne; ++c) {
        kxTBox *t = cella(r, c);
        t->setBackColorIfDisabled(colore);
        t->setBackColor(colore);
    }
}

QString GrigliaAllenamento::FormatoSeNonZero(double value, const QString &format)
{
    return value == 0 ? QString() : runtime::Format(value, format);
}

void GrigliaAllenamento::mostraCarico(int r, const QString &carico, const QString &unita)
{
    kxTBox *t = cella(r, Carico);
    const QString maschera = regole().mascheraCarico(unita);
    t->setMask(maschera);
    t->setValue(RegoleRiga::cifreCarico(carico, maschera));
}

void GrigliaAllenamento::mostraRiga(int r)
{
    const clsAllenamento &seduta = m_editor.objSeduteMaschera[m_editor.SSTab1->currentIndex()];
    const QString chiave = modKorlib::ChiaveRiga(r);
    const clsRecord vuota;
    const clsRecord &riga = seduta.contains(chiave) ? seduta.Item(chiave) : vuota;
    cella(r, ID)->setValue(numeroRiga(r));
    cella(r, EsN)->setValue(FormatoSeNonZero(riga.numEse(), QStringLiteral("000")));
    cella(r, AtN)->setValue(FormatoSeNonZero(riga.numAtt(), QStringLiteral("000")));
    cella(r, MdN)->setValue(FormatoSeNonZero(riga.numMod(), QStringLiteral("000")));
    cella(r, ImN)->setValue(FormatoSeNonZero(riga.numImp(), QStringLiteral("000")));
    cella(r, QuN)->setValue(FormatoSeNonZero(riga.numQua(), QStringLiteral("000")));
    cella(r, Esercizio)->setValue(riga.desEse());
    cella(r, Attrezzo)->setValue(riga.desAtt());
    cella(r, Modalita)->setValue(riga.desMod());
    cella(r, Impugnatura)->setValue(riga.desImp());
    cella(r, UM)->setValue(riga.UM());
    cella(r, Qualita)->setValue(riga.desQua());
    mostraCarico(r, riga.Carico(), riga.UM());
}

void GrigliaAllenamento::AggiornaGriglia()
{
    const RegoleRiga::Ridisegno ridisegno(regole()); // each unit's mask read once
    for (int r = 1; r < kRighe; ++r)
        mostraRiga(r);
}

void GrigliaAllenamento::PulisciGriglia()
{
    for (int r = 1; r < kRighe; ++r)
        for (int c = 0; c < kColonne; ++c)
            cella(r, c)->setValue(QString());
}

void GrigliaAllenamento::PrimaCella()
{
    smarca();
    iRigaGriglia = 1;
    iColonnaGriglia = EsN;
    iRigaMarcata = 1;
}

void GrigliaAllenamento::SSTab1_Click(int tab)
{
    modStd::iAllenamentoCorrente = qint16(tab);
    lColoreScheda = ColoreScheda(tab);
    for (int r = 1; r < kRighe; r += 2)
        coloraRiga(r);
    if (m_editor.objSeduteMaschera[tab].Count() == 0)
        PulisciGriglia();
    else
        AggiornaGriglia();
    m_editor.txtGrid1->raise();
}

// ---- current row and keys ------------------------------------------------------------------------

int GrigliaAllenamento::indice(const QWidget *w) const
{
    for (int i = kColonne; i < int(txt.size()); ++i)
        if (txt[i] == w || txt[i]->isAncestorOf(w))
            return i;
    return -1;
}

void GrigliaAllenamento::marca(qint16 riga)
{
    if (iRigaMarcata >= 1 && iRigaMarcata < kRighe)
        cella(iRigaMarcata, ID)->setValue(numeroRiga(iRigaMarcata));
    cella(riga, ID)->setValue(numeroRiga(riga, true));
    iRigaMarcata = riga;
}

void GrigliaAllenamento::smarca()
{
    if (iRigaMarcata >= 1 && iRigaMarcata < kRighe)
        cella(iRigaMarcata, ID)->setValue(numeroRiga(iRigaMarcata));
}

void GrigliaAllenamento::vaiA(int r, int c)
{
    cella(r, c)->setFocus(Qt::OtherFocusReason);
}

// Entering a cell selects its text; the focus given back to it (a menu closed, the grid's own
// included; the window active again) is no entry: the selection the coach made stays for the next key.
void GrigliaAllenamento::txt_GotFocus(int index, Qt::FocusReason reason)
{
    iRigaGriglia = qint16(index / kColonne);
    iColonnaGriglia = qint16(index % kColonne);
    marca(iRigaGriglia);
    kxTBox *t = txt[index];
    if (iColonnaGriglia == Carico && t->Mask() == QLatin1String("#"))
        t->setMask(regole().mascheraCarico(cella(iRigaGriglia, UM)->Value()));
    if (!kxFocusEntersOrLeaves(reason))
        return;
    t->setSelStart(0);
    t->setSelLength(99);
}

// The control paints its own normal colour on leaving; the grid's cells keep their row's. The focus
// taken for a while (a menu, another window) is no leaving: the cell keeps its focus colour. A cell
// left once another already has the focus (it was moved there while another window was active)
// leaves that cell's row marked.
void GrigliaAllenamento::txt_LostFocus(int index, Qt::FocusReason reason)
{
    if (!kxFocusEntersOrLeaves(reason))
        return;
    const int r = index / kColonne;
    if (r == iRigaMarcata)
        smarca();
    txt[index]->setBackColor(r % 2 ? lColoreScheda : kxColor::White);
}

void GrigliaAllenamento::txt_Change(int index)
{
    // The row numbers and their marker are not part of the workout.
    if (index % kColonne == ID)
        return;
    qint16 &modo = m_editor.iModo;
    if (modo == frmAllenamenti::Visualizzato) {
        modo = frmAllenamenti::Modifica;
        m_editor.AbilitaPulsanti();
    }
    if (modo == frmAllenamenti::Visualizzato || modo == frmAllenamenti::Nuovo || modo == frmAllenamenti::Modifica)
        m_editor.setRigheDaSalvare(true);
}

void GrigliaAllenamento::GridNavigate(qint16 &KeyCode)
{
    if (KeyCode != kxKey::Return && KeyCode != kxKey::Escape)
        return;
    const bool avanti = KeyCode == kxKey::Return;
    KeyCode = 0;
    if (QWidget *f = QApplication::focusWidget())
        forms::moveFocus(f, avanti);
}

void GrigliaAllenamento::txt_KeyDown(int index, qint16 &KeyCode, qint16 &)
{
    constexpr qint16 kPagSu = 33, kPagGiu = 34;
    const int r = index / kColonne, c = index % kColonne;
    switch (KeyCode) {
    case kxKey::Return:
        if (r == 20 && c == QuN) {
            KeyCode = 0;
            vaiA(1, EsN);
        } else {
            GridNavigate(KeyCode);
        }
        break;
    case kxKey::Escape:
        if (r == 1 && c == EsN) {
            KeyCode = 0;
            vaiA(20, QuN);
        } else {
            GridNavigate(KeyCode);
        }
        break;
    case kxKey::Down: KeyCode = 0; vaiA(r == 20 ? 1 : r + 1, c); break;
    case kxKey::Up: KeyCode = 0; vaiA(r == 1 ? 20 : r - 1, c); break;
    case kPagGiu: KeyCode = 0; vaiA(20, c); break;
    case kPagSu: KeyCode = 0; vaiA(1, c); break;
    default: return; // typing and moving the caret stay the cell's own
    }
    if (QWidget *f = QApplication::focusWidget()) {
        const int ora = indice(f);
        if (ora >= 0)
            marca(qint16(ora / kColonne));
    }
}

// Tab out of the last cell goes round to the first, Shift+Tab out of the first to the last; the
// key is read from its own event.
bool GrigliaAllenamento::inSequenza(int index, QKeyEvent *key)
{
    const bool avanti = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    const bool indietro = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && !avanti);
    if (avanti && index == 20 * kColonne + QuN) {
        vaiA(1, EsN);
        return true;
    }
    if (indietro && index == 1 * kColonne + EsN) {
        vaiA(20, QuN);
        return true;
    }
    return false;
}

void GrigliaAllenamento::row_Click(int k)
{
    if (k < 1 || k >= kRighe)
        return;
    smarca();
    iRigaGriglia = qint16(k);
    marca(qint16(k));
    vaiA(k, qBound(1, int(iColonnaGriglia), kColonne - 1));
}

bool GrigliaAllenamento::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor.txtGrid1) {
        if (event->type() == QEvent::Show)
            mostraIntestazione();
        return false;
    }
    const int k = int(std::find(row.begin(), row.end(), watched) - row.begin());
    if (k < kRighe) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *m = static_cast<QMouseEvent *>(event);
            if (m->button() == Qt::RightButton && k > 0) {
                row_Click(k); // the menu acts on the row pointed at
                mnuGridMenu->popup(m->globalPosition().toPoint());
            } else if (m->button() == Qt::LeftButton) {
                row_Click(k);
            }
        }
        return false;
    }
    const int index = indice(static_cast<QWidget *>(watched));
    if (index < 0)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        watched->event(event);
        txt_GotFocus(index, static_cast<QFocusEvent *>(event)->reason());
        return true;
    case QEvent::FocusOut:
        watched->event(event);
        txt_LostFocus(index, static_cast<QFocusEvent *>(event)->reason());
        return true;
    case QEvent::ContextMenu:
        return true; // the right button opens "Menu Allenamenti": the field's own edit menu would cover it
    case QEvent::ShortcutOverride:
        return tastoMenu(static_cast<QKeyEvent *>(event));
    case QEvent::KeyPress:
        return tastoMenu(static_cast<QKeyEvent *>(event)) || inSequenza(index, static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}
