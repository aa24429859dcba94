// The maintenance base's controls, its set-up, its modes with the buttons they enable, and the
// window itself: messages, activation, keys and closing.
#include "archives/MaintenanceWindow.h"

#include "base/modStd.h"
#include "core/ChiusuraInSospeso.h"
#include "core/CommandBar.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"
#include "forms/FieldNavigate.h"
#include "forms/FixedWindow.h"
#include "forms/FocusPassOn.h"
#include "forms/FocusValidator.h"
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
    bar->markNotValidating(*m_validator);
    m_validator->setHandler([this](QWidget *f, bool &Cancel) {
        const int i = fields.indexOf(static_cast<kxTBox *>(f));
        if (i >= 0)
            medField_Validate(i, Cancel);
        else
            extraField_Validate(f, Cancel);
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

void MaintenanceWindow::validateOnLeaving(QWidget *control)
{
    m_validator->addField(control);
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
    // The key is taken away as one: a key control with the focus hands it past all of them.
    QList<QWidget *> key{keyCombo()};
    for (int k : std::as_const(m_config.keyFields))
        key << fields[k];
    if (!keyOn)
        forms::passFocusOn(key);
    for (int k : std::as_const(m_config.keyFields))
        forms::setEnabled(fields[k], keyOn);
    if (QWidget *combo = keyCombo())
        forms::setEnabled(combo, keyOn);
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
    if (m_activation.runs(this, event))
        Form_Activate();
}

void MaintenanceWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (m_activation.runs(this, event))
        Form_Activate();
}

// Esc moves between fields; it never closes the window. F10 closes from every control, as from the
// fields, which take it themselves (a combo, a grid pass it on here).
void MaintenanceWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        closeWindow();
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
// What an editor in place still holds is handed to the record before the question.
void MaintenanceWindow::closeEvent(QCloseEvent *event)
{
    if (!commitExtra()
        || !ChiusuraInSospeso::consentita(pendingChanges(), [this] { return savePending() == Pending::Saved; })) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
