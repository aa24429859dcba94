#pragma once
// A combo box bound to a recordset (the rows of a list command): its list is a table of the chosen
// columns with captions, its value is the code of the chosen row (the value column) and its text
// that row's description (the shown column). Setting the value by code never counts as a pick; only
// the user's choice raises Click. DropDown is raised before the list opens, so the owner can bind
// the list again; binding keeps a value the new rows hold. F4 opens the list.
//
// A list whose codes restart under each value of another list (a workout's specialities under its
// typology) is bound with that value, its scope: its rows, and the value chosen among them, belong to
// that scope, and a code means a row only together with it. Rows bound under another scope drop the
// value whatever its code, since the same code there is another row. A list bound without a scope
// has the empty one, and codes alone identify its rows.
#include "db/Recordset.h"

#include <QComboBox>
#include <QList>
#include <QString>

namespace db {
class RecordsetModel;
}
class QTableView;

class DataCombo : public QComboBox
{
    Q_OBJECT
public:
    struct ListColumn
    {
        QString field;
        QString caption;
        int width = 0; // pixels; 0 fits the contents
    };

    explicit DataCombo(QWidget *parent = nullptr);

    // Which field is the value, which one is shown, and the columns the list shows, in order.
    void setColumns(const QString &valueField, const QString &shownField, const QList<ListColumn> &list);
    // The rows the list shows. A value the new rows hold stays and shows its row; a value whose row
    // they no longer hold goes with its text (Value() is then empty); a code that the old rows did
    // not hold either (a stored code the list lacks, or one set before any rows) stays as it was set.
    // Never raises Click. The rows stay under the scope the list had.
    void setRecordset(const db::RecordsetPtr &rs);
    // The rows of one scope: a value held under another scope goes, whatever its code; one held under
    // this scope is kept or dropped as above. Never raises Click.
    void setRecordset(const db::RecordsetPtr &rs, const QString &scope);
    db::RecordsetModel *recordsetModel() const { return m_model; }
    QTableView *listView() const { return m_table; }

    // The code of the chosen row, or the code last set when the list has no row for it (and has not
    // dropped it, see setRecordset).
    QString Value() const { return m_value; }
    // Shows the row whose value is the code (compared trimmed, any letter case); an empty code, or
    // one the list does not hold, shows no text. Never raises Click. The code belongs to the scope of
    // the rows the list holds.
    void setValue(const QString &code);
    // The code under its scope, a pair as stored together: it shows its row only among rows of that
    // scope, and binding the rows of that scope keeps it (even a code they lack). Never raises Click.
    void setValue(const QString &code, const QString &scope);
    // The shown column of the chosen row; empty when no row is chosen.
    QString Text() const;
    // The text of a field of the chosen row; empty when none is chosen.
    QString columnText(const QString &field) const;
    int Rows() const;

    void showPopup() override;

signals:
    // The user chose a row (from the list, or with the keys on the closed combo).
    void Click();
    // The list is about to open.
    void DropDown();
    // A key pressed on the closed combo, as the input fields report it; a KeyCode set to 0 is
    // not acted on.
    void KeyDown(qint16 &KeyCode, qint16 &Shift);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void picked(int row);
    void showValue();
    int rowOf(const QString &code) const;
    // The row showing the value: none when the value belongs to a scope other than the rows'.
    int rowOfValue() const;
    QString cell(int row, const QString &field) const;
    void fitList();

    db::RecordsetModel *m_model;
    QTableView *m_table;
    QString m_valueField;
    QString m_shownField;
    QList<ListColumn> m_list;
    QString m_value;
    QString m_scope;      // the scope of the rows bound
    QString m_valueScope; // the scope the value was chosen or set under
    bool m_showing = false; // the combo itself is moving its current row
};
