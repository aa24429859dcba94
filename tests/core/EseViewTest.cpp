// "Dettaglio Esercizi": an exercise of the sample data with its picture, read-only with only "Esci"
// working; a missing picture, an empty picture name and a number that matches nothing.
#include "DamagedTable.h"
#include "DialogAnswers.h"
#include "ModalAnswerer.h"
#include "ProgramState.h"
#include "core/frmEseView.h"
#include "data/clsEsercizi.h"
#include "forms/PictureBox.h"
#include "kxTBox.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Shown
{
    QStringList values;
    QString notes;
    bool picture = false;
    QStringList enabledButtons;
    bool anyFieldEnabled = false;
};

Shown look(frmEseView &w)
{
    Shown s;
    for (kxTBox *f : w.medField) {
        s.values << f->Text();
        s.anyFieldEnabled = s.anyFieldEnabled || f->Enabled();
    }
    s.notes = w.Text1[0]->toPlainText();
    s.picture = w.imgEse->isVisibleTo(&w) && w.imgEse->hasPicture();
    for (QToolButton *b : w.ssCmd)
        if (b && b->isEnabled())
            s.enabledButtons << b->toolTip();
    return s;
}

} // namespace

TEST(EseView, ShowsAnExerciseWithItsPictureAndOnlyEsciWorks)
{
    ProgramState state;
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(modStd::sImgPath + "5A.JPG", "JPEG")); // stored as "5a.jpg"

    modStd::sEsNumDettaglio = "005";
    Shown seen;
    bool closedByEsc = true, closedByBox = true;
    ModalAnswerer answer([&](QWidget *modal) {
        auto &w = *qobject_cast<frmEseView *>(modal);
        seen = look(w);
        QTest::keyClick(&w, Qt::Key_Escape);
        closedByEsc = !w.isVisible();
        w.close();
        closedByBox = !w.isVisible();
        QTest::mouseClick(w.ssCmd[12], Qt::LeftButton);
    }, "frmEseView");
    frmEseView w;
    EXPECT_EQ(w.windowTitle(), "Dettaglio Esercizi");
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    w.exec();
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(seen.values, QStringList({"5", "Leg press", "S02", "200,000", "160,000", "5a.jpg"}));
    EXPECT_EQ(seen.notes, "Esempio: eseguire con controllo del movimento.");
    EXPECT_TRUE(seen.picture);
    EXPECT_EQ(seen.enabledButtons, QStringList({"Esci"}));
    EXPECT_FALSE(seen.anyFieldEnabled);
    EXPECT_FALSE(closedByEsc);
    EXPECT_FALSE(closedByBox);
    EXPECT_FALSE(w.isVisible());
}

TEST(EseView, MissingPictureEmptyNameAndUnknownNumber)
{
    ProgramState state;
    ASSERT_TRUE(state.db.exec("UPDATE TabEsercizi SET EsImg = '' WHERE EsNum = '2';"));
    struct Case
    {
        QString number;
        QStringList values;
        bool picture;
    };
    const Case cases[] = {
        {"1", {"1", "Panca piana", "S01", "80,000", "50,000", "1a.jpg"}, false},     // file missing
        {"2", {"2", "Squat", "S02", "120,000", "90,000", ""}, false},                  // no name
        {"77", {"77", "", "", "0,000", "0,000", ""}, false},                          // no such exercise
    };
    for (const Case &c : cases) {
        modStd::sEsNumDettaglio = c.number;
        frmEseView w;
        w.show();
        const Shown s = look(w);
        EXPECT_EQ(s.values, c.values) << c.number.toStdString();
        EXPECT_EQ(s.picture, c.picture);
        EXPECT_FALSE(w.imgEse->isVisibleTo(&w));
    }
}

// A damaged exercise table: the window says in Italian that the archive is damaged, with the
// engine's words in brackets, and shows empty fields as for a number that matches nothing.
TEST(EseView, ADamagedTableIsToldInItalian)
{
    ProgramState state;
    damageTable(state.db, "TabEsercizi");
    De01::instance().Cn01()->Open(state.db.path()); // nothing of the table read before the damage
    MessageAnswers boxes({"Ok"});
    modStd::sEsNumDettaglio = "1";
    frmEseView w;
    w.show();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages.first().toStdString(),
              "GetData : l'archivio è danneggiato (database disk image is malformed)");
    EXPECT_EQ(boxes.titles.first(), modStd::sTitolo);
    EXPECT_EQ(look(w).values, QStringList({"1", "", "", "0,000", "0,000", ""}));
}
