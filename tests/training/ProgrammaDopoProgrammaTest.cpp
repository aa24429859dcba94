// The programme editor shows each programme in its own state: each workout's limit load is greyed
// exactly where its maximum is not 0 whenever workouts are shown, whatever the programme shown before
// left it.
#include "PersistenzaFixture.h"

namespace {

constexpr int kModifica = 1;
constexpr int kSalva = 4;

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
    e.press(kModifica);
    ASSERT_TRUE(clicca(e, CampiSeduta::caricoMassimo(0)));
    tab();
    ASSERT_FALSE(w.campiSeduta(0).CaricoLimite->Enabled());
    salva(e);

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

constexpr int kAnnulla = 2;
constexpr int kCopia = 9;
constexpr int kIncolla = 10;
constexpr int kPrecedente = 15;
constexpr int kSeguente = 16;

// The strength programme's limit greyed as the coach leaves its "Carico Max", and the programme saved.
void grigiaIlLimite(EditorFixture &e)
{
    e.press(kModifica);
    ASSERT_TRUE(clicca(e, CampiSeduta::caricoMassimo(0)));
    tab();
    ASSERT_FALSE(e.w->campiSeduta(0).CaricoLimite->Enabled());
    salva(e);
}

// A way workouts come to be shown, from a window just opened, and whether workout 1's limit can then
// be typed: the running programme's maximum is 0, the strength programme's 6.000.
struct Via
{
    const char *nome;
    std::function<void(EditorFixture &)> mostra;
    bool limiteAperto;
};

const Via kVie[] = {
    {"\"Seguente\" from the strength programme to the running one",
     [](EditorFixture &e) { e.search(kRigaForza); grigiaIlLimite(e); e.press(kSeguente); }, true},
    {"\"Precedente\" from the running programme to the strength one",
     [](EditorFixture &e) { e.search(kRigaCorsa); e.press(kPrecedente); }, false},
    {"\"Incolla\" of the running programme over the strength one",
     [](EditorFixture &e) {
         e.search(kRigaCorsa);
         e.press(kCopia);
         e.search(kRigaForza);
         grigiaIlLimite(e);
         e.press(kModifica);
         e.press(kIncolla);
     }, true},
    {"\"Incolla\" of the strength programme over the running one",
     [](EditorFixture &e) {
         e.search(kRigaForza);
         e.press(kCopia);
         e.search(kRigaCorsa);
         e.press(kModifica);
         e.press(kIncolla);
     }, false},
    {"\"Nuovo\" after the strength programme",
     [](EditorFixture &e) { e.search(kRigaForza); grigiaIlLimite(e); e.nuovo(); }, true},
    {"\"Annulla\" after the strength programme",
     [](EditorFixture &e) { e.search(kRigaForza); grigiaIlLimite(e); e.press(kAnnulla); }, true},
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
        const CampiSeduta prima = e.w->campiSeduta(0);
        EXPECT_EQ(prima.CaricoLimite->Enabled(), via.limiteAperto)
            << "maximum " << prima.CaricoMassimo->Text().toStdString();
        EXPECT_EQ(prima.CaricoLimite->Text().toStdString(), "0");
        for (int t = 1; t < CampiSeduta::kSedute; ++t)
            EXPECT_TRUE(e.w->campiSeduta(t).CaricoLimite->Enabled()) << "workout " << t + 1;
    }
}
