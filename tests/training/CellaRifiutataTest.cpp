// A code typed into a cell of the programme grid that its archive does not hold is refused where it
// is typed, one line saying what the archive does not hold, however the cell is left or the editor
// closed: the focus and the text stay in the cell, the row and the stored programme keep what they
// held. "Annulla" gives the changes up without a word, the refused text with them.
#include "ProgrammaMostratoFixture.h"

#include <QWindow>

namespace {

using G = GrigliaAllenamento;
constexpr int kModifica = 1, kAnnulla = 2, kSalva = 4, kVisione = 5;

// A code typed into row 01 of the stored programme, and the refusal it gets.
struct Rifiuto
{
    const char *name;
    int colonna;
    QString digitato;
    QString riga; // what the line names
};
const Rifiuto kRifiuti[] = {
    {"an exercise", G::EsN, "777", "L'esercizio 777"},
    {"an equipment", G::AtN, "99", "L'attrezzo 99"},
    {"a modality", G::MdN, "99", "La modalità 99"},
    {"a grip", G::ImN, "99", "L'impugnatura 99"},
    {"a unit", G::UM, "QQ", "L'unità di misura QQ"},
    {"a quality", G::QuN, "99", "La qualità 99"},
    {"quality 0", G::QuN, "0", "La qualità 0"},
    {"equipment 0", G::AtN, "0", "L'attrezzo 0"},
};

// How the coach puts the code in: over the text the cell selects on entering it, or into the cell
// emptied first.
enum class Immissione { SopraLaSelezione, DopoCancellato };

void digita(GridFixture &e, const Rifiuto &r, Immissione immissione)
{
    e.focusCell(1, r.colonna);
    if (immissione == Immissione::DopoCancellato) {
        e.key(Qt::Key_Delete);
        ASSERT_EQ(e.cell(1, r.colonna)->Value().trimmed(), "") << "the cell emptied";
    }
    e.type(r.digitato);
}

void clickIn(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    settle();
}

// The ways the cell is left, or the editor closed, with the focus in it.
struct Via
{
    const char *name;
    std::function<void(GridFixture &)> lascia;
};
const Via kVie[] = {
    {"Tab", [](GridFixture &e) { e.key(Qt::Key_Tab); }},
    {"Enter", [](GridFixture &e) { e.key(Qt::Key_Return); }},
    {"a click on another cell", [](GridFixture &e) { clickIn(e.cell(5, G::AtN)->focusProxy()); }},
    {"a click on the workout's minimum load", [](GridFixture &e) { clickIn(e.w->medField[2]->focusProxy()); }},
    {"Salva", [](GridFixture &e) { e.press(kSalva); }},
    {"F10", [](GridFixture &e) { e.key(Qt::Key_F10); }},
    {"the close box or Alt+F4", [](GridFixture &e) {
         e.w->windowHandle()->close();
         settle();
     }},
    {"Esci", [](GridFixture &e) { // the window's own close, which the button runs
         e.w->close();
         settle();
     }},
};

// Row 01 of the first workout as the editor holds it.
QString riga(GridFixture &e)
{
    const clsRecord &r = e.row(0, 1);
    return QString("%1 %2|%3 %4|%5 %6|%7 %8|%9|%10|%11 %12")
        .arg(r.numEse()).arg(r.desEse()).arg(r.numAtt()).arg(r.desAtt()).arg(r.numMod()).arg(r.desMod())
        .arg(r.numImp()).arg(r.desImp()).arg(r.UM()).arg(r.Carico()).arg(r.numQua()).arg(r.desQua());
}

} // namespace

// Every way of leaving with a quality, every code with Tab, "Salva" and F10; every other way into
// a cell emptied first.
TEST(CellaRifiutata, EachCodeNotInItsArchiveSaysSoWhereverTheCellIsLeft)
{
    const QStringList vieDiOgniCodice = {"Tab", "Salva", "F10"};
    for (const Rifiuto &r : kRifiuti)
        for (int v = 0; v < int(std::size(kVie)); ++v) {
            const Via &via = kVie[v];
            if (r.colonna != G::QuN && !vieDiOgniCodice.contains(via.name))
                continue;
            const Immissione immissione = v % 2 ? Immissione::DopoCancellato : Immissione::SopraLaSelezione;
            SCOPED_TRACE(QString("%1 typed, %2, %3")
                             .arg(r.name, via.name,
                                  immissione == Immissione::DopoCancellato ? "into the emptied cell"
                                                                           : "over the selection")
                             .toStdString());
            GridFixture e;
            mostraProgramma(e);
            const QString tabelle = tables(e), prima = riga(e);
            digita(e, r, immissione);
            {
                MessageAnswers box({"Ok"});
                via.lascia(e);
                EXPECT_EQ(box.messages, QStringList{r.riga + " non è in archivio."});
            }
            EXPECT_TRUE(e.w->isVisible());
            EXPECT_EQ(e.focused(), QString("1,%1").arg(r.colonna));
            EXPECT_EQ(e.cell(1, r.colonna)->Value().trimmed(), r.digitato) << "the text stays for mending";
            EXPECT_EQ(riga(e), prima);
            EXPECT_EQ(e.w->iModo, frmAllenamenti::Modifica);
            EXPECT_EQ(tables(e), tabelle) << "nothing stored";
        }
}

