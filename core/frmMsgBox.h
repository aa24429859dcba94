#pragma once
// The program's own message box: a message, one of three pictures, and one or two buttons; the only
// way out is a button. iMessageType: 1 "Ok", 2 "Sì"/"No", 3 "Conferma"/"Annulla", 4 "Sì"/"No"/"Annulla", 5 "Apri"/"Ok".
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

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

    QLabel *lblMessage;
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
    QString m_message;
};
