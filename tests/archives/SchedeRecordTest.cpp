// The three record cards on the recording printer: each text where the card puts it, one document
// each, pictures and notes as a coach would expect, a failing printer told once; one card through
// the PDF printer read back.
#include "ModalAnswerer.h"
#include "ProgramState.h"
#include "RecordingPrinter.h"
#include "archives/SchedeRecord.h"
#include "core/frmMsgBox.h"
#include "data/clsAnagrafica.h"
#include "data/clsEsercizi.h"
#include "runtime/Dates.h"
#include "support/PdfText.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The recording device is 10000 x 15000; the cards draw in 6000 x 12000. With its fixed metrics a
// letter at size 12 is 72 units wide and a line 230.4 high; at size 10 a line is 192 high.
constexpr double kX = 10000.0 / 6000.0, kY = 15000.0 / 12000.0;
// Worked from these, 12 * A + 110 = 974 is where each exercise value starts (xV), and kRule = 100
// + 192 + 10 = 302, kRow1 = 302 + 230.4 + 10 = 542.4.
constexpr double A = 72, LH = 230.4, LH10 = 192;

// An expected text with its top-left corner in the card's 6000 x 12000 units, compared only after
// rounding to one decimal.
struct Placed
{
    QString text;
    double x;
    double y;
};

// Every text of the recording as "text @ x,y" in the card's units, one decimal.
QStringList texts(const RecordingBackend &device)
{
    QStringList out;
    // Dividing by kX and kY turns the device's coordinates back into card units: a text drawn at
    // device x 183.33 reads as 110.0.
    for (const auto &op : device.ops(RecordingBackend::Kind::Text))
        out << QString("%1 @ %2,%3").arg(op.text).arg(op.rect.x() / kX, 0, 'f', 1).arg(op.rect.y() / kY, 0, 'f', 1);
    return out;
}

// Formats each expected text in the same way and looks for that exact string, so only presence is
// checked, not order or extra texts; a miss prints the whole recording.
void expectPlaced(const RecordingBackend &device, const std::vector<Placed> &expected)
{
    const QStringList seen = texts(device);
    for (const Placed &p : expected) {
        const QString want = QString("%1 @ %2,%3").arg(p.text).arg(p.x, 0, 'f', 1).arg(p.y, 0, 'f', 1);
        EXPECT_TRUE(seen.contains(want)) << want.toStdString() << "\nprinted:\n"
                                         << seen.join('\n').toStdString();
    }
}

int count(const RecordingBackend &device, RecordingBackend::Kind kind)
{
    return int(device.ops(kind).size());
}

// Each test gets a fresh program state and recording printer, so ops and counts never carry over
// between tests.
struct Cards : ::testing::Test
{
    ProgramState state;
    RecordingPrinter recording;
    // The owner's name is the heading of every card, centred: 14 letters 60 wide give x = (6000 -
    // 840) / 2 = 2580.
    void SetUp() override { modStd::sIntestatario = "Palestra Prova"; }
    RecordingBackend &device() { return recording.device(); }
};

// The percentages are expected back as " 50 " and " 42,5 ", with a decimal comma and a space on
// each side.
std::unique_ptr<clsEsercizi> exercise(const QString &notes)
{
    auto e = std::make_unique<clsEsercizi>();
    e->setEsNum("12");
    e->setEsDescrizione("Panca piana");
    e->setEsStretch("Pettorali");
    e->setEsPerM(50);
    e->setEsPerF(42.5);
    e->setEsNote(notes);
    return e;
}

// Frame: rule at 100 + LH10 + 10; the exercise rows LH + 10 apart, the notes label two lines down.
constexpr double kRule = 100 + LH10 + 10, kRow1 = kRule + LH + 10, kRow4 = kRow1 + 3 * (LH + 10),
                 kRow5 = kRow4 + 2 * LH + 10, kRow6 = kRow5 + 2 * LH + 10, xV = 12 * A + 110;

} // namespace

