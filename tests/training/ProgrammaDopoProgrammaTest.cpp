// The programme editor shows each programme in its own state: nothing of the programme shown before
// (a field greyed or marked changed, a grid row marked changed, the grid's current cell, a field
// waiting for its check) survives into the next one shown in the same window. Each workout's limit
// load is greyed exactly where its maximum is not 0 whenever workouts are shown, and a programme
// opened after another is stored again by an unchanged "Salva" as it is in a window just opened:
// not at all.
#include "PassaggioTab.h"
#include "PersistenzaFixture.h"

#include <QLabel>
#include <variant>

namespace {

// The command bar's buttons the coach presses here.
constexpr int kModifica = 1, kAnnulla = 2, kSalva = 4, kCopia = 9, kIncolla = 10, kPrecedente = 15, kSeguente = 16;

// Rossi Marco's sample programmes, rows 1 and 2 of the programme list: the strength programme, its
// workout 1 with "Carico Max" 6.000 and no limit, and the running programme, its maximum 0.
constexpr qint32 kForza = 1;
constexpr qint32 kCorsa = 20;
constexpr int kRigaForza = 0;
constexpr int kRigaCorsa = 1;

// Workout 1's maximum and limit load as stored.
QString massimoELimite(EditorFixture &e, qint32 numero)
{
    return e.state.db.scalar(QString("SELECT CaricoMassimo || '|' || CaricoLimite FROM DettaglioAllenamenti "
                                     "WHERE NumeroAllenamento = %1 AND FlagAllenamento = '0'")
                                 .arg(numero));
}

// A click into a field, where a coach clicks: whether the field took the focus.
bool clicca(EditorFixture &e, int field)
{
    e.activate();
    QLineEdit *t = e.edit(field);
    QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, QPoint(3, t->height() / 2));
    settle();
    return t->hasFocus();
}

void tab()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
}

// "Salva", "No" to "Salvataggio in data odierna?": no other box.
void salva(EditorFixture &e)
{
    Boxes risposte({"No"});
    e.press(kSalva);
    EXPECT_EQ(avvisi(risposte.messages), QStringList{});
}

// The strength programme's limit greyed as the coach leaves its "Carico Max", and the programme saved.
void grigiaIlLimite(EditorFixture &e)
{
    e.press(kModifica);
    ASSERT_TRUE(clicca(e, CampiSeduta::caricoMassimo(0)));
    tab();
    ASSERT_FALSE(e.w->campiSeduta(0).CaricoLimite->Enabled());
    salva(e);
}

} // namespace

// Shown, the strength programme's maximum greys its limit, as leaving "Carico Max" would: a click
// into it does nothing, the digits typed there go nowhere, and "Salva" keeps the programme as stored,
// a maximum and no limit, instead of both.
TEST(ProgrammaDopoProgramma, AMaximumShownGreysItsLimitLoad)
{
    EditorFixture e(EditorFixture::DelCampione);
    frmAllenamenti &w = *e.w;
    const QStringList prima = instantanea(e).split(u';'); // row by row, for the report
    e.search(kRigaForza);
    ASSERT_EQ(w.lNumeroAllenamento, kForza);
    e.press(kModifica);
    ASSERT_EQ(w.campiSeduta(0).CaricoMassimo->Text(), "6.000");

    EXPECT_FALSE(w.campiSeduta(0).CaricoLimite->Enabled());
    EXPECT_FALSE(clicca(e, CampiSeduta::caricoLimite(0)));
    QTest::keyClicks(e.edit(CampiSeduta::caricoLimite(0)), "8000");
    tab();
    salva(e);
    EXPECT_EQ(massimoELimite(e, kForza).toStdString(), "6000.0|0.0");
    EXPECT_EQ(instantanea(e).split(u';'), prima);
}

// The strength programme's limit greyed by leaving its "Carico Max" and saved; the running programme
// then found, its maximum 0, takes a limit load typed as in a window just opened.
TEST(ProgrammaDopoProgramma, ALimitGreyedInOneProgrammeIsTypedInTheNextWithoutMaximum)
{
    EditorFixture e(EditorFixture::DelCampione);
    frmAllenamenti &w = *e.w;
    e.search(kRigaForza);
    ASSERT_EQ(w.lNumeroAllenamento, kForza);
    ASSERT_NO_FATAL_FAILURE(grigiaIlLimite(e));

    e.search(kRigaCorsa);
    ASSERT_EQ(w.lNumeroAllenamento, kCorsa);
    e.press(kModifica);
    EXPECT_TRUE(w.campiSeduta(0).CaricoLimite->Enabled());
    ASSERT_TRUE(clicca(e, CampiSeduta::caricoLimite(0)));
    QTest::keyClicks(e.edit(CampiSeduta::caricoLimite(0)), "8000");
    tab();
    salva(e);
    EXPECT_EQ(massimoELimite(e, kCorsa).toStdString(), "0.0|8000.0");
}

