// The speed picture: the drawing of the pictures folder over the whole window, or a line saying it
// is missing.
#include "ProgramState.h"
#include "Screenshot.h"
#include "core/frmShowVelTM.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

TEST(frmShowVelTM, ShowsThePictureStretchedOverTheWholeWindow)
{
    ProgramState state;
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // Stored names were written without regard to case.
    ASSERT_TRUE(img.save(modStd::sImgPath + "Trasformazione.JPG", "JPG"));

    frmShowVelTM w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QString("Rapporto Velocità/Tempo Metro"));
    EXPECT_EQ(w.size(), QSize(twips(11055), twips(6960)));
    EXPECT_TRUE(w.isModal());
    EXPECT_TRUE(w.Image1->hasPicture());
    EXPECT_TRUE(w.Image1->Stretch());
    EXPECT_EQ(w.Image1->geometry(), w.rect());
    EXPECT_TRUE(w.Image1->text().isEmpty());
    saveScreenshot(&w, "frmShowVelTM");
}

TEST(frmShowVelTM, AMissingOrUnreadablePictureIsSaidInItsPlace)
{
    ProgramState state;
    for (bool present : {false, true}) {
        if (present) {
            QFile bad(modStd::sImgPath + "trasformazione.jpg");
            ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
            bad.write("not a picture");
        }
        frmShowVelTM w;
        EXPECT_FALSE(w.Image1->hasPicture()) << present;
        EXPECT_EQ(w.Image1->text(), QString("Immagine non disponibile")) << present;
    }
}
