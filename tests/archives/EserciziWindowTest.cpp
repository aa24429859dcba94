// The exercises window driven as a user does: the picture found by its stored name or hidden, the
// picture chosen through the file chooser, the notes as a change like any field, the card printed,
// and its place in the main window.
#include "ArchiveWindowFixture.h"
#include "Settle.h"
#include "ModalAnswerer.h"
#include "QStringPrinter.h"
#include "RecordingPrinter.h"
#include "Screenshot.h"
#include "archives/ArchiveWindows.h"
#include "archives/frmEsercizi.h"
#include "core/frmMain.h"
#include "forms/PictureBox.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <functional>

namespace {

const QString kIdle = "00010000000010000";
const QString kShown = "01110010000011111";
const QString kEditing = "00101000000000000";
const QString kAsk = "Alcuni dati sono stati modificati! Vuoi confermare le modifiche effettuate?";

void writeJpeg(const QString &path, QSize size = {40, 30})
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(path, "JPEG"));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The sample pictures folder: "1a.jpg", a picture in a subfolder, an empty file and a file that
// is no picture.
void fillPictures()
{
    writeJpeg(modStd::sImgPath + "1a.jpg");
    writeJpeg(modStd::sImgPath + "Serie/2b.jpg", {20, 60});
    writeFile(modStd::sImgPath + "vuoto.jpg", {});
    writeFile(modStd::sImgPath + "rotto.jpg", "no picture here");
}

class Exercises : public ::testing::Test
{
protected:
    ProgramState state;
    Answers answers;
    std::unique_ptr<frmEsercizi> w;

    void SetUp() override
    {
        fillPictures();
        open();
    }

    void open()
    {
        w = std::make_unique<frmEsercizi>();
        showActive(*w);
    }

    // Searches the exercise by its number and picks it.
    void show(const QString &number)
    {
        if (w->iModo() != 1)
            click(*w, 2);
        press(*w, Qt::Key_Backspace);
        type(*w, number);
        answers.picks << 0;
        press(*w, Qt::Key_F4);
        settle();
    }

    void setImage(const QString &number, const QString &name)
    {
        ASSERT_TRUE(state.db.exec(QString("UPDATE TabEsercizi SET EsImg = '%1' WHERE EsNum = '%2'").arg(name, number)));
    }

    // Clicks into a control of the active window.
    void focusOn(QWidget *control)
    {
        reactivate(*w);
        control->setFocus(Qt::MouseFocusReason);
        settle();
    }

    bool pictureShown() const { return !w->imgEse->isHidden() && w->imgEse->hasPicture(); }
};

} // namespace

