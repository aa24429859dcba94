#include "data/clsRecordBase.h"

#include "core/modStd.h"
#include "db/KeptStatement.h"
#include "runtime/RuntimeError.h"

#include <QRegularExpression>
#include <QStringList>
#include <limits>
#include <sqlite3.h>

using data::Kind;
using data::Statement;

namespace {

QVariant emptyValue(Kind kind)
{
    switch (kind) {
    case Kind::Text:
    case Kind::Memo: return QString();
    case Kind::Double: return 0.0;
    case Kind::Date: return modStd::ZeroDate();
    case Kind::Long: return QVariant::fromValue(qint32(0));
    case Kind::Short: return QVariant::fromValue(qint16(0));
    }
    return {};
}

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

QString keyCondition(const data::Descriptor &d, const QString &separator)
{
    QStringList parts;
    for (int k : d.keys)
        parts << QString(d.columns[k].name) + " = ? ";
    return parts.join(separator);
}

} // namespace

// Every failure the engine reports, said in Italian: what a user can mend (a duplicate code, a text
// too long) and what a user should know of the file (read-only, locked, full, damaged, a folder that
// cannot be written), and a general reason for the rest. The engine's own text follows in brackets.
QString clsRecordBase::readableFailure(int code, const QString &engineText, bool readOnlyHandle)
{
    switch (code & 0xff) {
    case SQLITE_CONSTRAINT: {
        if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE)
            return QStringLiteral("codice già presente in archivio");
        static const QRegularExpression width(QStringLiteral("length\\((\\w+)\\)\\s*<=\\s*(\\d+)"));
        const QRegularExpressionMatch m = width.match(engineText);
        if (code != SQLITE_CONSTRAINT_CHECK || !m.hasMatch())
            return QStringLiteral("un dato non è ammesso dall'archivio");
        return QStringLiteral("testo troppo lungo per il campo %1, che ne accetta al massimo %2 caratteri")
            .arg(m.captured(1), m.captured(2));
    }
    case SQLITE_READONLY:
        if (readOnlyHandle)
            return QStringLiteral("l'archivio è stato aperto in sola lettura, perché il file non era scrivibile; "
                                  "sarà riaperto in scrittura al prossimo salvataggio, quando il file lo consentirà");
        return QStringLiteral("l'archivio è in sola lettura");
    // A save writes a journal beside the file first: a data folder that cannot be written stops it here.
    case SQLITE_CANTOPEN:
        return QStringLiteral("impossibile aprire o creare i file dell'archivio: la cartella dei dati non è scrivibile "
                              "o non è raggiungibile");
    case SQLITE_PERM: return QStringLiteral("permesso negato: il sistema non consente di scrivere nell'archivio");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("l'archivio è bloccato da un altro programma");
    case SQLITE_FULL: return QStringLiteral("il disco è pieno: non c'è spazio per scrivere nell'archivio");
    case SQLITE_IOERR: return QStringLiteral("errore di input/output sul file dell'archivio");
    case SQLITE_CORRUPT: return QStringLiteral("l'archivio è danneggiato");
    case SQLITE_NOTADB: return QStringLiteral("il file dell'archivio non è un database");
    case SQLITE_NOMEM: return QStringLiteral("memoria insufficiente");
    case SQLITE_TOOBIG: return QStringLiteral("il dato è troppo grande per l'archivio");
    default: return QStringLiteral("errore dell'archivio");
    }
}

QString clsRecordBase::readableFailure(const db::Connection *cn, const db::ProviderError &error)
{
    return readableFailure(error.nativeError, error.description, cn && cn->readOnlyHandle()) + " (" +
           error.description + ")";
}

QString clsRecordBase::readableFailure(const db::Connection *cn, const std::exception &failure)
{
    if (const auto *e = dynamic_cast<const db::DbError *>(&failure))
        return readableFailure(cn, db::ProviderError{e->description(), e->nativeError()});
    if (const auto *e = dynamic_cast<const db::UsageError *>(&failure))
        return e->description();
    if (const auto *e = dynamic_cast<const runtime::RuntimeError *>(&failure))
        return e->description();
    return QString::fromUtf8(failure.what());
}

namespace {

// A text holding half of a UTF-16 pair (typed or pasted from a damaged source) cannot be written as
// UTF-8: the engine would store "?" in its place. It is refused with its field named instead.
void refuseBrokenText(const QString &column, const QString &value)
{
    if (!QStringView(value).isValidUtf16())
        throw runtime::RuntimeError(5, QString("Il campo %1 contiene un carattere non valido (un surrogato isolato), "
                                               "che non può essere archiviato.").arg(column));
}

// The engine's width checks stop at a NUL, so a text holding one could overflow its column unseen:
// such a text is refused before anything is written. Memo texts have no width, and the stored
// workouts mark their empty fields with a NUL.
void refuseNul(const QList<db::Parameter> &params)
{
    for (const db::Parameter &p : params) {
        if (p.Value.typeId() != QMetaType::QString)
            continue;
        const QString name = p.Name.mid(1).trimmed();
        if (p.Type == db::adVarChar && p.Value.toString().contains(QChar(0)))
            throw runtime::RuntimeError(5, QString("Il campo %1 contiene un carattere nullo, che non può essere "
                                                   "archiviato.").arg(name));
        refuseBrokenText(name, p.Value.toString());
    }
}

} // namespace

