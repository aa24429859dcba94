#include "archives/frmSpecialita.h"

#include "base/modStd.h"
#include "calc/OperazioniRighe.h"
#include "calc/TestoEsercizi.h"
#include "core/CommandBar.h"
#include "data/De01.h"
#include "data/clsAttrezzi.h"
#include "data/clsEsercizi.h"
#include "data/clsQualita.h"
#include "data/clsUM.h"
#include "forms/DataCombo.h"
#include "forms/FieldNavigate.h"
#include "forms/Twips.h"
#include "kxFocus.h"
#include "kxTBox.h"

#include <QFocusEvent>
#include <QFrame>
#include <QToolButton>
#include <QLabel>

namespace {

constexpr int kTestaTop = 420; // the header frame; its controls stand at their places inside it

MaintenanceWindow::Config specialita()
{
    using F4 = MaintenanceWindow::F4;
    MaintenanceWindow::Config c;
    c.name = "frmSpecialita";
    c.caption = QStringLiteral("Specialità");
    c.width = 10905;
    c.height = 6510;
    c.fields = {{QStringLiteral("Specialità "), 1, 1215, 50, F4::Search},
                {QStringLiteral("Descrizione "), 2, 9075, 50, F4::Search}};
    c.fields[0].top = kTestaTop + 120;
    c.fields[0].left = 9600;
    c.fields[0].labelLeft = 7980;
    c.fields[1].top = kTestaTop + 480;
    c.fields[1].left = 1740;
    c.fields[1].labelLeft = 120;
    c.fields[0].labelWidth = c.fields[1].labelWidth = 1605;
    c.clearValue = QString();
    c.command = "cmd_viewSpecialita";
    c.lookupView = "viewSpecialita";
    // Whatever the field, the search lists the templates of the combo's typology.
    De01 &catalogue = De01::instance();
    c.searches = {{0, catalogue.storedText(catalogue.position(c.command))}};
    c.searchAlways = 0;
    c.nuovoMask = MaintenanceWindow::Idle | MaintenanceWindow::Shown;
    c.stampaMask = MaintenanceWindow::Shown;
    c.eliminaMask = MaintenanceWindow::Shown;
    c.uses = {{"seduta di un programma", "sedute dei programmi",
               "SELECT count(*) FROM DettaglioAllenamenti WHERE Tipologia = ?1 AND Specialita = ?2"}};
    c.exitWidth = 3315;
    return c;
}

QLabel *etichetta(QWidget *parent, const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    label->setStyleSheet("background-color: #E0E0E0;");
    return label;
}

} // namespace

frmSpecialita::frmSpecialita(QWidget *parent)
    : MaintenanceWindow(specialita(), parent)
{
    costruisciTesta();
    costruisciGriglia();
    costruisciEditori();
    costruisciMenu();
    modStd::iRigaCorrente = 0;
    const db::ConnectionPtr &cn = De01::instance().Cn01();
    objEsercizi = std::make_unique<clsEsercizi>();
    objAttrezzi = std::make_unique<clsAttrezzi>();
    objQualita = std::make_unique<clsQualita>();
    objUM = std::make_unique<clsUM>();
    objEsercizi->setActiveConnection(cn);
    objEsercizi->setUserName(modStd::sUserName);
    objAttrezzi->setActiveConnection(cn);
    objAttrezzi->setUserName(modStd::sUserName);
    objQualita->setActiveConnection(cn);
    objQualita->setUserName(modStd::sUserName);
    objUM->setActiveConnection(cn);
    Form_Load();
    // Leaving the exercise editor is checked as leaving a field is.
    validateOnLeaving(mdFld[1]);
    std::copy(fields.begin(), fields.end(), medField.begin());
    for (kxTBox *f : medField)
        f->focusProxy()->installEventFilter(this);
    setTabOrder(ssCmb[0], medField[0]);
    setTabOrder(medField[0], medField[1]);
    // Focus on the toolbar, a click on the header or its captions put the row editor away.
    for (QWidget *w : bar->ssCmd)
        if (w)
            w->installEventFilter(this);
    frTesta->installEventFilter(this);
    for (QWidget *w : {static_cast<QWidget *>(lblTipologia), static_cast<QWidget *>(labels[0]), static_cast<QWidget *>(labels[1])})
        w->installEventFilter(this);
}

frmSpecialita::~frmSpecialita() = default;

void frmSpecialita::costruisciTesta()
{
    frTesta = new QFrame(this);
    frTesta->setObjectName("frTesta");
    frTesta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frTesta->setGeometry(twipsRect(0, kTestaTop, 10875, 855));
    lblTipologia = etichetta(this, QStringLiteral("Tipologia "), twipsRect(120, kTestaTop + 120, 1600, 255));
    lblTipologia->setObjectName("Label1_tipologia");
    auto *combo = new DataCombo(this);
    combo->setObjectName("ssCmb0");
    combo->setGeometry(twipsRect(1740, kTestaTop + 100, 6075, 300));
    combo->setColumns("Codice", "Descrizione", {{"Codice", "Codice", 60}, {"Descrizione", "Tipologia", 0}});
    combo->installEventFilter(this);
    // Enter and Esc move between the header's controls; the arrows still choose a typology.
    connect(combo, &DataCombo::KeyDown, this, [combo](qint16 &KeyCode, qint16 &) {
        if (KeyCode == forms::KeyReturn || KeyCode == forms::KeyEscape)
            forms::FieldNavigate(combo, KeyCode);
    });
    ssCmb[0] = combo;
    CollegaTipologie();
}

