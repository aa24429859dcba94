// The programme editor's reactions to picks, as a coach composes a programme: the athlete's heart
// rate, identifier and date, the limit load from the qualification, the tabs and periodisations a
// cyclicity allows, the speciality templates filling a workout, and the focus leading from one list
// to the next.
#include "EditorFixture.h"
#include "GridFixture.h"
#include "HeldArchive.h"
#include "PersistenzaFixture.h"
#include "Settle.h"
#include "TextFit.h"

#include "calc/TestoEsercizi.h"
#include "calc/modKorlib.h"
#include "data/clsTestataAllenamenti.h"
#include "db/RecordsetModel.h"
#include "training/GrigliaAllenamento.h"

#include <QDate>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>

namespace {

const QString kPrefisso = " Frequenza cardiaca massima teorica: ";

// The sample's athletes, plus one without a birth date but with sex and weight, a cyclicity the
// program does not know, and a template of typology 00002 with a heart-rate and a weight placeholder.
void completaArchivi(EditorFixture &e)
{
    ASSERT_TRUE(e.state.db.exec(
        "INSERT INTO Anagrafica (CodiceSoggetto, RagioneSociale, Sesso, Peso) VALUES ('00004', 'Verdi Anna', 'F', 61);"
        "INSERT INTO TabVarie VALUES ('004', '9', 'Sperimentale', 0.0);"
        "INSERT INTO Specialita VALUES ('00002', '00009', 'Prova cardio', "
        "'2#Squat#1#BIL#0##0##KG#99999#1#FMAX#^99#Corsa#6#TAPIS#0##0##FC#99999#8#RAERO#^"
        "4#Lat machine#4#CAVI#0##0##KG#004500#3#IPERT#^', 'Lumaro', '2026-01-01');"))
        << e.state.db.lastError().toStdString();
}

int anni(int nascita) { return QDate::currentDate().year() - nascita; }

// The codes a combo's list holds.
QStringList codici(const DataCombo *c, const QString &field = "Codice")
{
    QStringList out;
    const int column = c->recordsetModel()->fieldColumn(field);
    for (int r = 0; r < c->Rows(); ++r)
        out << c->recordsetModel()->data(c->recordsetModel()->index(r, column)).toString();
    return out;
}

QString limiti(const frmAllenamenti &w)
{
    QStringList out;
    for (int t = 0; t < 7; ++t)
        out << w.medField[4 * t + 4]->Value();
    return out.join(',');
}

QString schede(const frmAllenamenti &w)
{
    QString out;
    for (int t = 0; t < 7; ++t)
        out += w.SSTab1->isTabEnabled(t) ? '1' : '0';
    return out;
}

QStringList intervallo(int da, int a)
{
    QStringList out;
    for (int n = da; n <= a; ++n)
        out << QString("%1").arg(n, 5, 10, QChar('0'));
    return out;
}

// Programme 1 of Rossi Marco, shown and then put in modify mode.
void inModifica(EditorFixture &e)
{
    e.w->ssCmb[0]->setValue("00001");
    e.search(0);
    e.press(1);
    ASSERT_EQ(e.w->iModo, 8);
}

} // namespace

