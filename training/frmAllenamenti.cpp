// The programme editor's controls, their layout, the window's set-up and its activation.
#include "training/frmAllenamenti.h"

#include "base/modStd.h"
#include "core/CommandBar.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"
#include "data/clsAnagrafica.h"
#include "data/clsAttrezzi.h"
#include "data/clsDettaglioAllenamenti.h"
#include "data/clsEsercizi.h"
#include "data/clsModelli.h"
#include "data/clsQualita.h"
#include "data/clsTestataAllenamenti.h"
#include "data/clsUM.h"
#include "forms/ControlArray.h"
#include "forms/DataCombo.h"
#include "forms/FixedWindow.h"
#include "forms/FocusPassOn.h"
#include "forms/FocusValidator.h"
#include "forms/Twips.h"
#include "kxTBox.h"
#include "training/GrigliaAllenamento.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QTabBar>
#include <QTabWidget>
#include <utility>

namespace {

// Window and frame sizes, in twips.
constexpr int kLarghezza = 11700;
constexpr int kAltezza = 8700;
constexpr int kTestaTop = 480;
constexpr int kTestaAltezza = 1215;
constexpr int kSchedeTop = kTestaTop + kTestaAltezza + 60;
constexpr int kSedutaAltezza = 780; // the workout frame on each tab

} // namespace

frmAllenamenti::frmAllenamenti(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmAllenamenti");
    setModal(true);
    setWindowTitle("Allenamenti");
    setFixedWindowSize(this, QSize(twips(kLarghezza), twips(kAltezza)));

    SSPanel1 = new CommandBar(this);
    costruisciTesta();
    costruisciSchede();
    collegaEventi();
    Form_Load();
}

// Destroyed while shown, the base class hides the window and takes its children down after this
// body: the cells then lose the focus and the grid, a child like them, would handle that through
// members of this window that are already gone. The grid goes first, its event filters with it.
frmAllenamenti::~frmAllenamenti()
{
    delete Griglia;
    Griglia = nullptr;
}

void frmAllenamenti::costruisciTesta()
{
    frTesta = new QFrame(this);
    frTesta->setObjectName("frTesta");
    frTesta->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frTesta->setGeometry(twipsRect(60, kTestaTop, kLarghezza - 120, kTestaAltezza));
    costruisciCampiProgramma();
}

void frmAllenamenti::costruisciSchede()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->setGeometry(twipsRect(60, kSchedeTop, kLarghezza - 120, kAltezza - kSchedeTop - 60));
    // Seven tabs in one row, as wide as the window allows.
    SSTab1->tabBar()->setExpanding(true);
    SSTab1->tabBar()->setUsesScrollButtons(false);
    // A click on a workout tab takes the focus first, so the field being left is validated (and may
    // refuse) before the grid shows another workout.
    SSTab1->tabBar()->setFocusPolicy(Qt::FocusPolicy(SSTab1->tabBar()->focusPolicy() | Qt::ClickFocus));
    SSTab1->setStyleSheet("QTabBar::tab { padding: 3px 4px; }");
    for (int t = 0; t < 7; ++t)
        SSTab1->addTab(new QWidget, QString("Allenamento %1").arg(t + 1));
    const int strip = SSTab1->tabBar()->sizeHint().height();
    m_posScheda = QPoint(twips(120), strip + twips(60));
    for (int t = 0; t < 7; ++t) {
        // The workout frames lie on the tab control itself, not on its pages: a page that is hidden
        // and shown again would show its fields anew, and a text field shown anew clears its value.
        auto *fr = new QFrame(SSTab1);
        fr->setObjectName(QString("frAllenamento%1").arg(t));
        fr->setFrameStyle(QFrame::Box | QFrame::Sunken);
        fr->setGeometry(QRect(m_posScheda, twipsRect(0, 0, kLarghezza - 480, kSedutaAltezza).size()));
        frAllenamento[t] = fr;
        costruisciCampiSeduta(t);
    }

    mostraScheda(0);

    // Over the lower part of the tabs, below the tab strip and the workout frame.
    const QRect tab = SSTab1->geometry();
    const int frame = twips(60 + kSedutaAltezza);
    txtGrid1 = new QFrame(this);
    txtGrid1->setObjectName("txtGrid1");
    txtGrid1->setGeometry(tab.left() + twips(100), tab.top() + strip + frame + twips(100),
                          tab.width() - twips(200), tab.height() - frame - strip - twips(200));
    txtGrid1->raise();
    Griglia = new GrigliaAllenamento(*this);
}

// The current tab's frame in its place; the others stay shown but off the window and inert, as the
// tab control always kept them, so Enter and Tab never reach their fields.
void frmAllenamenti::mostraScheda(int tab)
{
    // The new workout first, so a field of the workout left that holds the focus hands it on there.
    frAllenamento[tab]->move(m_posScheda);
    frAllenamento[tab]->setEnabled(true);
    frAllenamento[tab]->raise();
    for (int t = 0; t < 7; ++t) {
        if (t == tab)
            continue;
        frAllenamento[t]->move(QPoint(-30000, m_posScheda.y()));
        forms::setEnabled(frAllenamento[t], false,
                          m_schedaIndietro ? forms::Going::Backwards : forms::Going::AsTheMove);
    }
}

