#pragma once
// "Visione Allenamento Piramidale": the one workout of a pyramidal programme, three exercise lines
// at a time, each block with its seven steps of loads and repetitions; a scroll bar moves the blocks
// over the lines and a click on a block animates that exercise's picture. Opened modally by the
// programme editor with a snapshot of the programme it shows.
#include "calc/ProgrammaCorrente.h"
#include "kxTypes.h"

#include <QDialog>
#include <array>

class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;

class frmShowPir : public QDialog
{
    Q_OBJECT
public:
    explicit frmShowPir(const ProgrammaCorrente &programma, QWidget *parent = nullptr);
    ~frmShowPir() override;

    // The block colours the window opens with (&H00BBGGRR).
    static constexpr kxOleColor kVerde = 0xC0FFC0;
    static constexpr kxOleColor kArancio = 0xC0E0FF;

    std::array<QFrame *, 3> SSFrame1{};
    std::array<QLineEdit *, 332> Text1{};     // block b (1 to 3) at b × 100 + 0..7, 10..16, 20..26, 30, 31
    std::array<QLabel *, 36> Label1{};        // headings: block 1 at 24..35, block 2 at 12..23, block 3 at 0..11
    std::array<QLabel *, 3> Label2{};         // "Allenamento", "Grafici", "Stampa"
    std::array<QToolButton *, 7> Command1{};  // 0..3 disabled; 4 load chart, 5 quality chart, 6 print
    QPushButton *Command2 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    PictureBox *Image1 = nullptr;
    PictureBox *Image2 = nullptr;
    QTimer *TimerVS = nullptr;

    // The programme shown; the charts and the print job read it.
    const ProgrammaCorrente &Programma() const { return m_programma; }
    // False when the periodisation is unknown: the user has been told and the window closes itself.
    bool Caricato() const { return m_caricato; }

    // The print options the pyramidal print dialog starts from: nothing confirmed, no ruled boxes,
    // no legend, printing on the printer; the range of trainings is left alone.
    void PreparaOpzioniStampa();
    // Shows a chart or the print dialog over the viewer. The animation pauses while it is open and
    // stays paused until the next block click.
    int ApriModale(QDialog &finestra);

    // The loading, the blocks and the picture, callable by the tests and the charts' owner.
    void PreparaVisionePiramidale();
    void MostraBlocchi(int s, int N);
    void ColoraBlocchi(kxOleColor c1, kxOleColor c2);
    void AnimaImmagineBlocco(int k, int riga);

    // The picture file of frame k (1 = A) of a stored picture name, relative to the pictures folder:
    // its folder and base name without a trailing frame letter, the frame letter and ".jpg"; empty
    // when the name leaves nothing to number.
    static QString NomeFotogramma(const QString &esImg, int k);

    int iFotogramma = 1;
    bool bAttivato = false;
    int iBlocco = 1;
    int iPrimaRiga = 1;
    std::array<kxOleColor, 2> lColoriBlocchi{kVerde, kArancio};

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private slots:
    void SSFrame1_Click(int index);
    void VScroll1_Change(int value);
    void TimerVS_Timer();
    void Command1_Click(int index);
    void Command2_Click();

private:
    void buildBlock(int b);
    void buildButtons();
    void buildPictures();
    void Form_Load();
    void Form_Activate();
    int righe() const;

    ProgrammaCorrente m_programma;
    bool m_caricato = true;
    int m_allarga = 0; // twips the block's columns gained over their design (and the window with them)
    std::array<int, 8> m_colonneX{}, m_colonneL{}; // the first rows' columns, twips
};