TEST_F(Exercises, ShowsTheStoredPictureOrHidesTheFrame)
{
    struct Case { const char *stored; bool shown; QSize size; };
    const Case cases[] = {{"1a.jpg", true, {40, 30}},     {"1A.JPG", true, {40, 30}},
                          {"serie\\2B.jpg", true, {20, 60}}, {"Serie/2b.jpg", true, {20, 60}},
                          {" ", false, {}},                {"nessuno.jpg", false, {}},
                          {"vuoto.jpg", false, {}},        {"rotto.jpg", false, {}},
                          {"Serie", false, {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        show("1"); // a picture shown first, which the case's exercise must not keep
        ASSERT_TRUE(pictureShown());
        setImage("3", c.stored);
        show("3");
        EXPECT_EQ(w->iModo(), 2);
        EXPECT_EQ(pictureShown(), c.shown);
        EXPECT_EQ(w->imgEse->isHidden(), !c.shown);
        if (c.shown) {
            EXPECT_EQ(w->imgEse->pixmap().size(), c.size);
        }
    }
}

TEST_F(Exercises, AMissingPicturesFolderHidesThePicture)
{
    modStd::sImgPath = state.settings.path() + "/Nessuna/";
    show("1");
    EXPECT_EQ(w->iModo(), 2);
    EXPECT_TRUE(w->imgEse->isHidden());
    EXPECT_TRUE(answers.messages.isEmpty());
}

TEST_F(Exercises, ShowsEveryFieldAndClearingEmptiesNotesAndPicture)
{
    show("1");
    EXPECT_EQ(fieldValues(*w).join('|'), "1|Panca piana|S01|80,000|50,000|1a.jpg");
    EXPECT_EQ(w->Text1[0]->toPlainText(), "Esempio: eseguire con controllo del movimento.");
    EXPECT_EQ(enabledButtons(*w), kShown);
    EXPECT_FALSE(w->medField[0]->isEnabled());
    saveScreenshot(w.get(), "frmEsercizi");
    click(*w, 2);
    EXPECT_EQ(w->iModo(), 1);
    EXPECT_EQ(enabledButtons(*w), "00010000000011111");
    EXPECT_EQ(w->Text1[0]->toPlainText(), "");
    EXPECT_TRUE(w->imgEse->isHidden());
}

// A name typed into the picture field shows its picture once the field is left, in any mode.
TEST_F(Exercises, ATypedPictureNameIsShownWhenTheFieldIsLeft)
{
    focusOn(w->medField[5]);
    type(*w, "serie\\2b.JPG");
    EXPECT_TRUE(w->imgEse->isHidden());
    press(*w, Qt::Key_Escape);
    EXPECT_TRUE(pictureShown());
    EXPECT_EQ(w->iModo(), 1);
}

// The chooser answers with a full file name; only a file in the pictures folder is taken, by its
// name relative to the folder.
TEST_F(Exercises, ChoosingAPicture)
{
    QTemporaryDir outside;
    writeJpeg(outside.filePath("fuori.jpg"));
    struct Case
    {
        const char *name;
        QString chosen;
        bool byDoubleClick;
        int mode;
        QString buttons;
        QString field;
        bool dirty;
        QStringList messages;
        QSize picture; // the picture shown afterwards
    };
    const QString folder = modStd::sImgPath;
    const Case cases[] = {
        {"inside, by F4", folder + "Serie/2b.jpg", false, 8, kEditing, "Serie/2b.jpg", true, {}, {20, 60}},
        {"inside, by double click", folder + "Serie/2b.jpg", true, 8, kEditing, "Serie/2b.jpg", true, {}, {20, 60}},
        {"the same picture again", folder + "1a.jpg", false, 2, kShown, "1a.jpg", false, {}, {40, 30}},
        {"outside", outside.filePath("fuori.jpg"), false, 2, kShown, "1a.jpg", false,
         {"L'immagine deve trovarsi nella cartella delle immagini"}, {40, 30}},
        {"a path that climbs out", folder + "../fuori.jpg", false, 2, kShown, "1a.jpg", false,
         {"L'immagine deve trovarsi nella cartella delle immagini"}, {40, 30}},
        {"cancelled", "", false, 2, kShown, "1a.jpg", false, {}, {40, 30}},
    };
    writeJpeg(folder + "../fuori.jpg");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        answers.messages.clear();
        show("1");
        QString startFolder;
        w->cDlg = [&](QWidget *, const QString &start) {
            startFolder = start;
            return c.chosen;
        };
        focusOn(w->medField[5]);
        answers.buttons = QStringList(c.messages.size(), "Ok"); // a refused picture is told
        if (c.byDoubleClick)
            emit w->medField[5]->DblClick();
        else
            press(*w, Qt::Key_F4);
        settle();
        EXPECT_EQ(startFolder, folder);
        EXPECT_EQ(w->iModo(), c.mode);
        EXPECT_EQ(enabledButtons(*w), c.buttons);
        EXPECT_EQ(w->medField[5]->Value(), c.field);
        EXPECT_EQ(w->medField[5]->Dirty(), c.dirty);
        ASSERT_EQ(answers.messages.size(), c.messages.size());
        for (int i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(answers.messages[i].startsWith(c.messages[i])) << answers.messages[i].toStdString();
        EXPECT_TRUE(pictureShown());
        EXPECT_EQ(w->imgEse->pixmap().size(), c.picture);
    }
    // The chosen picture is kept with the exercise, and leaving asks first.
    answers.buttons << "Sì";
    w->cDlg = [&](QWidget *, const QString &) { return folder + "Serie/2b.jpg"; };
    press(*w, Qt::Key_F4);
    press(*w, Qt::Key_F10);
    EXPECT_EQ(answers.messages.join('|'), kAsk);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(state.db.scalar("SELECT EsImg FROM TabEsercizi WHERE EsNum = '1'"), "Serie/2b.jpg");
}

// A change to the notes alone is a change of the record: "Salva" offered, F10 and a search ask.
TEST_F(Exercises, NotesAloneAreAChange)
{
    struct Case { const char *name; Qt::Key key; QString answer; bool closed; QString stored; };
    const Case cases[] = {{"F10 Sì", Qt::Key_F10, "Sì", true, "Nuove note"},
                          {"F10 No", Qt::Key_F10, "No", true, "Esempio: eseguire con controllo del movimento."},
                          {"F4 Sì", Qt::Key_F4, "Sì", false, "Nuove note"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(state.db.exec("UPDATE TabEsercizi SET EsNote = 'Esempio: eseguire con controllo del "
                                  "movimento.' WHERE EsNum = '1'"));
        open();
        answers.messages.clear();
        answers.picks.clear();
        answers.buttons.clear();
        show("1");
        focusOn(w->Text1[0]);
        w->Text1[0]->selectAll();
        type(*w, "Nuove note");
        EXPECT_EQ(w->iModo(), 8);
        EXPECT_EQ(enabledButtons(*w), kEditing);
        focusOn(w->medField[1]);
        answers.buttons << c.answer;
        answers.picks << -1;
        press(*w, c.key);
        EXPECT_EQ(answers.messages.join('|'), kAsk);
        EXPECT_EQ(!w->isVisible(), c.closed);
        EXPECT_EQ(state.db.scalar("SELECT EsNote FROM TabEsercizi WHERE EsNum = '1'"), c.stored);
    }
}

TEST_F(Exercises, SavesTheFieldsAndNotesAndPrintsTheCardAsStored)
{
    show("1");
    click(*w, 1);
    type(*w, "Panca inclinata");
    focusOn(w->Text1[0]);
    w->Text1[0]->moveCursor(QTextCursor::End);
    press(*w, Qt::Key_Return);
    type(*w, "riga due");
    focusOn(w->medField[3]);
    type(*w, "1,25");
    click(*w, 4);
    EXPECT_EQ(w->iModo(), 2);
    EXPECT_EQ(state.db.scalar("SELECT EsDescrizione || '|' || EsPerM || '|' || EsNote || '|' || UserName "
                              "FROM TabEsercizi WHERE EsNum = '1'"),
              "Panca inclinata|1.25|Esempio: eseguire con controllo del movimento.\r\nriga due|Prova");

    RecordingPrinter recording;
    click(*w, 6);
    QStringList texts;
    for (const auto &op : recording.device().ops(RecordingBackend::Kind::Text))
        texts << op.text;
    EXPECT_TRUE(texts.join('|').contains("Panca inclinata")) << texts.join('|').toStdString();
    EXPECT_EQ(recording.device().ops(RecordingBackend::Kind::Image).size(), 1u);
    EXPECT_EQ(recording.device().documentsEnded(), 1);

    // An exercise without a picture prints none, though one was shown before.
    recording.device().clear();
    show("2");
    click(*w, 6);
    EXPECT_EQ(recording.device().ops(RecordingBackend::Kind::Image).size(), 0u);
    EXPECT_EQ(recording.device().documentsEnded(), 1);
}

// F4 on the stretch field only offers to save, on the multipliers nothing; F6 there only marks the
// field changed.
TEST_F(Exercises, F6AndF4OnTheOtherFields)
{
    show("1");
    for (int i : {2, 3, 4}) {
        SCOPED_TRACE(i);
        focusOn(w->medField[i]);
        press(*w, Qt::Key_F4); // searches nothing from here
        if (i > 2) {
            press(*w, Qt::Key_F6);
            EXPECT_TRUE(w->medField[i]->Dirty());
        }
    }
    EXPECT_EQ(w->iModo(), 2);
    EXPECT_EQ(answers.lists.size(), 1);
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_EQ(fieldValues(*w).join('|'), "1|Panca piana|S01|80,000|50,000|1a.jpg");
}

TEST(ExercisesReach, TheMainWindowOpensTheExercisesWindow)
{
    ProgramState state;
    modStd::registerArchiveWindows();
    frmMain main;
    EXPECT_TRUE(main.action("Esercizi")->isEnabled());
    QString title;
    ModalAnswerer leave([&](QWidget *w) {
        title = w->windowTitle();
        EXPECT_TRUE(w->isModal());
        static_cast<frmEsercizi *>(w)->bar->ssCmd[12]->click();
    }, "frmEsercizi");
    main.OpenByKey("K22");
    EXPECT_TRUE(leave.answered());
    EXPECT_EQ(title, "Esercizi");
    frmMain::unregisterWindow("K22");
}
