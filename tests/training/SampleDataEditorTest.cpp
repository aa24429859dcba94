// The sample data as a coach first tries them in the programme editor: F5 proposes a load in
// kilograms from the athlete's body weight, "Visione" of the sample pyramidal programme opens the
// pyramidal viewer with its step loads, and every sample programme is one the editor could have
// stored: each workout keeps the rules the editor holds a workout to, and a programme opened with
// "Modifica", passed through by Tab, its grid included, and saved is stored again as it was.
#include "GridFixture.h"
#include "ModalAnswerer.h"
#include "PassaggioTab.h"
#include "PersistenzaFixture.h"
#include "RegoleSuArchivi.h"
#include "StartedProgram.h"
#include "archives/LookupView.h"
#include "base/modStd.h"
#include "calc/OperazioniRighe.h"
#include "calc/PercentualeScarico.h"
#include "calc/TestoEsercizi.h"
#include "core/CommandBar.h"
#include "core/frmMain.h"
#include "core/modStdAvvio.h"
#include "db/RecordsetModel.h"
#include "forms/DataGrid.h"
#include "training/frmShowPir.h"

#include <QHash>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kRicerca = 3;
constexpr int kVisione = 5;

} // namespace

TEST(SampleData, F5ProposesALoadInKilogramsForBothSexes)
{
    GridFixture e;
    // Rossi Marco weighs 78.5 kg, Bianchi Giulia 58 kg; the loads are their exercise's percentages.
    struct Case { const char *athlete; qint16 ese; const char *shown; };
    const Case cases[] = {
        {"00001", 1, "062.80"}, // Panca piana, 80 %
        {"00002", 1, "029.00"}, //              50 %
        {"00001", 2, "094.20"}, // Squat, 120 %
        {"00002", 2, "052.20"}, //        90 %
        {"00001", 5, "157.00"}, // Leg press, 200 %
        {"00002", 5, "092.80"}, //            160 %
        {"00001", 9, "027.48"}, // Rematore con manubrio, 35 % (27.475 kg to the nearest hundredth)
        {"00002", 9, "014.50"}, //                        25 %
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.athlete) + " " + std::to_string(c.ese));
        e.w->ssCmb[0]->setValue(c.athlete);
        e.setRow(0, 1, c.ese, "KG", "");
        e.focusCell(1, 10);
        MessageAnswers none; // a box fails the test with its text
        e.key(Qt::Key_F5);
        EXPECT_EQ(e.cell(1, 10)->Text(), c.shown) << c.athlete << " " << c.ese;
    }
}

TEST(SampleData, VisioneOfThePyramidalProgrammeShowsItsStepLoads)
{
    StartedProgram program;
    program.start();
    QString titolo;
    QStringList testa, carichi, ripetizioni;
    ModalAnswerer editor([&](QWidget *modal) {
        auto *e = static_cast<frmAllenamenti *>(modal);
        ModalAnswerer lista([&](QWidget *m) {
            auto *view = static_cast<LookupView *>(m);
            const int colonna = view->dbgVisione->recordsetModel()->fieldColumn("NumeroAllenamento");
            for (int r = 0; r < view->dbgVisione->Rows(); ++r)
                if (view->dbgVisione->cellValue(r, colonna).toInt() == 10)
                    view->dbgVisione->setCurrentRow(r);
            QTest::keyClick(view->dbgVisione, Qt::Key_Return);
        }, "LookupView");
        e->SSPanel1->ssCmd[kRicerca]->click();
        ModalAnswerer viewer([&](QWidget *m) {
            auto *w = static_cast<frmShowPir *>(m);
            titolo = w->windowTitle();
            auto casella = [&](int k) { return w->Text1[std::size_t(100 + k)]->text(); };
            for (int k = 0; k < 8; ++k)
                testa << casella(k);
            for (int p = 0; p < 7; ++p) {
                carichi << casella(10 + p);
                ripetizioni << casella(20 + p);
            }
            testa << casella(30) << casella(31);
            w->Command2->click();
        }, "frmShowPir");
        EXPECT_TRUE(e->SSPanel1->isEnabled(kVisione));
        e->SSPanel1->ssCmd[kVisione]->click();
        EXPECT_TRUE(viewer.answered());
        modal->close();
    }, "frmAllenamenti");
    modStd::mainWindow()->OpenByKey("K12");
    ASSERT_TRUE(editor.answered());
    EXPECT_EQ(titolo, "Visione Allenamento Piramidale - Sig: Bianchi Giulia");
    // Squat from 50 kg over the steps of "Forza massima": 70 % to 100 %, rounded to the 2.5 kg of "KG".
    EXPECT_EQ(testa, QStringList({"2 - Squat", "BIL", "LIBERA", "", "S02", "KG", "1155", "L", "03.00", "03.00"}));
    EXPECT_EQ(carichi, QStringList({"35", "37,5", "40", "42,5", "45", "47,5", "50"}));
    EXPECT_EQ(ripetizioni, QStringList({"8", "6", "5", "4", "3", "2", "1"}));
}

