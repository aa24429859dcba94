// Field and record helpers of modStd.
#include "base/modStd.h"

#include "runtime/Dates.h"
#include "runtime/RuntimeError.h"
#include "runtime/Val.h"

#include <QLocale>

namespace modStd {

QString NumeroInLocale(double value)
{
    QLocale locale;
    // Grouping is left out, so 1234.5 shows as "1234,5" in an Italian locale rather than
    // "1.234,5"; 'g' with 15 digits drops trailing zeros.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

double NumeroDaTesto(const QString &text)
{
    try {
        // Blank text gives 0 without converting; text CDbl cannot read throws RuntimeError, caught
        // below to give 0 as well.
        return text.trimmed().isEmpty() ? 0 : runtime::CDbl(text);
    } catch (const runtime::RuntimeError &) {
        return 0;
    }
}

void CloseRecordset(db::Recordset &rs)
{
    if (rs.State() == db::adStateOpen)
        rs.Close();
}

void CloseRecordset(const db::RecordsetPtr &rs)
{
    if (rs)
        CloseRecordset(*rs);
}

QVariant FieldValue(const db::Field &field)
{
    const QVariant &v = field.Value;
    if (v.isValid() && !v.isNull())
        return v;
    switch (field.Type) {
    case db::adInteger:
    case db::adSingle:
    case db::adDouble:
    case db::adCurrency:
        // A missing number comes back as a 16-bit zero, whichever numeric type the field has.
        return QVariant::fromValue(qint16(0));
    case db::adChar:
    case db::adVarChar:
    case db::adVarWChar:
        return QString(" ");
    default:
        return QVariant();
    }
}

QDate ToDate(const QString &text)
{
    return runtime::ToDate(text);
}

void MoveRecord(qint16 direction)
{
    // With no open search result nothing moves and iPosizione keeps its last value.
    if (!rsNavigazione || rsNavigazione->State() != db::adStateOpen)
        return;
    db::Recordset &rs = *rsNavigazione;
    switch (direction) {
    case 0:
        rs.MoveFirst();
        iPosizione = 2;
        break;
    case 1:
        // Stepping back from the first row falls before it, so the cursor snaps back to the first
        // row and reports 2.
        if (!rs.Bof())
            rs.MovePrevious();
        if (rs.Bof()) {
            rs.MoveFirst();
            iPosizione = 2;
        } else {
            iPosizione = 1;
        }
        break;
    case 2:
        // Likewise stepping past the last row snaps back onto it and reports 3.
        if (!rs.Eof())
            rs.MoveNext();
        if (rs.Eof()) {
            rs.MoveLast();
            iPosizione = 3;
        } else {
            iPosizione = 1;
        }
        break;
    case 3:
        rs.MoveLast();
        iPosizione = 3;
        break;
    default:
        break;
    }
}

} // namespace modStd