TEST_F(Cards, ExerciseCardPlacesFrameRowsAndNotes)
{
    const QString word(100, 'x'); // crosses the right limit: 80 letters fit before 6000 - A
    // The notes mix CRLF and LF breaks, hold an empty line and hold a word longer than one line,
    // so each splitting rule is met once.
    ASSERT_TRUE(StampaEsercizio(*exercise("Prima riga\r\n\r\n" + word + "\nultima"), QImage()));
    // Traced from the constants: kRow4 = 542.4 + 3 * 240.4 = 1263.6, kRow5 = 1263.6 + 470.8 =
    // 1734.4, kRow6 = 2205.2, so the first note line sits at 2445.6.
    expectPlaced(device(), {
        {"Palestra Prova", (6000 - 14 * 60) / 2.0, 100},
        {"Esercizio:", 110, kRow1}, {"12 - Panca piana", xV, kRow1},
        {"Stretch:", 110, kRow1 + LH + 10}, {"Pettorali", xV, kRow1 + LH + 10},
        {"% Maschi:", 110, kRow1 + 2 * (LH + 10)}, {" 50 ", xV, kRow1 + 2 * (LH + 10)},
        {"% Femmine:", 110, kRow4}, {" 42,5 ", xV, kRow4},
        {"Note:", 110, kRow5},
        // Pieces one pitch apart; the empty line leaves no gap; the long word is split.
        {"Prima riga", 110, kRow6 + LH + 10},
        {QString(80, 'x'), 110, kRow6 + LH + 10 + (2 * LH + 10)},
        {QString(20, 'x'), 110, kRow6 + LH + 10 + 2 * (2 * LH + 10)},
        {"ultima", 110, kRow6 + LH + 10 + 3 * (2 * LH + 10)},
    });
    // The frame has just one rule, at 302, running from the left margin 100 to the right margin
    // 5900.
    const auto lines = device().ops(RecordingBackend::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].rect.top() / kY, kRule, 0.01);
    EXPECT_NEAR(lines[0].rect.left() / kX, 100, 0.01);
    EXPECT_NEAR(lines[0].rect.right() / kX, 5900, 0.01);
    EXPECT_EQ(count(device(), RecordingBackend::Kind::Image), 0);
    EXPECT_EQ(count(device(), RecordingBackend::Kind::Begin), 1);
    EXPECT_EQ(count(device(), RecordingBackend::Kind::End), 1);
    EXPECT_EQ(count(device(), RecordingBackend::Kind::NewPage), 0);
    // The first recorded op carries the document's name, built from the exercise number.
    EXPECT_EQ(device().ops().front().text, "Scheda esercizio 12");
}