clsRecordBase::clsRecordBase(const data::Descriptor &descriptor, QObject *parent)
    : QObject(parent), m_desc(descriptor)
{
    m_values.reserve(descriptor.columns.size());
    for (const data::Column &c : descriptor.columns)
        m_values.append(emptyValue(c.kind));
}

bool clsRecordBase::differs(const QVariant &a, const QVariant &b, Kind kind)
{
    switch (kind) {
    case Kind::Text:
    case Kind::Memo: return a.toString() != b.toString();
    case Kind::Double: return a.toDouble() != b.toDouble();
    case Kind::Date: return a.toDate() != b.toDate();
    case Kind::Long:
    case Kind::Short: return a.toLongLong() != b.toLongLong();
    }
    return true;
}

void clsRecordBase::setValue(int column, const QVariant &value)
{
    if (differs(m_values[column], value, m_desc.columns[column].kind))
        pDirty = true;
    m_values[column] = value;
}

namespace {

template <class T>
bool holdsOwnType(Kind kind)
{
    switch (kind) {
    case Kind::Text:
    case Kind::Memo: return std::is_same_v<T, QString>;
    case Kind::Double: return std::is_same_v<T, double>;
    case Kind::Date: return std::is_same_v<T, QDate>;
    case Kind::Long: return std::is_same_v<T, qint32>;
    case Kind::Short: return std::is_same_v<T, qint16>;
    }
    return false;
}

} // namespace

// A value of the type the column holds, put over a held value of that type: the comparison and the
// assignment of setValue without going through conversions.
template <class T>
void clsRecordBase::setTyped(int column, const T &value)
{
    QVariant &held = m_values[column];
    if (held.typeId() != QMetaType::fromType<T>().id() || !holdsOwnType<T>(m_desc.columns[column].kind)) {
        setValue(column, QVariant::fromValue(value));
        return;
    }
    T &current = *static_cast<T *>(held.data());
    if (current != value)
        pDirty = true;
    current = value;
}

void clsRecordBase::setText(int column, const QString &value) { setTyped(column, value); }
void clsRecordBase::setDouble(int column, double value) { setTyped(column, value); }
void clsRecordBase::setDate(int column, const QDate &value) { setTyped(column, value); }
void clsRecordBase::setLong(int column, qint32 value) { setTyped(column, value); }
void clsRecordBase::setShort(int column, qint16 value) { setTyped(column, value); }

QString clsRecordBase::statementText(Statement which) const
{
    QString &cached = m_sql[int(which)];
    if (cached.isEmpty())
        cached = buildStatement(which);
    return cached;
}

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

