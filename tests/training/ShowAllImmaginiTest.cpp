// The exercise picture of the viewer's current line: the frames of its number in turn, the picture
// of the equipment for treadmill and bike lines, and nothing at all when the first frame is missing.
#include "ShowAllFixture.h"
#include "base/modStd.h"
#include "forms/PictureBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void immagine(const QString &nome, Qt::GlobalColor colore)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(colore);
    ASSERT_TRUE(img.save(modStd::sImgPath + nome, "JPG"));
}

// The colour of the picture shown, or "nascosta" when the picture box is hidden.
QString mostrata(const frmShowAll &f)
{
    if (f.Image1->isHidden())
        return "nascosta";
    const QColor c = f.Image1->pixmap().toImage().pixelColor(4, 4);
    if (c.red() > 200 && c.green() < 60)
        return "rosso";
    if (c.blue() > 200 && c.red() < 60)
        return "blu";
    if (c.green() > 200 && c.red() < 60)
        return "verde";
    return "altro";
}

} // namespace

TEST(ShowAllImmagini, FramesFollowEachOtherUntilOneIsMissingThenStartAgain)
{
    ShowAllFixture fx;
    // The sample programme's first line is exercise 1 (picture "1a.jpg"): frames 1A and 1B.
    immagine("1A.jpg", Qt::red);
    immagine("1b.jpg", Qt::blue);
    auto f = fx.apri(1);

    struct Passo { const char *evento; const char *attesa; qint16 fotogramma; };
    const Passo passi[] = {
        {"riga", "rosso", 2}, {"timer", "blu", 3}, {"timer", "rosso", 1}, {"timer", "rosso", 2},
        {"timer", "blu", 3},  {"riga", "rosso", 2}, {"timer", "blu", 3},
    };
    for (const Passo &p : passi) {
        SCOPED_TRACE(std::string(p.evento) + " -> " + p.attesa);
        if (QString(p.evento) == "riga") {
            // Through the second line, which has no picture and so starts the frames again.
            f->DBGrid1->setCurrentRow(1);
            EXPECT_EQ(mostrata(*f), "nascosta");
            f->DBGrid1->setCurrentRow(0);
        } else {
            f->AnimaImmagine(f->iFotogramma);
        }
        EXPECT_EQ(mostrata(*f), p.attesa);
        EXPECT_EQ(f->iFotogramma, p.fotogramma);
    }
}

TEST(ShowAllImmagini, TreadmillLinesShowTheirEquipmentsPictureOnEveryFrame)
{
    ShowAllFixture fx;
    immagine("TAPIS.jpg", Qt::green);
    immagine("99A.jpg", Qt::red);
    auto f = fx.apri(20);
    f->DBGrid1->setCurrentRow(0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mostrata(*f), "verde") << i;
        f->AnimaImmagine(f->iFotogramma);
    }
    // A picture file that holds nothing hides the picture.
    QFile vuoto(modStd::sImgPath + "110A.jpg");
    ASSERT_TRUE(vuoto.open(QIODevice::WriteOnly));
    vuoto.close();
    f->DBGrid1->setCurrentRow(1);
    EXPECT_EQ(mostrata(*f), "nascosta");
}

TEST(ShowAllImmagini, TheAnimationRunsWhileTheViewerIsOpenAndClosingPutsTheMicroCyclesBack)
{
    ShowAllFixture fx(true);
    auto f = fx.apri(116);
    EXPECT_TRUE(f->TimerVS->isActive());
    EXPECT_EQ(f->TimerVS->interval(), 700);
    modKorlib::AllenamentoEspanso.AllenamentiPerCodice[16] = 9;
    f->Command2->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->TimerVS->isActive());
    EXPECT_EQ(modKorlib::AllenamentoEspanso.AllenamentiPerCodice[15], 3);
    EXPECT_EQ(modKorlib::AllenamentoEspanso.AllenamentiPerCodice[16], 4);
    EXPECT_EQ(modKorlib::AllenamentoEspanso.AllenamentiPerCodice[17], 5);
}