namespace {

// A way workouts come to be shown, from a window just opened, and where the seven workouts' limits can
// then be typed ('+') or are greyed ('-'): the running programme's maximum is 0, the strength
// programme's 6.000 in workout 1.
struct Via
{
    const char *nome;
    std::function<void(EditorFixture &)> mostra;
    const char *limiti;
};

// The running programme stored as "Composto" (seven workouts in sequence, under a periodisation of
// that cyclicity), its workout 3 with a maximum of 4.000: a limit greyed after the first workout.
void corsaConMassimoInTerza(EditorFixture &e)
{
    ASSERT_TRUE(e.state.db.exec(QString("UPDATE TestataAllenamenti SET Ciclicita = '2', Periodizzazione = '00016' "
                                        "WHERE NumeroAllenamento = %1; UPDATE DettaglioAllenamenti SET "
                                        "CaricoMassimo = 4000 WHERE NumeroAllenamento = %1 AND FlagAllenamento = '2'")
                                    .arg(kCorsa)))
        << e.state.db.lastError().toStdString();
    passaggio::apri(e, kCorsa);
    ASSERT_EQ(e.w->lNumeroAllenamento, kCorsa);
    ASSERT_EQ(e.w->campiSeduta(2).CaricoMassimo->Text(), "4.000");
}

// "Cancella Allenamento" (Ctrl+R) from the first row of workout `scheda`'s grid, its tab clicked.
void cancellaAllenamento(EditorFixture &e, int scheda)
{
    QTabBar *schede = e.w->SSTab1->tabBar();
    QTest::mouseClick(schede, Qt::LeftButton, Qt::NoModifier, schede->tabRect(scheda).center());
    settle();
    QLineEdit *esercizio = e.w->Griglia->cella(1, GrigliaAllenamento::EsN)->findChild<QLineEdit *>();
    QTest::mouseClick(esercizio, Qt::LeftButton, Qt::NoModifier, QPoint(3, esercizio->height() / 2));
    settle();
    ASSERT_TRUE(esercizio->hasFocus());
    QTest::keyClick(esercizio, Qt::Key_R, Qt::ControlModifier);
    settle();
}

const Via kVie[] = {
    {"\"Seguente\" from the strength programme to the running one",
     [](EditorFixture &e) { e.search(kRigaForza); grigiaIlLimite(e); e.press(kSeguente); }, "+++++++"},
    {"\"Precedente\" from the running programme to the strength one",
     [](EditorFixture &e) { e.search(kRigaCorsa); e.press(kPrecedente); }, "-++++++"},
    {"\"Incolla\" of the running programme over the strength one",
     [](EditorFixture &e) {
         e.search(kRigaCorsa);
         e.press(kCopia);
         e.search(kRigaForza);
         grigiaIlLimite(e);
         e.press(kModifica);
         e.press(kIncolla);
     }, "+++++++"},
    {"\"Incolla\" of the strength programme over the running one",
     [](EditorFixture &e) {
         e.search(kRigaForza);
         e.press(kCopia);
         e.search(kRigaCorsa);
         e.press(kModifica);
         e.press(kIncolla);
     }, "-++++++"},
    {"\"Nuovo\" after the strength programme",
     [](EditorFixture &e) { e.search(kRigaForza); grigiaIlLimite(e); e.nuovo(); }, "+++++++"},
    {"\"Annulla\" after the strength programme",
     [](EditorFixture &e) { e.search(kRigaForza); grigiaIlLimite(e); e.press(kAnnulla); }, "+++++++"},
    {"a programme of seven workouts found, a maximum in workout 3", corsaConMassimoInTerza, "++-++++"},
    {"\"Cancella Allenamento\" of workout 2 moving workout 3's maximum up",
     [](EditorFixture &e) {
         corsaConMassimoInTerza(e);
         e.press(kModifica);
         cancellaAllenamento(e, 1);
         ASSERT_EQ(e.w->campiSeduta(1).CaricoMassimo->Text(), "4.000");
     }, "+-+++++"},
};

} // namespace

