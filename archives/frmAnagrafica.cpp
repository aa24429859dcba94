#include "archives/frmAnagrafica.h"

#include "archives/SchedeRecord.h"
#include "data/CancellaProgrammi.h"
#include "data/De01.h"
#include "forms/FieldNavigate.h"
#include "forms/Twips.h"
#include "kxTBox.h"
#include "runtime/Dates.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <utility>

namespace {

constexpr int kLabelWidth = 3480; // the longest caption, "Data Nascita / Sesso / Peso / Statura ", fits
constexpr int kFirstLeft = kLabelWidth + 60;
constexpr int kBirthDate = 15;

int rowTop(int row)
{
    return 480 + 360 * row;
}

// The search lists the birth date as text too, empty for none; the pattern is folded in the
// database exactly as the stored text, so "è" finds "È".
QString search(const char *column, const char *order)
{
    return QStringLiteral("SELECT *, IFNULL(FORMAT(DataNascita, 'dd/mm/yyyy'), '') AS DataNascitaTesto "
                          "FROM Anagrafica WHERE UCASE(%1) LIKE UCASE(?) ORDER BY %2")
        .arg(QLatin1String(column), QLatin1String(order));
}

MaintenanceWindow::Config anagrafica()
{
    using F4 = MaintenanceWindow::F4;
    using Conv = MaintenanceWindow::Conversion;
    MaintenanceWindow::Config c;
    c.name = "frmAnagrafica";
    c.caption = "Atleti";
    c.width = 8745;
    c.height = 6345;
    c.labelWidth = kLabelWidth;
    // Caption (empty on a row's later fields), column, row, left, width, length.
    const struct { const char *label; int row, left, width, length; } layout[22] = {
        {"Codice ", 0, kFirstLeft, 800, 5},
        {"Cognome Nome ", 1, kFirstLeft, 5100, 50},
        {"Indirizzo ", 2, kFirstLeft, 5100, 50},
        {"CAP / Città / Prov / Stato ", 3, kFirstLeft, 700, 5},
        {"", 3, kFirstLeft + 760, 2700, 50},
        {"", 3, kFirstLeft + 3520, 500, 2},
        {"", 3, kFirstLeft + 4080, 600, 3},
        {"Cod.Fiscale / Partita IVA ", 4, kFirstLeft, 2300, 16},
        {"", 4, kFirstLeft + 2360, 1600, 11},
        {"Telefono ", 5, kFirstLeft, 2600, 30},
        {"Telefono Mobile ", 6, kFirstLeft, 2600, 30},
        {"FAX ", 7, kFirstLeft, 2600, 30},
        {"e-mail ", 8, kFirstLeft, 5100, 50},
        {"Web Page ", 9, kFirstLeft, 5100, 50},
        {"Ditta ", 10, kFirstLeft, 5100, 50},
        {"Data Nascita / Sesso / Peso / Statura ", 11, kFirstLeft, 1300, 10},
        {"", 11, kFirstLeft + 1360, 400, 1},
        {"", 11, kFirstLeft + 1820, 1300, 19},
        {"", 11, kFirstLeft + 3180, 1300, 19},
        {"Morfologia ", 12, kFirstLeft, 5100, 50},
        {"Attività Sportiva / Anni Attività ", 13, kFirstLeft, 3500, 50},
        {"", 13, kFirstLeft + 3560, 1000, 12},
    };
    for (int i = 0; i < 22; ++i) {
        const auto &l = layout[i];
        MaintenanceWindow::Field f(QString::fromUtf8(l.label), i, l.width, qint16(l.length),
                                   i <= 1 ? F4::Search : F4::None);
        f.top = rowTop(l.row);
        f.left = l.left;
        f.f6 = i <= 2;
        f.f6Marks = i > 2;
        c.fields << f;
    }
    c.fields[1].greenLabel = c.fields[kBirthDate].greenLabel = true;
    c.fields[kBirthDate].kind = Data;
    c.fields[kBirthDate].mask = "dd/mm/yyyy";
    c.fields[kBirthDate].conversion = Conv::Date;
    for (int i : {17, 18}) {
        c.fields[i].kind = Quantita;
        c.fields[i].mask = "#,##0.000";
        c.fields[i].conversion = Conv::Number;
    }
    c.fields[21].kind = Intero;
    c.fields[21].mask = "#,##0";
    c.fields[21].conversion = Conv::Integer;
    c.keyDisabledInNew = true;
    c.command = "cmd_viewAnagrafica";
    c.lookupView = "viewAnagrafica";
    c.searches = {{0, search("CodiceSoggetto", "VAL(CodiceSoggetto)")}, {1, search("RagioneSociale", "RagioneSociale")}};
    c.nuovoMask = MaintenanceWindow::Idle | MaintenanceWindow::Shown;
    c.stampaMask = MaintenanceWindow::Shown;
    c.eliminaMask = MaintenanceWindow::Shown;
    return c;
}

} // namespace

