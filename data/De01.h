#pragma once
// The catalogue through which the whole program reaches the database: the one connection Cn01 and
// 31 named commands in a fixed order, each (but the two deletes) with its recordset "rs" + name.
// Commands are reached by name (any letter case) or by position 1-31. A command's text can be
// replaced, and the replacement holds for every later user until it is replaced again or the
// program ends. Running a command whose recordset is still open fails: users close it first.
// Failures are thrown (db::DbError from the database, db::UsageError for misuse); the callers
// catch them before they could reach the event loop.
#include "db/Command.h"
#include "db/Connection.h"
#include "db/Recordset.h"

#include <QString>
#include <QVariantList>
#include <QVector>
#include <optional>

namespace db {
class RecordsetModel;
}

class De01
{
public:
    static constexpr int kCount = 31;

    De01();
    De01(const De01 &) = delete;
    De01 &operator=(const De01 &) = delete;

    // The program's catalogue, created at its first use.
    static De01 &instance();

    // The one connection; record objects hold it, and it stays the same object when reopened.
    const db::ConnectionPtr &Cn01() const { return m_cn; }

    // Position (1-31) of a command, by its name or its recordset's name, any letter case; 0 when unknown.
    int position(const QString &name) const;
    QString commandName(int position) const;
    bool returnsRows(int position) const;
    bool hasParameter(int position) const;

    QString CommandText(int position) const;
    QString CommandText(const QString &name) const { return CommandText(require(name)); }
    void setCommandText(int position, const QString &text);
    void setCommandText(const QString &name, const QString &text) { setCommandText(require(name), text); }
    // The text the command had when the program started.
    QString storedText(int position) const;

    // The value bound to the command's parameter at the next run or binding (empty at start).
    QString parameterValue(int position) const;

    // Runs the command by name with its current text; the argument, when given, becomes its parameter
    // value. A row-returning command opens its recordset; it fails when that recordset is open.
    void run(const QString &name, const std::optional<QString> &argument = std::nullopt);

    // Runs the command by name with a new text whose "?" markers take the values, in order; the text
    // and the values hold for later runs and bindings until the text is replaced again. A parameter
    // the command declares is not bound then: the markers take exactly the values given. Nothing of
    // the values ever becomes part of the text.
    void run(const QString &name, const QString &text, const QVariantList &values);

    // The values bound to the markers of the command's current text (empty for most).
    QVariantList boundValues(int position) const;

    // Runs the command at a position directly, with its current text and parameter value, into a
    // recordset of its own (empty and closed for the deletes); the catalogue's recordset is untouched.
    db::RecordsetPtr execute(int position) const;

    // The recordset of a command, by "rs" + command name (or the command name) or by position; the
    // same object for the whole run, open or closed. Null for the two commands without rows.
    db::RecordsetPtr recordset(const QString &name) const;
    db::RecordsetPtr recordset(int position) const;

    // The command's recordset, opened first (with the current text and parameter value) when closed.
    db::RecordsetPtr open(const QString &name);
    // Binding by name: the model shows the command's recordset, opened first when closed.
    void bind(db::RecordsetModel &model, const QString &name);

    // Closes every recordset; puts back the stored texts and empty parameter values, as at start.
    void reset();

private:
    struct Entry
    {
        QString name;
        QString storedText;
        QString text;
        QString parameter; // its name; empty when it has none
        QString parameterValue;
        QVariantList values; // bound to the markers of a text given with its values
        bool ownValues = false; // the text came with its values: the declared parameter stays out
        db::RecordsetPtr rs; // null for commands without rows
    };

    int require(const QString &name) const;
    const Entry &entry(int position) const;
    Entry &entry(int position);
    db::Command command(const Entry &e) const;

    db::ConnectionPtr m_cn;
    QVector<Entry> m_entries;
};