// However workouts come to be shown, each limit load can be typed exactly where its maximum is 0, and
// the figures stay as they came.
TEST(ProgrammaDopoProgramma, EveryWayOfShowingWorkoutsGivesEachLimitItsMaximumsState)
{
    for (const Via &via : kVie) {
        SCOPED_TRACE(via.nome);
        EditorFixture e(EditorFixture::DelCampione);
        ASSERT_NO_FATAL_FAILURE(via.mostra(e));
        QString limiti;
        QStringList massimi;
        for (int t = 0; t < CampiSeduta::kSedute; ++t) {
            const CampiSeduta seduta = e.w->campiSeduta(t);
            limiti += seduta.CaricoLimite->Enabled() ? u'+' : u'-';
            massimi << seduta.CaricoMassimo->Text();
        }
        EXPECT_EQ(limiti.toStdString(), via.limiti) << "maxima " << massimi.join(' ').toStdString();
        EXPECT_EQ(e.w->campiSeduta(0).CaricoLimite->Text().toStdString(), "0");
    }
}

// The strength programme found, then the running programme: "Modifica", a click on the grid's first
// row, Tab through the grid and "Salva" write nothing, as in a window just opened on it.
TEST(ProgrammaDopoProgramma, AnUnchangedSaveOfTheProgrammeOpenedSecondWritesNothing)
{
    GridFixture e(EditorFixture::DelCampione);
    frmAllenamenti &w = *e.w;
    e.search(kRigaForza);
    ASSERT_EQ(w.lNumeroAllenamento, kForza);
    e.search(kRigaCorsa);
    ASSERT_EQ(w.lNumeroAllenamento, kCorsa);
    const QStringList prima = instantanea(e).split(u';'); // row by row, for the report
    e.press(kModifica);
    QLineEdit *esercizio = e.cell(1, GrigliaAllenamento::EsN)->findChild<QLineEdit *>();
    QTest::mouseClick(esercizio, Qt::LeftButton, Qt::NoModifier, QPoint(3, esercizio->height() / 2));
    settle();
    ASSERT_EQ(e.focused(), "1,1");
    for (int passi = 0; passi < 140; ++passi)
        tab();
    ASSERT_EQ(e.focused(), "1,1"); // seven cells of twenty rows taking the keys, and round again
    salva(e);
    EXPECT_EQ(w.iModo, frmAllenamenti::Visualizzato);
    EXPECT_EQ(instantanea(e).split(u';'), prima);
}

