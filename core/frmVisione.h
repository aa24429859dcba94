#pragma once
// "Visione": the lookup picker. Lists the rows of one kind (sTipoVisione: "1" exercises, "3", "5",
// "7" equipment, "9" units, "11" qualities), narrowed by rngVisione for the equipment kinds and by
// sCodUM for the qualities; searches by number or by description pattern; a chosen row hands its
// code back in sValoreVisione with bSelezionato set. Closing it otherwise hands back nothing.
#include "data/VisioneQuery.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class DataGrid;
class QLabel;
class QPushButton;
class kxTBox;

class frmVisione : public QDialog
{
    Q_OBJECT
public:
    explicit frmVisione(QWidget *parent = nullptr);

    // Opens the picker on one kind of list, narrowed by `range` (the equipment kinds) and by `codUM`
    // (the qualities): the code of the row chosen, nothing when it was closed without a choice.
    static std::optional<QString> Scegli(QWidget *parent, const QString &tipo, const QString &codUM,
                                         std::optional<modStd::NumberRange> range = std::nullopt);
    // Runs the prepared picker until it is closed or a row is chosen. Tests put their own answer
    // here; the program runs the picker modally.
    static inline std::function<void(frmVisione &picker)> MostraVisione;

    std::array<QLabel *, 1> Label1{};
    std::array<kxTBox *, 2> medField{}; // 0 number (unit code for units), 1 description pattern
    QPushButton *Command1;
    DataGrid *ssDbgVisione;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void Form_Load();
    void Command1_Click();
    void ssDbgVisione_RowChosen(int row);

private:
    // Runs the command with the statement and binds the grid to it; failures are shown.
    bool bind(const QString &command, const QString &text, const QVariantList &values);

    QString m_kind;
    bool m_fieldsReady = false;
};
