// The tests' own answers to the message box: a box that a test did not expect fails it, with the
// box's title and text, and is then left by its way out so the program goes on; a box shown for
// real with nobody to answer it fails the test instead of hanging it. An answer goes only to the box
// it names, and one that no box came to use fails the test too.
#include "DialogAnswers.h"
#include "ModalAnswerer.h"
#include "UnexpectedBoxes.h"
#include "core/clsMsgBox.h"

#include <QDialog>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <functional>

namespace {

const QString kTitle = "Pentavo: Gestione Allenamenti";

// Pulsanti of clsMsgBox: 1 "Ok", 2 "Sì"/"No", 3 "Conferma"/"Annulla", 4 "Sì"/"No"/"Annulla", 5 "Apri"/"Ok".
qint32 show(const QString &text, qint32 buttons = 1)
{
    return clsMsgBox().Show(text, 1, buttons, 0, kTitle);
}

} // namespace

// With nothing queued every kind of box fails the test, naming its title and text, and is answered
// by the button that agrees to nothing.
TEST(MsgBoxAnswers, ABoxNobodyQueuedFailsWithItsTitleAndTextAndIsLeftByItsWayOut)
{
    const struct { qint32 buttons; qint32 wayOut; } cases[] = {{1, 3}, {2, 2}, {3, 2}, {4, 3}, {5, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.buttons);
        MessageAnswers answers;
        qint32 pressed = 0;
        EXPECT_NONFATAL_FAILURE(pressed = show("Disco pieno", c.buttons),
                                "a message box nobody expected: [Pentavo: Gestione Allenamenti] Disco pieno");
        EXPECT_EQ(pressed, c.wayOut);
        EXPECT_EQ(answers.messages, QStringList{"Disco pieno"});
    }
}

// The queue is used in turn; once it is used up, the next box fails.
TEST(MsgBoxAnswers, QueuedCaptionsAnswerInTurnAndNoFurther)
{
    MessageAnswers answers({"No", "Ok"});
    EXPECT_EQ(show("Confermi?", 2), 2);
    EXPECT_EQ(show("Fatto"), 3);
    EXPECT_NONFATAL_FAILURE(show("Di troppo"), "Di troppo");
    EXPECT_EQ(answers.messages, QStringList({"Confermi?", "Fatto", "Di troppo"}));
    EXPECT_EQ(answers.titles, QStringList(3, kTitle));
}

TEST(MsgBoxAnswers, ACaptionTheBoxDoesNotHaveFailsAndLeavesItByItsWayOut)
{
    MessageAnswers answers({"Sì"});
    qint32 pressed = 0;
    EXPECT_NONFATAL_FAILURE(pressed = show("Solo Ok"), "a message box with no button Sì: [Pentavo: Gestione Allenamenti] Solo Ok");
    EXPECT_EQ(pressed, 3);
}

// A box expected any number of times is answered each time, none included, without using the
// queue; another text still fails.
TEST(MsgBoxAnswers, ABoxExpectedAnyNumberOfTimes)
{
    for (int times : {0, 1, 5}) {
        SCOPED_TRACE(times);
        MessageAnswers answers({"Sì"});
        answers.expectAnyNumberOf("Valore non valido");
        answers.expectAnyNumberOf("Riprovare?", "No");
        for (int i = 0; i < times; ++i) {
            EXPECT_EQ(show("Valore non valido"), 3);
            EXPECT_EQ(show("Riprovare?", 2), 2);
        }
        EXPECT_EQ(show("Salvare?", 2), 1) << "the queue is still whole";
        EXPECT_NONFATAL_FAILURE(show("Altro"), "Altro");
    }
}

// With no answer function the box is shown for real: with nobody to answer it, it fails at once.
TEST(MsgBoxAnswers, ARealBoxNobodyAnswersFailsInsteadOfHanging)
{
    ASSERT_FALSE(clsMsgBox::MostraMessaggio);
    qint32 pressed = 0;
    EXPECT_NONFATAL_FAILURE(pressed = show("Nessuno risponde", 4),
                            "a message box that no test answers: [Pentavo: Gestione Allenamenti] Nessuno risponde");
    EXPECT_EQ(pressed, 3) << "Annulla";
}

// An answerer that takes the real box but leaves it open is given its time, then the box fails.
TEST(MsgBoxAnswers, ARealBoxLeftOpenFailsOnceTheAnswerersTimeIsUp)
{
    const int patience = std::exchange(UnexpectedBoxGuard::patienceMs, 100);
    ModalAnswerer looksOnly([](QWidget *) {}, "frmMsgBox");
    qint32 pressed = 0;
    EXPECT_NONFATAL_FAILURE(pressed = show("Rimasto aperto", 2),
                            "a message box left unanswered for half a minute: [Pentavo: Gestione Allenamenti] "
                            "Rimasto aperto");
    UnexpectedBoxGuard::patienceMs = patience;
    EXPECT_TRUE(looksOnly.answered());
    EXPECT_EQ(pressed, 2) << "No";
}

