/*
 * The catalogue that builds one Entry per command from De01Texts. Each Entry holds the command's
 * name, stored text, optional parameter name and, for commands that return rows, a recordset
 * created once and reused. Names resolve to 1-based positions through position and require. entry
 * maps a position to its Entry and throws UsageError outside 1-31. command builds a db::Command
 * from an Entry's current text, parameter value and marker values on the shared connection. run
 * fills the Entry's own recordset in place, execute returns a new one, and reset restores the
 * stored state.
 */
#include "data/De01.h"

#include "data/De01Texts.h"
#include "data/SqlFunctions.h"
#include "db/RecordsetModel.h"

namespace {
const int kItemNotFound = 3265;
const int kObjectOpen = 3705;
const int kInvalidArgument = 3001;
// A NUL would end the pattern for the engine's LIKE and match rows it should not: dropped.
QVariant withoutNul(const QVariant &value)
{
    // Only strings are filtered; numbers and other types pass unchanged.
    if (value.typeId() != QMetaType::QString)
        return value;
    QString text = value.toString();
    return text.remove(QChar(0));
}

} // namespace

De01::De01()
    : m_cn(std::make_shared<db::Connection>())
{
    // Statements on the catalogue's connection (the units window's count of the workouts using a
    // unit among them) call the data's own SQL functions: added before the connection first opens.
    SqlFunctions::addToConnections();
    m_entries.reserve(kCount);
    // Entries are appended in De01Texts order, so position p is always m_entries[p - 1].
    for (int position = 1; position <= kCount; ++position) {
        const CatalogueText &t = De01Texts::at(position);
        Entry e;
        e.name = t.name;
        e.storedText = QString::fromUtf8(t.text);
        e.text = e.storedText;
        // A missing parameter becomes an empty name, which hasParameter and command read as no
        // parameter.
        e.parameter = QString::fromUtf8(t.parameter ? t.parameter : "");
        if (t.returnsRows)
            e.rs = std::make_shared<db::Recordset>();
        m_entries.append(e);
    }
}

De01 &De01::instance()
{
    static De01 catalogue;
    return catalogue;
}

int De01::position(const QString &name) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        const QString &n = m_entries[i].name;
        // A name matches as it stands, or with a leading "rs" in any case: "RSCMD_LSTATTREZZI"
        // finds cmd_LstAttrezzi.
        if (name.compare(n, Qt::CaseInsensitive) == 0
            || (name.size() == n.size() + 2 && name.startsWith("rs", Qt::CaseInsensitive)
                && name.mid(2).compare(n, Qt::CaseInsensitive) == 0))
            return i + 1;
    }
    return 0;
}

int De01::require(const QString &name) const
{
    const int p = position(name);
    if (p == 0)
        throw db::UsageError("Elemento non trovato nell'insieme: " + name, kItemNotFound);
    return p;
}

const De01::Entry &De01::entry(int position) const
{
    if (position < 1 || position > m_entries.size())
        throw db::UsageError(QString("Posizione non valida nel catalogo: %1").arg(position), kItemNotFound);
    return m_entries[position - 1];
}

De01::Entry &De01::entry(int position)
{
    // The non-const overload reuses the const range check; the cast is valid because *this is not
    // const here.
    return const_cast<Entry &>(std::as_const(*this).entry(position));
}

QString De01::commandName(int position) const
{
    return entry(position).name;
}

bool De01::returnsRows(int position) const
{
    return entry(position).rs != nullptr;
}

bool De01::hasParameter(int position) const
{
    return !entry(position).parameter.isEmpty();
}

QString De01::CommandText(int position) const
{
    return entry(position).text;
}

void De01::setCommandText(int position, const QString &text)
{
    Entry &e = entry(position);
    e.text = text;
    // A new text drops the values given with an earlier text, so the declared parameter binds
    // again.
    e.values.clear();
    e.ownValues = false;
}