frmAnagrafica::frmAnagrafica(QWidget *parent)
    : MaintenanceWindow(anagrafica(), parent)
{
    lblNote = new QLabel(QStringLiteral("Note "), this);
    lblNote->setGeometry(twipsRect(0, rowTop(14), kLabelWidth, 255));
    lblNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNote->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblNote->setAutoFillBackground(true);
    lblNote->setStyleSheet("background-color: #E0E0E0;");
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(twipsRect(kFirstLeft, rowTop(14), 5100, 6345 - rowTop(14) - 120));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->installEventFilter(this);
    connect(Text1, &QPlainTextEdit::textChanged, this, &frmAnagrafica::Text1_Change);
    Form_Load();
    std::copy(fields.begin(), fields.end(), medField.begin());
    setTabOrder(medField[21], Text1);
}

void frmAnagrafica::proposeCode()
{
    const QString code = objAnagrafica()->NewCodice();
    medField[0]->setValue(code);
    focusField(1);
}

// A birth date that is typed must be a whole date (a year typed in part would be stored as the
// year 2 or 202); an empty one is stored as no date.
MaintenanceWindow::SaveResult frmAnagrafica::saveRecord()
{
    const QString birth = medField[kBirthDate]->Value().trimmed();
    if (!birth.isEmpty() && !runtime::IsFullDate(birth)) {
        showMessage(QStringLiteral("La data di nascita \"%1\" non è una data valida.").arg(birth), 1);
        focusField(kBirthDate);
        return SaveResult::Refused;
    }
    return MaintenanceWindow::saveRecord();
}

bool frmAnagrafica::deleteRecord()
{
    const QString code = medField[0]->Value();
    objAnagrafica()->setCodiceSoggetto(code);
    if (const std::optional<clsError> failure = EliminaAtleta(De01::instance().Cn01(), code)) {
        showMessage(failure->Description(), 1);
        return false;
    }
    return true;
}

void frmAnagrafica::Stampa()
{
    StampaAtleta(*objAnagrafica());
}

void frmAnagrafica::setNotes(const QString &text)
{
    QString shown = text;
    m_notesBlank = false;
    Text1->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_notesBlank = shown == QLatin1String(" ");
}

// Cleared notes hold one blank that shows nothing: text typed or pasted beside it, wherever the
// caret stood, takes its place, so the notes stored are what the coach wrote.
void frmAnagrafica::dropHeldBlank()
{
    if (!std::exchange(m_notesBlank, false))
        return;
    const QString now = Text1->toPlainText();
    const int caret = Text1->textCursor().position();
    int blank = -1;
    if (now.size() > 1 && now.startsWith(u' ') && caret == now.size())
        blank = 0; // entered after the blank
    else if (now.size() > 1 && now.endsWith(u' ') && caret == now.size() - 1)
        blank = int(now.size()) - 1; // entered before it
    if (blank < 0)
        return;
    QTextCursor cursor(Text1->document());
    cursor.joinPreviousEditBlock(); // one undo puts the blank back with the text removed
    cursor.setPosition(blank);
    cursor.setPosition(blank + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

void frmAnagrafica::showExtra()
{
    setNotes(objAnagrafica()->NoteSoggetto());
    m_notesDirty = false;
}

void frmAnagrafica::readExtra()
{
    objAnagrafica()->setNoteSoggetto(Text1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

void frmAnagrafica::clearExtra()
{
    setNotes(QStringLiteral(" "));
    m_notesDirty = false;
}

// Changes the window makes itself while showing or clearing are undone by showExtra/clearExtra.
void frmAnagrafica::Text1_Change()
{
    dropHeldBlank();
    m_notesDirty = true;
    extraChanged();
}

bool frmAnagrafica::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key >= Qt::Key_F1 && key <= Qt::Key_F12) || key == Qt::Key_Return || key == Qt::Key_Enter
            || key == Qt::Key_Escape || key == Qt::Key_Up || key == Qt::Key_Down) {
            Text1_KeyDown(key);
            return true;
        }
    }
    return MaintenanceWindow::eventFilter(watched, event);
}

// F6 puts the stored notes back, F10 closes (asking first about pending changes); Enter and Esc move between fields.
void frmAnagrafica::Text1_KeyDown(int key)
{
    if (key == Qt::Key_F6) {
        setNotes(objAnagrafica()->NoteSoggetto());
    } else if (key == Qt::Key_F10) {
        closeWindow();
    } else if (key < Qt::Key_F1 || key > Qt::Key_F12) {
        qint16 code = key == Qt::Key_Escape ? forms::KeyEscape
                    : key == Qt::Key_Up     ? forms::KeyUp
                    : key == Qt::Key_Down   ? forms::KeyDown
                                            : forms::KeyReturn;
        forms::FieldNavigate(Text1, code);
    }
}
