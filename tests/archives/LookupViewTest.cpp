// The nine lookup views over the sample data: what each shows, what a pick writes, closing and
// printing, and layout files that are missing or put another column first.
#include "ModalAnswerer.h"
#include "Settle.h"
#include "WindowsShown.h"
#include "ProgramState.h"
#include "RecordingPrinter.h"
#include "Screenshot.h"
#include "archives/LookupView.h"
#include "data/De01.h"
#include "forms/DataGrid.h"
#include "forms/GridLayout.h"

#include <QFile>
#include <QHeaderView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Runs a view's command over every row, as the opening window's search does.
void runCommand(const QString &command)
{
    // The recordset is closed first so the command runs anew; a command with a parameter gets "%",
    // which under a LIKE filter matches every row.
    De01 &catalogue = De01::instance();
    modStd::CloseRecordset(catalogue.recordset(command));
    if (catalogue.hasParameter(catalogue.position(command)))
        catalogue.run(command, QString("%"));
    else
        catalogue.run(command);
}

// The header caption of each grid column in order, compared exactly, trailing spaces included.
QStringList captions(const DataGrid *grid)
{
    QStringList out;
    for (int c = 0; c < grid->Cols(); ++c)
        out << grid->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// One lookup view: its registered name, the title and size it must open with, its column captions,
// and the key values that a pick after the given Down presses writes.
struct ViewCase
{
    const char *name;
    const char *caption;
    // Twips at 15 per pixel: 7890 by 3435 becomes 526 by 229 pixels in the check below.
    int width, height; // twips
    QStringList columns;
    int downs;         // rows moved down before Enter
    // Holds several values where the view writes several keys; viewSpecialita, for example, writes
    // two codes.
    QStringList picked;
};

const ViewCase kViews[] = {
    {"viewAnagrafica", "Visione Anagrafica", 7890, 3435, {"Codice", "Cognome e Nome", "Telefono", "Telefono Mobile"}, 1, {"00002"}},
    {"viewEsercizi", "Visione Esercizi", 7890, 4350, {"Es.", "Descrizione", "Stretch", "% M", "% F"}, 1, {"2"}},
    {"viewAttrezzi", "Visione Attrezzi", 6225, 4335, {"Att.", "Descrizione", "Mnemonico"}, 2, {"3"}},
    {"viewQualita", "Qualità", 7905, 4335, {"Num.", "Qualità", "Mnem.", "Pausa"}, 1, {"2"}},
    {"viewTabelle", "Visione Tabelle", 7905, 4350, {"Codice", "Descrizione"}, 1, {"00002"}},
    {"viewSpecialita", "Visione Specialità", 7890, 4875,
     {"Tipologia ", "Descrizione Tipologia", "Codice", "Descrizione", "Codice"}, 1, {"00003", "00001"}},
    {"viewUM", "Visione Unità di Misura", 7920, 4335, {"Codice", "Descrizione", "Arrotondamento", "Maschera"}, 1, {"KG"}},
    {"ViewFormule", "Visione Formule", 6225, 4380, {"Id", "Quantità", "Intensità", "Totale Quantità", "Totale Intesità"}, 0, {"01"}},
    {"viewEsFiltro", "Filtro Esercizi", 6240, 4350, {"Es.", "Descrizione", "Att.", "Att.", "Mod.", "Mod.", "Um"}, 2, {"3", "1"}},
};

} // namespace

TEST(LookupViews, EachShowsItsListAndAPickWritesItsKeys)
{
    ProgramState state;
    // The table must cover every registered view; a new view fails here until its row is added.
    ASSERT_EQ(lookup::views().size(), std::size(kViews));
    for (const ViewCase &c : kViews) {
        SCOPED_TRACE(c.name);
        const LookupConfig *config = lookup::find(c.name);
        ASSERT_NE(config, nullptr);
        runCommand(config->command);
        // Cleared so the viewUM check cannot pass on a value left from before.
        modStd::sCodUM.clear();
        QStringList written;
        QString title;
        QSize size;
        QStringList shown;
        // Runs while the view is modal: the title, size and captions are read before Return picks
        // a row and closes it.
        ModalAnswerer pick([&](QWidget *modal) {
            auto *view = static_cast<LookupView *>(modal);
            title = view->windowTitle();
            size = view->size();
            shown = captions(view->dbgVisione);
            saveScreenshot(view, QString("lookup-%1").arg(c.name));
            for (int i = 0; i < c.downs; ++i)
                QTest::keyClick(view->dbgVisione, Qt::Key_Down);
            QTest::keyClick(view->dbgVisione, Qt::Key_Return);
        }, "LookupView");
        // The units view writes sCodUM itself; the others write where their opener says.
        LookupView::Writer writer;
        // The writer stays empty for viewUM, so only sCodUM can show its pick.
        if (QString(c.name) != "viewUM")
            writer = [&](const QStringList &values) { written = values; };
        // Returns true only when a row was picked; viewAttrezzi, for example, with two Down
        // presses picks row 3, writes "3" and leaves its recordset at position 3.
        const bool chosen = LookupView::choose(*config, nullptr, writer);
        EXPECT_TRUE(pick.answered());
        EXPECT_TRUE(chosen);
        EXPECT_TRUE(modStd::bSelezionato);
        EXPECT_EQ(title, c.caption);
        // For example, viewAttrezzi's 6225 by 4335 twips gives 415 by 289 pixels.
        EXPECT_EQ(size, QSize(qRound(c.width / 15.0), qRound(c.height / 15.0)));
        EXPECT_EQ(shown, c.columns);
        if (QString(c.name) == "viewUM")
            EXPECT_EQ(QStringList{modStd::sCodUM}, c.picked);
        else
            EXPECT_EQ(written, c.picked);
        // The command's recordset stands on the chosen row, for the opener's clone.
        EXPECT_EQ(De01::instance().recordset(config->command)->AbsolutePosition(), c.downs + 1);
        // Closed so the next view and later tests find no open recordset.
        modStd::CloseRecordset(De01::instance().recordset(config->command));
    }
}

