// The program's message box, answered with the keyboard and the mouse.
#include "ModalAnswerer.h"
#include "TextFit.h"
#include "core/clsMsgBox.h"
#include "core/frmMsgBox.h"
#include "forms/FixedWindow.h"
#include "forms/Twips.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <utility>

namespace {

struct Seen
{
    QStringList visibleButtons;
    QString focused;
    QString message;
    bool closeButton = true;
};

Seen look(QWidget *modal)
{
    auto *box = qobject_cast<frmMsgBox *>(modal);
    Seen seen;
    for (QPushButton *b : box->cmbButt)
        if (b->isVisible())
            seen.visibleButtons << b->text();
    if (auto *f = qobject_cast<QPushButton *>(modal->focusWidget()))
        seen.focused = f->text();
    seen.message = box->lblMessage->text();
    seen.closeButton = box->windowFlags() & Qt::WindowCloseButtonHint;
    return seen;
}

} // namespace

TEST(MsgBox, ButtonSetsDefaultButtonsAndResults)
{
    struct Case
    {
        qint32 buttons, defaultButton;
        QStringList visible;
        QString focused;
        bool useMouse;
        QString pressed; // by mouse, or Enter on the focused one when empty
        qint32 result;
    };
    const Case cases[] = {
        {1, 2, {"Ok"}, "Ok", false, "", 3},
        {2, 0, {"Sì", "No"}, "Sì", false, "", 1},
        {2, 1, {"Sì", "No"}, "No", false, "", 2},
        {2, 1, {"Sì", "No"}, "No", true, "Sì", 1},
        {3, 0, {"Conferma", "Annulla"}, "Conferma", true, "Annulla", 2},
        {3, 0, {"Conferma", "Annulla"}, "Conferma", false, "", 1},
        {4, 0, {"Sì", "No", "Annulla"}, "Sì", false, "", 1},
        {4, 0, {"Sì", "No", "Annulla"}, "Sì", true, "No", 2},
        {4, 0, {"Sì", "No", "Annulla"}, "Sì", true, "Annulla", 3},
    };
    for (const Case &c : cases) {
        Seen seen;
        ModalAnswerer answer([&](QWidget *modal) {
            seen = look(modal);
            // Esc and the window's close request do nothing.
            QTest::keyClick(modal, Qt::Key_Escape);
            modal->close();
            if (c.useMouse) {
                for (QPushButton *b : qobject_cast<frmMsgBox *>(modal)->cmbButt)
                    if (b->isVisible() && b->text() == c.pressed)
                        QTest::mouseClick(b, Qt::LeftButton);
            } else {
                QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
            }
        }, "frmMsgBox");
        clsMsgBox box;
        const qint32 result = box.Show("Domanda?", 2, c.buttons, c.defaultButton, "Pentavo: Gestione Allenamenti");
        ASSERT_TRUE(answer.answered());
        EXPECT_EQ(answer.title(), "Pentavo: Gestione Allenamenti");
        EXPECT_EQ(seen.visibleButtons, c.visible) << c.buttons;
        EXPECT_EQ(seen.focused, c.focused) << c.buttons << "/" << c.defaultButton;
        EXPECT_FALSE(seen.closeButton);
        EXPECT_EQ(result, c.result) << c.buttons << "/" << c.defaultButton;
    }
}

TEST(MsgBox, ALineBreakStartsANewLine)
{
    Seen seen;
    ModalAnswerer answer([&](QWidget *modal) {
        seen = look(modal);
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    }, "frmMsgBox");
    EXPECT_EQ(clsMsgBox().Show("Prima riga\r\nSeconda riga", 1, 1, 2, ""), 3);
    EXPECT_EQ(seen.message.split('\n'), QStringList({"Prima riga", "Seconda riga"}));
}

TEST(MsgBox, EachPictureIsDistinct)
{
    const QImage error = frmMsgBox::picture(1).toImage();
    const QImage question = frmMsgBox::picture(2).toImage();
    const QImage missing = frmMsgBox::picture(3).toImage();
    EXPECT_FALSE(error.isNull());
    EXPECT_NE(error, question);
    EXPECT_NE(question, missing);
    EXPECT_NE(error, missing);
}

// A box shown without a title ("Mancano alcuni dati") has none on screen: the window system would
// put the program's name in an empty title.
TEST(MsgBox, AnUntitledBoxShowsNoProgramName)
{
    QString shown;
    ModalAnswerer answer([&](QWidget *modal) {
        shown = modal->windowHandle()->title();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    }, "frmMsgBox");
    clsMsgBox().Show("Mancano alcuni dati", 3, 1, 2, QString());
    ASSERT_TRUE(answer.answered());
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.trimmed().isEmpty()) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QCoreApplication::applicationName()));
}