TEST(frmAllenamentiCascata, PicksInTheHeader)
{
    struct Pick
    {
        int combo;
        QString code;
    };
    struct Case
    {
        const char *name;
        bool modify; // programme 1 shown and then "Modifica"; else "Nuovo"
        std::vector<Pick> picks;
        QString id, date, lblFC;
        double peso;
        QString limits, tabs;
        QStringList periodisations; // empty: not checked
    };
    const QString oggi = QDate::currentDate().toString("dd/MM/yyyy");
    const QString vuoti = "0,0,0,0,0,0,0"; // an empty whole-number field reads 0
    const QStringList tutte = intervallo(1, 17);
    const std::vector<Case> cases = {
        {"a man: 220 less his age, his third programme", false, {{0, "00001"}}, "03", oggi,
         kPrefisso + QString::number(220 - anni(1991)), 78.5, vuoti, "1111111", {}},
        {"a woman: 210 less her age, her second programme", false, {{0, "00002"}}, "02", oggi,
         kPrefisso + QString::number(210 - anni(1998)), 58, vuoti, "1111111", {}},
        {"no birth date: no heart rate and no limit, the weight kept", false, {{0, "00004"}, {1, "00002"}}, "01",
         oggi, kPrefisso + "(data di nascita mancante)", 61, vuoti, "1111111", {}},
        {"an athlete without programmes, sex or weight, then one found", false, {{0, "00003"}, {0, "00002"}}, "02",
         oggi, kPrefisso + QString::number(210 - anni(1998)), 58, vuoti, "1111111", {}},
        {"qualification in a new programme: workout 1's limit only", false, {{0, "00001"}, {1, "00002"}}, "03", oggi,
         kPrefisso + QString::number(220 - anni(1991)), 78.5, "7200,0,0,0,0,0,0", "1111111", {}},
        {"qualification for a woman", false, {{0, "00002"}, {1, "00004"}}, "02", oggi,
         kPrefisso + QString::number(210 - anni(1998)), 58, "8400,0,0,0,0,0,0", "1111111", {}},
        {"qualification with no athlete changes nothing", false, {{1, "00002"}}, "", "", kPrefisso, 0, vuoti,
         "1111111", {}},
        {"qualification in a changed programme changes nothing", true, {{1, "00003"}}, "01", "12/01/2026",
         kPrefisso + QString::number(220 - anni(1991)), 78.5, vuoti, "1000000", {}},
        {"cyclicity 1: one workout, periodisations below the pyramidal", false, {{2, "1"}}, "", "", kPrefisso, 0,
         vuoti, "1000000", intervallo(1, 13)},
        {"cyclicity 2: seven workouts, periodisations above", false, {{2, "2"}}, "", "", kPrefisso, 0, vuoti,
         "1111111", intervallo(15, 17)},
        {"cyclicity 3: one workout, the pyramidal only", false, {{2, "3"}}, "", "", kPrefisso, 0, vuoti, "1000000",
         {"00014"}},
        {"an unknown cyclicity keeps the tabs and lists all", false, {{2, "1"}, {2, "9"}}, "", "", kPrefisso, 0,
         vuoti, "1000000", tutte},
        {"cyclicity in a changed programme", true, {{2, "2"}}, "01", "12/01/2026",
         kPrefisso + QString::number(220 - anni(1991)), 78.5, vuoti, "1111111", intervallo(15, 17)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture e;
        completaArchivi(e);
        frmAllenamenti &w = *e.w;
        if (c.modify)
            inModifica(e);
        else
            e.nuovo();
        modKorlib::dPesoAtleta = -1;
        for (const Pick &p : c.picks)
            scegli(e, p.combo, p.code);
        chiudiListe(w);
        EXPECT_EQ(w.iModo, c.modify ? 8 : 4);
        EXPECT_EQ(w.medField[0]->Value(), c.id);
        EXPECT_EQ(w.medField[1]->Value(), c.date);
        EXPECT_EQ(w.lblFC->text(), c.lblFC);
        // Shown whole, the missing birth date note included.
        EXPECT_LE(w.lblFC->fontMetrics().horizontalAdvance(w.lblFC->text()), w.lblFC->contentsRect().width()) << c.name;
        if (c.picks.front().combo == 0) {
            EXPECT_EQ(modKorlib::dPesoAtleta, c.peso);
        }
        EXPECT_EQ(limiti(w), c.limits);
        EXPECT_EQ(schede(w), c.tabs);
        if (!c.periodisations.isEmpty()) {
            EXPECT_EQ(codici(w.ssCmb[3]), c.periodisations);
        }
    }
}

// An athlete picked in a new programme when no identifier can be had for him (the file taken by
// another program while his list is open, his identifier 99 reached): the coach is told why in the
// box, the identifier is left empty for "Salva" to ask again, the date is today's, nothing is written.
TEST(frmAllenamentiCascata, AnIdentifierThatCannotBeHadIsLeftEmpty)
{
    struct Case
    {
        const char *name;
        bool held;         // the file taken once the list is open, freed before the box is answered
        const char *fault; // SQL run before "Nuovo"
        QString told;
    };
    const std::vector<Case> cases = {
        {"the file held", true, nullptr,
         "GetNewID : l'archivio è bloccato da un altro programma (database is locked)"},
        {"identifier 99 reached", false,
         "UPDATE TestataAllenamenti SET IDAllenamento = '99' WHERE NumeroAllenamento = 2",
         "GetNewID : l'atleta ha già un allenamento con ID 99, il più alto possibile: non se ne possono assegnare "
         "altri"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture e;
        frmAllenamenti &w = *e.w;
        HeldArchive held(e.state.db);
        if (c.fault) {
            ASSERT_TRUE(e.state.db.exec(c.fault));
        }
        e.nuovo();
        const QString before = tables(e);
        MessageAnswers boxes({dialogs::Reply("Ok", "GetNewID", [&] { held.free(); })});
        scegli(e, 0, "00001", [&] {
            if (c.held)
                held.hold();
        });
        chiudiListe(w);
        EXPECT_EQ(boxes.messages, QStringList{c.told});
        EXPECT_EQ(w.iModo, 4);
        EXPECT_EQ(w.ssCmb[0]->Value(), "00001");
        EXPECT_EQ(w.medField[0]->Value(), "");
        EXPECT_EQ(w.medField[1]->Value(), QDate::currentDate().toString("dd/MM/yyyy"));
        EXPECT_EQ(tables(e), before);
    }
}

// A pick in a shown programme makes it a changed one; loading and clearing show the athlete's heart
// rate, or only the caption, and every periodisation whatever cyclicity was picked before.
TEST(frmAllenamentiCascata, LoadingAndClearingShowTheAthleteAndEveryPeriodisation)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    e.nuovo();
    scegli(e, 2, "3");
    chiudiListe(w);
    ASSERT_EQ(codici(w.ssCmb[3]), QStringList{"00014"});
    e.press(2); // Annulla
    EXPECT_EQ(codici(w.ssCmb[3]).size(), 17);
    w.ssCmb[0]->setValue("00002");
    e.search(0);
    ASSERT_EQ(w.iModo, 2);
    EXPECT_EQ(w.lblFC->text(), kPrefisso + QString::number(210 - anni(1998)));
    EXPECT_EQ(modKorlib::dPesoAtleta, 58);
    EXPECT_EQ(w.ssCmb[3]->Text(), "0 sedute - Piramidale");
    scegli(e, 1, "00004");
    EXPECT_EQ(w.iModo, 8);
    EXPECT_EQ(e.buttons(), "2,4,9");
    e.press(2);
    EXPECT_EQ(w.lblFC->text(), kPrefisso);
    EXPECT_EQ(modKorlib::dPesoAtleta, 0);
}

// The template of a workout's speciality fills the current tab's workout: placeholders worked out
// for the athlete as the stored-text reader works them out, other rows as stored, every load in the
// text its cell keeps, as a typed load is; again after edits. An athlete without a birth date has no
// heart rate: its load is left empty, never the placeholder's 999, and one message names the rows
// so left.
TEST(frmAllenamentiCascata, SpecialityTemplateFillsTheCurrentWorkout)
{
    const QString senzaNascita =
        "Carico da calcolare per l'atleta lasciato vuoto nelle righe:\n2 - Corsa (FC: data di nascita mancante)";
    struct Case { QString atleta; QString kg; QString fc; QStringList messaggi; };
    const Case cases[] = {
        {"00001", "09420", QString::number(220 - anni(1991)), {}}, // 78.5 kg × 120%
        {"00002", "05220", QString::number(210 - anni(1998)), {}}, // 58 kg × 90%
        {"00004", "05490", "", {senzaNascita}},                    // 61 kg × 90%
    };
    for (const Case &c : cases) {
        const QString &atleta = c.atleta;
        SCOPED_TRACE(atleta.toStdString());
        EditorFixture e;
        completaArchivi(e);
        frmAllenamenti &w = *e.w;
        e.nuovo();
        scegli(e, 0, atleta);
        scegli(e, 2, "2");
        chiudiListe(w);
        w.SSTab1->setCurrentIndex(3);
        w.objTestataAllenamenti->pDirty = false;
        scegli(e, 10, "00002");
        {
            MessageAnswers box(QStringList(c.messaggi.size(), "Ok"));
            scegli(e, 11, "00009");
            EXPECT_EQ(box.messages, c.messaggi);
        }
        chiudiListe(w);

        clsAllenamento atteso;
        modKorlib::tOpzioniLettura opzioni;
        opzioni.applica = true;
        opzioni.codiceAtleta = atleta;
        modKorlib::EserciziDaTesto(atteso, e.state.db.scalar("SELECT Esercizi FROM Specialita WHERE CodElemento = "
                                                             "'00009'"),
                                   opzioni);
        // The loads in the text their cells keep.
        atteso.Item("01").setCarico(c.kg);
        atteso.Item("03").setCarico("04500");
        const clsAllenamento &s = w.objSeduteMaschera[3];
        EXPECT_EQ(s.Item("02").Carico(), c.fc);
        EXPECT_EQ(w.Griglia->cella(2, GrigliaAllenamento::Carico)->Value(), c.fc) << "what the grid shows";
        EXPECT_EQ(s.Item("01").Carico(), c.kg);
        EXPECT_EQ(s.Item("03").Carico(), "04500");
        EXPECT_EQ(s.Item("03").desEse(), "Lat machine");
        EXPECT_EQ(s.Item("04").numEse(), 0);
        EXPECT_EQ(modKorlib::EserciziInTesto(s, modKorlib::tFormaNumeri::Allenamento),
                  modKorlib::EserciziInTesto(atteso, modKorlib::tFormaNumeri::Allenamento));
        EXPECT_EQ(w.SSTab1->currentIndex(), 3);
        EXPECT_TRUE(w.objTestataAllenamenti->pDirty);
        EXPECT_EQ(w.objSeduteMaschera[0].Item("01").numEse(), 0) << "other workouts untouched";
        EXPECT_EQ(w.medField[14]->Value(), "0") << "load fields untouched";

        // The same template again replaces what was edited.
        w.objSeduteMaschera[3].Item("03").setCarico("000001");
        w.objSeduteMaschera[3].Item("05").setnumEse(7);
        {
            MessageAnswers box(QStringList(c.messaggi.size(), "Ok"));
            scegli(e, 11, "00009");
            EXPECT_EQ(box.messages, c.messaggi);
        }
        chiudiListe(w);
        EXPECT_EQ(w.objSeduteMaschera[3].Item("03").Carico(), "04500");
        EXPECT_EQ(w.objSeduteMaschera[3].Item("05").numEse(), 0);
        EXPECT_FALSE(w.bModelloInCorso);
    }
}

// In a shown programme a template counts as a change to store: "Salva" in place writes it.
TEST(frmAllenamentiCascata, TemplateInAShownProgrammeIsStored)
{
    EditorFixture e;
    completaArchivi(e);
    frmAllenamenti &w = *e.w;
    w.ssCmb[0]->setValue("00001");
    e.search(0);
    scegli(e, 4, "00002");
    scegli(e, 5, "00009");
    chiudiListe(w);
    EXPECT_EQ(w.iModo, 8);
    EXPECT_EQ(w.objSeduteMaschera[0].Item("03").desEse(), "Lat machine");
    EditorFixture::answer([&] { e.press(4); }, "No"); // not as a new programme
    EXPECT_EQ(w.iModo, 2);
    EXPECT_TRUE(e.state.db.scalar("SELECT Esercizi FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND "
                                  "FlagAllenamento = '0'")
                    .contains("Lat machine"));
}

TEST(frmAllenamentiCascata, SpecialityListHoldsTheWorkoutTypologyTemplates)
{
    EditorFixture e;
    completaArchivi(e);
    frmAllenamenti &w = *e.w;
    e.nuovo();
    w.ssCmb[5]->showPopup();
    EXPECT_EQ(w.ssCmb[5]->Rows(), 0) << "no typology, no template";
    chiudiListe(w);
    for (const auto &[tipologia, attesi] :
         std::vector<std::pair<QString, QStringList>>{{"00001", {"00001"}}, {"00002", {"00009"}}, {"00004", {}}}) {
        scegli(e, 4, tipologia);
        chiudiListe(w);
        w.ssCmb[5]->showPopup();
        EXPECT_EQ(codici(w.ssCmb[5], "CodElemento"), attesi) << tipologia.toStdString();
        chiudiListe(w);
    }
    // Workout 2 keeps its own list while workout 1's changes.
    w.ssCmb[6]->setValue("00001");
    w.ssCmb[7]->showPopup();
    chiudiListe(w);
    w.ssCmb[7]->setValue("00001");
    scegli(e, 4, "00002");
    chiudiListe(w);
    w.ssCmb[5]->showPopup();
    chiudiListe(w);
    EXPECT_EQ(w.ssCmb[7]->Text(), "Forza generale di base");
}

// "Nuovo" and one pick in each list: every next list opens by itself, once, and the speciality of
// workout 1 leads to its minimum load.
TEST(frmAllenamentiCascata, NewProgrammeChainEndsOnTheMinimumLoad)
{
    EditorFixture e;
    completaArchivi(e);
    frmAllenamenti &w = *e.w;
    std::vector<std::unique_ptr<QSignalSpy>> aperture;
    for (DataCombo *c : w.ssCmb)
        aperture.push_back(std::make_unique<QSignalSpy>(c, &DataCombo::DropDown));
    e.press(0);
    const std::vector<std::pair<int, QString>> picks = {{0, "00001"}, {1, "00002"}, {2, "1"},
                                                        {3, "00004"}, {4, "00001"}, {5, "00001"}};
    for (const auto &[combo, code] : picks) {
        SCOPED_TRACE(combo);
        DataCombo *c = w.ssCmb[combo];
        ASSERT_TRUE(c->listView()->isVisible()) << "the list opened by itself";
        QTableView *list = c->listView();
        int row = codici(c, combo == 0 ? "CodiceSoggetto" : combo == 5 ? "CodElemento" : "Codice").indexOf(code);
        ASSERT_GE(row, 0);
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
        settle();
    }
    EXPECT_EQ(e.focus(), "medField2");
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(aperture[i]->count(), i < 6 ? 1 : 0) << i;
    EXPECT_FALSE(w.ssCmb[5]->listView()->isVisible());
    EXPECT_EQ(w.medField[0]->Value(), "03");
    EXPECT_EQ(w.medField[4]->Value(), "7200");
    EXPECT_EQ(w.objSeduteMaschera[0].Item("01").desEse(), "Panca piana");
    saveScreenshot(&w, "k12-nuovo-catena");
}

namespace {

// A programme's header as stored: qualification, cyclicity, periodisation.
QString testata(EditorFixture &e, int numero)
{
    return e.state.db.scalar(
        QString("SELECT Qualifica || '|' || Ciclicita || '|' || Periodizzazione FROM TestataAllenamenti WHERE "
                "NumeroAllenamento = %1")
            .arg(numero));
}

} // namespace

// A cyclicity picked under a periodisation its list no longer offers: the periodisation box shows
// nothing and holds nothing, so "Salva" stops at "Mancano alcuni dati" and stores nothing until the
// coach picks a periodisation again; one the new list still offers stays.
TEST(frmAllenamentiCascata, APeriodisationTheNewCyclicityDoesNotOfferGoesWithItsText)
{
    struct Pick
    {
        int combo;
        QString code;
    };
    struct Case
    {
        const char *name;
        bool shown; // programme 2 of Rossi Marco ("Composto", "3 microcicli - Multifrequenza 3") shown; else "Nuovo"
        std::vector<Pick> picks;
        QString periodisation, text; // what the box holds and shows after the picks
        QStringList boxes;           // at "Salva", answered in turn
        QString stored;              // the programme's header afterwards; "" for no new programme
    };
    const Case cases[] = {
        {"a shown composed programme made simple", true, {{1, "00004"}, {2, "1"}}, "", "", {"Mancano alcuni dati"},
         "00003|2|00015"},
        {"a shown composed programme made pyramidal", true, {{2, "3"}}, "", "", {"Mancano alcuni dati"},
         "00003|2|00015"},
        {"a shown composed programme kept composed", true, {{1, "00004"}, {2, "2"}}, "00015",
         "3 microcicli - Multifrequenza 3", {"Salvataggio in data odierna?"}, "00004|2|00015"},
        {"a new programme's periodisation, then a pyramidal cyclicity", false,
         {{0, "00001"}, {1, "00002"}, {2, "2"}, {3, "00016"}, {2, "3"}}, "", "", {"Mancano alcuni dati"}, ""},
        {"the periodisation picked again after the refusal", true, {{2, "1"}, {3, "00004"}}, "00004",
         "12 sedute - Lineare intensiva", {"Salvataggio in data odierna?"}, "00003|1|00004"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture e;
        frmAllenamenti &w = *e.w;
        ASSERT_TRUE(e.state.db.exec("UPDATE TestataAllenamenti SET Periodizzazione = '00015' WHERE "
                                    "NumeroAllenamento = 2"));
        const QString programmi = e.state.db.scalar("SELECT count(*) FROM TestataAllenamenti");
        if (c.shown) {
            w.ssCmb[0]->setValue("00001");
            e.search(1);
            ASSERT_EQ(w.lNumeroAllenamento, 2);
            ASSERT_EQ(w.ssCmb[3]->currentText(), "3 microcicli - Multifrequenza 3");
        } else {
            e.nuovo();
        }
        for (const Pick &p : c.picks)
            scegli(e, p.combo, p.code);
        chiudiListe(w);
        e.activate();
        EXPECT_EQ(w.ssCmb[3]->Value(), c.periodisation);
        EXPECT_EQ(w.ssCmb[3]->currentText(), c.text) << "what the coach sees";

        MessageAnswers boxes(QStringList(c.boxes.size(), c.boxes.first() == "Mancano alcuni dati" ? "Ok" : "No"));
        e.press(4); // "Salva"
        EXPECT_EQ(boxes.messages, c.boxes);
        if (c.shown) {
            EXPECT_EQ(testata(e, 2), c.stored);
        } else {
            EXPECT_EQ(e.state.db.scalar("SELECT count(*) FROM TestataAllenamenti"), programmi) << "nothing stored";
        }
    }
}

// The same for a workout's speciality: the typology picked under it lists other templates, and the
// speciality goes with its text instead of being stored under a typology it does not belong to.
TEST(frmAllenamentiCascata, ASpecialityTheNewTypologyDoesNotListGoesWithItsText)
{
    EditorFixture e;
    completaArchivi(e);
    frmAllenamenti &w = *e.w;
    ASSERT_TRUE(e.state.db.exec("UPDATE DettaglioAllenamenti SET Tipologia = '00001', Specialita = '00001' WHERE "
                                "NumeroAllenamento = 1 AND FlagAllenamento = '0'"));
    w.ssCmb[0]->setValue("00001");
    e.search(0);
    ASSERT_EQ(w.ssCmb[5]->currentText(), "Forza generale di base");
    scegli(e, 4, "00002");
    chiudiListe(w);
    e.activate();
    EXPECT_EQ(w.ssCmb[5]->Value(), "");
    EXPECT_EQ(w.ssCmb[5]->currentText(), "");
    EditorFixture::answer([&] { e.press(4); }, "No"); // "Salva", not as a new programme
    EXPECT_EQ(e.state.db.scalar("SELECT Tipologia || '|' || Specialita FROM DettaglioAllenamenti WHERE "
                                "NumeroAllenamento = 1 AND FlagAllenamento = '0'"),
              "00002|");

    // Loading shows a stored speciality as stored, even one its typology's list lacks.
    ASSERT_TRUE(e.state.db.exec("UPDATE DettaglioAllenamenti SET Tipologia = '00002', Specialita = '00001' WHERE "
                                "NumeroAllenamento = 1 AND FlagAllenamento = '0'"));
    e.search(0);
    EXPECT_EQ(w.ssCmb[5]->Value(), "00001");
}

// The longest box the editor shows names every row of a template left without its load: twenty
// rows, each on a line of its own, every line whole, the box inside the screen.
TEST(frmAllenamentiCascata, TwentyRowsNamedInOneBoxShowWhole)
{
    EditorFixture e;
    completaArchivi(e);
    frmAllenamenti &w = *e.w;
    ASSERT_TRUE(e.state.db.exec("INSERT INTO Specialita VALUES ('00002', '00010', 'Venti righe cardio', '"
                                + QString("99#Corsa#6#TAPIS#0##0##FC#99999#8#RAERO#^").repeated(20)
                                + "', 'Lumaro', '2026-01-01')"))
        << e.state.db.lastError().toStdString();
    e.nuovo();
    scegli(e, 0, "00004"); // no birth date: no heart rate to work the loads out from
    scegli(e, 4, "00002");
    QStringList messages, faults;
    {
        dialogs::Scoped<std::function<void(frmMsgBox &)>> box(clsMsgBox::MostraMessaggio, [&](frmMsgBox &b) {
            messages << b.message();
            faults << textfit::messageBox(b);
            dialogs::press(b, "Ok");
        });
        scegli(e, 5, "00010");
    }
    chiudiListe(w);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_GE(messages[0].count('\n'), 20) << "a line for each row: " << messages[0].toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}
// A template with placeholders under FC, KG, UN and T applied to athletes with and without birth
// date and weight: a heart rate and a body-weight load are worked out, every other placeholder is
// left empty, never a figure of its own (999 repetitions, a time of 0.99.99.9, 000.00 kg); the one
// box names each empty row with its reason; the grid shows and "Salva" stores just that.
TEST(frmAllenamentiCascata, PlaceholdersComputedForTheAthleteOrLeftEmpty)
{
    const QString intestazione = "Carico da calcolare per l'atleta lasciato vuoto nelle righe:";
    const QString altreUnita = "\n3 - Crunch (KG: percentuale del peso mancante nell'esercizio)"
                               "\n4 - Piegamenti (UN: si calcola per l'atleta solo con FC e KG)"
                               "\n5 - Corsa lenta (T: si calcola per l'atleta solo con FC e KG)";
    struct Case
    {
        QString atleta;
        qint32 programma;
        QString kg, kgMostrato, fc; // rows 1 and 2 as stored and shown (the heart rate alike)
        QString righe;              // the rows the box names before those of the other units
    };
    const Case cases[] = {
        {"00001", 1, "09420", "094.20", QString::number(220 - anni(1991)), ""},          // 78.5 kg × 120%
        {"00002", 3, "05220", "052.20", QString::number(210 - anni(1998)), ""},          // 58 kg × 90%
        {"00004", 4, "05490", "054.90", "", "\n2 - Corsa (FC: data di nascita mancante)"}, // 61 kg × 90%
        {"00003", 5, "", "", "", "\n1 - Squat (KG: peso dell'atleta mancante)\n2 - Corsa (FC: data di nascita mancante)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.atleta.toStdString());
        EditorFixture e;
        completaArchivi(e);
        ASSERT_TRUE(e.state.db.exec(
            "INSERT INTO Specialita VALUES ('00002', '00008', 'Misto', "
            "'2#Squat#1#BIL#0##0##KG#99999#1#FMAX#^99#Corsa#6#TAPIS#0##0##FC#99999#8#RAERO#^"
            "10#Crunch#9#CORPO#0##0##KG#99999#12#ADDOM#^12#Piegamenti#0##0##0##UN#99999#12#ADDOM#^"
            "99#Corsa lenta#6#TAPIS#0##0##T#0.99.99.9#8#RAERO#^4#Lat machine#4#CAVI#0##0##KG#004500#3#IPERT#^',"
            " 'Lumaro', '2026-01-01');"
            "INSERT INTO TestataAllenamenti VALUES (4, '00004', '01', '2026-01-12', '00002', '1', '00004', 'N', 0, "
            "'Lumaro', '2026-01-12');"
            "INSERT INTO TestataAllenamenti VALUES (5, '00003', '01', '2026-01-12', '00002', '1', '00004', 'N', 0, "
            "'Lumaro', '2026-01-12');"
            "WITH RECURSIVE f(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM f WHERE n < 6) "
            "INSERT INTO DettaglioAllenamenti SELECT p.NumeroAllenamento, f.n, '', '', 0, 0, 0, 0, '', 'Lumaro', "
            "p.DataMod FROM TestataAllenamenti p, f WHERE p.NumeroAllenamento > 3;"))
            << e.state.db.lastError().toStdString();
        frmAllenamenti &w = *e.w;
        w.ssCmb[0]->setValue(c.atleta);
        e.search(0);
        ASSERT_EQ(w.objTestataAllenamenti->NumeroAllenamento(), c.programma);
        scegli(e, 4, "00002");
        {
            MessageAnswers box({"Ok"});
            scegli(e, 5, "00008");
            EXPECT_EQ(box.messages, QStringList{intestazione + c.righe + altreUnita});
        }
        chiudiListe(w);

        const QString attesi[] = {c.kg, c.fc, "", "", "", "04500"}; // in the text the cell keeps
        const QString mostrati[] = {c.kgMostrato, c.fc, "", "", "", "045.00"};
        for (int r = 1; r <= 6; ++r) {
            EXPECT_EQ(w.objSeduteMaschera[0].Item(modKorlib::ChiaveRiga(r)).Carico(), attesi[r - 1]) << "row " << r;
            EXPECT_EQ(w.Griglia->cella(r, GrigliaAllenamento::Carico)->Text(), mostrati[r - 1]) << "row " << r;
        }

        EditorFixture::answer([&] { e.press(4); }, "No"); // not as a new programme
        ASSERT_EQ(w.iModo, 2);
        const auto righe = modKorlib::RigheDelTesto(e.state.db.scalar(
            QString("SELECT Esercizi FROM DettaglioAllenamenti WHERE NumeroAllenamento = %1 AND FlagAllenamento = '0'")
                .arg(c.programma)));
        for (int r = 1; r <= 6; ++r) {
            const modKorlib::tCampiRiga campi = modKorlib::CampiDellaRiga(righe[r - 1]);
            EXPECT_EQ(campi[9], attesi[r - 1]) << "row " << r << " stored";
        }
    }
}

namespace {

// Workout 1 of a programme as stored, row by row.
QStringList righeSalvate(EditorFixture &e, qint32 numero)
{
    const auto righe = modKorlib::RigheDelTesto(e.state.db.scalar(
        QString("SELECT Esercizi FROM DettaglioAllenamenti WHERE NumeroAllenamento = %1 AND FlagAllenamento = '0'")
            .arg(numero)));
    return QStringList(righe.begin(), righe.end());
}

} // namespace

// A new programme built from a template and saved stores each load in the text its cell keeps, as a
// typed load is stored (a placeholder worked out for the athlete included), and a load its cell
// cannot show exactly as the template has it; read again and saved for an exercise typed in another
// row, it stores every template row as the first save did.
TEST(frmAllenamentiCascata, ATemplateProgrammeSavedAgainKeepsEveryLoadText)
{
    struct Case
    {
        QString atleta;
        int rigaElenco; // the new programme's row in the athlete's programme list
        QString kg, fc; // rows 1 and 2 as stored
        QStringList messaggi;
    };
    const Case cases[] = {
        {"00001", 2, "09420", QString::number(220 - anni(1991)), {}}, // 78.5 kg × 120%
        {"00002", 1, "05220", QString::number(210 - anni(1998)), {}}, // 58 kg × 90%
        {"00004", 0, "05490", "",
         {"Carico da calcolare per l'atleta lasciato vuoto nelle righe:\n2 - Corsa (FC: data di nascita mancante)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.atleta.toStdString());
        EditorFixture e;
        completaArchivi(e);
        // 45 kg as the programme editor once kept it and as the template window lays it, 15
        // repetitions, and 80,55 under a unit of one decimal, which the cell shows cut.
        ASSERT_TRUE(e.state.db.exec(
            "INSERT INTO TabUnitaMisura VALUES ('PC', 'Percentuale', 1.0, '###.#');"
            "INSERT INTO Specialita VALUES ('00002', '00007', 'Carichi', "
            "'2#Squat#1#BIL#0##0##KG#99999#1#FMAX#^99#Corsa#6#TAPIS#0##0##FC#99999#8#RAERO#^"
            "4#Lat machine#4#CAVI#0##0##KG#004500#3#IPERT#^10#Crunch#9#CORPO#0##0##UN#000015#12#ADDOM#^"
            "1#Panca piana#1#BIL#0##0##PC#008055#3#IPERT#^4#Lat machine#4#CAVI#0##0##KG#045.50#3#IPERT#^',"
            " 'Lumaro', '2026-01-01');"))
            << e.state.db.lastError().toStdString();
        frmAllenamenti &w = *e.w;
        e.nuovo();
        scegli(e, 0, c.atleta);
        scegli(e, 1, "00002");
        scegli(e, 2, "1");
        scegli(e, 3, "00004");
        scegli(e, 4, "00002");
        {
            MessageAnswers box(QStringList(c.messaggi.size(), "Ok"));
            scegli(e, 5, "00007");
            EXPECT_EQ(box.messages, c.messaggi);
        }
        chiudiListe(w);
        {
            MessageAnswers box{QStringList()}; // a new programme is stored unasked
            e.press(4);
        }
        ASSERT_EQ(w.iModo, 2);
        const qint32 numero = w.lNumeroAllenamento;
        const QStringList prima = righeSalvate(e, numero);
        const QString attesi[] = {c.kg, c.fc, "04500", "015", "008055", "04550"};
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(modKorlib::CampiDellaRiga(prima.value(r - 1))[9].toStdString(), attesi[r - 1].toStdString())
                << "row " << r;

        w.ssCmb[0]->setValue(c.atleta);
        e.search(c.rigaElenco);
        ASSERT_EQ(w.lNumeroAllenamento, numero);
        e.press(1); // Modifica
        digitaEsercizio(e, 7, "5");
        ASSERT_EQ(w.Griglia->cella(7, GrigliaAllenamento::Esercizio)->Text(), "Leg press");
        EditorFixture::answer([&] { e.press(4); }, "No"); // in place
        ASSERT_EQ(w.iModo, 2);
        const QStringList dopo = righeSalvate(e, numero);
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(dopo.value(r - 1).toStdString(), prima.value(r - 1).toStdString()) << "row " << r;
        EXPECT_EQ(modKorlib::CampiDellaRiga(dopo.value(6))[1], "Leg press");
    }
}