namespace {

constexpr int kModifica = 1;
constexpr int kSalva = 4;

// Workout t as the editor holds it, in the form a save writes it: typology, speciality, the three
// loads, the unloading percentage and the rows.
QStringList nellEditor(const frmAllenamenti &w, int t)
{
    const CampiSeduta campi = w.campiSeduta(t);
    const auto numero = [](const kxTBox *f) { return QString::number(modStd::NumeroDaTesto(f->Value())); };
    return {campi.Tipologia->Value(),       campi.Specialita->Value(),
            numero(campi.CaricoMinimo),     numero(campi.CaricoMassimo),
            numero(campi.CaricoLimite),     numero(campi.PercentualeScarico),
            modKorlib::EserciziInTesto(w.objSeduteMaschera[t], modKorlib::tFormaNumeri::Allenamento).value_or("#")};
}

// Workout t of programme n as stored, in the same form.
QStringList registrata(EditorFixture &e, qint32 n, int t)
{
    const auto colonna = [&](const char *c) {
        return e.state.db.scalar(QString("SELECT %1 FROM DettaglioAllenamenti WHERE NumeroAllenamento = %2 AND "
                                         "FlagAllenamento = '%3'").arg(c).arg(n).arg(t));
    };
    const auto numero = [&](const char *c) { return QString::number(colonna(c).toDouble()); };
    return {colonna("Tipologia"),    colonna("Specialita"),   numero("CaricoMinimo"), numero("CaricoMassimo"),
            numero("CaricoLimite"),  numero("PercentualeScarico"), colonna("Esercizi")};
}

// Every stored workout of programme n, each in one line of all its columns but the date of the change
// (the rows' text in full, zeros included).
QStringList seduteRegistrate(EditorFixture &e, qint32 n)
{
    return e.state.db
        .scalar(QString("SELECT group_concat(FlagAllenamento || '|' || Tipologia || '|' || Specialita || '|' || "
                        "CaricoMinimo || '|' || CaricoMassimo || '|' || CaricoLimite || '|' || PercentualeScarico "
                        "|| '|' || hex(Esercizi), ';') FROM (SELECT * FROM DettaglioAllenamenti WHERE "
                        "NumeroAllenamento = %1 ORDER BY FlagAllenamento)")
                    .arg(n))
        .split(u';');
}

} // namespace

