// A normal sheet through the Qt backend to the PDF printer: one job, one file, every training title
// of the range in order.
#include "SchedaFixture.h"
#include "output/StampaScheda.h"
#include "print/PdfPrintBackend.h"
#include "support/PdfText.h"

#include <QRegularExpression>

namespace sheets {
namespace {

// Removes all whitespace so that titles still match however the PDF text extraction spaces or
// breaks the words.
QString withoutBlanks(QString text)
{
    // Static, so the pattern is built once and reused by every call.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

using SchedaPdfTest = SchedaTest;

TEST_F(SchedaPdfTest, OneFileHoldingEveryTrainingTitleInOrder)
{
    QTemporaryDir folder;
    // With this variable set, the folder and its PDF stay on disk after the test so they can be
    // inspected.
    if (qEnvironmentVariableIsSet("LUMARO_KEEP_PDF"))
        folder.setAutoRemove(false);
    // setBackend hands back the recording backend it replaces; it is put back once the output file
    // name is read, so the fixture's helpers see it again.
    auto recording = printer().setBackend(std::make_unique<PdfPrintBackend>(folder.path()));
    modKorlib::AllenamentoEspanso.CodicePeriodizzazione = 1;
    modKorlib::AllenamentoEspanso.NumSedute = 1;
    workout(0, 4);
    modStampa::bStampaLegenda = true;
    modStampa::iDaSeduta = 3;
    // Training 3 to 7 of a one-training periodization: five training pages after the legend and
    // plate, each titled with its own number.
    modStampa::iASeduta = 7;
    modStampa::StampaSchedaAllenamento();
    const QString file = printer().backend().lastOutputFile();
    printer().setBackend(std::move(recording));

    // A single print job must leave exactly one file in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files).size(), 1);
    const QStringList pages = pdfPageTexts(file);
    ASSERT_EQ(pages.size(), 5); // legend, plate, three training pages
    // Accepts the athlete line with or without the colon after "Sig".
    EXPECT_TRUE(withoutBlanks(pages[0]).contains("SigMarioRossi") || withoutBlanks(pages[0]).contains("Sig:MarioRossi"));
    const QString all = withoutBlanks(pages.join('\n'));
    // Each search starts past the last title found, so titles 3 to 7 must appear in ascending
    // order.
    qsizetype from = 0;
    for (int n = 3; n <= 7; ++n) {
        const QString title = withoutBlanks(QStringLiteral("Allenamento N° %1 - Sig: Mario Rossi").arg(n));
        const qsizetype at = all.indexOf(title, from);
        EXPECT_GE(at, 0) << title.toStdString();
        if (at >= 0)
            from = at + title.size();
    }
    // The fifth page belongs to the last training of the range.
    EXPECT_TRUE(withoutBlanks(pages[4]).contains("AllenamentoN°7"));
}

TEST_F(SchedaPdfTest, FiveCapitalsOfEquipmentAndGripPrintWhole)
{
    const struct
    {
        QString attrezzo, impugnatura;
    } righe[] = {{"CORPO", "PRONA"}, {"MACC", "NEUTR"}, {"BIL", "SUPIN"}};
    QTemporaryDir folder;
    auto recording = printer().setBackend(std::make_unique<PdfPrintBackend>(folder.path()));
    modKorlib::AllenamentoEspanso.CodicePeriodizzazione = 1;
    modKorlib::AllenamentoEspanso.NumSedute = 1;
    workout(0, 3);
    auto &ae = modKorlib::AllenamentoEspanso;
    // Sheet rows start at 1, so row r of the table goes to line r + 1.
    for (int r = 0; r < 3; ++r) {
        ae.desAtt[modKorlib::Linea(0, r + 1)] = righe[r].attrezzo;
        ae.desImp[modKorlib::Linea(0, r + 1)] = righe[r].impugnatura;
    }
    modStampa::bStampaLegenda = true;
    modStampa::iDaSeduta = 1;
    modStampa::iASeduta = 1;
    modStampa::StampaSchedaAllenamento();
    const QString file = printer().backend().lastOutputFile();
    printer().setBackend(std::move(recording));

    const QStringList pages = pdfPageTexts(file);
    ASSERT_EQ(pages.size(), 3); // legend, plate, the training
    for (const auto &r : righe) {
        // The legend page is checked for the grip only; the training page is checked for both
        // names.
        EXPECT_TRUE(pages[0].contains(r.impugnatura)) << "legend: " << r.impugnatura.toStdString();
        EXPECT_TRUE(pages[2].contains(r.attrezzo)) << "training: " << r.attrezzo.toStdString();
        EXPECT_TRUE(pages[2].contains(r.impugnatura)) << "training: " << r.impugnatura.toStdString();
    }
}

} // namespace
} // namespace sheets
