#pragma once
// "Scelta Stampante": makes one of the printers current for everything the program prints, for
// the rest of the run.
#include <QDialog>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class frmStampante : public QDialog
{
    Q_OBJECT
public:
    explicit frmStampante(QWidget *parent = nullptr);

    std::array<QFrame *, 2> pnlTool{};     // only index 1 is used
    std::array<QPushButton *, 2> cmdTool{}; // 0 confirm, 1 cancel
    QLabel *Picture1;
    QComboBox *cboStampante;

    // The printer current when the window was first opened in the run.
    static QString NomeStampante;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void Form_Load();
    void cmdTool_Click(int index);

private:
    void paintButton(int index, bool lit);
    bool m_activated = false;
};
