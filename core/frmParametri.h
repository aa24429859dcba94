#pragma once
// "Parametri Programma": the five stored paths (database, pictures, layouts, Excel sheets, HTML
// pages); confirming stores them and moves the database connection to the database named.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class kxTBox;

class frmParametri : public QDialog
{
    Q_OBJECT
public:
    explicit frmParametri(QWidget *parent = nullptr);

    std::array<QLabel *, 5> Label1{};
    std::array<kxTBox *, 5> medField{};
    std::array<QPushButton *, 2> SSCommand1{}; // 0 confirm, 1 cancel

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void Form_Activate();
    void SSCommand1_Click(int index);

private:
    bool m_keepTyped = false; // back from the window's own message: what was typed stays
};
