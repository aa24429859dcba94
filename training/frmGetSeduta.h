#pragma once
// The prompt for a training number: Enter takes a number from 1 to the last training of the cycle
// and closes, any other number (or none) keeps the prompt open; Esc closes without a number.
#include <QDialog>

class QLabel;
class kxTBox;

class frmGetSeduta : public QDialog
{
    Q_OBJECT
public:
    // `ultima`: the last training of the cycle.
    frmGetSeduta(qint16 ultima, QWidget *parent = nullptr);

    // The number chosen; 0 when the prompt was closed with Esc.
    qint16 seduta() const { return m_seduta; }

    QLabel *Label1;
    kxTBox *kxTBox1;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void kxTBox1_KeyPress(qint16 &KeyAscii);

private:
    qint16 m_ultima;
    qint16 m_seduta = 0;
};
