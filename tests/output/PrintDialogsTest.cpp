// The two print dialogs and their Save dialog: what each press leaves in the print options, when the
// dialog closes and whether it is confirmed, the message for a range outside the cycle, and the
// file name proposed for the HTML page.
#include "ModalAnswerer.h"
#include "DialogAnswers.h"
#include "Settle.h"
#include "ProgramState.h"
#include "QStringPrinter.h"
#include "Screenshot.h"
#include "core/frmMsgBox.h"
#include "kxTBox.h"
#include "output/ScegliFileHTML.h"
#include "output/frmPrintAll.h"
#include "output/frmPrintPir.h"
#include "output/modStampa.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Gives the program the dialogs and the default file name read; the spaces around the athlete are
// trimmed in the proposed name.
ProgrammaCorrente programma()
{
    ProgrammaCorrente p;
    p.NumeroAllenamento = 1;
    p.RagioneSociale = " Rossi Marco ";
    p.IDAllenamento = "03";
    p.Data = "12/05/2026";
    return p;
}

// The options as an opener leaves them: nothing set, trainings 1 to `ultimo`.
void opzioniDaAprire(qint16 ultimo)
{
    // A refused or cancelled press is expected to leave these values, so a case's expected options
    // show what the press changed.
    modStampa::bStampaConfermata = modStampa::bStampaFincature = modStampa::bStampaLegenda = false;
    modStampa::iDaSeduta = 1;
    modStampa::iASeduta = ultimo;
    modStampa::sFileHTML.clear();
}

// The Save dialog answered by the test: each call takes the next answer ("" cancels).
struct SalvaSimulato
{
    QStringList risposte;
    QStringList mostrati; // "title|folder|file|filter|suffix" of each dialog shown
    SalvaSimulato()
    {
        modStampa::MostraDialogoFile = [this](QFileDialog &d) {
            mostrati << QStringList{d.windowTitle(), d.directory().absolutePath(), d.selectedFiles().value(0),
                                    d.nameFilters().join(';'), d.defaultSuffix()}
                            .join('|');
            return risposte.isEmpty() ? QString() : risposte.takeFirst();
        };
    }
    // Clears the hook, which captures this object, so no later dialog calls it after it is gone.
    ~SalvaSimulato() { modStampa::MostraDialogoFile = nullptr; }
};

void scrivi(kxTBox *campo, const QString &testo)
{
    // The text is typed into the line edit that takes focus inside the kxTBox; select-all and
    // Delete empty it first.
    campo->setFocus();
    auto *e = static_cast<QLineEdit *>(campo->focusWidget());
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, testo);
}

// Presses a button and answers the message box it may raise; returns the message ("" when none).
// Presses a button of the dialog; a refusal, when one is expected, is answered "Ok" and its text
// returned.
QString premi(QPushButton *b, bool rifiutato = false)
{
    // A refusal's message box is answered with Ok only when one is expected; the result is the
    // first message caught, or "" when none was.
    MessageAnswers risposte(rifiutato ? QStringList{"Ok"} : QStringList{});
    QTest::mouseClick(b, Qt::LeftButton);
    settle();
    return risposte.messages.value(0);
}

// A snapshot of the print options, compared with the defaulted == and printed by operator<< when
// an expectation fails.
struct Opzioni
{
    bool fincature, legenda, confermata;
    QString file;
    qint16 da, a;
    bool operator==(const Opzioni &) const = default;
};
std::ostream &operator<<(std::ostream &os, const Opzioni &o)
{
    return os << o.fincature << o.legenda << o.confermata << " '" << o.file.toStdString() << "' " << o.da << "-"
              << o.a;
}
Opzioni opzioni()
{
    return {modStampa::bStampaFincature, modStampa::bStampaLegenda, modStampa::bStampaConfermata,
            modStampa::sFileHTML, modStampa::iDaSeduta, modStampa::iASeduta};
}

} // namespace