// "Visione" is given only for a programme as stored: the first key typed into a cell puts it away,
// so it never opens over a refused cell.
TEST(CellaRifiutata, VisioneIsNotGivenOverATypedCell)
{
    int aperture = 0;
    {
        GridFixture e;
        frmAllenamenti::apriVisioneLineare = [&](frmAllenamenti &) { ++aperture; };
        mostraProgramma(e);
        ASSERT_TRUE(e.w->SSPanel1->isEnabled(kVisione));
        digita(e, kRifiuti[5], Immissione::SopraLaSelezione);
        EXPECT_FALSE(e.w->SSPanel1->isEnabled(kVisione));
        MessageAnswers none;
        e.press(kVisione);
        EXPECT_EQ(e.focused(), QString("1,%1").arg(G::QuN));
    }
    frmAllenamenti::apriVisioneLineare = nullptr;
    EXPECT_EQ(aperture, 0);
}

// "Annulla" gives up what was typed, a refused code included, however often it was refused: no
// refusal, nothing stored, the editor back to idle. The programme found again shows the stored row.
TEST(CellaRifiutata, AnnullaGivesTheRefusedCellUp)
{
    for (const Rifiuto &r : kRifiuti)
        for (const bool giaRifiutato : {false, true}) {
            SCOPED_TRACE(QString("%1%2").arg(r.name, giaRifiutato ? ", refused once already" : "").toStdString());
            GridFixture e;
            mostraProgramma(e);
            const QString tabelle = tables(e), prima = riga(e), mostrato = e.cell(1, r.colonna)->Text();
            digita(e, r, Immissione::SopraLaSelezione);
            if (giaRifiutato) {
                MessageAnswers box({"Ok"});
                e.key(Qt::Key_Tab);
                ASSERT_EQ(box.messages.size(), 1);
            }
            {
                MessageAnswers none;
                e.press(kAnnulla);
            }
            EXPECT_EQ(e.w->iModo, frmAllenamenti::Inattivo);
            EXPECT_EQ(e.focus(), "ssCmb0");
            EXPECT_EQ(e.cell(1, r.colonna)->Value(), "");
            EXPECT_EQ(tables(e), tabelle);

            MessageAnswers none;
            e.w->ssCmb[0]->setValue("00001");
            e.search(0);
            EXPECT_EQ(e.cell(1, r.colonna)->Text(), mostrato);
            EXPECT_EQ(riga(e), prima);
        }
}

// A code a stored row holds stays when its archive has lost it since the programme was stored
// (the equipment, modality, grip, unit or quality deleted there): the coach passing through its cell
// and saving gets no refusal, and the row is stored again as it was.
TEST(CellaRifiutata, AStoredCodeGoneFromItsArchiveStays)
{
    struct Tolto
    {
        const char *name;
        int colonna;
        const char *cancella; // the archive row deleted after the programme was stored
    };
    const Tolto kTolti[] = {
        {"equipment", G::AtN, "DELETE FROM TabAttrezzi WHERE AtNum = '1'"},
        {"modality", G::MdN, "DELETE FROM TabAttrezzi WHERE AtNum = '20'"},
        {"grip", G::ImN, "DELETE FROM TabAttrezzi WHERE AtNum = '21'"},
        {"unit", G::UM, "DELETE FROM TabUnitaMisura WHERE CODUM = 'KG'"},
        {"quality", G::QuN, "DELETE FROM TabQualita WHERE Q_NUMB = '3'"},
    };
    // The stored row holds a modality and a grip too: free and slow execution.
    const auto conModalitaEImpugnatura = [](clsRecord &r) {
        r.setnumMod(20);
        r.setdesMod("LIBERA");
        r.setnumImp(21);
        r.setdesImp("LENTA");
    };
    for (const Tolto &t : kTolti) {
        SCOPED_TRACE(t.name);
        GridFixture e;
        registraRiga(e, conModalitaEImpugnatura);
        ASSERT_TRUE(e.state.db.exec(t.cancella));
        cercaProgramma(e);
        const QStringList registrata = rigaRegistrata(e);
        const QString prima = riga(e), mostrato = e.cell(1, t.colonna)->Text();
        ASSERT_FALSE(mostrato.trimmed().isEmpty());

        e.press(kModifica);
        ASSERT_EQ(e.w->iModo, frmAllenamenti::Modifica);
        e.focusCell(1, t.colonna);
        {
            MessageAnswers none;
            e.key(Qt::Key_Tab);
        }
        EXPECT_NE(e.focused(), QString("1,%1").arg(t.colonna)) << "the cell is left";
        EXPECT_EQ(e.cell(1, t.colonna)->Text(), mostrato);
        EXPECT_EQ(riga(e).toStdString(), prima.toStdString());

        {
            MessageAnswers box({"No"}); // stored in place, not as a new programme of today
            e.press(kSalva);
            EXPECT_EQ(box.messages, QStringList{"Salvataggio in data odierna?"}) << "no refusal";
        }
        EXPECT_EQ(e.w->iModo, frmAllenamenti::Visualizzato) << "saved";
        EXPECT_EQ(rigaRegistrata(e), registrata);
    }
}
