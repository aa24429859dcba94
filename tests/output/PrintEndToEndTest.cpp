// A stored programme printed end to end, with the program's own expansion and computation wired
// into the sheets: the sample programme over its whole cycle, the whole-cycle range of a programme
// made of micro-cycles, the totals of the sample running programme, and the pictures the pages link.
#include "ModalAnswerer.h"
#include "ProgramState.h"
#include "ProgrammaFixture.h"
#include "RecordingPrinter.h"
#include "TextFit.h"
#include "UnwritableFolder.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/clsAllenamento.h"
#include "calc/modStdSedute.h"
#include "core/frmMsgBox.h"
#include "output/StampaAllenamento.h"
#include "output/modStampa.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct Printing
{
    ProgramState state;
    RecordingPrinter recorder;
    Printing()
    {
        for (auto &w : modStd::objSedute)
            w = std::make_unique<clsAllenamento>();
        modStd::objRiga = std::make_unique<clsRecord>();
        modKorlib::InizializzaPeriodizzazioni();
        modStampa::sFileHTML.clear();
        modStampa::bStampaLegenda = false;
    }
    QString print(qint32 number, qint16 all)
    {
        QString message;
        ModalAnswerer answer([&](QWidget *modal) {
            message = static_cast<frmMsgBox *>(modal)->lblMessage->text();
            QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
        }, "frmMsgBox", 3000);
        modStampa::StampaAllenamento(number, all);
        return message;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto &op : recorder.device().ops(RecordingBackend::Kind::Text))
            out << op.text;
        return out;
    }
};

} // namespace

TEST(PrintEndToEnd, TheSampleProgrammeOverItsWholeCycle)
{
    Printing p;
    EXPECT_EQ(p.print(1, -1), "");
    const auto &ops = p.recorder.device().ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(p.recorder.device().ops(RecordingBackend::Kind::Begin).size(), 1u) << "one job";
    EXPECT_EQ(p.recorder.device().ops(RecordingBackend::Kind::End).size(), 1u);
    EXPECT_TRUE(p.recorder.device().ops(RecordingBackend::Kind::Abort).empty());
    // Periodisation 4 has 12 trainings, two to a page.
    EXPECT_EQ(p.recorder.device().ops(RecordingBackend::Kind::NewPage).size(), 5u);
    const QString all = p.texts().join('\n');
    EXPECT_TRUE(all.contains("Panca piana")) << all.left(400).toStdString();
    EXPECT_TRUE(all.contains("Rossi Marco"));
    EXPECT_EQ(modKorlib::AllenamentoEspanso.NumRighe[0], 4);
}

TEST(PrintEndToEnd, MicroCyclesPrintToTheirLastStoredWorkout)
{
    Printing p;
    // The sample programme as periodisation 16 with its one stored workout: 4 micro-cycles of 1.
    ASSERT_TRUE(p.state.db.exec("UPDATE TestataAllenamenti SET Periodizzazione = '00016' WHERE NumeroAllenamento = 1"));
    modKorlib::AllenamentoEspanso.CodicePeriodizzazione = 16;
    modStampa::iASeduta = 99;
    modStampa::PreparaStampa(1, -1);
    EXPECT_EQ(modKorlib::AllenamentoEspanso.NumSedute, 1);
    EXPECT_EQ(modStampa::iASeduta, 4);
    // Printed from a viewer (all = 0) the range stays as the dialog set it.
    modStampa::iASeduta = 3;
    modStampa::PreparaStampa(1, 0);
    EXPECT_EQ(modStampa::iASeduta, 3);
    // A code up to 14 leaves the range to the caller.
    modKorlib::AllenamentoEspanso.CodicePeriodizzazione = 5;
    modStampa::PreparaStampa(1, -1);
    EXPECT_EQ(modStampa::iASeduta, 3);
}

