#include "archives/MaintenanceWindow.h"

#include "core/ChiusuraInSospeso.h"
#include "core/CommandBar.h"
#include "core/clsMsgBox.h"
#include "core/modStd.h"
#include "data/De01.h"
#include "db/Command.h"
#include "db/Recordset.h"
#include "forms/FieldNavigate.h"
#include "forms/FocusValidator.h"
#include "forms/FixedWindow.h"
#include "forms/Twips.h"
#include "kxTBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

MaintenanceWindow::MaintenanceWindow(Config config, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | (config.sizable ? Qt::WindowFlags() : Qt::MSWindowsFixedSizeDialogHint)),
      m_config(std::move(config))
{
    setObjectName(m_config.name);
    setModal(true);
    setWindowTitle(m_config.caption);
    if (m_config.sizable)
        resize(twips(m_config.width), twips(m_config.height));
    else
        setFixedWindowSize(this, QSize(twips(m_config.width), twips(m_config.height)));
    bar = new CommandBar(this, m_config.exitWidth);
    connect(bar, &CommandBar::clicked, this, &MaintenanceWindow::ssCmd_Click);
}

MaintenanceWindow::~MaintenanceWindow() = default;

namespace {

// A caption drawn wider here than the original font drew it is made smaller, never cut.
void fitCaption(QLabel *label)
{
    QFont font = label->font();
    const int room = label->contentsRect().width() - 2;
    while (QFontMetrics(font).horizontalAdvance(label->text()) > room && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

} // namespace

void MaintenanceWindow::buildFields()
{
    m_validator = new FocusValidator(this);
    bar->markNavigation(*m_validator);
    m_validator->setHandler([this](QWidget *f, bool &Cancel) {
        const int i = fields.indexOf(static_cast<kxTBox *>(f));
        if (i >= 0)
            medField_Validate(i, Cancel);
    });
    auto setCurrent = [this](QWidget *f) {
        const int i = fields.indexOf(static_cast<kxTBox *>(f));
        if (i >= 0)
            modStd::iCampoCorrente = qint16(i);
    };
    connect(m_validator, &FocusValidator::fieldEntered, this, setCurrent);
    connect(m_validator, &FocusValidator::fieldLeft, this, [this, setCurrent](QWidget *f) {
        const int i = fields.indexOf(static_cast<kxTBox *>(f));
        if (i >= 0)
            medField_LostFocus(i);
        setCurrent(f);
    });

    const data::Descriptor &d = m_record->descriptor();
    for (int i = 0; i < m_config.fields.size(); ++i) {
        const Field &cfg = m_config.fields[i];
        const int top = cfg.top >= 0 ? cfg.top : 480 + 360 * i;
        QLabel *label = nullptr;
        if (!cfg.label.isEmpty()) {
            label = new QLabel(cfg.label, this);
            label->setObjectName(QString("Label1_%1").arg(i));
            label->setGeometry(twipsRect(cfg.labelLeft, cfg.labelTop >= 0 ? cfg.labelTop : top,
                                         cfg.labelWidth >= 0 ? cfg.labelWidth : m_config.labelWidth, 255));
            label->setAlignment(cfg.labelAlignment);
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setAutoFillBackground(true);
            label->setStyleSheet(cfg.greenLabel ? "background-color: #C0FFC0;" : "background-color: #E0E0E0;");
            fitCaption(label);
        }
        labels << label;
        auto *f = new kxTBox(this);
        f->InitProperties();
        f->setObjectName(QString("medField%1").arg(i));
        f->setGeometry(twipsRect(cfg.left, top, cfg.width, 255));
        f->setFieldType(cfg.kind);
        if (!cfg.mask.isEmpty())
            f->setMask(cfg.mask);
        // Never longer than its column holds.
        const int columnWidth = d.columns.value(cfg.column).width;
        f->setMaxLength(columnWidth > 0 ? qint16(qMin<int>(cfg.maxLength, columnWidth)) : cfg.maxLength);
        f->setValidable(cfg.validable);
        f->setDirty(true);
        m_validator->addField(f);
        connect(f, &kxTBox::Change, this, [this, i] { medField_Change(i); });
        connect(f, &kxTBox::KeyDown, this, [f](qint16 &KeyCode, qint16 &) { forms::FieldNavigate(f, KeyCode); });
        connect(f, &kxTBox::KeyFunctionPress, this, [this, i](qint16 &n) { medField_KeyFunctionPress(i, n); });
        connect(f, &kxTBox::DblClick, this, [this, i] { medField_DblClick(i); });
        fields << f;
    }
}

void MaintenanceWindow::Form_Load()
{
    modStd::iPosizione = 0;
    m_record = createRecord();
    connect(m_record.get(), &clsRecordBase::onError, this, &MaintenanceWindow::objRecord_onError);
    m_record->setActiveConnection(De01::instance().Cn01());
    const int user = columnIndex("UserName");
    if (user >= 0)
        m_record->setColumnValue(user, modStd::sUserName);
    m_record->pDirty = false;
    if (fields.isEmpty())
        buildFields();
    setMode(Idle);
    PulisciMaschera();
    AbilitaPulsanti();
}

// ---- modes and buttons ------------------------------------------------------------------------

void MaintenanceWindow::setMode(Mode mode)
{
    m_mode = mode;
    const bool keyOn = mode == Idle || (mode == New && !m_config.keyDisabledInNew);
    for (int k : std::as_const(m_config.keyFields))
        fields[k]->setEnabled(keyOn);
    keyEnabledChanged(keyOn);
}

void MaintenanceWindow::AbilitaPulsanti()
{
    const int m = m_mode;
    const int pos = modStd::iPosizione;
    const bool still = m & 3;
    bar->setEnabled(0, m & m_config.nuovoMask);
    bar->setEnabled(1, m == Shown);
    bar->setEnabled(2, m & 14);
    bar->setEnabled(3, m & 3);
    bar->setEnabled(4, m & 12);
    for (int i : {5, 7, 8, 9, 10})
        bar->setEnabled(i, false);
    bar->setEnabled(6, m & m_config.stampaMask);
    bar->setEnabled(11, (m & m_config.eliminaMask) && canDelete());
    bar->setEnabled(12, still);
    bar->setEnabled(14, still && (pos == 1 || pos == 3));
    bar->setEnabled(15, still && (pos == 1 || pos == 3));
    bar->setEnabled(16, still && (pos == 1 || pos == 2));
    bar->setEnabled(17, still && (pos == 1 || pos == 2));
}

void MaintenanceWindow::ssCmd_Click(int index)
{
    m_searched = -1;
    switch (index) {
    case 0:
        setMode(New);
        PulisciMaschera();
        AbilitaPulsanti();
        focusKey();
        proposeCode();
        break;
    case 1:
        setMode(Modify);
        AbilitaPulsanti();
        focusField(m_config.firstEdit);
        break;
    case 2: Annulla(); break;
    case 3:
        if (offerSave())
            CercaRecord(modStd::iCampoCorrente);
        break;
    case 4: Salva(); break;
    case 6: Stampa(); break;
    case 11: Elimina(); break;
    case 12: closeWindow(); break;
    case 14: case 15: case 16: case 17: SpostaRecord(index - 14); break;
    default: break;
    }
}

// After a save that failed, the record object holds what was typed, not what is stored: the stored
// record is read again and shown (the window is cleared when it is gone), so that neither the window
// nor a card printed from it shows the refused input as if it were stored.
void MaintenanceWindow::Annulla()
{
    if (m_mode == Modify && m_record->pDirty) {
        m_record->GetData();
        if (m_record->pFound) {
            setMode(Shown);
            MostraDati();
            focusField(m_config.firstEdit);
            AbilitaPulsanti();
            return;
        }
    }
    setMode(Idle);
    PulisciMaschera();
    focusKey();
    AbilitaPulsanti();
}

bool MaintenanceWindow::keyBlank() const
{
    for (int k : std::as_const(m_config.keyFields))
        if (fieldText(k).trimmed().isEmpty())
            return true;
    return false;
}

bool MaintenanceWindow::keyMissing()
{
    if (!keyBlank())
        return false;
    showMessage("Il codice è obbligatorio!", 3);
    focusKey();
    return true;
}

// A failed or refused save keeps the mode and what was typed.
void MaintenanceWindow::Salva()
{
    if (!ValidaCampi())
        return;
    if (m_mode == New && keyMissing())
        return;
    if (saveRecord() != SaveResult::Saved)
        return;
    setMode(Shown);
    m_record->GetData();
    AbilitaPulsanti();
}

MaintenanceWindow::SaveResult MaintenanceWindow::saveRecord()
{
    m_record->pErrors = false;
    if (m_mode == New)
        InserisciRecord();
    else
        AggiornaRecord();
    return m_record->pErrors ? SaveResult::Failed : SaveResult::Saved;
}

// "No", or a delete that failed or was refused, leaves the record shown.
void MaintenanceWindow::Elimina()
{
    if (!(m_mode & m_config.eliminaMask) || !canDelete())
        return;
    if (inUse() || showMessage("Confermi la cancellazione?", 2, 2, 1) != 1 || !deleteRecord()) {
        AbilitaPulsanti();
        return;
    }
    setMode(Idle);
    PulisciMaschera();
    AbilitaPulsanti();
    focusKey();
}

// Other tables keep the codes they use: a record deleted under them would leave them pointing at
// nothing, and at the next record given the same code. One count per table that refers to it; a
// count that cannot be read refuses the delete too.
bool MaintenanceWindow::inUse()
{
    if (m_config.uses.isEmpty())
        return false;
    QList<db::Parameter> keys;
    for (int k : m_record->descriptor().keys)
        keys << db::Parameter{QStringLiteral("@k%1").arg(keys.size() + 1), db::adVarWChar, db::adParamInput, 50,
                              m_record->columnValue(k).toString()};
    QStringList users;
    try {
        for (const Use &use : std::as_const(m_config.uses)) {
            db::Command cmd;
            cmd.ActiveConnection = De01::instance().Cn01();
            cmd.CommandText = use.count;
            cmd.Parameters = keys;
            const db::RecordsetPtr rs = cmd.Execute();
            const qint64 n = rs->RecordCount() ? rs->at(0, 0).toLongLong() : 0;
            if (n > 0)
                users << QStringLiteral("%1 %2").arg(n).arg(n == 1 ? use.one : use.many);
        }
    } catch (const std::exception &e) {
        showMessage(QStringLiteral("Impossibile verificare se il record è in uso: non è stato cancellato.\n%1")
                        .arg(clsRecordBase::readableFailure(De01::instance().Cn01().get(), e)),
                    1);
        return true;
    }
    if (users.isEmpty())
        return false;
    showMessage(QStringLiteral("Il record non può essere cancellato perché è in uso: %1.").arg(users.join(", ")), 1);
    return true;
}

bool MaintenanceWindow::deleteRecord()
{
    for (int k : std::as_const(m_config.keyFields))
        m_record->setColumnValue(m_config.fields[k].column, fieldValue(k));
    m_record->pErrors = false;
    m_record->Delete();
    return !m_record->pErrors;
}

bool MaintenanceWindow::pendingChanges() const
{
    if (!(m_mode & (New | Modify)))
        return false;
    bool dirty = extraDirty();
    for (const kxTBox *f : std::as_const(fields))
        dirty = dirty || f->Dirty();
    return dirty;
}

// Offers to save what was typed, in a new record as in a changed one.
MaintenanceWindow::Pending MaintenanceWindow::ConfermaModifiche()
{
    if (!pendingChanges())
        return Pending::None;
    if (showMessage(clsMsgBox::DomandaModifiche(), 2, 2, 0) != 1)
        return Pending::Declined;
    return savePending();
}

MaintenanceWindow::Pending MaintenanceWindow::savePending()
{
    if (m_mode == New && keyMissing())
        return Pending::Refused;
    const SaveResult result = saveRecord();
    if (result != SaveResult::Saved)
        return result == SaveResult::Refused ? Pending::Refused : Pending::Failed;
    m_record->GetData();
    setMode(Shown);
    AbilitaPulsanti();
    return Pending::Saved;
}

// What was typed is never dropped silently: false when the offered save was refused or failed.
bool MaintenanceWindow::offerSave()
{
    const Pending p = ConfermaModifiche();
    return p != Pending::Refused && p != Pending::Failed;
}

// ---- window ----------------------------------------------------------------------------------

void MaintenanceWindow::objRecord_onError(clsError &oErr)
{
    showMessage(oErr.Description(), 1);
}

int MaintenanceWindow::showMessage(const QString &text, int picture, int buttons, int focused)
{
    if (!modStd::objMsgBox)
        return 0;
    const int answer = modStd::objMsgBox->Show(text, picture, buttons, focused, modStd::sTitolo);
    activateLater();
    return answer;
}

// The window is active again once a modal window it opened has closed; on platforms that do not
// reactivate it by themselves, it still settles its focus once the operation under way is over.
void MaintenanceWindow::activateLater()
{
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

void MaintenanceWindow::focusField(int index)
{
    if (index >= 0 && index < fields.size() && fields[index]->isEnabled())
        fields[index]->setFocus(Qt::OtherFocusReason);
}

void MaintenanceWindow::Form_Activate()
{
    if (m_mode == Idle) {
        setMode(Idle);
        if (m_searched >= 0)
            focusField(m_searched);
        else
            focusKey();
    } else if (m_mode == Shown) {
        setMode(Shown);
        focusField(m_config.firstEdit);
    }
}

// Showing a field clears it; the window's first showing puts back its blank fields.
void MaintenanceWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous() && m_mode == Idle)
        PulisciMaschera();
}

void MaintenanceWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

// Esc moves between fields; it never closes the window.
void MaintenanceWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MaintenanceWindow::closeWindow()
{
    close();
}

// However the window is closed (F10, "Esci", the close box, Alt+F4), what was typed is never dropped
// unasked: "Sì" stores it as "Salva" does (a missing key, or a save refused or failed, stays open).
void MaintenanceWindow::closeEvent(QCloseEvent *event)
{
    if (!ChiusuraInSospeso::consentita(pendingChanges(), [this] { return savePending() == Pending::Saved; })) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
