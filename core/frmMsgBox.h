#pragma once
// The program's own message box: a message, one of three pictures, and one or two buttons; the only
// way out is a button. iMessageType: 1 "Ok", 2 "Sì"/"No", 3 "Conferma"/"Annulla", 4 "Sì"/"No"/"Annulla", 5 "Apri"/"Ok".
// The box has its design size for a short message and grows with a longer one, up to the screen,
// so that every line of the message shows whole; one that the screen cannot hold scrolls.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QScrollArea;
class TestoMessaggio;

class frmMsgBox : public QDialog
{
    Q_OBJECT
public:
    explicit frmMsgBox(QWidget *parent = nullptr);

    qint32 RetVal = 0;
    qint16 iMessageType = 1;
    qint16 iPictureIndex = 1;
    qint16 iDefButton = 2;

    void setMessage(const QString &text);
    // Captions and shows the buttons of iMessageType and the picture of iPictureIndex.
    void preparaPulsanti();
    QString message() const;

    QLabel *lblMessage; // the message as given, every line of it shown whole
    QLabel *Picture1;
    std::array<QPushButton *, 3> cmbButt{};

    // The three pictures: 1 error or refusal, 2 question, 3 missing or invalid data.
    static QPixmap picture(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void cmbButt_Click(int index);

private:
    struct Misura
    {
        QSize messaggio; // the message's place, frame included
        bool scorre;     // taller than the screen: it scrolls
    };
    Misura misura() const;
    QSize spazioSulloSchermo() const;
    bool scorre() const;
    void disponi();

    QString m_message;
    TestoMessaggio *m_testo;
    QScrollArea *m_scorrimento;
};