namespace {

// What the coach does to the window: a sample programme found by "Ricerca" (its number), a new
// programme begun, or "Annulla".
enum class Azione { Nuovo, Annulla };
using Passo = std::variant<qint32, Azione>;

QString nome(const Passo &p)
{
    if (const qint32 *n = std::get_if<qint32>(&p))
        return QString("programme %1").arg(*n);
    return std::get<Azione>(p) == Azione::Nuovo ? "a new programme" : "\"Annulla\"";
}

// The window as the coach finds it: the mode, the toolbar, what would be asked on closing, every
// list's and field's value, text and whether it takes the keys, the heart-rate caption, the tabs,
// each workout's rows, every grid cell and where a click on a row of the grid leads.
QStringList finestra(const EditorFixture &e)
{
    const frmAllenamenti &w = *e.w;
    const auto stato = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    QStringList out;
    out << QString("mode %1, buttons %2, pending %3").arg(w.iModo).arg(e.buttons(), stato(w.inSospeso()));
    for (const DataCombo *c : w.ssCmb)
        out << QString("%1 %2 \"%3\" %4")
                   .arg(c->objectName(), c->Value(), c->Text(), stato(!c->testAttribute(Qt::WA_ForceDisabled)));
    for (const kxTBox *f : w.medField)
        out << QString("%1 \"%2\" %3").arg(f->objectName(), f->Text(), stato(f->Enabled()));
    out << w.lblFC->text();
    for (int t = 0; t < CampiSeduta::kSedute; ++t)
        out << QString("workout %1 %2%3: %4")
                   .arg(t + 1)
                   .arg(stato(w.SSTab1->isTabEnabled(t)), w.SSTab1->currentIndex() == t ? " current" : "",
                        modKorlib::EserciziInTesto(w.objSeduteMaschera[t], modKorlib::tFormaNumeri::Allenamento)
                            .value_or("#"));
    const GrigliaAllenamento &g = *w.Griglia;
    for (int r = 0; r < GrigliaAllenamento::kRighe; ++r) {
        QStringList celle;
        for (int c = 0; c < GrigliaAllenamento::kColonne; ++c)
            celle << g.cella(r, c)->Text() + (g.cella(r, c)->Enabled() ? "" : "~");
        out << "grid " + celle.join('|');
    }
    out << QString("grid cell %1,%2").arg(g.iRigaGriglia).arg(g.iColonnaGriglia);
    return out;
}

// A step as the coach takes it. A programme found is then changed as a coach checks it: "Modifica",
// Tab through every workout he can reach, its grid included, and "Salva", which writes nothing. A new
// programme gets its athlete, a maximum load (which greys the limit as the field is left) and a click
// into the grid's third row.
void esegui(EditorFixture &e, const Passo &passo)
{
    frmAllenamenti &w = *e.w;
    if (const qint32 *n = std::get_if<qint32>(&passo)) {
        passaggio::apri(e, *n);
        ASSERT_EQ(w.lNumeroAllenamento, *n);
        ASSERT_EQ(w.iModo, frmAllenamenti::Visualizzato);
        return;
    }
    if (std::get<Azione>(passo) == Azione::Annulla) {
        e.press(kAnnulla);
        return;
    }
    e.nuovo();
    ASSERT_EQ(w.iModo, frmAllenamenti::Nuovo);
}

void cambiaComeUnCoach(EditorFixture &e, const Passo &passo)
{
    frmAllenamenti &w = *e.w;
    if (std::holds_alternative<qint32>(passo)) {
        const QStringList prima = instantanea(e).split(u';'); // row by row, for the report
        e.press(kModifica);
        passaggio::passaLeTestate(e, passaggio::Griglia::Tutta);
        salva(e);
        EXPECT_EQ(w.iModo, frmAllenamenti::Visualizzato);
        EXPECT_EQ(instantanea(e).split(u';'), prima) << "an unchanged \"Salva\" wrote";
    } else if (std::get<Azione>(passo) == Azione::Nuovo) {
        scegli(e, 0, "00001");
        chiudiListe(w);
        e.activate();
        ASSERT_TRUE(clicca(e, CampiSeduta::caricoMassimo(0)));
        QTest::keyClicks(e.edit(CampiSeduta::caricoMassimo(0)), "5000");
        tab();
        QLineEdit *carico = w.Griglia->cella(3, GrigliaAllenamento::Carico)->findChild<QLineEdit *>();
        QTest::mouseClick(carico, Qt::LeftButton, Qt::NoModifier, QPoint(3, carico->height() / 2));
        settle();
    }
}

struct Coppia
{
    Passo prima, poi;
    bool annullaFraLeDue; // "Annulla" pressed between them
};

// Every ordered pair of what the window can show (each sample programme, a new programme) and of what
// it then shows (each sample programme, a new programme, the window cleared by "Annulla"), with and
// without "Annulla" between them, where the window lets the coach go straight on: from a new programme
// only "Annulla" leads on, and "Ricerca" over a programme shown lists its athlete's programmes only.
QList<Coppia> coppie(TempDatabase &db)
{
    QHash<qint32, QString> atleta;
    QList<Passo> prima, poi;
    for (const qint32 n : passaggio::programmi(db)) {
        atleta.insert(n, db.scalar(QString("SELECT CodiceSoggetto FROM TestataAllenamenti WHERE "
                                           "NumeroAllenamento = %1").arg(n)));
        prima << n;
    }
    prima << Azione::Nuovo;
    poi = prima;
    poi << Azione::Annulla;
    const auto diretto = [&](const Passo &a, const Passo &b) {
        if (a == Passo(Azione::Nuovo))
            return b == Passo(Azione::Annulla);
        const qint32 *da = std::get_if<qint32>(&a), *a_ = std::get_if<qint32>(&b);
        return !da || !a_ || atleta.value(*da) == atleta.value(*a_);
    };
    QList<Coppia> out;
    for (const Passo &a : prima)
        for (const Passo &b : poi) {
            if (diretto(a, b))
                out << Coppia{a, b, false};
            if (b != Passo(Azione::Annulla))
                out << Coppia{a, b, true};
        }
    return out;
}

} // namespace