// A coach opens each sample programme, "Modifica", passes through the header and every grid cell of
// every workout he can reach by Tab and presses "Salva": what the editor then holds is what is stored,
// and the database holds the same programme rows as before, nothing dropped or changed. A maximum load
// beside a limit load, for one, would lose the limit as the focus leaves "Carico Max"; a load stored in
// another text than the one its cell keeps ("003000" for the five places of "MT") would be written
// back in that text by the next save that writes.
TEST(SampleData, EveryProgrammeIsStoredAgainAsItWasByTheEditor)
{
    TempDatabase campione(TempDatabase::WithSampleData);
    const QList<qint32> programmi = passaggio::programmi(campione);
    ASSERT_GE(programmi.size(), 3);
    for (const qint32 n : programmi) {
        SCOPED_TRACE("programme " + std::to_string(n));
        EditorFixture e(EditorFixture::DelCampione);
        frmAllenamenti &w = *e.w;
        const QStringList prima = instantanea(e).split(u';'); // row by row, for the report
        passaggio::apri(e, n);
        ASSERT_EQ(w.lNumeroAllenamento, n);
        e.press(kModifica);
        ASSERT_EQ(w.iModo, frmAllenamenti::Modifica);

        const QStringList passati = passaggio::passaLeTestate(e, passaggio::Griglia::Tutta);
        for (int t = 0; t < CampiSeduta::kSedute; ++t) {
            if (!w.SSTab1->isTabEnabled(t))
                continue;
            SCOPED_TRACE("workout " + std::to_string(t + 1));
            const CampiSeduta campi = w.campiSeduta(t);
            const QList<QWidget *> testata = {campi.Tipologia, campi.Specialita, campi.CaricoMinimo,
                                              campi.CaricoMassimo, campi.PercentualeScarico};
            for (const QWidget *campo : testata)
                EXPECT_TRUE(passati.contains(campo->objectName()))
                    << campo->objectName().toStdString() << " not passed by Tab";
            EXPECT_EQ(nellEditor(w, t), registrata(e, n, t));
        }

        {
            Boxes risposte({"No"}); // "Salvataggio in data odierna?"
            e.press(kSalva);
            EXPECT_EQ(avvisi(risposte.messages), QStringList{});
        }
        EXPECT_EQ(w.iModo, frmAllenamenti::Visualizzato);
        EXPECT_EQ(instantanea(e).split(u';'), prima);

        // A save that writes (the unloading percentage typed again as it was) stores the workouts as
        // they were, all seven of them, apart from the date of the change: the rows passed through by
        // Tab above, and the rows of the programme found again, which no Tab passed.
        const QStringList sedute = seduteRegistrate(e, n);
        EXPECT_EQ(sedute.size(), CampiSeduta::kSedute);
        for (const bool ritrovato : {false, true}) {
            SCOPED_TRACE(ritrovato ? "found again" : "passed through");
            if (ritrovato)
                passaggio::apri(e, n);
            e.press(kModifica);
            e.clickInto(5);
            const QString scarico = w.medField[5]->Text();
            QTest::keyClick(e.edit(5), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e.edit(5), scarico);
            QTest::keyClick(e.edit(5), Qt::Key_Tab);
            settle();
            Boxes ancora({"No"});
            e.press(kSalva);
            EXPECT_EQ(avvisi(ancora.messages), QStringList{});
            EXPECT_EQ(w.iModo, frmAllenamenti::Visualizzato);
            EXPECT_EQ(seduteRegistrate(e, n), sedute);
        }
    }
}

namespace {

// One stored workout of a sample programme, with what its programme says.
struct SedutaCampione
{
    qint32 numero = 0;
    int flag = 0;
    QString atleta, qualifica, ciclicita, periodizzazione;
    QString tipologia, specialita;
    double minimo = 0, massimo = 0, limite = 0, scarico = 0;
    QString esercizi;
    clsAllenamento righe; // the rows read from esercizi
};

// The archives the rules are checked against: the sample database on the catalogue's connection.
struct ArchiviCampione
{
    ProgramState state;
    RegoleSuArchivi righe{RegoleRiga::Griglia()};

    bool esiste(const QString &sql) { return state.db.scalar(sql).toInt() > 0; }
    bool inLista(const char *lista, const QString &codice)
    {
        return esiste(
            QString("SELECT count(*) FROM TabVarie WHERE IDTabella = '%1' AND Codice = '%2'").arg(lista, codice));
    }

    QList<SedutaCampione> sedute()
    {
        QList<SedutaCampione> out;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(state.db.handle(),
                           "SELECT d.NumeroAllenamento, d.FlagAllenamento, t.CodiceSoggetto, t.Qualifica, t.Ciclicita, "
                           "t.Periodizzazione, d.Tipologia, d.Specialita, d.CaricoMinimo, d.CaricoMassimo, "
                           "d.CaricoLimite, d.PercentualeScarico, d.Esercizi FROM DettaglioAllenamenti d "
                           "JOIN TestataAllenamenti t USING (NumeroAllenamento) ORDER BY 1, 2",
                           -1, &st, nullptr);
        const auto testo = [&](int c) {
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)),
                                     sqlite3_column_bytes(st, c));
        };
        while (sqlite3_step(st) == SQLITE_ROW) {
            SedutaCampione s{sqlite3_column_int(st, 0), testo(1).toInt(), testo(2), testo(3), testo(4), testo(5),
                             testo(6), testo(7), sqlite3_column_double(st, 8), sqlite3_column_double(st, 9),
                             sqlite3_column_double(st, 10), sqlite3_column_double(st, 11), testo(12), {}};
            modKorlib::tOpzioniLettura opzioni; // the loads as the editor reads them, nothing worked out
            opzioni.carichi = modKorlib::tFormaCarico::ComeScritto;
            modKorlib::EserciziDaTesto(s.righe, s.esercizi, opzioni);
            out << s;
        }
        sqlite3_finalize(st);
        return out;
    }
};

