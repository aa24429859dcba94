// The statements a record class sends, built from its table description: their texts, their
// parameters and the binding of the held values into them.
#include "data/clsRecordBase.h"

#include "db/KeptStatement.h"

#include <QStringList>

using data::Kind;
using data::Statement;

namespace {

// Maps a column kind to the parameter type it is sent as. Memo gets the long text type and Text
// the short one. Any value that no case covers falls back to adVarChar.
db::DataType parameterType(Kind kind)
{
    switch (kind) {
    case Kind::Text: return db::adVarChar;
    case Kind::Memo: return db::adLongVarChar;
    case Kind::Double: return db::adDouble;
    case Kind::Date: return db::adDate;
    case Kind::Long: return db::adInteger;
    case Kind::Short: return db::adSmallInt;
    }
    return db::adVarChar;
}

// Builds one "name = ? " per key column, in the order of d.keys, joined by the separator.
// TabVarie's keys {0, 1} with "AND " give "IDTabella = ? AND Codice = ? ". With no keys the result
// is empty.
QString keyCondition(const data::Descriptor &d, const QString &separator)
{
    QStringList parts;
    for (int k : d.keys)
        parts << QString(d.columns[k].name) + " = ? ";
    return parts.join(separator);
}

} // namespace

// Each statement's text is built once and kept in m_sql at its slot; an empty slot means not yet
// built. Later calls return the kept text.
QString clsRecordBase::statementText(Statement which) const
{
    QString &cached = m_sql[int(which)];
    if (cached.isEmpty())
        cached = buildStatement(which);
    return cached;
}

// Puts one "?" in the same order that plan() lists its columns. Insert has every column in
// descriptor order. Update has the non-key columns in ascending order, then the keys. Delete and
// Select have only the keys. For UltimaSeduta, Update gives "UPDATE UltimaSeduta SET UltimaSeduta
// = ? WHERE (NumeroAllenamento = ? )".
QString clsRecordBase::buildStatement(Statement which) const
{
    const QString table = m_desc.table;
    QStringList names;
    switch (which) {
    case Statement::Insert: {
        QStringList marks;
        for (const data::Column &c : m_desc.columns) {
            names << c.name;
            marks << "?";
        }
        return "INSERT INTO " + table + "(" + names.join(',') + ") VALUES (" + marks.join(',') + ")";
    }
    case Statement::Update:
        for (int i = 0; i < m_desc.columns.size(); ++i)
            if (!m_desc.keys.contains(i))
                names << QString(m_desc.columns[i].name) + " = ?";
        return "UPDATE " + table + " SET " + names.join(',') + " WHERE (" + keyCondition(m_desc, "AND ") + ")";
    case Statement::Delete:
        return "DELETE FROM " + table + " WHERE (" + keyCondition(m_desc, "AND ") + ")";
    case Statement::Select:
        return "SELECT * FROM " + table + " WHERE(" + keyCondition(m_desc, "AND ") + ")";
    }
    return {};
}

// The size is the column width for Text, 1073741824 for Memo and 16 for the other kinds. The name
// is "@" + column name + suffix, so parameter(0, " ") gives "@NumeroAllenamento ". A plainDigits
// column sends its held text through plainDigits().
db::Parameter clsRecordBase::parameter(int column, const QString &suffix) const
{
    const data::Column &c = m_desc.columns[column];
    int size = 16;
    if (c.kind == Kind::Text)
        size = c.width;
    else if (c.kind == Kind::Memo)
        size = 1073741824;
    const QVariant value = c.plainDigits ? QVariant(plainDigits(m_values[column].toString())) : m_values[column];
    return db::Parameter{"@" + QString(c.name) + suffix, parameterType(c.kind), db::adParamInput, size, value};
}

// Each statement's plan is built once, in m_plans, in the same "?" order as buildStatement. A plan
// with no columns, as when there are no keys, is rebuilt on every call.
const clsRecordBase::ParameterPlan &clsRecordBase::plan(Statement which) const
{
    ParameterPlan &p = m_plans[int(which)];
    if (!p.columns.isEmpty() || m_desc.columns.isEmpty())
        return p;
    auto add = [&](int column, const QString &suffix) {
        p.parameters << parameter(column, suffix);
        // The plan keeps only name, type and size. Values are filled in fresh on each call to
        // statementParameters or bindColumns, so the values held at first build never linger.
        p.parameters.last().Value = QVariant();
        p.columns << column;
    };
    switch (which) {
    case Statement::Insert:
        for (int i = 0; i < m_desc.columns.size(); ++i)
            add(i, QString());
        break;
    case Statement::Update:
        for (int i = 0; i < m_desc.columns.size(); ++i)
            if (!m_desc.keys.contains(i))
                add(i, QString());
        // The key parameters come after the SET columns, matching the WHERE clause at the end of
        // the Update text. They carry the " " suffix.
        for (int k : m_desc.keys)
            add(k, " ");
        break;
    case Statement::Delete:
    case Statement::Select:
        for (int k : m_desc.keys)
            add(k, QString());
        break;
    }
    return p;
}

// Applies the same plainDigits rule as parameter(), so a value that is bound and a value that is
// checked are the same.
QVariant clsRecordBase::sentValue(int column) const
{
    return m_desc.columns[column].plainDigits ? QVariant(plainDigits(m_values[column].toString())) : m_values[column];
}

// Works on a copy of the cached plan, filled with the values held now. Two calls made between
// edits therefore send different values.
QList<db::Parameter> clsRecordBase::statementParameters(Statement which) const
{
    const ParameterPlan &p = plan(which);
    QList<db::Parameter> params = p.parameters;
    for (int i = 0; i < params.size(); ++i)
        params[i].Value = sentValue(p.columns[i]);
    return params;
}

db::Command clsRecordBase::command(const QString &sql, const QString &name, const QList<db::Parameter> &params) const
{
    db::Command cmd;
    cmd.CommandText = sql;
    cmd.CommandType = db::adCmdText;
    cmd.Name = name;
    cmd.Parameters = params;
    cmd.ActiveConnection = m_cn;
    return cmd;
}

// The statement's positions are 1-based: plan entry i binds at i + 1, which is the i-th "?" of
// statementText(which).
void clsRecordBase::bindColumns(db::KeptStatement &st, Statement which) const
{
    const ParameterPlan &p = plan(which);
    for (int i = 0; i < p.columns.size(); ++i) {
        const int column = p.columns[i];
        st.bind(i + 1, parameterType(m_desc.columns[column].kind), sentValue(column));
    }
}