QVariantList De01::boundValues(int position) const
{
    return entry(position).values;
}

QString De01::storedText(int position) const
{
    return entry(position).storedText;
}

QString De01::parameterValue(int position) const
{
    return entry(position).parameterValue;
}

db::Command De01::command(const Entry &e) const
{
    db::Command cmd;
    cmd.CommandText = e.text;
    cmd.CommandType = db::adCmdText;
    cmd.Name = e.name;
    // The declared parameter is bound first, as text of up to 255 characters, unless the text came
    // with its own values.
    if (!e.parameter.isEmpty() && !e.ownValues)
        cmd.append(e.parameter, db::adVarChar, 255, withoutNul(e.parameterValue));
    for (const QVariant &v : e.values) {
        // Int, LongLong and Double values are bound as doubles; every other type is bound as text.
        const bool number = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                            || v.typeId() == QMetaType::Double;
        cmd.append(QString(), number ? db::adDouble : db::adVarChar, 255, withoutNul(v));
    }
    cmd.ActiveConnection = m_cn;
    return cmd;
}

void De01::run(const QString &name, const std::optional<QString> &argument)
{
    Entry &e = entry(require(name));
    // Passing an argument to a command without a parameter fails before anything is changed.
    if (argument && e.parameter.isEmpty())
        throw db::UsageError("Il comando " + e.name + " non ha parametri.", kInvalidArgument);
    // The check comes before the argument is stored, so a refused run leaves the parameter value
    // as it was.
    if (e.rs && e.rs->isOpen())
        throw db::UsageError("Operazione non consentita se l'oggetto è aperto: " + e.name, kObjectOpen);
    // The stored argument also serves later runs, opens and executes without an argument.
    if (argument)
        e.parameterValue = *argument;
    const db::Command cmd = command(e);
    if (e.rs)
        *e.rs = *cmd.Execute(); // the same object: users keep it across runs
    else
        cmd.ExecuteNonQuery();
}

void De01::run(const QString &name, const QString &text, const QVariantList &values)
{
    const int p = require(name);
    Entry &e = entry(p);
    // The check comes before the text is replaced, so a refused run leaves the command unchanged.
    if (e.rs && e.rs->isOpen())
        throw db::UsageError("Operazione non consentita se l'oggetto è aperto: " + e.name, kObjectOpen);
    setCommandText(p, text);
    e.values = values;
    e.ownValues = true;
    // Because ownValues is now set, this run binds only the given values to the markers.
    run(e.name);
}

db::RecordsetPtr De01::execute(int position) const
{
    const Entry &e = entry(position);
    const db::Command cmd = command(e);
    if (e.rs)
        return cmd.Execute();
    cmd.ExecuteNonQuery();
    // A command without rows still yields a recordset, empty and closed, so callers never receive
    // null.
    return std::make_shared<db::Recordset>();
}

db::RecordsetPtr De01::recordset(const QString &name) const
{
    return entry(require(name)).rs;
}

db::RecordsetPtr De01::recordset(int position) const
{
    return entry(position).rs;
}

db::RecordsetPtr De01::open(const QString &name)
{
    const Entry &e = entry(require(name));
    if (!e.rs)
        throw db::UsageError("Il comando " + e.name + " non restituisce righe.", kInvalidArgument);
    // An open recordset is returned as it is, without rerunning, even if the text has changed
    // since.
    if (!e.rs->isOpen())
        run(e.name);
    return e.rs;
}

void De01::bind(db::RecordsetModel &model, const QString &name)
{
    model.setRecordset(open(name));
}

void De01::reset()
{
    for (Entry &e : m_entries) {
        // Only the state is reset; each recordset object is kept, so pointers users hold stay
        // valid.
        if (e.rs && e.rs->isOpen())
            e.rs->Close();
        e.text = e.storedText;
        e.parameterValue.clear();
        e.values.clear();
        e.ownValues = false;
    }
}
