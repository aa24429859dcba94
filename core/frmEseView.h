/*
 * Declares the exercise viewer dialog. Public arrays hold its labels, six fields, one text box,
 * the picture and eighteen toolbar buttons. Private steps build the toolbar and the fields, load,
 * display and show the picture. The dialog owns its clsEsercizi object and has a slot that takes
 * that object's errors.
 */
#pragma once
// "Dettaglio Esercizi": one exercise of the archive (sEsNumDettaglio) shown read-only with its
// picture; only "Esci" works.
#include <QDialog>
#include <array>
#include <memory>

class PictureBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class clsError;
class clsEsercizi;
class kxTBox;

class frmEseView : public QDialog
{
    Q_OBJECT
public:
    explicit frmEseView(QWidget *parent = nullptr);
    ~frmEseView() override;

    std::array<QLabel *, 6> Label1{};
    std::array<kxTBox *, 6> medField{};
    std::array<QPlainTextEdit *, 1> Text1{};
    PictureBox *imgEse;
    std::array<QToolButton *, 18> ssCmd{}; // index 13 unused

    // Hands out the owned object without giving up ownership, so the pointer is valid only while
    // the dialog lives.
    clsEsercizi *objEseView() const { return m_ese.get(); }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void objEseView_onError(clsError &oErr);
    void ssCmd_Click(int index);

private:
    void buildToolbar();
    void buildFields();
    void Form_Load();
    void Display();
    void ShowPicture();

    std::unique_ptr<clsEsercizi> m_ese;
    bool m_found = false;
    bool m_closing = false;
};