TEST(LookupViews, ClosingWritesNothingAndAnEmptyListIsNotShown)
{
    ProgramState state;
    const LookupConfig &config = *lookup::find("viewUM");
    runCommand(config.command);
    // Preset so that any write by the units view would show.
    modStd::sCodUM = "XX";
    bool written = false;
    // Button 1 closes the view without a pick.
    ModalAnswerer close([](QWidget *modal) { static_cast<LookupView *>(modal)->ssCmd[1]->click(); }, "LookupView");
    EXPECT_FALSE(LookupView::choose(config, nullptr, [&](const QStringList &) { written = true; }));
    EXPECT_TRUE(close.answered());
    EXPECT_FALSE(modStd::bSelezionato);
    EXPECT_FALSE(written);
    EXPECT_EQ(modStd::sCodUM, "XX");
    modStd::CloseRecordset(De01::instance().recordset(config.command));

    // No row: nothing is shown, nothing asked.
    De01::instance().run("cmd_viewAttrezzi", "SELECT * FROM TabAttrezzi WHERE AtNum LIKE ?", QVariantList{QString("nessuno")});
    // Records every window shown from here on, to prove none was shown.
    WindowsShown shown;
    // Would close a view if one appeared, so the test cannot hang; it must not be called.
    ModalAnswerer never([](QWidget *modal) { modal->close(); }, "LookupView");
    EXPECT_FALSE(LookupView::choose(*lookup::find("viewAttrezzi"), nullptr, nullptr));
    settle();
    EXPECT_TRUE(shown.classes().isEmpty()) << shown.classes().join(' ').toStdString();
    EXPECT_FALSE(never.answered());
}

TEST(LookupViews, LayoutFilesMayBeMissingOrPutAnotherColumnFirst)
{
    ProgramState state;
    const LookupConfig &config = *lookup::find("viewTabelle");
    runCommand(config.command);
    // A layout file that does not exist, so the view falls back to its own columns.
    const QString missing = modStd::sLyoPath + "viewTipologie.grd";
    const QString other = modStd::sLyoPath + "altro.grd";
    // A layout that shows Descrizione first with the caption "Nome" and Codice second with "Cod.".
    ASSERT_TRUE(forms::writeGridLayout(other, {{"Descrizione", "Nome", 3000, Qt::AlignLeft},
                                               {"Codice", "Cod.", 800, Qt::AlignLeft}}));
    struct Case { QString path; QStringList columns; };
    for (const Case &c : {Case{missing, {"Codice", "Descrizione"}}, Case{other, {"Nome", "Cod."}}}) {
        SCOPED_TRACE(c.path.toStdString());
        QStringList shown, written;
        ModalAnswerer pick([&](QWidget *modal) {
            auto *view = static_cast<LookupView *>(modal);
            shown = captions(view->dbgVisione);
            QTest::keyClick(view->dbgVisione, Qt::Key_Return);
        }, "LookupView");
        // The extra argument is the layout file read instead of the view's own.
        EXPECT_TRUE(LookupView::choose(config, nullptr, [&](const QStringList &v) { written = v; }, c.path));
        EXPECT_EQ(shown, c.columns);
        EXPECT_EQ(written, QStringList{"00001"}) << "the code is read by name, wherever it is shown";
    }
}

TEST(LookupViews, PrintingListsTheRowsAndKeepsTheViewOpenOnItsRow)
{
    ProgramState state;
    RecordingPrinter recording;
    // A job name left from an earlier print, so the check at the end proves the list sets its own.
    recording.printer().setJobName("Scheda atleta 00001"); // an earlier card's job
    const LookupConfig &config = *lookup::find("viewAttrezzi");
    runCommand(config.command);
    int rowAfter = -1;
    bool openAfter = false;
    ModalAnswerer print([&](QWidget *modal) {
        auto *view = static_cast<LookupView *>(modal);
        // Two Down presses reach row 2 counting from 0; printing must leave the view open on that
        // row.
        QTest::keyClick(view->dbgVisione, Qt::Key_Down);
        QTest::keyClick(view->dbgVisione, Qt::Key_Down);
        view->ssCmd[0]->click();
        rowAfter = view->dbgVisione->currentRow();
        openAfter = view->isVisible();
        // Button 1 closes without a pick, so choose returns false even after printing.
        view->ssCmd[1]->click();
    }, "LookupView");
    EXPECT_FALSE(LookupView::choose(config, nullptr, nullptr));
    EXPECT_TRUE(openAfter);
    EXPECT_EQ(rowAfter, 2);
    QStringList texts;
    for (const auto &op : recording.device().ops(RecordingBackend::Kind::Text))
        texts << op.text;
    for (const char *t : {"Visione Attrezzi", "Att.", "Bilanciere", "Esecuzione libera"})
        EXPECT_TRUE(texts.contains(t)) << t;
    // One document is printed and begun only once, named after the view's title.
    EXPECT_EQ(recording.device().documentsEnded(), 1);
    const auto begun = recording.device().ops(RecordingBackend::Kind::Begin);
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0].text, "Visione Attrezzi") << "the list's own job name";
}
