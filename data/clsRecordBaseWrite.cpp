// What a record class writes: Insert, Update, Delete and the commands its subclasses run, each text
// refused before anything is written when the engine could not store it as typed.
#include "data/clsRecordBase.h"

#include "db/KeptStatement.h"
#include "runtime/RuntimeError.h"

using data::Kind;
using data::Statement;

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

void clsRecordBase::execute(const QString &sql, const QString &name, const QList<db::Parameter> &params) const
{
    refuseNul(params);
    command(sql, name, params).ExecuteNonQuery();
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
