// The pyramidal viewer over stored programmes: what each block shows, the scroll bar over 1 to 20
// lines, the step loads and block totals, the colours, the picture animation and its pauses, the
// picture names, and the refusals (unknown periodisation, a quality that cannot be read).
#include "ModalAnswerer.h"
#include "ProgramState.h"
#include "ProgrammaFixture.h"
#include "QStringPrinter.h"
#include "RecordingPrinter.h"
#include "Screenshot.h"
#include "Settle.h"
#include "StartedProgram.h"
#include "archives/LookupView.h"
#include "calc/StatoVisione.h"
#include "calc/TestoEsercizi.h"
#include "calc/clsAllenamento.h"
#include "core/CommandBar.h"
#include "core/frmMsgBox.h"
#include "forms/DataGrid.h"
#include "forms/PictureBox.h"
#include "kxTBox.h"
#include "output/ScegliFileHTML.h"
#include "output/frmGrafico.h"
#include "output/frmPrintPir.h"
#include "output/modStampa.h"
#include "training/frmAllenamenti.h"
#include "training/frmShowPir.h"

#include <QBarSeries>
#include <QChart>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <sqlite3.h>
#include <gtest/gtest.h>

namespace {

// Tests the pyramidal viewer frmShowPir on programmes written straight into a temporary database.
// salvaPiramidale serialises a 20-row clsAllenamento and inserts a header row and the workout-0
// detail row, and the Viewer fixture opens the window on that programme through
// ProgrammaFixture::daArchivio. The helpers read the viewer through a few fixed paths: its boxes
// by the index block × 100 + box (0–7 head, 10–16 loads, 20–26 repetitions, 30 and 31 recovery and
// pause), the background colour of frames and labels, and the top-left pixel of the animated
// picture, so each stored picture is recognised by its colour. The animation is stepped by calling
// its timer slot directly, and every modal window is handled by a ModalAnswerer set up before the
// click or call that opens it.
const QString kPiramidale = QStringLiteral("0 sedute - Piramidale");

// One stored line: the exercise number, the unit of measure, the load as its stored text, and the
// quality number, which the viewer looks up to get the steps' percentages and repetitions.
struct Riga
{
    qint16 es;
    QString um;
    QString carico; // six digits as stored
    qint16 qua;
};

// Stores programme n of athlete 00001 as a pyramidal programme (cyclicity 3, code 14) whose
// workout 0 holds the given rows.
void salvaPiramidale(TempDatabase &db, int n, const QList<Riga> &righe)
{
    clsAllenamento w;
    // The workout is always given 20 rows. Rows past the supplied lines are written blank, with
    // exercise 0 and empty texts, so a list of N lines leaves rows N+1 to 20 empty.
    for (int j = 1; j <= 20; ++j) {
        // The row key is the two-digit row number, for example j = 7 gives "07".
        const QString key = QString("%1").arg(j, 2, 10, QChar('0'));
        if (j <= righe.size()) {
            const Riga &r = righe[j - 1];
            // Only the exercise, unit, load and quality change from line to line. The equipment,
            // modality and grip are the same for every line, which is why the tests expect "BIL",
            // "LIBERA" and "PRONA".
            w.Add(r.es, "x", 1, "BIL", 20, "LIBERA", 50, "PRONA", r.um, r.carico, r.qua, "q", key);
        } else {
            w.Add(0, "", 0, "", 0, "", 0, "", "", "", 0, "", key);
        }
    }
    // The rows are turned into the text form that DettaglioAllenamenti stores for a workout, using
    // the workout number format.
    const QString text = *modKorlib::EserciziInTesto(w, modKorlib::tFormaNumeri::Allenamento);
    // The header marks the programme as pyramidal through cyclicity '3' and periodisation '00014',
    // and as not yet printed. On failure the database error is added to the message.
    ASSERT_TRUE(db.exec(QString("INSERT INTO TestataAllenamenti(NumeroAllenamento, CodiceSoggetto, IDAllenamento,"
                                " DataAllenamento, Qualifica, Ciclicita, Periodizzazione, Stampato)"
                                " VALUES (%1, '00001', 'P', '2026-03-02', '00002', '3', '00014', 'N')")
                            .arg(n)))
        << db.lastError().toStdString();
    // The detail row goes through a prepared statement, so the serialised exercise text is bound
    // as it is and needs no quoting inside SQL. FlagAllenamento '0' makes it workout 0.
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db.handle(), "INSERT INTO DettaglioAllenamenti(NumeroAllenamento, FlagAllenamento, Esercizi)"
                                    " VALUES (?, '0', ?)", -1, &st, nullptr);
    sqlite3_bind_int(st, 1, n);
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the statement does not depend on the
    // lifetime of the local array.
    sqlite3_bind_text(st, 2, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
}

// Line r of a fixture: exercise 1 whose reference load is r × 10 kg, so that its last step (100 %)
// reads back the line.
QList<Riga> righeNumerate(int N)
{
    QList<Riga> righe;
    for (int r = 1; r <= N; ++r)
        righe.append({1, "KG", QString("%1").arg(r * 1000, 6, 10, QChar('0')), 1});
    return righe;
}

QString casella(const frmShowPir &w, int b, int k)
{
    // Text1 is indexed as block × 100 + box. For example, block 2, box 16 is Text1[216].
    return w.Text1[std::size_t(b * 100 + k)]->text();
}

// The line each block shows, read from its last step; 0 for a block left empty.
QList<int> lineeMostrate(const frmShowPir &w)
{
    QList<int> linee;
    for (int b = 1; b <= 3; ++b)
        linee << casella(w, b, 16).toInt() / 10;
    return linee;
}

// Seven steps in a row starting at box primo: 10 reads the loads, 20 reads the repetitions.
QStringList gradini(const frmShowPir &w, int b, int primo)
{
    QStringList t;
    for (int p = 0; p < 7; ++p)
        t << casella(w, b, primo + p);
    return t;
}

// The Window role is the background that the block colours are tested against.
QColor sfondo(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

void salvaFigura(const QString &path, QColor colore)
{
    // The pictures folder may not exist yet, so it is created first.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colore);
    // The image is always written as PNG, whatever extension the name carries; the viewer is
    // expected to read it by its content.
    ASSERT_TRUE(image.save(path, "PNG")); // read by content, whatever the name says
}

// The colour of the picture shown, or "hidden".
QString figura(const frmShowPir &w)
{
    // Visibility is checked relative to the viewer, so the answer does not depend on whether the
    // top-level window is on screen.
    if (!w.Image1->isVisibleTo(&w))
        return "hidden";
    // The name has the form "#rrggbb", which is the form of the colour names the tests compare
    // with.
    return w.Image1->pixmap().toImage().pixelColor(0, 0).name();
}

void tick(frmShowPir &w)
{
    // The slot is called by name in the same thread, so it runs at once and advances the animation
    // one frame without waiting the 400 ms interval.
    QMetaObject::invokeMethod(&w, "TimerVS_Timer");
}

struct Viewer : ::testing::Test
{
    // Each test gets its own ProgramState, so the programme numbers the tests insert never
    // collide.
    ProgramState state;

    // Opens the viewer on programme n as the editor does and waits for its first activation.
    std::unique_ptr<frmShowPir> apri(int n)
    {
        auto w = std::make_unique<frmShowPir>(ProgrammaFixture::daArchivio(state.db, n));
        w->show();
        return w;
    }
};

} // namespace

TEST(ShowPirGolden, ShowsEveryLineOfTheReviewedPyramidalProgramme)
{
    ProgramState state(TempDatabase::SchemaOnly);
    ProgrammaFixture::caricaProgrammiGolden(state.db);
    // The mode is set to linear first, so the test can check that opening the viewer switches it
    // to "Piramidale".
    StatoVisione::sModoVisione = "Lineare";

    frmShowPir w(ProgrammaFixture::daArchivio(state.db, 114));
    w.show();
    EXPECT_EQ(w.windowTitle(), "Visione Allenamento Piramidale - Sig: Rossi Marco");
    EXPECT_EQ(StatoVisione::sModoVisione, "Piramidale");
    ASSERT_TRUE(w.VScroll1->isVisibleTo(&w));
    EXPECT_EQ(w.VScroll1->minimum(), 1);
    EXPECT_EQ(w.VScroll1->maximum(), 2);

    struct Blocco
    {
        QStringList testa;  // exercise, equipment, modality, grip, stretching, unit, total, speed
        QStringList carichi, ripetizioni;
        QString recupero, pausa;
    };
    // The four lines of golden programme 114, in stored order. The third line is a time exercise
    // whose loads are seconds.
    const Blocco attesi[4] = {
        {{"1 - Panca piana", "BIL", "LIBERA", "PRONA", "S01", "KG", "1842,5", "L"},
         {"55", "60", "65", "67,5", "72,5", "75", "80"}, {"8", "6", "5", "4", "3", "2", "1"}, "03.00", "03.00"},
        {{"2 - Squat", "BIL", "LIBERA", "", "S02", "KG", "4360", "M"},
         {"60", "65", "70", "75", "80", "85", "90"}, {"12", "10", "10", "8", "8", "6", "6"}, "01.30", "01.30"},
        // 2 minutes 45 seconds, the steps in seconds rounded to the time unit's 5.
        {{"99 - Corsa su tapis roulant", "TAPIS", "V10.0", "", "S08", "T", "880", "L"},
         {"115", "125", "130", "140", "130", "125", "115"}, {"1", "1", "1", "1", "1", "1", "1"}, "02.00", "02.00"},
        {{"10 - Crunch addominale", "CORPO", "LIBERA", "", "S07", "UN", "0", "M"},
         {"0", "0", "0", "0", "0", "0", "0"}, {"10", "12", "14", "16", "18", "20", "22"}, "00.45", "01.00"},
    };
    // Compares block b (numbered 1 to 3) with the expected line. SCOPED_TRACE labels any failure
    // with that line.
    auto confronta = [&](int b, int linea) {
        SCOPED_TRACE(linea);
        const Blocco &a = attesi[linea - 1];
        QStringList testa;
        for (int k = 0; k < 8; ++k)
            testa << casella(w, b, k);
        EXPECT_EQ(testa, a.testa);
        EXPECT_EQ(gradini(w, b, 10), a.carichi);
        EXPECT_EQ(gradini(w, b, 20), a.ripetizioni);
        EXPECT_EQ(casella(w, b, 30), a.recupero);
        EXPECT_EQ(casella(w, b, 31), a.pausa);
    };
    for (int b = 1; b <= 3; ++b)
        confronta(b, b);
    w.VScroll1->triggerAction(QAbstractSlider::SliderToMaximum);
    for (int b = 1; b <= 3; ++b)
        confronta(b, b + 1);
    w.close();
}

TEST_F(Viewer, BlocksAndScrollBarOverOneToTwentyLines)
{
    struct Case
    {
        int N;
        bool scroll;
        int max;
        QList<int> primi, ultimi; // lines in blocks 1 to 3 at each end of the scroll bar (0: empty)
    };
    const Case cases[] = {
        {1, false, 1, {1, 0, 0}, {1, 0, 0}},
        {2, false, 1, {1, 2, 0}, {1, 2, 0}},
        {3, false, 1, {1, 2, 3}, {1, 2, 3}},
        {5, true, 3, {1, 2, 3}, {3, 4, 5}},
        {20, true, 18, {1, 2, 3}, {18, 19, 20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.N);
        // Each case uses its own programme number, 200 + N, so cases do not overwrite one another.
        salvaPiramidale(state.db, 200 + c.N, righeNumerate(c.N));
        auto w = apri(200 + c.N);
        EXPECT_EQ(w->VScroll1->isVisibleTo(w.get()), c.scroll);
        EXPECT_EQ(lineeMostrate(*w), c.primi);
        if (c.scroll) {
            EXPECT_EQ(w->VScroll1->minimum(), 1);
            EXPECT_EQ(w->VScroll1->maximum(), c.max);
            w->VScroll1->triggerAction(QAbstractSlider::SliderToMaximum);
            EXPECT_EQ(lineeMostrate(*w), c.ultimi);
            // Scrolling back to the minimum must bring back the first lines, not keep what the
            // maximum showed.
            w->VScroll1->triggerAction(QAbstractSlider::SliderToMinimum);
            EXPECT_EQ(lineeMostrate(*w), c.primi);
        }
        // A block past the last line keeps its design: nothing in any of its boxes.
        for (int b = c.N + 1; b <= 3; ++b)
            for (int k : {0, 1, 6, 10, 16, 20, 30, 31})
                EXPECT_EQ(casella(*w, b, k), "") << b << " " << k;
        w->close();
    }
}

TEST_F(Viewer, StepLoadsRoundToTheUnitOfTheirLine)
{
    // Steps of 70 to 100 % with 8, 6, 5, 4, 3, 2 and 1 repetitions (quality 1).
    ASSERT_TRUE(state.db.exec("INSERT INTO TabUnitaMisura VALUES ('ZZ', 'Senza passo', 0, '###.##')"));
    salvaPiramidale(state.db, 301,
                    {{1, "KG", "001200", 1},    // 12 kg: steps below 10 are whole, the rest by 2.5 kg
                     {1, "ZZ", "003300", 1},    // a rounding step of 0 rounds by 2.5
                     {99, "T", "001305", 1}});  // 0 h 01' 30" 5: percentages of 90.5 seconds, by 5
    auto w = apri(301);
    struct Case
    {
        QStringList carichi;
        QString totale;
    };
    // The total is the sum of load × repetitions. For the first line: 8×8 + 9×6 + 10×5 + 10×4 +
    // 10×3 + 12.5×2 + 12.5×1 = 275.5. For the third: 65×8 + 70×6 + 70×5 + 75×4 + 80×3 + 85×2 + 90
    // = 2090.
    const Case attesi[3] = {
        {{"8", "9", "10", "10", "10", "12,5", "12,5"}, "275,5"},
        {{"22,5", "25", "27,5", "27,5", "30", "32,5", "32,5"}, "765"},
        {{"65", "70", "70", "75", "80", "85", "90"}, "2090"},
    };
    for (int b = 1; b <= 3; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(gradini(*w, b, 10), attesi[b - 1].carichi);
        EXPECT_EQ(gradini(*w, b, 20), QStringList({"8", "6", "5", "4", "3", "2", "1"}));
        EXPECT_EQ(casella(*w, b, 6), attesi[b - 1].totale);
    }
    w->close();
}

TEST_F(Viewer, ExerciseAndQualityMissingFromTheArchiveShowEmptyTextsAndZeros)
{
    // Exercise 77 and quality 55 have no row in the archive tables.
    salvaPiramidale(state.db, 302, {{1, "KG", "006000", 1}, {77, "KG", "006000", 55}});
    auto w = apri(302);
    EXPECT_EQ(casella(*w, 1, 0), "1 - Panca piana");
    // The exercise number is still shown, but with an empty name.
    EXPECT_EQ(casella(*w, 2, 0), "77 - ");
    EXPECT_EQ(casella(*w, 2, 4), "");
    EXPECT_EQ(casella(*w, 2, 7), "");
    EXPECT_EQ(casella(*w, 2, 30), "");
    // Without a quality row every step is 0, so the total in box 6 is 0 as well.
    EXPECT_EQ(gradini(*w, 2, 10), QStringList(7, "0"));
    EXPECT_EQ(gradini(*w, 2, 20), QStringList(7, "0"));
    EXPECT_EQ(casella(*w, 2, 6), "0");
    w->close();
}

TEST_F(Viewer, BlockColoursFollowTheParityOfTheScrollPosition)
{
    salvaPiramidale(state.db, 303, righeNumerate(5));
    auto w = apri(303);
    // The two block colours, tested against the frames' and labels' Window background.
    const QColor verde(0xC0, 0xFF, 0xC0), arancio(0xFF, 0xE0, 0xC0);
    struct Case
    {
        int posizione; // 0: as opened
        QColor esterni, centrale;
    };
    // As opened, the outer blocks are green. After a move, position 2 gives green outer blocks and
    // positions 3 and 1 give orange ones, so the colours follow the parity of the position
    // reached.
    const Case cases[] = {{0, verde, arancio}, {2, verde, arancio}, {3, arancio, verde}, {1, arancio, verde}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.posizione);
        if (c.posizione)
            w->VScroll1->setValue(c.posizione);
        const QColor atteso[3] = {c.esterni, c.centrale, c.esterni};
        // The labels run in the reverse order of the frames. Frame 0 owns Label1[24..35], frame 1
        // Label1[12..23], and frame 2 Label1[0..11].
        const int primi[3] = {24, 12, 0};
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(sfondo(w->SSFrame1[b]), atteso[b]) << b;
            for (int i = primi[b]; i < primi[b] + 12; ++i)
                EXPECT_EQ(sfondo(w->Label1[i]), atteso[b]) << i;
            // The boxes keep their own colours.
            EXPECT_EQ(w->Text1[(b + 1) * 100]->palette().color(QPalette::Base),
                      w->Text1[(b + 1) * 100 + 10]->palette().color(QPalette::Base));
            // The box background must not take the block colour.
            EXPECT_NE(w->Text1[(b + 1) * 100]->palette().color(QPalette::Base), atteso[b]);
        }
    }
    w->close();
}

