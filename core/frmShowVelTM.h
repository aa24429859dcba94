#pragma once
// "Rapporto Velocità/Tempo Metro": the picture that relates treadmill speeds to times per metre,
// shown over the whole window for reading a load while typing it; the user only closes it.
#include <QDialog>

class PictureBox;

class frmShowVelTM : public QDialog
{
    Q_OBJECT
public:
    explicit frmShowVelTM(QWidget *parent = nullptr);

    PictureBox *Image1;
};
