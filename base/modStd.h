#pragma once
// The program-wide state and the field and record helpers every module uses. The shared objects live
// beside their classes (calc/modStdSedute.h, core/clsMsgBox.h), start-up in core/modStdAvvio.h.

#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>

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
