#pragma once
// Start-up of the program, its program-wide state and the field and record helpers every module uses.

#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <QVariant>

class QApplication;

namespace modStd {

// The folder that holds the database, pictures, layouts and outputs when no setting names one:
// $XDG_DATA_HOME/Zandrivo, else ~/.local/share/Zandrivo.
QString DefaultDataFolder();

// Starts the program and runs its event loop; the result is the process exit code.
int Main(QApplication &app);

// The search result of the window in use, on which its first/previous/next/last buttons move,
// and where the last move left it: 1 inside, 2 at the first row, 3 at the last row.
extern db::RecordsetPtr rsNavigazione;
extern qint16 iPosizione;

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

} // namespace modStd