// The program's title is wider than the box's design width allows a title bar: the box grows to it,
// its picture, message and buttons kept in the middle; an untitled box keeps its design width.
TEST(MsgBox, TheBoxIsWideEnoughForItsTitle)
{
    struct Case
    {
        QString title;
    } cases[] = {{"Pentavo: Gestione Allenamenti"}, {""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        int width = 0, design = 0, left = 0, right = 0;
        ModalAnswerer answer([&](QWidget *modal) {
            auto *box = qobject_cast<frmMsgBox *>(modal);
            width = box->width();
            design = twips(4005);
            left = box->Picture1->geometry().left();
            right = width - box->lblMessage->geometry().right() - 1;
            QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
        }, "frmMsgBox");
        clsMsgBox().Show("Un messaggio", 2, 2, 1, c.title);
        ASSERT_TRUE(answer.answered());
        EXPECT_GE(width, titleBarWidth(c.title));
        if (c.title.isEmpty()) {
            EXPECT_EQ(width, design);
        } else {
            EXPECT_GT(width, design) << "the title needs more than the design width";
        }
        // Half the width added goes to each side.
        EXPECT_EQ(left, (width - design) / 2);
        EXPECT_NEAR(right, twips(4005) - twips(3975) + (width - design) / 2, 1);
    }
}

// A batch print shows one box per programme; between two of them the window manager may not have
// made the queue window active again. Every box still opens over the queue window, at one place.
TEST(MsgBox, BoxesOfOneTaskOpenOverTheModalWindowWhenNoneIsActive)
{
    QDialog coda;
    coda.setWindowModality(Qt::ApplicationModal);
    coda.setGeometry(300, 200, 600, 400);
    coda.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&coda));
    QList<QWidget *> proprietari;
    QList<QPoint> posizioni;
    const auto salvata = std::exchange(clsMsgBox::MostraMessaggio, [&](frmMsgBox &box) {
        proprietari << box.parentWidget();
        box.show();
        posizioni << box.geometry().center();
        box.cmbButt[2]->click();
    });
    clsMsgBox messaggi;
    for (int programma = 0; programma < 3; ++programma) {
        QApplication::setActiveWindow(programma == 0 ? &coda : nullptr);
        messaggi.Show(QString("La stampa è stata salvata nel file\r\n%1.pdf").arg(programma), 2, 1, 2, "");
    }
    clsMsgBox::MostraMessaggio = salvata;
    ASSERT_EQ(proprietari.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(proprietari[i], &coda) << "box " << i;
        EXPECT_EQ(posizioni[i], posizioni[0]) << "box " << i;
    }
}

namespace {

QString righeNominate(int quante)
{
    QString testo = "Carico FC lasciato vuoto (data di nascita mancante) nelle righe:";
    for (int r = 1; r <= quante; ++r)
        testo += QString("\n%1 - Corsa su tappeto con pendenza variabile e recupero attivo").arg(r);
    return testo;
}

} // namespace

// Whatever the message, the coach reads every line of it whole: the box grows with its text up to
// the screen, a path breaks after its separators (or anywhere, when a part of it is still too wide),
// and a message the screen cannot hold scrolls; title, picture and buttons stay as they are.
TEST(MsgBox, EveryLineOfAMessageShowsWholeInsideTheScreen)
{
    const QString cartella = "/home/allenatore/.local/share/Zandrivo/Archivio_della_societa_sportiva_"
                             "stagione_2026-2027/Preparazione_atletica_settore_giovanile/Stampe";
    struct Case
    {
        const char *name;
        QString message;
        qint32 buttons;
        bool grows, scrolls;
    };
    const Case cases[] = {
        {"a short question", "Confermi la cancellazione?", 2, false, false},
        {"a print file in an unwritable folder",
         "La stampa dell'allenamento non è riuscita.\r\nImpossibile creare il file di stampa '" + cartella
             + "/Scheda allenamento Neri Luca 01_20261215-072819.pdf': permesso negato: la cartella non consente "
               "di creare file (Permission denied)",
         1, true, false},
        {"twenty rows named", righeNominate(20), 1, true, false},
        {"a name without a single separator", "Impossibile aprire il file " + QString(400, QChar('A')), 5, true,
         false},
        {"accented letters and emoji held together",
         "Perché " + QString(120, QChar(0x00E8)) + QString("e\u0301").repeated(80)
             + QString::fromUtf8("\xF0\x9F\x8F\x83").repeated(60),
         1, true, false},
        {"pending changes, a long list", righeNominate(8) + "\n" + clsMsgBox::DomandaModifiche(), 4, true, false},
        {"more lines than the screen holds", righeNominate(200), 1, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList faults;
        QSize size;
        bool scrolls = false;
        ModalAnswerer answer([&](QWidget *modal) {
            auto *box = qobject_cast<frmMsgBox *>(modal);
            faults = textfit::messageBox(*box);
            size = box->size();
            scrolls = box->lblMessage->parentWidget() != box;
            for (QPushButton *b : box->cmbButt)
                if (b->isVisible()) {
                    b->click();
                    break;
                }
        }, "frmMsgBox");
        clsMsgBox().Show(c.message, 1, c.buttons, c.buttons == 1 ? 2 : 0, "Pentavo: Gestione Allenamenti");
        ASSERT_TRUE(answer.answered());
        EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
        const QSize design(std::max(twips(4005), titleBarWidth("Pentavo: Gestione Allenamenti")), twips(2205));
        if (c.grows) {
            EXPECT_TRUE(size.width() > design.width() || size.height() > design.height()) << size.width() << "x"
                                                                                          << size.height();
        } else {
            EXPECT_EQ(size, design);
        }
        EXPECT_EQ(scrolls, c.scrolls);
    }
}