TEST_F(Viewer, AClickedBlockAnimatesItsExerciseAndAChildWindowPausesIt)
{
    // Exercise 1 has two frames, exercise 2 one, exercise 3 none.
    const QString cartella = modStd::sImgPath;
    // A picture's frames are named after the exercise number plus a frame letter, and each frame
    // gets its own colour so the test can tell which one is shown.
    salvaFigura(cartella + "1a.jpg", Qt::red);
    salvaFigura(cartella + "1b.jpg", Qt::green);
    salvaFigura(cartella + "2a.jpg", Qt::blue);
    salvaPiramidale(state.db, 304, {{1, "KG", "006000", 1}, {2, "KG", "006000", 1}, {3, "KG", "006000", 1},
                                    {1, "KG", "006000", 1}});
    auto w = apri(304);
    const QString rosso = QColor(Qt::red).name(), verde = QColor(Qt::green).name(), blu = QColor(Qt::blue).name();
    EXPECT_EQ(w->TimerVS->interval(), 400);
    EXPECT_TRUE(w->TimerVS->isActive());

    // The opening picture plus three ticks. Only the first three are checked: A, B, then A again.
    QStringList visti{figura(*w)};
    for (int i = 0; i < 3; ++i) {
        tick(*w);
        visti << figura(*w);
    }
    // The frames follow each other and start again at A after the last.
    EXPECT_EQ(visti.mid(0, 3), QStringList({rosso, verde, rosso}));

    QTest::mouseClick(w->SSFrame1[1], Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(figura(*w), blu);
    tick(*w);
    tick(*w);
    EXPECT_EQ(figura(*w), blu);
    // A click on a box of the block selects the block too.
    QTest::mouseClick(w->Text1[322], Qt::LeftButton);
    EXPECT_EQ(figura(*w), "hidden");

    // Scrolled by one, block 3 shows line 4: exercise 1 again.
    w->VScroll1->setValue(2);
    QTest::mouseClick(w->SSFrame1[2], Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(figura(*w), rosso);

    // A chart over the viewer pauses the picture, which waits for the next block click.
    QDialog figlio(w.get());
    // The dialog is closed as soon as it appears, so ApriModale returns.
    ModalAnswerer chiudi([](QWidget *modal) { modal->close(); }, "QDialog");
    w->ApriModale(figlio);
    ASSERT_TRUE(chiudi.answered());
    // The timer stays stopped after the child window closes; the picture keeps its last frame
    // until a block is clicked.
    EXPECT_FALSE(w->TimerVS->isActive());
    settle();
    EXPECT_EQ(figura(*w), rosso);
    QTest::mouseClick(w->SSFrame1[0], Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(w->TimerVS->isActive());
    EXPECT_EQ(figura(*w), blu); // line 2 at the top: exercise 2

    w->close();
    EXPECT_FALSE(w->TimerVS->isActive());
    // Closing stops the timer and clears the activation flag.
    EXPECT_FALSE(w->bAttivato);
}

TEST_F(Viewer, PictureNamesTakeTheFrameLetterAfterTheBaseName)
{
    struct Case
    {
        QString esImg;
        QStringList files;  // in the pictures folder, each a picture of its own colour
        QStringList attesi; // the file shown at opening and after two ticks; "" when hidden
    };
    // The cases cover: the letter kept in its case, a sub-folder kept in the path, a letter added
    // to a bare number, no picture for a name without a number or with no name at all, and no
    // picture when frame A is missing.
    const Case cases[] = {
        {"12A.jpg", {"12A.jpg", "12B.jpg"}, {"12A.jpg", "12B.jpg", "12A.jpg"}},
        {"12a.JPG", {"12a.jpg", "12b.jpg"}, {"12a.jpg", "12b.jpg", "12a.jpg"}},
        {"sub/12A.jpg", {"sub/12A.jpg", "sub/12B.jpg", "12A.jpg"}, {"sub/12A.jpg", "sub/12B.jpg", "sub/12A.jpg"}},
        {"12.jpg", {"12A.jpg"}, {"12A.jpg", "12A.jpg", "12A.jpg"}},
        {"x.jpg", {"x.jpg", "A.jpg"}, {"", "", ""}},
        {"", {"A.jpg"}, {"", "", ""}},
        {"12A.jpg", {"12B.jpg"}, {"", "", ""}}, // no frame A: no picture at all
    };
    salvaPiramidale(state.db, 305, {{12, "UN", "000010", 12}});
    int giro = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.esImg.toStdString());
        // The folder is emptied for each case, so no file left from an earlier case can be the one
        // shown.
        QDir(modStd::sImgPath).removeRecursively();
        QDir().mkpath(modStd::sImgPath);
        QMap<QString, QString> colori;
        for (const QString &f : c.files) {
            // Within a case the hues are 70° apart, and giro shifts them by 13° per case, so every
            // file has a distinct colour name for the lookup.
            const QColor colore = QColor::fromHsv((colori.size() * 70 + giro * 13) % 360, 255, 255);
            salvaFigura(modStd::sImgPath + f, colore);
            colori.insert(colore.name(), f);
        }
        ++giro;
        // The picture name lives in the exercise table. The viewer is reopened after each change
        // so it reads the new name.
        ASSERT_TRUE(state.db.exec(QString("UPDATE TabEsercizi SET EsImg = '%1' WHERE EsNum = '12'").arg(c.esImg)));
        auto w = apri(305);
        QStringList visti;
        for (int i = 0; i < 3; ++i) {
            if (i)
                tick(*w);
            const QString f = figura(*w);
            // A colour that matches no file becomes "?", which fails the comparison.
            visti << (f == "hidden" ? QString() : colori.value(f, "?"));
        }
        EXPECT_EQ(visti, c.attesi);
        w->close();
    }
}

TEST(ShowPirNames, FrameNameOfAStoredPicture)
{
    struct Case
    {
        QString esImg;
        int k;
        QString nome;
    };
    // k numbers the frame letter from 1 = A, so "12a.JPG" with k = 3 gives "12C.jpg". Surrounding
    // spaces are removed, backslashes become slashes, and an existing letter is replaced.
    const Case cases[] = {{"12A.jpg", 1, "12A.jpg"}, {"12a.JPG", 3, "12C.jpg"}, {" sub\\7b.jpg ", 1, "sub/7A.jpg"},
                          {"5", 2, "5B.jpg"},        {"x.jpg", 1, ""},         {"", 1, ""}};
    for (const Case &c : cases)
        EXPECT_EQ(frmShowPir::NomeFotogramma(c.esImg, c.k), c.nome) << c.esImg.toStdString();
}

TEST_F(Viewer, UnknownPeriodisationIsToldAndTheViewerCloses)
{
    // A description no periodisation has, and one whose code is beyond every known periodisation.
    ASSERT_TRUE(state.db.exec("INSERT INTO TabVarie VALUES ('003', '99999', 'Fuori scala', 1.0)"));
    salvaPiramidale(state.db, 306, righeNumerate(2));
    for (const QString descrizione : {"Periodo che non esiste", "Fuori scala"}) {
        SCOPED_TRACE(descrizione.toStdString());
        ProgrammaCorrente p = ProgrammaFixture::daArchivio(state.db, 306);
        p.Periodizzazione = descrizione;
        QString messaggio;
        // The refusal is shown from the constructor, so the answerer must be set up before the
        // window is built. Space presses the focused button.
        ModalAnswerer ok([&](QWidget *modal) {
            messaggio = static_cast<frmMsgBox *>(modal)->lblMessage->text();
            QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
        }, "frmMsgBox", 3000);
        frmShowPir w(p);
        ASSERT_TRUE(ok.answered());
        EXPECT_TRUE(messaggio.contains(descrizione)) << messaggio.toStdString();
        EXPECT_FALSE(w.Caricato());
        // The window is expected to end its own exec with Rejected. This timer is only a guard: if
        // the window stays open, done(99) returns 99 and the comparison fails.
        QTimer::singleShot(3000, &w, [&w] { static_cast<QDialog &>(w).done(99); }); // the window stayed open
        EXPECT_EQ(w.exec(), int(QDialog::Rejected));
        EXPECT_EQ(casella(w, 1, 0), "");
    }
}

TEST_F(Viewer, AQualityThatCannotBeReadIsToldAndTheLinesBeforeItStayInView)
{
    // Quality 4 gets a first pyramid value that the viewer cannot read, which makes it report an
    // overflow.
    ASSERT_TRUE(state.db.exec("UPDATE TabQualita SET Q_PIRC1 = 40000 WHERE Q_NUMB = '4'"));
    salvaPiramidale(state.db, 307, {{1, "KG", "006000", 1}, {2, "KG", "008000", 4}});
    QString messaggio;
    ModalAnswerer ok([&](QWidget *modal) {
        messaggio = static_cast<frmMsgBox *>(modal)->lblMessage->text();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    }, "frmMsgBox", 3000);
    auto w = apri(307);
    ASSERT_TRUE(ok.answered());
    EXPECT_TRUE(messaggio.contains("Overflow")) << messaggio.toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(casella(*w, 1, 0), "1 - Panca piana");
    EXPECT_EQ(casella(*w, 1, 16), "60");
    w->close();
}

TEST_F(Viewer, ChartAndPrintButtonsOpenTheirWindowsAndOnlyAConfirmedDialogPrints)
{
    salvaPiramidale(state.db, 308, {{1, "KG", "008000", 1}, {2, "KG", "010000", 3}, {99, "T", "002450", 8},
                                    {10, "UN", "000020", 12}, {4, "KG", "005000", 4}});
    // Every option is set beforehand, so the test can see which ones PreparaOpzioniStampa resets
    // and which one (the starting workout) it keeps.
    modStampa::bStampaConfermata = modStampa::bStampaFincature = modStampa::bStampaLegenda = true;
    modStampa::sFileHTML = "vecchio.html";
    modStampa::iDaSeduta = 2;
    auto w = apri(308);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(w->Command1[std::size_t(i)]->isEnabled(), i >= 4) << i;
    EXPECT_EQ(w->Label2[0]->text(), "Allenamento");
    EXPECT_EQ(w->Label2[1]->text(), "Grafici");
    EXPECT_EQ(w->Label2[2]->text(), "Stampa");
    EXPECT_TRUE(w->Image2->hasPicture());

    w->PreparaOpzioniStampa();
    EXPECT_FALSE(modStampa::bStampaConfermata || modStampa::bStampaFincature || modStampa::bStampaLegenda);
    EXPECT_EQ(modStampa::sFileHTML, "");
    EXPECT_EQ(modStampa::iDaSeduta, 2);

    // Each window opens modally over the viewer; the charts draw workout 0's five lines.
    RecordingPrinter recorder;
    struct Caso
    {
        int pulsante;
        const char *finestra;
        int colonne; // bars of a chart, -1 for the print dialog
    };
    // Each chart has one bar per line of workout 0, which is five here. The print dialog is
    // cancelled with "Annulla".
    for (const Caso &c : {Caso{4, "frmGrpCarico", 5}, Caso{5, "frmGrpQualita", 5}, Caso{6, "frmPrintPir", -1}}) {
        bool modale = false;
        int barre = -1;
        ModalAnswerer risposta([&](QWidget *shown) {
            modale = shown->isModal();
            if (auto *g = qobject_cast<frmGrafico *>(shown)) {
                barre = 0;
                for (QAbstractSeries *s : g->chart()->series())
                    barre += int(static_cast<QBarSeries *>(s)->count());
                saveScreenshot(g, QString("34-%1-piramidale").arg(c.finestra));
                QTest::keyClick(g, Qt::Key_Escape);
            } else {
                QTest::mouseClick(static_cast<frmPrintPir *>(shown)->cmdPrintAll[DialogoStampa::kAnnulla], Qt::LeftButton);
            }
        }, c.finestra, 3000);
        QTest::mouseClick(w->Command1[std::size_t(c.pulsante)], Qt::LeftButton);
        EXPECT_TRUE(risposta.answered()) << c.finestra;
        EXPECT_TRUE(modale) << c.finestra;
        EXPECT_EQ(barre, c.colonne) << c.finestra;
    }
    // The recorder sees every printer operation, so an empty list proves that none of the three
    // windows printed.
    EXPECT_TRUE(recorder.device().ops().empty()) << "\"Annulla\" prints nothing";

    // "Stampa su file" with the Save dialog cancelled closes the dialog and starts no job.
    modStampa::MostraDialogoFile = [](QFileDialog &) { return QString(); };
    ModalAnswerer suFile([](QWidget *shown) {
        QTest::mouseClick(static_cast<frmPrintPir *>(shown)->cmdPrintAll[DialogoStampa::kSuFile], Qt::LeftButton);
    }, "frmPrintPir", 3000);
    QTest::mouseClick(w->Command1[6], Qt::LeftButton);
    modStampa::MostraDialogoFile = nullptr;
    EXPECT_TRUE(suFile.answered());
    EXPECT_TRUE(recorder.device().ops().empty());

    // "Stampa" prints the pyramidal sheet once.
    ModalAnswerer stampa([](QWidget *shown) {
        QTest::mouseClick(static_cast<frmPrintPir *>(shown)->cmdPrintAll[DialogoStampa::kStampa], Qt::LeftButton);
    }, "frmPrintPir", 3000);
    QTest::mouseClick(w->Command1[6], Qt::LeftButton);
    EXPECT_TRUE(stampa.answered());
    // One finished document means a single print job for the sheet.
    EXPECT_EQ(recorder.device().documentsEnded(), 1);
    EXPECT_TRUE(w->isVisible());

    // Screenshots are taken only when the environment variable is set. The tool writes three
    // frames for exercise 2, so block 1 shows an animated picture.
    if (!qEnvironmentVariableIsEmpty("LUMARO_SCREENSHOTS")) {
        QProcess::execute(LUMARO_PICTURES_TOOL, {modStd::sImgPath, "2a.jpg", "2b.jpg", "2c.jpg"});
        QTest::mouseClick(w->SSFrame1[1], Qt::LeftButton, {}, QPoint(2, 2));
        saveScreenshot(w.get(), "33-frmShowPir");
    }
    // Command2 closes the viewer, which also stops its timer.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->TimerVS->isActive());
}

TEST(ShowPirReach, VisioneOfAPyramidalProgrammeInAllenamentiOpensTheViewer)
{
    StartedProgram program;
    // The programme is stored before the program starts, so it is in the archive when the editor
    // looks it up.
    salvaPiramidale(program.db, 40, righeNumerate(4));
    program.start();

    bool visione = false;
    QString titolo;
    QList<int> linee;
    // Each window is modal, so every answerer is set up inside the callback of the window below
    // it, before the click that opens the next one.
    ModalAnswerer editor([&](QWidget *modal) {
        auto &e = *static_cast<frmAllenamenti *>(modal);
        ModalAnswerer scegli([](QWidget *list) {
            auto *view = static_cast<LookupView *>(list);
            // The row whose column 4 reads 40 becomes current, and Return picks it.
            for (int r = 0; r < view->dbgVisione->Rows(); ++r)
                if (view->dbgVisione->cellText(r, 4).trimmed() == "40")
                    view->dbgVisione->setCurrentRow(r);
            QTest::keyClick(view->dbgVisione, Qt::Key_Return);
        }, "LookupView", 3000);
        QTest::mouseClick(e.SSPanel1->ssCmd[3], Qt::LeftButton);
        // Records whether button 5 ("Visione") became enabled after the programme was loaded.
        visione = e.SSPanel1->isEnabled(5);
        ModalAnswerer viewer([&](QWidget *shown) {
            auto &w = *static_cast<frmShowPir *>(shown);
            titolo = w.windowTitle();
            linee = lineeMostrate(w);
            saveScreenshot(&w, "33-frmShowPir-da-Allenamenti");
            QTest::mouseClick(w.Command2, Qt::LeftButton);
        }, "frmShowPir", 3000);
        QTest::mouseClick(e.SSPanel1->ssCmd[5], Qt::LeftButton);
        e.close();
    }, "frmAllenamenti", 10000);
    program.window().OpenByKey("K12");
    ASSERT_TRUE(editor.answered());
    EXPECT_TRUE(visione);
    EXPECT_EQ(titolo, "Visione Allenamento Piramidale - Sig: Rossi Marco");
    // Four lines open on the first three, the same as a viewer opened directly.
    EXPECT_EQ(linee, QList<int>({1, 2, 3}));
}