// A real box that a waiting answerer takes is no failure.
TEST(MsgBoxAnswers, ARealBoxAnAnswererTakesIsNoFailure)
{
    ModalAnswerer ok([](QWidget *modal) { dialogs::press(*qobject_cast<frmMsgBox *>(modal), "Sì"); }, "QDialog");
    EXPECT_EQ(show("Confermi?", 2), 1);
    EXPECT_TRUE(ok.answered());
}

// An answer queued for a box, or a row for a list, that never comes fails the test when its answerer
// goes, naming what was left; the named way out lets a test leave answers over.
TEST(MsgBoxAnswers, AnAnswerLeftUnusedFailsWhenItsAnswererGoes)
{
    const struct
    {
        const char *name;
        std::function<void()> steps;
        const char *failure; // empty: none
    } cases[] = {
        {"nothing came", [] { MessageAnswers a({"Sì"}); }, "message boxes that never came: \"Sì\""},
        {"one of two came",
         [] {
             MessageAnswers a({"Sì", "Ok"});
             EXPECT_EQ(show("Confermi?", 2), 1);
         },
         "message boxes that never came: \"Ok\""},
        {"named", [] { MessageAnswers a({dialogs::Reply("Sì", "Salvare")}); },
         "message boxes that never came: \"Sì\" for \"Salvare\""},
        {"every answer used",
         [] {
             MessageAnswers a({"Sì"});
             EXPECT_EQ(show("Confermi?", 2), 1);
         },
         ""},
        {"allowed",
         [] {
             MessageAnswers a({"Sì", "Ok"});
             a.allowUnusedAnswers();
             EXPECT_EQ(show("Confermi?", 2), 1);
         },
         ""},
        {"a real box's answer", [] { RealMessageAnswers a({"Ok"}); }, "message boxes that never came: \"Ok\""},
        {"a row of a list", [] { PickAnswers a({0, -1}); }, "rows queued for lists that never came: 0, -1"},
        {"a row allowed",
         [] {
             PickAnswers a({0});
             a.allowUnusedAnswers();
         },
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.failure)
            EXPECT_NONFATAL_FAILURE(c.steps(), c.failure);
        else
            c.steps();
    }
}

// An answer that names its box, by words of its text or of its title, is taken by that box only: any
// other box fails the test and is left by its way out, and the answer waits for its own box.
TEST(MsgBoxAnswers, AnAnswerNamingItsBoxIsTakenByThatBoxOnly)
{
    const struct
    {
        const char *forBox, *text, *title;
        bool taken;
    } cases[] = {
        {"Salvare", "Salvare le modifiche?", "Pentavo: Gestione Allenamenti", true},
        {"Salvare", "Disco pieno", "Pentavo: Gestione Allenamenti", false},
        {"Stampa", "Fatto", "Pentavo: Stampa Allenamento", true},
        {"Stampa", "Fatto", "Pentavo: Gestione Allenamenti", false},
        {"", "Qualunque", "Pentavo: Gestione Allenamenti", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.title);
        MessageAnswers answers({dialogs::Reply("Sì", c.forBox)});
        const auto box = [&] { return clsMsgBox().Show(c.text, 1, 2, 0, c.title); };
        if (c.taken) {
            EXPECT_EQ(box(), 1);
            continue;
        }
        qint32 pressed = 0;
        EXPECT_NONFATAL_FAILURE(pressed = box(), std::string("a message box the next answer is not for (\"Sì\" for \"")
                                                     + c.forBox + "\"): [" + c.title + "] " + c.text);
        EXPECT_EQ(pressed, 2) << "left by No";
        EXPECT_EQ(answers.buttons.size(), 1) << "the answer waits for its box";
        EXPECT_EQ(show("Salvare le modifiche? Stampa", 2), 1) << "its box still takes it";
    }
}

// The unnamed answers of a real box come from the same queue, named ones included.
TEST(MsgBoxAnswers, RealBoxesTakeTheirAnswersInTurn)
{
    RealMessageAnswers answers({"No", dialogs::Reply("Ok", "Fatto")});
    EXPECT_EQ(show("Confermi?", 2), 2);
    EXPECT_NONFATAL_FAILURE(show("Disco pieno"), "a message box the next answer is not for");
    EXPECT_EQ(show("Fatto"), 3);
    EXPECT_EQ(answers.messages, QStringList({"Confermi?", "Disco pieno", "Fatto"}));
}

// An answerer that names no class waits for the window a command opens, never for a message box: a
// box that comes first fails the test as one nobody answers, and the answerer still takes the window.
TEST(MsgBoxAnswers, AnAnswererNamingNoClassTakesNoMessageBox)
{
    ModalAnswerer window([](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); });
    qint32 pressed = 0;
    EXPECT_NONFATAL_FAILURE(pressed = show("Salvare?", 2),
                            "a message box that no test answers: [Pentavo: Gestione Allenamenti] Salvare?");
    EXPECT_EQ(pressed, 2) << "left by No";
    ASSERT_FALSE(window.answered()) << "the box was taken for the window";

    QDialog dialog;
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(window.answered());
}