// A rule the editor holds a workout to: what breaks it, or nothing.
struct Regola
{
    const char *nome;
    std::function<QString(const SedutaCampione &, ArchiviCampione &)> violazione;
};

bool intero(double x) { return x >= 0 && x == std::floor(x); }

// A code of a row, looked up as the grid looks a typed one up: found, with the text the row holds
// (and no text for no code).
QString codice(ArchiviCampione &a, RegoleRiga::Campo campo, const char *cosa, qint16 numero, const QString &testo)
{
    if (numero == 0)
        return testo.isEmpty() ? QString() : QString("%1 0 with \"%2\"").arg(cosa, testo);
    const RegoleRiga::Voce voce = a.righe.regole.cerca(campo, QString::number(numero));
    if (!voce.trovata || voce.testo != testo)
        return QString("%1 %2 \"%3\" (the archive: \"%4\")").arg(cosa).arg(numero).arg(testo, voce.testo);
    return {};
}

const Regola kRegole[] = {
    {"the programme's lists offer its codes", [](const SedutaCampione &s, ArchiviCampione &a) {
         // The periodisations a cyclicity offers: below the pyramidal one for 1, above it for 2, it for 3.
         static const QHash<QString, QString> confronto = {{"1", "< '00014'"}, {"2", "> '00014'"}, {"3", "= '00014'"}};
         if (!a.esiste(QString("SELECT count(*) FROM Anagrafica WHERE CodiceSoggetto = '%1'").arg(s.atleta)))
             return QString("athlete %1").arg(s.atleta);
         if (!a.inLista("002", s.qualifica))
             return QString("qualification %1").arg(s.qualifica);
         if (!a.inLista("004", s.ciclicita) || !confronto.contains(s.ciclicita))
             return QString("cyclicity %1").arg(s.ciclicita);
         if (!a.esiste(QString("SELECT count(*) FROM TabVarie WHERE IDTabella = '003' AND Codice = '%1' AND Codice %2")
                           .arg(s.periodizzazione, confronto.value(s.ciclicita))))
             return QString("periodisation %1 under cyclicity %2").arg(s.periodizzazione, s.ciclicita);
         return QString();
     }},
    {"a workout the programme does not read is empty", [](const SedutaCampione &s, ArchiviCampione &) {
         // Only a "Composto" programme opens its seven tabs; the others are read from workout 1 alone,
         // and a save writes their other workouts empty.
         if (s.ciclicita == "2" || s.flag == 0)
             return QString();
         const bool vuota = s.tipologia.isEmpty() && s.specialita.isEmpty() && s.minimo == 0 && s.massimo == 0
                            && s.limite == 0 && s.scarico == 0 && !modKorlib::ConEsercizi(s.righe);
         return vuota ? QString() : QString("workout %1 holds something").arg(s.flag + 1);
     }},
    {"typology and speciality are in the archives", [](const SedutaCampione &s, ArchiviCampione &a) {
         if (!s.tipologia.isEmpty() && !a.inLista("001", s.tipologia))
             return QString("typology %1").arg(s.tipologia);
         if (!s.specialita.isEmpty()
             && !a.esiste(QString("SELECT count(*) FROM Specialita WHERE CodTipologia = '%1' AND CodElemento = '%2'")
                              .arg(s.tipologia, s.specialita)))
             return QString("speciality %1 under typology \"%2\"").arg(s.specialita, s.tipologia);
         return QString();
     }},
    {"a maximum load leaves no limit load", [](const SedutaCampione &s, ArchiviCampione &) {
         return s.massimo != 0 && s.limite != 0 ? QString("max %1 beside limit %2").arg(s.massimo).arg(s.limite)
                                                : QString();
     }},
    {"loads are whole numbers", [](const SedutaCampione &s, ArchiviCampione &) {
         return intero(s.minimo) && intero(s.massimo) && intero(s.limite)
                    ? QString()
                    : QString("%1 / %2 / %3").arg(s.minimo).arg(s.massimo).arg(s.limite);
     }},
    {"\"% Scarico\" is a whole percentage from 0 to 100", [](const SedutaCampione &s, ArchiviCampione &) {
         return modKorlib::ScaricoAmmesso(s.scarico) ? QString() : QString::number(s.scarico);
     }},
    {"the rows are stored as the editor writes them", [](const SedutaCampione &s, ArchiviCampione &a) {
         // The editor holds each load in the text its cell keeps ("UN#015#", not "UN#000015#").
         clsAllenamento righe = s.righe;
         for (int r = 1; r <= 20; ++r) {
             clsRecord &x = righe.Item(modKorlib::ChiaveRiga(r));
             if (!x.Carico().isEmpty())
                 x.setCarico(a.righe.regole.caricoDelCampo(x.Carico(), x.UM()).value_or(x.Carico()));
         }
         const std::optional<QString> scritto = modKorlib::EserciziInTesto(righe, modKorlib::tFormaNumeri::Allenamento);
         return scritto == s.esercizi ? QString() : QString("written again: %1").arg(scritto.value_or("#"));
     }},
    {"the rows follow one another", [](const SedutaCampione &s, ArchiviCampione &) {
         if (const int r = modKorlib::PrimaRigaSenzaEsercizio(s.righe))
             return QString("row %1 has no exercise").arg(r);
         return modKorlib::RigheEscluse(s.righe).isEmpty() ? QString() : QString("rows after an empty row");
     }},
    {"the rows' codes are in the archives, with their texts", [](const SedutaCampione &s, ArchiviCampione &a) {
         // The grid keeps a code with its archive's text, and a cell left blank takes both away: a text
         // without its code (a grip 0 holding a pace) goes as the coach tabs through the row.
         using C = RegoleRiga::Campo;
         for (const clsRecord &x : s.righe) {
             if (x.numEse() == 0)
                 continue;
             const RegoleRiga::Voce unita = a.righe.regole.cerca(C::Unita, x.UM());
             const QString rotti[] = {
                 codice(a, C::Esercizio, "exercise", x.numEse(), x.desEse()),
                 codice(a, C::Attrezzo, "equipment", x.numAtt(), x.desAtt()),
                 codice(a, C::Modalita, "modality", x.numMod(), x.desMod()),
                 codice(a, C::Impugnatura, "grip", x.numImp(), x.desImp()),
                 codice(a, C::Qualita, "quality", x.numQua(), x.desQua()),
                 x.UM().isEmpty() || (unita.trovata && unita.testo == x.UM()) ? QString() : "unit " + x.UM(),
             };
             for (const QString &rotto : rotti)
                 if (!rotto.isEmpty())
                     return QString("%1: %2").arg(x.desEse(), rotto);
         }
         return QString();
     }},
    {"each load is the number its unit's cell shows", [](const SedutaCampione &s, ArchiviCampione &a) {
         for (const clsRecord &x : s.righe)
             if (!x.Carico().isEmpty() && !a.righe.regole.caricoMostratoEsatto(x.Carico(), x.UM()))
                 return QString("%1: %2 under %3").arg(x.desEse(), x.Carico(), x.UM());
         return QString();
     }},
};

} // namespace

// Each stored workout of the sample programmes keeps the rules the editor holds a workout to, so
// that the coach who opens one finds it as it is stored and can store it again unchanged.
TEST(SampleData, EveryWorkoutKeepsTheEditorsRules)
{
    ArchiviCampione archivi;
    const QList<SedutaCampione> sedute = archivi.sedute();
    ASSERT_GE(sedute.size(), 3);
    QStringList violate;
    for (const SedutaCampione &s : sedute)
        for (const Regola &regola : kRegole)
            if (const QString v = regola.violazione(s, archivi); !v.isEmpty())
                violate << QString("programme %1, workout %2, %3: %4")
                               .arg(s.numero).arg(s.flag + 1).arg(regola.nome, v);
    EXPECT_EQ(violate, QStringList{});
}
