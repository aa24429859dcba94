/*
 * Maps declared SQL column types to field type codes, and runs the command text on its connection
 * through a kept statement. Execute and ExecuteNonQuery both go through run. run checks the
 * parameter count against the statement's markers and binds by position. It types each column from
 * its declaration, or else from the first row's values, then either stores the rows for a
 * recordset or counts the changes.
 */
#include "db/Command.h"

#include "db/KeptStatement.h"

#include <sqlite3.h>

namespace db {

namespace {

struct Declaration
{
    const char *word;
    bool prefix; // "VARCHAR(50)" is a VARCHAR
    DataType type;
};

// Searched in order, and the first match wins. A prefix entry matches any declaration that starts
// with its word: "varchar(50)" (11 characters, the first 7 equal to VARCHAR) gives adVarWChar,
// while "BIGINT" matches nothing.
const Declaration kDeclarations[] = {
    {"VARCHAR", true, adVarWChar}, {"NVARCHAR", true, adVarWChar}, {"TEXT", false, adVarWChar},
    {"CHAR", true, adChar},        {"LONGTEXT", false, adLongVarWChar}, {"MEMO", false, adLongVarWChar},
    {"INTEGER", false, adInteger}, {"INT", false, adInteger},          {"LONG", false, adInteger},
    {"SMALLINT", false, adSmallInt}, {"DOUBLE", false, adDouble},      {"FLOAT", false, adDouble},
    {"REAL", false, adSingle},     {"SINGLE", false, adSingle},        {"CURRENCY", false, adCurrency},
    {"DATETIME", false, adDate},   {"DATE", false, adDate},            {"BIT", false, adBoolean},
    {"BOOLEAN", false, adBoolean},
};

// A declaration of plain ASCII letters, trimmed, in any case.
DataType typeOfAsciiDeclaration(QByteArrayView declared)
{
    for (const Declaration &d : kDeclarations) {
        const QByteArrayView word(d.word);
        // A declaration shorter than the word can never match, and a word without prefix must
        // match the whole declaration, so "INTEGER" is never taken as "INT".
        if (declared.size() < word.size() || (!d.prefix && declared.size() != word.size()))
            continue;
        if (declared.first(word.size()).compare(word, Qt::CaseInsensitive) == 0)
            return d.type;
    }
    // No match gives adEmpty, which run treats as a computed column and types from its values.
    return adEmpty;
}

} // namespace

DataType Command::typeOfDeclaration(const char *declaredType)
{
    // Read without building a string when it is plain ASCII.
    const QByteArrayView text(declaredType);
    // A single byte of 0x80 or more sends the whole text through the Unicode overload.
    for (const char c : text)
        if (uchar(c) >= 0x80)
            return typeOfDeclaration(QString::fromUtf8(text));
    return typeOfAsciiDeclaration(text.trimmed());
}

DataType Command::typeOfDeclaration(const QString &declaredType)
{
    // Upper-cased first by the Unicode rules, so that only the table's plain letters can match.
    return typeOfAsciiDeclaration(declaredType.trimmed().toUpper().toLatin1());
}

Parameter &Command::append(const QString &name, DataType type, int size, const QVariant &value)
{
    Parameters.append(Parameter{name, type, adParamInput, size, value});
    return Parameters.last();
}

RecordsetPtr Command::Execute() const
{
    auto rs = std::make_shared<Recordset>();
    run(true, rs.get(), nullptr);
    return rs;
}

int Command::ExecuteNonQuery() const
{
    int changes = 0;
    run(false, nullptr, &changes);
    return changes;
}

void Command::run(bool wantRows, Recordset *into, int *changes) const
{
    if (!ActiveConnection)
        throw UsageError("La connessione non è impostata.", 3709);
    Connection &cn = *ActiveConnection;
    // Only the non-query path asks the connection to reopen a read-only file for writing.
    if (!wantRows)
        cn.reopenWritable();
    KeptStatement st(cn, CommandText);
    const int markers = st.parameterCount();
    // The count is checked before any binding, so a mismatch throws with nothing bound.
    if (markers != Parameters.size())
        cn.fail(QString("Numero di parametri errato: %1 attesi, %2 forniti.").arg(markers).arg(Parameters.size()),
                SQLITE_RANGE);
    // Markers are numbered from 1 and parameters from 0.
    for (int i = 0; i < Parameters.size(); ++i)
        st.bind(i + 1, Parameters[i].Type, Parameters[i].Value);

    const int columns = st.columnCount();
    QList<FieldInfo> fields;
    fields.reserve(columns);
    for (int c = 0; c < columns; ++c)
        fields.append({st.columnName(c), st.declaredType(c)});

    RowStore rows(columns);
    bool typed = false;
    while (st.step()) {
        // Types are taken once, at the first row, because values exist only after a step; with no
        // rows this block never runs.
        if (!typed) {
            // Computed columns have no declared type: take it from the first row's values.
            for (int c = 0; c < columns; ++c)
                if (fields[c].type == adEmpty)
                    fields[c].type = st.typeOfValue(c);
            typed = true;
        }
        // Without wanted rows, the statement is still stepped to the end so that it runs to
        // completion.
        if (!wantRows)
            continue;
        for (int c = 0; c < columns; ++c)
            st.read(rows, c, fields[c].type);
        rows.endRow();
    }
    // A column still adEmpty had neither a declaration nor a row to judge by, so it is read as
    // text.
    for (FieldInfo &f : fields)
        if (f.type == adEmpty)
            f.type = adVarWChar;
    if (changes)
        *changes = sqlite3_changes(cn.handle());
    if (into) {
        rows.squeeze();
        into->open(std::move(fields), std::move(rows));
    }
}

} // namespace db