TEST(PrintEndToEnd, TheSampleProgrammeAsAnHtmlPage)
{
    Printing p;
    const QString file = p.state.folder("HTML") + "rossi.html";
    modStampa::sFileHTML = file;
    modStampa::iDaSeduta = 1;
    modStampa::iASeduta = 3;
    modStampa::bStampaLegenda = true;
    EXPECT_EQ(p.print(1, 0), "");
    modStampa::sFileHTML.clear();
    EXPECT_TRUE(p.recorder.device().ops().empty()) << "nothing goes to the printer";
    QFile page(file);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains("charset=utf-8"));
    EXPECT_TRUE(html.contains("Panca piana"));
    EXPECT_TRUE(html.contains("Rossi Marco"));
    EXPECT_EQ(html.count("</html>"), 1);
}

TEST(PrintEndToEnd, TheSampleRunningProgrammeCountsItsTrackRepeatsOnTheSheetAndThePage)
{
    // The sample running programme, and the same with its running lines alone (the track repeats
    // and the paced run), which the sheet takes for a running programme: four 1000 m repeats and
    // 1800 m on the treadmill, 5.8 km in 14.4 + 9 running minutes.
    struct Case
    {
        const char *nome;
        qint32 programma;
        QString vo2; // the sheet's oxygen uptake, "" when it prints no kilocalorie line
        bool vo2Pagina;
    };
    const Case cases[] = {{"as stored", 20, "", false}, {"its running lines alone", 21, "    VO2 : 59,49", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        Printing p;
        ASSERT_TRUE(p.state.db.exec(
            "INSERT INTO TestataAllenamenti SELECT 21, CodiceSoggetto, '03', DataAllenamento, Qualifica, Ciclicita,"
            " Periodizzazione, Stampato, 0, UserName, DataMod FROM TestataAllenamenti WHERE NumeroAllenamento = 20;"
            "INSERT INTO DettaglioAllenamenti VALUES (21, '0', '00003', '00001', 0, 0, 0, 10,"
            " '110#Corsa in pista#008#PISTA#041#m1000#000##T#004000#007#PAERO#^'"
            " || '099#Corsa su tapis roulant#006#TAPIS#000##000#5.00#MT#003000#009#FLENTO#^'"
            " || replace(hex(zeroblob(18)), '00', '############^'), 'Prova', '2026-01-19')"))
            << p.state.db.lastError().toStdString();
        modStampa::iDaSeduta = 1;
        modStampa::iASeduta = 1;
        EXPECT_EQ(p.print(c.programma, 0), "");
        const QStringList printed = p.texts();
        EXPECT_TRUE(printed.contains("    Totale metri:  5800 ")) << printed.join('\n').toStdString();
        EXPECT_EQ(printed.filter("    VO2 : "), c.vo2.isEmpty() ? QStringList() : QStringList{c.vo2});

        const QString file = p.state.folder("HTML") + "corsa.html";
        modStampa::sFileHTML = file;
        EXPECT_EQ(p.print(c.programma, 0), "");
        modStampa::sFileHTML.clear();
        QFile page(file);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        EXPECT_TRUE(html.contains("Totale metri:  5800  - ")) << html.toStdString();
        EXPECT_EQ(html.contains(" - Vo2: 59,49"), c.vo2Pagina);
    }
}

TEST(PrintEndToEnd, ARowIsADistanceOnTheSheetAndThePageByItsDescriptionWhateverItsMnemonic)
{
    // The running lines of the sample running programme, the track repeats over a row of the coach's:
    // over a distance they count its metres and the programme is a running programme on the sheet
    // (its kilocalorie line) and on the page (its kilocalories and oxygen uptake), 4 x 1200 m and
    // 1800 m on the treadmill in 14.4 + 9 running minutes; over a row that is no distance neither,
    // whatever its mnemonic reads, and only the treadmill's 1800 m are left.
    struct Case
    {
        const char *nome;
        const char *modalita;
        QString metri, vo2; // vo2 "" when neither prints a kilocalorie line
    };
    const Case cases[] = {
        {"described m1200 under a mnemonic of the coach's", "060#PISTA12", "6600", "67,69"},
        {"a mnemonic m1200 of a row described otherwise", "061#m1200", "1800", ""},
        {"negative metres", "062#m-400", "1800", ""},
        {"no metres", "063#m0", "1800", ""},
        {"letters after the m", "064#mabc", "1800", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        Printing p;
        ProgrammaFixture::aggiungiModalitaDelCoach(p.state.db);
        ProgrammaFixture::salvaProgrammaDiCorsa(
            p.state.db, 21,
            {QStringLiteral("110#Corsa in pista#008#PISTA#%1#000##T#004000#007#PAERO#^").arg(QLatin1String(c.modalita)),
             QStringLiteral("099#Corsa su tapis roulant#006#TAPIS#000##000#5.00#MT#003000#009#FLENTO#^")});
        modStampa::iDaSeduta = 1;
        modStampa::iASeduta = 1;
        EXPECT_EQ(p.print(21, 0), "");
        const QStringList printed = p.texts();
        EXPECT_TRUE(printed.contains("    Totale metri:  " + c.metri + " ")) << printed.join('\n').toStdString();
        EXPECT_EQ(printed.filter("    Totale kCal: ").size(), c.vo2.isEmpty() ? 0 : 1);
        EXPECT_EQ(printed.filter("    VO2 : "), c.vo2.isEmpty() ? QStringList() : QStringList{"    VO2 : " + c.vo2});

        const QString file = p.state.folder("HTML") + "corsa.html";
        modStampa::sFileHTML = file;
        EXPECT_EQ(p.print(21, 0), "");
        modStampa::sFileHTML.clear();
        QFile page(file);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        EXPECT_TRUE(html.contains("Totale metri:  " + c.metri + "  - ")) << html.toStdString();
        EXPECT_EQ(html.contains(" - kCal: "), !c.vo2.isEmpty());
        EXPECT_EQ(html.contains(" - Vo2: " + c.vo2), !c.vo2.isEmpty());
    }
}

TEST(PrintEndToEnd, PagesLinkTheSamePicturesWhetherOrNotThePicturesFolderEndsWithItsSeparator)
{
    // "Parametri" takes the folder as the coach types it. The page links each picture the viewers
    // show: the file of that name whatever its letter case, or the name in the folder when it is
    // missing.
    struct Case
    {
        const char *nome;
        qint32 programma;
        QStringList immagini;
    };
    const Case cases[] = {
        {"the linear sheet's legend and plate", 1, {"1a.jpg", "2A.JPG", "4a.jpg", "10a.jpg", "stretchimg.jpg"}},
        {"the pyramidal sheet's plate", 10, {"stretchimg.jpg"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        Printing p;
        const QString cartella = p.state.folder("Immagini"); // with its closing separator
        for (const char *nome : {"1a.jpg", "2A.JPG", "stretchimg.jpg"}) {
            QFile f(cartella + nome);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QStringList pagine;
        for (const QString &scritta : {cartella, cartella.chopped(1)}) {
            modStd::sImgPath = scritta;
            const QString file = p.state.folder("HTML") + "pagina.html";
            modStampa::sFileHTML = file;
            modStampa::iDaSeduta = 1;
            modStampa::iASeduta = 1;
            modStampa::bStampaLegenda = true;
            EXPECT_EQ(p.print(c.programma, 0), "");
            modStampa::sFileHTML.clear();
            QFile page(file);
            ASSERT_TRUE(page.open(QIODevice::ReadOnly));
            pagine << QString::fromUtf8(page.readAll());
        }
        EXPECT_EQ(pagine[1], pagine[0]) << "the folder written without its closing separator";
        for (const QString &nome : c.immagini) {
            const QString src = "src=\"" + QUrl::fromLocalFile(cartella + nome).toString(QUrl::FullyEncoded) + '"';
            EXPECT_TRUE(pagine[0].contains(src)) << src.toStdString();
        }
    }
}

TEST(PrintEndToEnd, AWholeCycleOfThreeWorkoutsAndThePyramidalPreparation)
{
    Printing p;
    // The sample programme's workout stored again as workouts 1 and 2: 4 micro-cycles of 3 trainings.
    for (const char *k : {"1", "2"})
        ASSERT_TRUE(p.state.db.exec(QString("INSERT OR REPLACE INTO DettaglioAllenamenti SELECT NumeroAllenamento,"
                                            " '%1', Tipologia, Specialita, CaricoMinimo, CaricoMassimo, CaricoLimite, PercentualeScarico,"
                                            " Esercizi, UserName, DataMod FROM DettaglioAllenamenti"
                                            " WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'").arg(k)));
    modKorlib::AllenamentoEspanso.CodicePeriodizzazione = 16;
    modStampa::iASeduta = 5;
    modStampa::PreparaStampa(1, -1);
    EXPECT_EQ(modKorlib::AllenamentoEspanso.NumSedute, 3);
    EXPECT_EQ(modStampa::iASeduta, 12);
    EXPECT_EQ(modKorlib::AllenamentoEspanso.NumRighe[2], 4);
    modStampa::iASeduta = 5;
    modStampa::PreparaStampa(1, 0);
    EXPECT_EQ(modStampa::iASeduta, 5) << "the range chosen in the print dialog";

    // The pyramidal preparation of the same programme: its lines from 0, rounded with their unit's step.
    modKorlib::AllenamentoEspanso.NumRighe[0] = 9;
    modKorlib::AllenamentoEspanso.Arrotondamento[4] = 7;
    modKorlib::AllenamentoEspanso.CodicePeriodizzazione = 14;
    modStampa::PreparaStampaPiramidale(1);
    EXPECT_EQ(modKorlib::AllenamentoEspanso.NumRighe[0], 4);
    EXPECT_EQ(modKorlib::AllenamentoEspanso.Arrotondamento[4], 1.0) << "unit UN";
    EXPECT_EQ(modKorlib::AllenamentoEspanso.RipetizioniPiramide[modKorlib::IndicePiramide(4, 6)], 22);
}

// The "PDF" printer cannot create its file in a "Stampe" folder deep in a long data path that the
// coach may only read: the box names the whole file and the reason, every line of it whole, and
// stays inside the screen.
TEST(PrintEndToEnd, APrintFileThatCannotBeWrittenIsToldWhole)
{
    ProgramState state;
    for (auto &w : modStd::objSedute)
        w = std::make_unique<clsAllenamento>();
    modStd::objRiga = std::make_unique<clsRecord>();
    modKorlib::InizializzaPeriodizzazioni();
    modStampa::sFileHTML.clear();
    modStampa::bStampaLegenda = false;
    QTemporaryDir data;
    const QString stampe = data.filePath("Zandrivo/Archivio_della_societa_sportiva_stagione_2026-2027/"
                                         "Preparazione_atletica_del_settore_giovanile/Stampe");
    ASSERT_TRUE(QDir().mkpath(stampe));
    UnwritableFolder locked(stampe);
    if (!locked.unavailable().isEmpty())
        GTEST_SKIP() << locked.unavailable().toStdString();
    Printers &printers = Printers::instance();
    const QString savedName = printers.currentName(), savedFolder = printers.pdfFolder();
    printers.setPdfFolder(stampe);
    ASSERT_TRUE(printers.setCurrent(Printers::pdfName()));

    QString message;
    QStringList faults;
    ModalAnswerer answer([&](QWidget *modal) {
        auto *box = qobject_cast<frmMsgBox *>(modal);
        message = box->message();
        faults = textfit::messageBox(*box);
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    }, "frmMsgBox");
    modStampa::StampaAllenamento(1, -1);
    const bool open = printers.printer().DocumentOpen();
    printers.setCurrent(savedName);
    printers.setPdfFolder(savedFolder);
    ASSERT_TRUE(answer.answered());
    EXPECT_FALSE(open);
    EXPECT_TRUE(message.startsWith("La stampa dell'allenamento non è riuscita.")) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(stampe) + "/Scheda allenamento")) << message.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    EXPECT_TRUE(QDir(stampe).isEmpty()) << "no document left behind";
}