TEST(PrintAll, PressRules)
{
    ProgramState state;
    constexpr qint16 kCiclo = 12;
    struct Passo
    {
        bool fincatura, legenda;
        // A step sets both check boxes, can type either field, queues a Save answer when it has a
        // file, and presses one button.
        const char *da, *a; // nullptr leaves the field as shown
        int pulsante;
        std::optional<QString> file; // the Save dialog's answer
        bool rifiutato = false;      // the press is refused with a message
    };
    struct Caso
    {
        const char *nome;
        std::vector<Passo> passi;
        Opzioni atteso;
        bool chiuso, accettato;
        bool messaggio;
    };
    // The three button indices into cmdPrintAll.
    const int S = DialogoStampa::kStampa, F = DialogoStampa::kSuFile, A = DialogoStampa::kAnnulla;
    const QString html = "/tmp/pagina.html";
    // The expected options show that a refused press sets no flag and no file, yet the range that
    // was typed stays in the options (1-40, 9-2); a file press never reads the ruling box.
    const std::vector<Caso> casi = {
        {"Stampa 1-12 closes confirmed", {{true, false, nullptr, nullptr, S, {}}},
         {true, false, true, "", 1, 12}, true, true, false},
        {"Stampa 3-12 with legend", {{false, true, "3", "12", S, {}}}, {false, true, true, "", 3, 12}, true, true, false},
        {"to 13 is refused with a message", {{true, true, "1", "13", S, {}, true}},
         {false, false, false, "", 1, 12}, false, false, true},
        {"from above to is refused", {{false, false, "5", "4", S, {}, true}}, {false, false, false, "", 1, 12}, false, false, true},
        {"from 0 is refused", {{false, false, "0", "4", S, {}, true}}, {false, false, false, "", 1, 12}, false, false, true},
        {"an empty first field is refused", {{false, false, "", "4", S, {}, true}}, {false, false, false, "", 1, 12}, false, false, true},
        {"Stampa su file chosen: the ruling box is not read", {{true, true, "2", "4", F, html}},
         {false, true, true, html, 2, 4}, true, true, false},
        {"Stampa su file cancelled stays open in silence", {{true, true, nullptr, nullptr, F, QString()}},
         {false, false, false, "", 1, 12}, false, false, false},
        {"Annulla after a refused press closes unconfirmed",
         {{true, true, "1", "40", S, {}, true}, {true, true, nullptr, nullptr, A, {}}},
         {false, false, false, "", 1, 40}, true, false, true},
        {"Annulla after a refused file press forgets the file",
         {{false, true, "9", "2", F, html, true}, {false, false, nullptr, nullptr, A, {}}},
         {false, false, false, "", 9, 2}, true, false, true},
        {"a cleared box after a refused press sets nothing",
         {{true, true, "1", "13", S, {}, true}, {false, false, "1", "12", S, {}}},
         {false, false, true, "", 1, 12}, true, true, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Every case starts from fresh options, a new Save stub and a new dialog with a cycle of
        // 12.
        opzioniDaAprire(kCiclo);
        SalvaSimulato salva;
        frmPrintAll d(programma(), kCiclo);
        d.show();
        QApplication::processEvents();
        bool messaggio = false;
        for (const Passo &p : c.passi) {
            d.chkBox[0]->setChecked(p.fincatura);
            d.chkBox[1]->setChecked(p.legenda);
            if (p.da)
                scrivi(d.MskBoxSed[0], p.da);
            if (p.a)
                scrivi(d.MskBoxSed[1], p.a);
            if (p.file)
                salva.risposte << *p.file;
            const QString m = premi(d.cmdPrintAll[std::size_t(p.pulsante)], p.rifiutato);
            if (!m.isEmpty()) {
                messaggio = true;
                // Every refusal has the same text, naming the cycle's 12.
                EXPECT_EQ(m, "Indicare le sedute da stampare da 1 a 12, la prima non oltre l'ultima.");
            }
            // The Save dialog opens exactly once for a step with a file and never otherwise; the
            // record is cleared after each step.
            EXPECT_EQ(salva.mostrati.size(), p.file ? 1 : 0);
            salva.mostrati.clear();
        }
        EXPECT_EQ(opzioni(), c.atteso);
        EXPECT_EQ(!d.isVisible(), c.chiuso);
        EXPECT_EQ(d.result() == QDialog::Accepted, c.accettato);
        EXPECT_EQ(messaggio, c.messaggio);
        // While the dialog stays open, the last field typed keeps its text.
        if (d.isVisible() && c.passi.back().a)
            EXPECT_EQ(d.MskBoxSed[1]->Text(), c.passi.back().a) << "the fields stay as typed";
    }
}

TEST(PrintAll, OpensOnTheOptionsAndAClearedBoxNeverClearsAnOption)
{
    ProgramState state;
    // The dialog opens on the options already set: the ruling box checked, from 4 to 36.
    opzioniDaAprire(36);
    modStampa::bStampaFincature = true;
    modStampa::iDaSeduta = 4;
    frmPrintAll d(programma(), 36);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), "Stampa Allenamenti");
    EXPECT_TRUE(d.chkBox[0]->isChecked());
    EXPECT_FALSE(d.chkBox[1]->isChecked());
    EXPECT_EQ(d.MskBoxSed[0]->Text(), "4");
    EXPECT_EQ(d.MskBoxSed[1]->Text(), "36");
    EXPECT_EQ(d.lblPrnAll[2]->text(), "Da Seduta a Seduta");
    EXPECT_EQ(d.cmdPrintAll[DialogoStampa::kSuFile]->toolTip(), "Stampa su file");
    saveScreenshot(&d, "34-frmPrintAll");
    // Unchecking the ruling box before Stampa still leaves the option true; a press only sets a
    // flag and never clears one.
    d.chkBox[0]->setChecked(false);
    EXPECT_EQ(premi(d.cmdPrintAll[DialogoStampa::kStampa]), "");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(opzioni(), (Opzioni{true, false, true, "", 4, 36}));
}