TEST_F(Cards, ExercisePictureOnlyWhenTheWindowShowsOne)
{
    QImage picture(40, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(StampaEsercizio(*exercise("n"), picture));
    const auto images = device().ops(RecordingBackend::Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    // The picture is scaled into a fixed 1600 x 2000 box at x 4000, level with the first row,
    // whatever its own 40 x 50 size.
    EXPECT_NEAR(images[0].rect.x() / kX, 4000, 0.01);
    EXPECT_NEAR(images[0].rect.y() / kY, kRow1, 0.01);
    EXPECT_NEAR(images[0].rect.width() / kX, 1600, 0.01);
    EXPECT_NEAR(images[0].rect.height() / kY, 2000, 0.01);

    // Clearing the recording makes the second print count on its own.
    device().clear();
    ASSERT_TRUE(StampaEsercizio(*exercise("n"), QImage()));
    EXPECT_EQ(count(device(), RecordingBackend::Kind::Image), 0);
}

TEST_F(Cards, LongNotesGoOnOnASecondPageOfTheSameDocument)
{
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines << QString("riga %1").arg(i);
    ASSERT_TRUE(StampaEsercizio(*exercise(lines.join("\r\n")), QImage()));
    EXPECT_EQ(count(device(), RecordingBackend::Kind::Begin), 1);
    // Thirty lines overflow the page, so the notes continue after exactly one page break, inside
    // the one document.
    EXPECT_EQ(count(device(), RecordingBackend::Kind::NewPage), 1);
    EXPECT_EQ(count(device(), RecordingBackend::Kind::End), 1);
    for (const auto &op : device().ops(RecordingBackend::Kind::Text))
        EXPECT_LE(op.rect.bottom() / kY, 11900.01) << op.text.toStdString();
    // The last text is the thirtieth line at the left margin, so no line was lost across the
    // break.
    EXPECT_TRUE(texts(device()).last().startsWith("riga 30 @ 110.0,"));
}

TEST_F(Cards, QualityCardBands)
{
    QStringList v;
    // Each value is its own index, so any printed number shows which field it came from.
    for (int i = 0; i < 29; ++i)
        v << QString::number(i);
    v[0] = "12";
    v[1] = "Forza massima";
    v[5] = "12345678901234"; // wider than its column of 10 letters
    v[13] = "1234567";       // wider than a pyramid column of 5 letters
    ASSERT_TRUE(StampaQualita(v));
    // c is an eighth and d a sixteenth of the 5800 printable width: 725 and 362.5.
    const double c = 5800 / 8.0, d = 5800 / 16.0;
    // Band tops traced: yT = 542.4, yV = 792.8, y0 = 1053.2, yB = 1313.6, yF = 1574, yH = 1834.4,
    // yP = 2094.8.
    const double yT = kRow1, yV = yT + LH + 20, y0 = yV + LH + 30, yB = y0 + LH + 30, yF = yB + LH + 30,
                 yH = yF + LH + 30, yP = yH + LH + 30;
    // Values wider than their column are cut to it: v[5] is printed as its first 10 letters and
    // v[13] as its first 5.
    expectPlaced(device(), {
        {"Qualità", 110, yT}, {"Descrizione", 110 + 8 * A, yT}, {"Pausa", 5800 - 6 * A, yT},
        {"UM", 5800 - 9 * A, yT}, {"Mnemonico", 5800 - 21 * A, yT},
        {"12", 110 + 2 * A, yV}, // right-aligned in 4 letters
        {"Forza massima", 110 + 8 * A, yV},
        {"Carico", 100 + (20 * A - 6 * A) / 2, y0}, {"Ripetizioni", 100 + 2 * c + (30 * A - 11 * A) / 2, y0},
        {"Incremento", 100 + 4 * c, y0 + LH + 10}, {"Velocità", 100 + 6 * c + A, y0 + LH + 10},
        {"1234567890", 100, yF}, {"12", 100 + 7 * c + 4 * A, yF},
        {"%C", 100 + 1.5 * A, yH}, {"Rip.", 100 + d + 0.5 * A, yH}, {"Rec", 100 + 15 * d + A, yH},
        {"12345", 100, yP}, {"28", 100 + 15 * d + 1.5 * A, yP},
    });
    std::vector<double> boxes;
    for (const auto &op : device().ops(RecordingBackend::Kind::Box))
        boxes.push_back(op.rect.top() / kY);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_NEAR(boxes[0], yT, 0.01);
    EXPECT_NEAR(boxes[1], y0, 0.01);
    EXPECT_NEAR(boxes[2], y0 + LH + 30, 0.01); // 20 below the sub-headings
    EXPECT_NEAR(boxes[3], yH, 0.01);
    EXPECT_EQ(count(device(), RecordingBackend::Kind::End), 1);
}

TEST_F(Cards, AthleteCardRows)
{
    struct Case
    {
        const char *what;
        QString company;
        double weight;
        std::vector<Placed> expected;
    };
    const double xA = 20 * A + 170; // 1610
    // A zero weight or height prints as nothing before ",00"; the company row at 880 is simply
    // skipped when empty, and the rows below it keep their places (Indirizzo stays at 1351).
    const std::vector<Case> cases = {
        {"no weight, no height", "Ditta Srl", 0,
         {{"Codice", 100, 400}, {"00007", xA, 400}, {"Sig/ra", 100, 640}, {"Verdi Anna", xA, 640},
          {"Ditta Srl", xA, 880}, {"Indirizzo", 100, 1351}, {"Via Roma 1", xA, 1351},
          {"Cap/Città/Prov/Stato", 100, 1591}, {"20100 Milano (MI) - I", xA, 1591},
          {"12345 - ", xA, 2062}, {"Data di nascita", 100, 3484}, {"06/05/2001", xA, 3484},
          {"F - ,00 - ,00", xA, 3724}, {"Anni attività", 100, 4444}, {"9", xA, 4444},
          {"Note", 100, 4915}, {"prima", xA, 4915}, {"seconda", xA, 4915 + LH}}},
        {"no company", "", 61.5,
         {{"Sig/ra", 100, 640}, {"Indirizzo", 100, 1351}, {"F - 61,50 - ,00", xA, 3724}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        device().clear();
        clsAnagrafica a;
        a.setCodiceSoggetto("00007");
        a.setRagioneSociale("Verdi Anna");
        a.setDitta(c.company);
        a.setIndirizzo("Via Roma 1");
        a.setCAP("20100");
        a.setCitta("Milano");
        a.setProvincia("MI");
        a.setNazione("I");
        a.setCodiceFiscale("12345");
        a.setDataNascita(QDate(2001, 5, 6));
        a.setSesso("F");
        a.setPeso(c.weight);
        a.setStatura(0);
        a.setAnniAttivita(9);
        a.setNoteSoggetto("prima\nseconda");
        ASSERT_TRUE(StampaAtleta(a));
        expectPlaced(device(), c.expected);
        if (c.company.isEmpty()) {
            // Without a company no text may land at the company's place.
            for (const QString &t : texts(device()))
                EXPECT_FALSE(t.endsWith("@ 1610.0,880.0")) << t.toStdString();
        }
        const auto lines = device().ops(RecordingBackend::Kind::Line);
        ASSERT_EQ(lines.size(), 1u);
        // The athlete card's rule lies at 302, the same height as the exercise card's kRule.
        EXPECT_NEAR(lines[0].rect.top() / kY, 302, 0.01);
        EXPECT_EQ(count(device(), RecordingBackend::Kind::Begin), 1);
        EXPECT_EQ(count(device(), RecordingBackend::Kind::End), 1);
    }
}

TEST_F(Cards, AthleteValuesWiderThanThePageAreCutAndNoDateIsEmpty)
{
    clsAnagrafica a;
    a.setCodiceSoggetto("00001");
    a.setRagioneSociale(QString(100, 'N'));
    // The zero date must print as nothing, neither as a date nor as a time.
    a.setDataNascita(runtime::ZeroDate());
    ASSERT_TRUE(StampaAtleta(a));
    // From 1610 to the margin at 5900 there is room for 59 letters of 72.
    expectPlaced(device(), {{QString(59, 'N'), 20 * A + 170, 640}});
    for (const QString &t : texts(device()))
        EXPECT_FALSE(t.contains("30/12/1899") || t.contains("00:00")) << t.toStdString();
}

TEST_F(Cards, APrinterFailureIsToldOnceAndLeavesNoDocument)
{
    using Kind = RecordingBackend::Kind;
    // Each case makes the device fail at the n-th op of one kind: the third text, the second box
    // or the first end.
    const struct { const char *what; Kind kind; int n; std::function<bool()> card; } cases[] = {
        {"exercise, third text", Kind::Text, 3, [] { return StampaEsercizio(*exercise("n"), QImage()); }},
        {"quality, a box", Kind::Box, 2, [] { return StampaQualita(QStringList{"1"}); }},
        {"athlete, the end", Kind::End, 1, [] { clsAnagrafica a; return StampaAtleta(a); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        device().clear();
        device().failAt(c.kind, c.n);
        int shown = 0;
        QString message;
        // Every message box is answered with Space and counted, so a second message would show as
        // shown == 2.
        ModalAnswerer answer([&](QWidget *modal) {
            ++shown;
            message = static_cast<frmMsgBox *>(modal)->lblMessage->text();
            QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
        }, "frmMsgBox", 3000);
        EXPECT_FALSE(c.card());
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(message.startsWith("La stampa della scheda non è riuscita.")) << message.toStdString();
        // After the failure no document is left open on the printer.
        EXPECT_FALSE(recording.printer().DocumentOpen());
        // An Abort is expected only when the failure comes before the document's end.
        if (c.kind != Kind::End) {
            EXPECT_EQ(count(device(), Kind::Abort), 1);
        }
    }
}

TEST(CardsPdf, AthleteCardThroughThePdfPrinter)
{
    ProgramState state;
    modStd::sIntestatario = "Palestra Prova";
    QTemporaryDir folder;
    // Setting the variable keeps the folder, so the PDF can be opened after the run.
    if (qEnvironmentVariableIsSet("LUMARO_KEEP_PDF"))
        folder.setAutoRemove(false);
    Printers &printers = Printers::instance();
    // The current printer and the PDF folder live in a process-wide instance; they are put back
    // before any ASSERT can return, so later tests never inherit the PDF printer.
    const QString savedName = printers.currentName(), savedFolder = printers.pdfFolder();
    printers.setPdfFolder(folder.path());
    ASSERT_TRUE(printers.setCurrent(Printers::pdfName()));
    clsAnagrafica a;
    a.setCodiceSoggetto("00042");
    a.setRagioneSociale("Verdi Anna");
    a.setPeso(61.5);
    a.setNoteSoggetto("Allenamento al mattino");
    const bool printed = StampaAtleta(a);
    // The folder is listed before the settings are restored.
    const QStringList files = QDir(folder.path()).entryList({"*.pdf"}, QDir::Files);
    printers.setCurrent(savedName);
    printers.setPdfFolder(savedFolder);
    ASSERT_TRUE(printed);
    ASSERT_EQ(files.size(), 1);
    // The file is named after the card and the athlete's code.
    EXPECT_TRUE(files[0].startsWith("Scheda atleta 00042")) << files[0].toStdString();
    const QStringList pages = pdfPageTexts(QDir(folder.path()).filePath(files[0]));
    // The text read back must fit on exactly one page.
    ASSERT_EQ(pages.size(), 1);
    for (const char *t : {"Palestra Prova", "Codice", "00042", "Verdi Anna", "61,50", "Allenamento al mattino"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(t))) << t;
}

TEST(CardsPdf, AnUnwritablePdfFolderIsToldOnce)
{
    ProgramState state;
    QTemporaryDir folder;
    // A plain file named "file" makes any folder path under it impossible to create.
    QFile blocker(QDir(folder.path()).filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Printers &printers = Printers::instance();
    const QString savedName = printers.currentName(), savedFolder = printers.pdfFolder();
    printers.setPdfFolder(QDir(folder.path()).filePath("file/Stampe")); // a folder inside a file
    ASSERT_TRUE(printers.setCurrent(Printers::pdfName()));
    QStringList said;
    ModalAnswerer answer([&](QWidget *modal) {
        said << static_cast<frmMsgBox *>(modal)->lblMessage->text();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    }, "frmMsgBox", 3000);
    clsAnagrafica a;
    const bool printed = StampaAtleta(a);
    // Whether a document is still open is read before the printer is switched back.
    const bool open = printers.printer().DocumentOpen();
    printers.setCurrent(savedName);
    printers.setPdfFolder(savedFolder);
    EXPECT_FALSE(printed);
    EXPECT_FALSE(open);
    ASSERT_EQ(said.size(), 1);
    // Exactly one message is shown, and it names the folder that could not be written.
    EXPECT_TRUE(said[0].contains("Stampe")) << said[0].toStdString();
}
