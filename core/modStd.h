#pragma once
// Start-up of the program, its program-wide state and the field and record helpers every module uses.

#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>

class QApplication;
class clsMsgBox;
class clsAllenamento;
class clsRecord;
class frmMain;

namespace modStd {

// ---- program-wide state -------------------------------------------------------------------------

extern QString sTitolo;            // "Pentavo: Gestione Allenamenti", the title of every message box
extern QString sUserName;          // login name of the user, "User" when longer than 20 characters
extern QString sDbPath;            // the stored paths, as read at start or confirmed in "Parametri"
extern QString sImgPath;
extern QString sLyoPath;
extern QString sExcelPath;
extern QString sHtmlPath;
extern QString sIntestatario;      // holder name (setting Owner, trimmed)
extern QString sStampante;         // the current printer
extern QString sStampanteIniziale; // the printer current at start, made current again at the end

extern std::unique_ptr<clsMsgBox> objMsgBox;
extern std::array<std::unique_ptr<clsAllenamento>, 7> objSedute; // the workouts of the programme shown
extern std::unique_ptr<clsRecord> objRiga;                       // scratch row of the workout loader
extern std::unique_ptr<clsRecord> objRigaCopiata;                // row clipboard of the grid editors
extern std::unique_ptr<clsAllenamento> objAllenamentoCopiato;    // workout clipboard

extern qint16 iCampoCorrente;      // input field with the focus in the open archive window
extern bool bSelezionato;          // a lookup returned a chosen row
extern QString sTipoVisione;       // kind of list the lookup picker shows
extern QString sValoreVisione;     // the code the lookup picker returns
extern QString sCodUM;             // unit of measure exchanged between windows
// The search result of the window in use, on which its first/previous/next/last buttons move,
// and where the last move left it: 0 none, 1 inside, 2 at the first row, 3 at the last row.
extern db::RecordsetPtr rsNavigazione;
extern qint16 iPosizione;
extern QString sIDTabella;         // coded list edited: "001" typologies, "002" qualifications
extern QString sEsNumDettaglio;    // exercise shown by the exercise detail window
extern qint16 iRigaCorrente;       // current row of the speciality window's row editor
extern qint16 iAllenamentoCorrente;// workout page shown in the training editor
extern QString sAtletaStampa;      // athlete of the programme being printed
extern bool bTestPresente;         // the companion test program was found
extern QString sTestPath;          // its path

// ---- start-up -------------------------------------------------------------------------------

// The folder that holds the database, pictures, layouts and outputs when no setting names one:
// $XDG_DATA_HOME/Zandrivo, else ~/.local/share/Zandrivo.
QString DefaultDataFolder();

// Starts another program without waiting for it; false when it could not be started. Tests replace it.
using ProcessStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
void setProcessStarter(ProcessStarter starter);
bool startProcess(const QString &program, const QStringList &arguments);

// The windows of the folders above the core (archives, training) are registered by the program's top,
// which hands its registration over before start-up runs; start-up calls it after the core's own,
// before the main window, whose commands enable by what is registered.
void setWindowRegistration(std::function<void()> registra);
// Runs start-up up to the main window shown; the result is the failure text, empty on success.
QString StartUp();
// The main window start-up created (null before and after the run).
frmMain *mainWindow();
// Ends the run: the main window goes and the shared objects are released.
void EndRun();
// Starts the program and runs its event loop; the result is the process exit code.
int Main(QApplication &app);

// The login name of the user; "User" when it is longer than 20 characters.
QString GetWinUserName();
QString UserNameFrom(const QString &loginName);
// Starts the archive extractor when the sample picture "1a.jpg" is missing from the pictures folder.
void UnpackImages();
// The companion test program "Quenti" in the folder above the database's folder.
bool FindTestProgram();
// Releases the shared objects; the end of the run.
void ReleaseSharedObjects();

// ---- field and record helpers ----------------------------------------------------------------

// The date 30/12/1899, which stands for "no date".
inline QDate ZeroDate() { return QDate(1899, 12, 30); } // the same as runtime::ZeroDate()

// Closes the recordset when it is open; never fails on a closed or missing one.
void CloseRecordset(const db::RecordsetPtr &rs);
void CloseRecordset(db::Recordset &rs);

// A field's value with missing values read by the field's type: 0 for long, single, double and
// currency fields, one blank for fixed and variable text, empty for every other type.
QVariant FieldValue(const db::Field &field);

// A date typed as day/month/year (or year-month-day); anything else gives the zero date.
QDate ToDate(const QString &text);

// Moves rsNavigazione: 0 first, 1 previous, 2 next, 3 last; sets iPosizione.
void MoveRecord(qint16 direction);

// A number as the windows show it: the locale's decimal separator, no thousands grouping.
QString NumeroInLocale(double value);
// A number as a field's value gives it (the locale's separators, or plain digits); 0 when the text
// is empty or reads as no number.
double NumeroDaTesto(const QString &text);

} // namespace modStd