// For every pair, the window showing the second after the first is the window showing the second in a
// window just opened; and a programme shown second, passed through as a coach checks it and saved
// unchanged, is not written.
TEST(ProgrammaDopoProgramma, TheWindowShowsTheSecondAsAWindowJustOpenedShowsIt)
{
    TempDatabase campione(TempDatabase::WithSampleData);
    ASSERT_GE(passaggio::programmi(campione).size(), 3);
    QHash<QString, QStringList> appena; // the second, in a window just opened, by its name
    for (const Coppia &c : coppie(campione)) {
        SCOPED_TRACE((nome(c.prima) + (c.annullaFraLeDue ? ", \"Annulla\", " : ", then ") + nome(c.poi)).toStdString());
        if (!appena.contains(nome(c.poi))) {
            EditorFixture nuova(EditorFixture::DelCampione);
            if (c.poi != Passo(Azione::Annulla)) {
                ASSERT_NO_FATAL_FAILURE(esegui(nuova, c.poi));
            }
            appena.insert(nome(c.poi), finestra(nuova));
        }
        EditorFixture e(EditorFixture::DelCampione);
        ASSERT_NO_FATAL_FAILURE(esegui(e, c.prima));
        ASSERT_NO_FATAL_FAILURE(cambiaComeUnCoach(e, c.prima));
        if (c.annullaFraLeDue)
            esegui(e, Azione::Annulla);
        ASSERT_NO_FATAL_FAILURE(esegui(e, c.poi));
        EXPECT_EQ(finestra(e), appena.value(nome(c.poi)));
        ASSERT_NO_FATAL_FAILURE(cambiaComeUnCoach(e, c.poi));
    }
}

namespace {

// Empty in both of Rossi Marco's sample programmes.
constexpr int kRigaVuota = 6;

// A way the programme shown next comes after the strength programme, and the mode it leaves.
struct Seguito
{
    const char *nome;
    std::function<void(EditorFixture &)> mostra;
    qint16 modo;
};

const Seguito kSeguiti[] = {
    {"\"Seguente\" to the running programme", [](EditorFixture &e) { e.press(kSeguente); },
     frmAllenamenti::Visualizzato},
    {"the running programme found", [](EditorFixture &e) { passaggio::apri(e, kCorsa); }, frmAllenamenti::Visualizzato},
    {"\"Nuovo\"", [](EditorFixture &e) { e.nuovo(); }, frmAllenamenti::Nuovo},
};

} // namespace

// What the coach typed into the strength programme is no edit of the one shown next: a digit typed
// into an empty row's exercise and erased again before "Salva" is not brought back there by Ctrl+Z,
// and the programme shown next stays as it came, with nothing to store.
TEST(ProgrammaDopoProgramma, CtrlZInTheNextProgrammeBringsBackNothingTypedInTheOneBefore)
{
    for (const Seguito &s : kSeguiti) {
        SCOPED_TRACE(s.nome);
        GridFixture e(EditorFixture::DelCampione);
        frmAllenamenti &w = *e.w;
        QLineEdit *esercizio = e.cell(kRigaVuota, GrigliaAllenamento::EsN)->findChild<QLineEdit *>();
        const auto clicca = [&] {
            e.activate();
            QTest::mouseClick(esercizio, Qt::LeftButton, Qt::NoModifier, QPoint(3, esercizio->height() / 2));
            settle();
            ASSERT_TRUE(esercizio->hasFocus());
        };
        e.search(kRigaForza);
        ASSERT_EQ(w.lNumeroAllenamento, kForza);
        e.press(kModifica);
        ASSERT_NO_FATAL_FAILURE(clicca());
        QTest::keyClicks(esercizio, "5");
        QTest::keyClick(esercizio, Qt::Key_Backspace);
        tab();
        salva(e);
        ASSERT_NO_FATAL_FAILURE(s.mostra(e));
        ASSERT_EQ(w.iModo, s.modo);

        ASSERT_NO_FATAL_FAILURE(clicca());
        QTest::keyClick(esercizio, Qt::Key_Z, Qt::ControlModifier);
        settle();
        EXPECT_EQ(e.cell(kRigaVuota, GrigliaAllenamento::EsN)->Text(), "");
        EXPECT_EQ(w.iModo, s.modo);
        EXPECT_FALSE(w.righeDaSalvare());
        EXPECT_FALSE(w.inSospeso());
    }
}
