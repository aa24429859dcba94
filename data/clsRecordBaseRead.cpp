// What a record class reads: GetData by the key, reads by other conditions, and the conversion of
// each stored value to the type of its column.
#include "data/clsRecordBase.h"

#include "base/modStd.h"
#include "db/KeptStatement.h"
#include "runtime/RuntimeError.h"

using data::Kind;
using data::Statement;

// readFirst and nextFiveDigitCode both read through this; it adds nothing beyond
// command().Execute().
db::RecordsetPtr clsRecordBase::query(const QString &sql, const QString &name,
                                      const QList<db::Parameter> &params) const
{
    return command(sql, name, params).Execute();
}

// Read straight from the kept statement, with the fields and the failures of a recordset opened on
// it: every row is read before the first one's columns are taken.
void clsRecordBase::GetData()
{
    attempt(QStringLiteral("GetData"), true, [&] {
        // The key values held now, bound through the Select parameter plan, pick the row.
        db::KeptStatement st(*m_cn, statementText(Statement::Select));
        bindColumns(st, Statement::Select);
        // Cleared before the row is known, so a read that finds nothing still leaves the record
        // clean, and so does a failure thrown after this point.
        pDirty = false;
        if (!st.step()) {
            pFound = false;
            return;
        }
        QVector<db::Field> fields(m_desc.columns.size());
        QVector<bool> found(m_desc.columns.size(), false);
        for (int i = 0; i < m_desc.columns.size(); ++i) {
            const int index = st.columnIndex(QLatin1StringView(m_desc.columns[i].name));
            if (index < 0)
                continue;
            found[i] = true;
            const db::DataType declared = st.declaredType(index);
            // A column without a declared type, such as an expression, takes the type of the value
            // actually stored in the first row.
            const db::DataType type = declared == db::adEmpty ? st.typeOfValue(index) : declared;
            fields[i] = db::Field{QString(), type, st.value(index, type)};
        }
        while (st.step()) {
        }
        QVector<QVariant> row(m_values.size());
        for (int i = 0; i < m_desc.columns.size(); ++i) {
            // A column missing from the result is reported the way a recordset reports an unknown
            // field name, and only after all rows were stepped.
            if (!found[i])
                db::Recordset::missingField(QString::fromLatin1(m_desc.columns[i].name));
            row[i] = fromField(fields[i], m_desc.columns[i].kind);
        }
        // The held values are replaced only after every column converted, so a type mismatch or
        // overflow leaves the previous values intact.
        m_values = row;
        pFound = true;
    });
}

QVariant clsRecordBase::fromField(const db::Field &field, Kind kind) const
{
    const QVariant v = modStd::FieldValue(field);
    // Null and invalid both count as empty and map to the kind's empty value: an empty text, 0 or
    // the zero date.
    const bool empty = !v.isValid() || v.isNull();
    bool ok = true;
    switch (kind) {
    case Kind::Text:
    case Kind::Memo:
        return empty ? QString() : v.toString();
    case Kind::Double: {
        const double d = empty ? 0.0 : v.toDouble(&ok);
        if (!ok)
            throw runtime::RuntimeError::typeMismatch();
        return d;
    }
    case Kind::Long:
    case Kind::Short: {
        // Integers go through double, so a stored "12.6" is accepted and rounded to 13, while a
        // text that is not a number raises a type mismatch.
        const double d = empty ? 0.0 : v.toDouble(&ok);
        if (!ok)
            throw runtime::RuntimeError::typeMismatch();
        // The range is checked before rounding: a Short accepts 32767 and -32768, but 32767.2
        // already overflows.
        const double limit = kind == Kind::Long ? 2147483647.0 : 32767.0;
        if (d > limit || d < -limit - 1)
            throw runtime::RuntimeError::overflow();
        if (kind == Kind::Long)
            return QVariant::fromValue(qint32(qRound64(d)));
        return QVariant::fromValue(qint16(qRound64(d)));
    }
    case Kind::Date: {
        if (empty)
            return modStd::ZeroDate();
        if (v.typeId() == QMetaType::QDate)
            return v;
        // A text date goes through modStd::ToDate, and a text that gives the zero date counts as a
        // type mismatch.
        const QDate d = modStd::ToDate(v.toString());
        if (d == modStd::ZeroDate())
            throw runtime::RuntimeError::typeMismatch();
        return d;
    }
    }
    // Reached only for a kind outside the enum; the value is returned unconverted.
    return v;
}

QVariant clsRecordBase::columnOf(const db::Recordset &rs, int column) const
{
    const data::Column &c = m_desc.columns[column];
    const int index = rs.fieldIndex(QLatin1StringView(c.name));
    // A column the row lacks fails as the lookup by name reports it.
    return fromField(index < 0 ? rs.Fields(QString::fromLatin1(c.name)) : rs.Fields(index), c.kind);
}

void clsRecordBase::copyRow(const db::Recordset &rs)
{
    // Builds the row aside, so a conversion failure in any column leaves every held value
    // unchanged.
    QVector<QVariant> row(m_values.size());
    for (int i = 0; i < m_desc.columns.size(); ++i)
        row[i] = columnOf(rs, i);
    m_values = row;
}

void clsRecordBase::copyColumns(const db::Recordset &rs, const QVector<int> &columns)
{
    // Starts from a copy of the held values, so a failing column leaves all of them as they were.
    QVector<QVariant> row = m_values;
    for (int i : columns)
        row[i] = columnOf(rs, i);
    m_values = row;
}

void clsRecordBase::readFirst(const QString &operation, const QString &sql, const QList<db::Parameter> &params,
                              const QVector<int> &columns)
{
    attempt(operation, true, [&] {
        // The command is named after the table with "_sel", whatever operation name the failure
        // reports.
        const db::RecordsetPtr rs = query(sql, QString(m_desc.table) + "_sel", params);
        // Only the first row is copied; any later row is ignored.
        if (rs->RecordCount() != 0) {
            if (columns.isEmpty())
                copyRow(*rs);
            else
                copyColumns(*rs, columns);
            pFound = true;
        } else {
            pFound = false;
        }
        // Cleared whether or not a row was found; a failure thrown while copying stops the lambda
        // first and leaves pDirty as it was.
        pDirty = false;
    });
}

QString clsRecordBase::nextFiveDigitCode(const QString &sql, const QString &name, const QList<db::Parameter> &params)
{
    const db::RecordsetPtr rs = query(sql, name, params);
    // With no row at all the code is empty; a MAX over no matching rows yields one row with a null
    // MaxCod, which counts as 0 and gives "00001".
    if (rs->RecordCount() == 0)
        return QString();
    const QVariant max = modStd::FieldValue(rs->Fields("MaxCod"));
    // A MaxCod text that is not a number yields 0 from toLongLong.
    const qint64 largest = max.isNull() ? 0 : max.toString().trimmed().toLongLong();
    // 99999 is the last five-digit code, so it has no successor; below it, e.g. 41 gives "00042"
    // through the zero-padded width of 5.
    if (largest >= 99999)
        throw runtime::RuntimeError::overflow();
    return QString("%1").arg(largest + 1, 5, 10, QChar('0'));
}