const clsRecordBase::ParameterPlan &clsRecordBase::plan(Statement which) const
{
    ParameterPlan &p = m_plans[int(which)];
    if (!p.columns.isEmpty() || m_desc.columns.isEmpty())
        return p;
    auto add = [&](int column, const QString &suffix) {
        p.parameters << parameter(column, suffix);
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

QVariant clsRecordBase::sentValue(int column) const
{
    return m_desc.columns[column].plainDigits ? QVariant(plainDigits(m_values[column].toString())) : m_values[column];
}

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

db::RecordsetPtr clsRecordBase::query(const QString &sql, const QString &name,
                                      const QList<db::Parameter> &params) const
{
    return command(sql, name, params).Execute();
}

void clsRecordBase::execute(const QString &sql, const QString &name, const QList<db::Parameter> &params) const
{
    refuseNul(params);
    command(sql, name, params).ExecuteNonQuery();
}

bool clsRecordBase::guarded(const QString &operation, bool isRead, void *body, void (*run)(void *))
{
    // A failure is described by what this operation met, never by an earlier one's leftovers.
    if (m_cn)
        m_cn->clearErrors();
    QString message;
    int number = 0;
    try {
        if (!m_cn)
            throw db::UsageError("La connessione non è impostata.", 3709);
        run(body);
        return true;
    } catch (const db::DbError &e) {
        message = e.description();
        number = e.nativeError();
    } catch (const db::UsageError &e) {
        message = e.description();
        number = e.number();
    } catch (const runtime::RuntimeError &e) {
        message = e.description();
        number = e.number();
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
        number = 51;
    }
    if (isRead)
        pFound = false;
    RaiseError(operation, message, number);
    return false;
}

void clsRecordBase::RaiseError(const QString &operation, const QString &message, int number)
{
    clsError err;
    if (m_cn && !m_cn->Errors().isEmpty()) {
        const db::ProviderError &first = m_cn->Errors().first();
        err.setSource("OLEDB");
        err.setDescription(operation + " : " + readableFailure(m_cn.get(), first));
        number = first.nativeError;
        m_lastFailure = first.description;
    } else {
        err.setSource("GEN");
        err.setDescription(operation + " : " + message);
        m_lastFailure = message;
    }
    err.setCode(QString::number(number));
    err.setClass(m_desc.errorName);
    pErrors = true;
    emit onError(err);
}

void clsRecordBase::write(Statement which, const QString &operation)
{
    if (attempt(operation, false, [&] {
            const ParameterPlan &p = plan(which);
            // The values are read where they are held; a text refused is refused before anything runs.
            for (const int column : p.columns) {
                const Kind kind = m_desc.columns[column].kind;
                if (kind != Kind::Text && kind != Kind::Memo)
                    continue;
                const QVariant v = sentValue(column);
                if (v.typeId() != QMetaType::QString)
                    continue;
                const QString &text = *static_cast<const QString *>(v.constData());
                if (kind == Kind::Text && text.contains(QChar(0)))
                    refuseNul({parameter(column)});
                refuseBrokenText(QString::fromLatin1(m_desc.columns[column].name), text);
            }
            m_cn->reopenWritable();
            db::KeptStatement st(*m_cn, statementText(which));
            bindColumns(st, which);
            st.execute();
        }))
        pDirty = false;
}

void clsRecordBase::Insert()
{
    write(Statement::Insert, QStringLiteral("Insert"));
}

void clsRecordBase::Update()
{
    write(Statement::Update, QStringLiteral("Update"));
}

void clsRecordBase::Delete()
{
    write(Statement::Delete, QStringLiteral("Delete"));
}

void clsRecordBase::bindColumns(db::KeptStatement &st, Statement which) const
{
    const ParameterPlan &p = plan(which);
    for (int i = 0; i < p.columns.size(); ++i) {
        const int column = p.columns[i];
        st.bind(i + 1, parameterType(m_desc.columns[column].kind), sentValue(column));
    }
}

// Read straight from the kept statement, with the fields and the failures of a recordset opened on
// it: every row is read before the first one's columns are taken.
void clsRecordBase::GetData()
{
    attempt(QStringLiteral("GetData"), true, [&] {
        db::KeptStatement st(*m_cn, statementText(Statement::Select));
        bindColumns(st, Statement::Select);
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
            const db::DataType type = declared == db::adEmpty ? st.typeOfValue(index) : declared;
            fields[i] = db::Field{QString(), type, st.value(index, type)};
        }
        while (st.step()) {
        }
        QVector<QVariant> row(m_values.size());
        for (int i = 0; i < m_desc.columns.size(); ++i) {
            if (!found[i])
                db::Recordset::missingField(QString::fromLatin1(m_desc.columns[i].name));
            row[i] = fromField(fields[i], m_desc.columns[i].kind);
        }
        m_values = row;
        pFound = true;
    });
}

QVariant clsRecordBase::fromField(const db::Field &field, Kind kind) const
{
    const QVariant v = modStd::FieldValue(field);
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
        const double d = empty ? 0.0 : v.toDouble(&ok);
        if (!ok)
            throw runtime::RuntimeError::typeMismatch();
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
        const QDate d = modStd::ToDate(v.toString());
        if (d == modStd::ZeroDate())
            throw runtime::RuntimeError::typeMismatch();
        return d;
    }
    }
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
    QVector<QVariant> row(m_values.size());
    for (int i = 0; i < m_desc.columns.size(); ++i)
        row[i] = columnOf(rs, i);
    m_values = row;
}

void clsRecordBase::copyColumns(const db::Recordset &rs, const QVector<int> &columns)
{
    QVector<QVariant> row = m_values;
    for (int i : columns)
        row[i] = columnOf(rs, i);
    m_values = row;
}

void clsRecordBase::readFirst(const QString &operation, const QString &sql, const QList<db::Parameter> &params,
                              const QVector<int> &columns)
{
    attempt(operation, true, [&] {
        const db::RecordsetPtr rs = query(sql, QString(m_desc.table) + "_sel", params);
        if (rs->RecordCount() != 0) {
            if (columns.isEmpty())
                copyRow(*rs);
            else
                copyColumns(*rs, columns);
            pFound = true;
        } else {
            pFound = false;
        }
        pDirty = false;
    });
}

QString clsRecordBase::plainDigits(const QString &number)
{
    const QString t = number.trimmed();
    if (t.isEmpty())
        return number;
    for (const QChar c : t)
        if (c < '0' || c > '9')
            return number;
    int first = 0;
    while (first < t.size() - 1 && t[first] == '0')
        ++first;
    return t.mid(first);
}

QString clsRecordBase::nextFiveDigitCode(const QString &sql, const QString &name, const QList<db::Parameter> &params)
{
    const db::RecordsetPtr rs = query(sql, name, params);
    if (rs->RecordCount() == 0)
        return QString();
    const QVariant max = modStd::FieldValue(rs->Fields("MaxCod"));
    const qint64 largest = max.isNull() ? 0 : max.toString().trimmed().toLongLong();
    if (largest >= 99999)
        throw runtime::RuntimeError::overflow();
    return QString("%1").arg(largest + 1, 5, 10, QChar('0'));
}