bool frmAllenamenti::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SSTab1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && key->modifiers().testFlag(Qt::ControlModifier)) {
            // The field being left is asked before the workout turns: turned first, its frame would
            // be gone from under a refused figure, and the keys left on the tab strip.
            if (!m_validator->validateFocused()) {
                key->accept();
                return true;
            }
            // The tab control turns the workout as ever, knowing the way.
            const bool back = key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
            const bool was = std::exchange(m_schedaIndietro, back);
            static_cast<QObject *>(SSTab1)->event(event);
            m_schedaIndietro = was;
            return true; // a key it ignores still goes on to the window
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAllenamenti::collegaEventi()
{
    connect(SSPanel1, &CommandBar::clicked, this, &frmAllenamenti::ssCmd_Click);
    for (int i = 0; i < int(medField.size()); ++i) {
        kxTBox *f = medField[i];
        connect(f, &kxTBox::Change, this, [this, i] { medField_Change(i); });
        connect(f, &kxTBox::KeyDown, this, [this, i](qint16 &k, qint16 &s) { medField_KeyDown(i, k, s); });
        connect(f, &kxTBox::KeyFunctionPress, this, [this, i](qint16 &k) { medField_KeyFunctionPress(i, k); });
    }
    for (int i = 0; i < int(ssCmb.size()); ++i) {
        DataCombo *c = ssCmb[i];
        connect(c, &DataCombo::Click, this, [this, i] { ssCmb_Click(i); });
        connect(c, &DataCombo::DropDown, this, [this, i] { ssCmb_DropDown(i); });
        connect(c, &DataCombo::KeyDown, this, [this, i](qint16 &k, qint16 &s) { ssCmb_KeyDown(i, k, s); });
    }
    SSTab1->installEventFilter(this);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        mostraScheda(tab);
        SSTab1_Click(tab);
    });

    m_validator = new FocusValidator(this);
    for (kxTBox *f : medField)
        m_validator->addField(f);
    for (kxTBox *f : Griglia->txt)
        m_validator->addField(f);
    SSPanel1->markNotValidating(*m_validator);
    m_validator->setHandler([this](QWidget *field, bool &Cancel) {
        const int index = indexOf(medField, field);
        if (index >= 0)
            medField_Validate(index, Cancel);
        else if (const int cella = Griglia->indice(field); cella >= 0)
            Griglia->txt_Validate(cella, Cancel);
    });
}

void frmAllenamenti::creaOggetti()
{
    const db::ConnectionPtr &cn = De01::instance().Cn01();
    objTestataAllenamenti = std::make_unique<clsTestataAllenamenti>();
    objDettaglioAllenamenti = std::make_unique<clsDettaglioAllenamenti>();
    objSpecialita = std::make_unique<clsSpecialita>();
    objEsercizi = std::make_unique<clsEsercizi>();
    objAttrezzi = std::make_unique<clsAttrezzi>();
    objQualita = std::make_unique<clsQualita>();
    objUM = std::make_unique<clsUM>();
    objAnagrafica = std::make_unique<clsAnagrafica>();
    for (clsRecordBase *r : std::initializer_list<clsRecordBase *>{
             objTestataAllenamenti.get(), objDettaglioAllenamenti.get(), objSpecialita.get(), objEsercizi.get(),
             objAttrezzi.get(), objQualita.get(), objUM.get(), objAnagrafica.get()})
        r->setActiveConnection(cn);
    objTestataAllenamenti->setUserName(modStd::sUserName);
    objDettaglioAllenamenti->setUserName(modStd::sUserName);
    objSpecialita->setUserName(modStd::sUserName);
    objEsercizi->setUserName(modStd::sUserName);
    objAttrezzi->setUserName(modStd::sUserName);
    objQualita->setUserName(modStd::sUserName);
    connect(objTestataAllenamenti.get(), &clsTestataAllenamenti::onError, this,
            &frmAllenamenti::objTestataAllenamenti_onError);
    connect(objDettaglioAllenamenti.get(), &clsDettaglioAllenamenti::onError, this, [this](clsError &oErr) {
        if (m_raccogliErrori && m_primoErrore.isEmpty())
            m_primoErrore = oErr.Description();
    });
}

void frmAllenamenti::Form_Load()
{
    modStd::iPosizione = 0;
    creaOggetti();
    CollegaListe();
    iModo = Inattivo;
    PulisciMaschera();
    bCopiato = false;
    bCaricato = false;
    AbilitaPulsanti();
    bModelloInCorso = false;
}

void frmAllenamenti::objTestataAllenamenti_onError(clsError &oErr)
{
    if (m_raccogliErrori) {
        if (m_primoErrore.isEmpty())
            m_primoErrore = oErr.Description();
        return;
    }
    if (modStd::objMsgBox)
        modStd::objMsgBox->Show(oErr.Description(), 1, 1, 2, modStd::sTitolo);
}

void frmAllenamenti::abilitaChiave(bool on)
{
    if (!on)
        forms::passFocusOn({medField[0], medField[1], ssCmb[0]});
    forms::setEnabled(medField[0], on);
    forms::setEnabled(medField[1], on);
    forms::setEnabled(ssCmb[0], on);
}

void frmAllenamenti::Form_Activate()
{
    if (iModo == Inattivo) {
        abilitaChiave(true);
        ssCmb[0]->setFocus(Qt::OtherFocusReason);
    } else if (iModo == Visualizzato) {
        abilitaChiave(false);
        ssCmb[1]->setFocus(Qt::OtherFocusReason);
    }
    if (QWidget *cella = std::exchange(m_fuocoAlRitorno, nullptr))
        cella->setFocus(Qt::OtherFocusReason);
}

void frmAllenamenti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_attivazione.runs(this, event))
        Form_Activate();
}

// The lists of its own combos take no activation from the editor.
void frmAllenamenti::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (m_attivazione.runs(this, event))
        Form_Activate();
}

// Esc moves between fields; it never closes the editor without its questions. F10 closes from the
// lists too, as it does from the text fields and the grid's cells, which take it themselves.
void frmAllenamenti::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