// The typology list is read once per opening; a failure leaves the combo without rows.
void frmSpecialita::CollegaTipologie()
{
    De01 &catalogue = De01::instance();
    try {
        ssCmb[0]->setRecordset(catalogue.execute(catalogue.position("cmd_LstTipologie")));
    } catch (const std::exception &e) {
        showMessage(QString::fromUtf8(e.what()), 1);
    }
}

// ---- the template's header and rows as the base shows, reads and clears them -------------------

// The rows shown anew or cleared put away the row editor over the old ones, whatever it held: it is
// given up with them ("Annulla"), a refused exercise included.
void frmSpecialita::showExtra()
{
    NascondiEditorRiga();
    ssCmb[0]->setValue(objSpecialita()->CodTipologia());
    modKorlib::tOpzioniLettura opzioni;
    opzioni.carichi = modKorlib::tFormaCarico::PerUnita;
    opzioni.traduciQualita = true;
    opzioni.segnapostoComeScritto = true;
    modKorlib::EserciziDaTesto(objAllenamento, objSpecialita()->Esercizi(), opzioni, &objRecord);
    AggiornaGriglia();
    m_righeModificate = false;
}

void frmSpecialita::readExtra()
{
    objSpecialita()->setCodTipologia(ssCmb[0]->Value());
    if (const std::optional<QString> testo = modKorlib::EserciziInTesto(objAllenamento, modKorlib::tFormaNumeri::Modello))
        objSpecialita()->setEsercizi(*testo);
}

void frmSpecialita::clearExtra()
{
    NascondiEditorRiga();
    AzzeraGriglia();
    ssCmb[0]->setValue(QString());
    m_righeModificate = false;
}

void frmSpecialita::righeModificate()
{
    m_righeModificate = true;
    extraChanged();
}

// A row whose text holds a separator of the stored text would no longer read back, and a row
// without an exercise is stored as an empty row, losing what else it holds: both are refused.
MaintenanceWindow::SaveResult frmSpecialita::saveRecord()
{
    if (const int senza = modKorlib::PrimaRigaSenzaEsercizio(objAllenamento)) {
        showMessage(QStringLiteral("La riga %1 non ha l'esercizio ma contiene altri dati: indicare l'esercizio o "
                                   "svuotare la riga prima di salvare.")
                        .arg(senza, 2, 10, QChar(u'0')),
                    3);
        return SaveResult::Refused;
    }
    int riga = 0;
    if (!modKorlib::EserciziInTesto(objAllenamento, modKorlib::tFormaNumeri::Modello, &riga)) {
        showMessage(QStringLiteral("La riga %1 contiene un carattere non ammesso (\"#\" o \"^\"): "
                                   "correggerla prima di salvare.")
                        .arg(riga, 2, 10, QChar(u'0')),
                    3);
        return SaveResult::Refused;
    }
    return MaintenanceWindow::saveRecord();
}

bool frmSpecialita::deleteRecord()
{
    objSpecialita()->setCodTipologia(ssCmb[0]->Value());
    return MaintenanceWindow::deleteRecord();
}

// Both parts of the key are needed: the typology first, then the code.
bool frmSpecialita::keyMissing()
{
    if (ssCmb[0]->Value().trimmed().isEmpty()) {
        showMessage(QStringLiteral("La tipologia è obbligatoria!"), 3);
        focusKey();
        return true;
    }
    if (medField[0]->Value().trimmed().isEmpty()) {
        showMessage(QStringLiteral("Il codice è obbligatorio!"), 3);
        focusField(0);
        return true;
    }
    return false;
}

// ---- the typology combo, first part of the key ----------------------------------------------------

QWidget *frmSpecialita::keyCombo() const
{
    return ssCmb[0];
}

QString frmSpecialita::searchPattern(int) const
{
    return ssCmb[0]->Value();
}

void frmSpecialita::focusKey()
{
    if (ssCmb[0]->isEnabled())
        ssCmb[0]->setFocus(Qt::OtherFocusReason);
}

void frmSpecialita::ssCmb_GotFocus()
{
    lasciaEditoreRiga();
}

// Leaving the typology of a new template proposes the next code of that typology, replacing what
// the code field holds; without a typology there is nothing to propose.
void frmSpecialita::ssCmb_LostFocus()
{
    if (iModo() != New || ssCmb[0]->Value().trimmed().isEmpty())
        return;
    medField[0]->setValue(objSpecialita()->GetNewCode(ssCmb[0]->Value()));
}

bool frmSpecialita::eventFilter(QObject *watched, QEvent *event)
{
    if (filtroMenu(watched, event))
        return true;
    if (filtroEditori(watched, event))
        return MaintenanceWindow::eventFilter(watched, event);
    const bool toolbar = event->type() == QEvent::FocusIn && bar->isAncestorOf(static_cast<QWidget *>(watched));
    const bool header = event->type() == QEvent::MouseButtonPress
                        && (watched == frTesta || watched == lblTipologia || watched == labels[0] || watched == labels[1]);
    if (toolbar || header)
        lasciaEditoreRiga();
    const bool in = event->type() == QEvent::FocusIn;
    if (in || event->type() == QEvent::FocusOut) {
        // The combo's own list and another window taking the focus are no leaving of the combo.
        const bool real = kxFocusEntersOrLeaves(static_cast<QFocusEvent *>(event)->reason());
        if (watched == ssCmb[0] && real)
            in ? ssCmb_GotFocus() : ssCmb_LostFocus();
        else if (in && (watched == medField[0]->focusProxy() || watched == medField[1]->focusProxy()))
            lasciaEditoreRiga();
    }
    return MaintenanceWindow::eventFilter(watched, event);
}