// On the pyramidal dialog every press closes, but a file press confirms only when a file is
// chosen; Annulla clears both flags even when the boxes are checked, and the range 7-9 stays as
// set.
TEST(PrintPir, EveryButtonClosesAndOnlyAChosenFileConfirmsAFilePress)
{
    ProgramState state;
    struct Caso
    {
        int pulsante;
        bool fincatura, legenda;
        QString file; // the Save dialog's answer, "" cancels
        Opzioni atteso;
    };
    const std::vector<Caso> casi = {
        {DialogoStampa::kStampa, true, false, "", {true, false, true, "", 7, 9}},
        {DialogoStampa::kSuFile, true, true, "/tmp/p.html", {true, true, true, "/tmp/p.html", 7, 9}},
        {DialogoStampa::kSuFile, false, true, "", {false, true, false, "", 7, 9}},
        {DialogoStampa::kAnnulla, true, true, "", {false, false, false, "", 7, 9}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.pulsante);
        opzioniDaAprire(9);
        modStampa::iDaSeduta = 7;
        SalvaSimulato salva;
        // The queued answer is used only by the file press.
        salva.risposte << c.file;
        frmPrintPir d(programma());
        d.show();
        QApplication::processEvents();
        d.chkBox[0]->setChecked(c.fincatura);
        d.chkBox[1]->setChecked(c.legenda);
        if (c.pulsante == DialogoStampa::kStampa)
            saveScreenshot(&d, "34-frmPrintPir");
        EXPECT_EQ(premi(d.cmdPrintAll[std::size_t(c.pulsante)]), "");
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(opzioni(), c.atteso);
        EXPECT_EQ(d.result() == QDialog::Accepted, c.atteso.confermata);
        EXPECT_EQ(salva.mostrati.size(), c.pulsante == DialogoStampa::kSuFile ? 1 : 0);
    }
}

TEST(ScegliFileHTML, DefaultNamesHoldNoCharacterAFileNameCannotHold)
{
    struct Caso
    {
        const char *atleta, *id, *data, *atteso;
    };
    // Names and ids are trimmed, and the date is written as year-month-day; an impossible day or
    // an empty date leaves the date out; slash, colon, angle brackets, question mark and asterisk
    // become underscores, while the apostrophe stays.
    const Caso casi[] = {
        {" Rossi Marco ", " 03", "12/05/2026", "Rossi Marco-03-2026-05-12"},
        {"D'Amico/Lucia", "1", "01/02/2025", "D'Amico_Lucia-1-2025-02-01"},
        {"Rossi Marco", "03", "31/02/2026", "Rossi Marco-03"},
        {"Rossi Marco", "03", "", "Rossi Marco-03"},
        {"Bianchi: <A>?", "0*", "05/06/2024", "Bianchi_ _A__-0_-2024-06-05"},
    };
    for (const Caso &c : casi) {
        ProgrammaCorrente p;
        p.RagioneSociale = QString::fromUtf8(c.atleta);
        p.IDAllenamento = c.id;
        p.Data = c.data;
        EXPECT_EQ(modStampa::NomeFileHTMLPredefinito(p), QString::fromUtf8(c.atteso)) << c.atleta;
    }
}

TEST(ScegliFileHTML, TheDialogStartsInTheHtmlFolderAndACancelKeepsTheFile)
{
    ProgramState state;
    // The Save dialog is expected to open in this folder, with the proposed name taken from
    // programma().
    modStd::sHtmlPath = state.folder("HTML");
    SalvaSimulato salva;
    modStampa::sFileHTML = "prima.html";
    // The first call has no queued answer, so the Save dialog cancels and the previous file name
    // stays.
    modStampa::ScegliFileHTML(programma(), nullptr);
    EXPECT_EQ(modStampa::sFileHTML, "prima.html");
    ASSERT_EQ(salva.mostrati.size(), 1);
    const QStringList visto = salva.mostrati[0].split('|');
    EXPECT_EQ(visto[0], "Scelta File");
    EXPECT_EQ(QDir(visto[1]), QDir(modStd::sHtmlPath));
    EXPECT_EQ(QFileInfo(visto[2]).completeBaseName(), "Rossi Marco-03-2026-05-12");
    EXPECT_EQ(visto[3], "Pagina Web, solo HTML (*.htm *.html)");
    EXPECT_EQ(visto[4], "html");
    salva.risposte << "/tmp/scelto.html";
    // A chosen path replaces the file name.
    modStampa::ScegliFileHTML(programma(), nullptr);
    EXPECT_EQ(modStampa::sFileHTML, "/tmp/scelto.html");
}
