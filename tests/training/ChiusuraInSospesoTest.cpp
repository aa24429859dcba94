// Closing a window over work the coach has not stored is one decision in every window: an archive
// window (the athletes) and the programme editor, closed with F10 or the close box, answered "Sì",
// "No" or "Annulla", the save succeeding or failing. Each row says whether the window closed, which
// boxes the coach saw and what the database holds afterwards; a window that stays keeps its mode,
// what was typed and the focus.
#include "PersistenzaFixture.h"
#include "archives/ArchiveWindowFixture.h"
#include "archives/frmAnagrafica.h"

#include <QWindow>
#include <memory>

namespace {

const QString kDomanda = "Alcuni dati sono stati modificati! Vuoi confermare le modifiche effettuate?";
// A save that fails: the table refuses every update, and the coach reads why.
const QString kGuasto = "CREATE TRIGGER guasto BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'disco pieno'); END";
const QString kMessaggioGuasto = "Update : un dato non è ammesso dall'archivio (disco pieno)";

// One kind of window as the table drives it: a stored record shown, then changed as a coach types.
class Finestra
{
public:
    virtual ~Finestra() = default;
    virtual QWidget &finestra() = 0;
    virtual qint16 modo() const = 0;
    virtual QString campo() const = 0;    // the value of the field the change is typed into
    virtual QString registrato() = 0;     // what the table holds of the record
    virtual void entra() = 0;             // the focus into the field the change goes into
    virtual void cambia() = 0;            // types the change there; the field keeps the focus
    virtual QString cambiato() const = 0; // what the table holds once the change is stored
    virtual QStringList domandeSalvataggio() const { return {}; } // the save's own, answered "No"
    virtual QString tabella() const = 0;  // the table the save updates first
    virtual ProgramState &stato() = 0;
};

class Atleti : public Finestra
{
public:
    Atleti()
    {
        showActive(w);
        PickAnswers scelta({0});
        MessageAnswers nessuna;
        press(w, Qt::Key_Backspace);
        type(w, "00001");
        press(w, Qt::Key_F4);
        EXPECT_EQ(w.iModo(), MaintenanceWindow::Shown);
    }
    QWidget &finestra() override { return w; }
    qint16 modo() const override { return w.iModo(); }
    QString campo() const override { return w.medField[1]->Value(); }
    QString registrato() override
    {
        return state.db.scalar("SELECT trim(RagioneSociale) FROM Anagrafica WHERE CodiceSoggetto = '00001'");
    }
    // The search leaves the focus on the name, its text selected: typing replaces it.
    void entra() override { EXPECT_EQ(focusedField(w), 1); }
    void cambia() override
    {
        type(w, "Rossi Mario");
        EXPECT_EQ(w.medField[1]->Value(), "Rossi Mario");
        EXPECT_EQ(focusedField(w), 1);
    }
    QString cambiato() const override { return "Rossi Mario"; }
    QString tabella() const override { return "Anagrafica"; }
    ProgramState &stato() override { return state; }

private:
    ProgramState state;
    frmAnagrafica w;
};

class Programmi : public Finestra
{
public:
    Programmi()
    {
        e.w->ssCmb[0]->setValue("00001");
        e.search(0);
        EXPECT_EQ(e.w->lNumeroAllenamento, 1);
    }
    QWidget &finestra() override { return *e.w; }
    qint16 modo() const override { return e.w->iModo; }
    QString campo() const override { return e.w->medField[2]->Value(); }
    QString registrato() override
    {
        return e.state.db.scalar("SELECT CaricoMinimo FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 "
                                 "AND FlagAllenamento = '0'");
    }
    // The first workout's minimum load, its text selected as the focus comes in.
    void entra() override { e.w->medField[2]->setFocus(Qt::OtherFocusReason); }
    void cambia() override
    {
        QTest::keyClicks(QApplication::focusWidget(), "25");
        EXPECT_EQ(e.w->medField[2]->Value(), "25");
        EXPECT_EQ(e.focus(), "medField2");
    }
    QString cambiato() const override { return "25.0"; }
    // Stored in place, not as a new programme of today.
    QStringList domandeSalvataggio() const override { return {"Salvataggio in data odierna?"}; }
    QString tabella() const override { return "TestataAllenamenti"; }
    ProgramState &stato() override { return e.state; }

private:
    EditorFixture e;
};

} // namespace

TEST(ChiusuraInSospeso, SaveDropOrStayInEveryWindow)
{
    enum Tipo { Archivio, Editor };
    enum Via { F10, CloseBox };
    enum Salvataggio { Riesce, Fallisce };
    struct Case
    {
        const char *name;
        bool inSospeso;
        QString risposta; // to the close question; empty when none is expected
        Salvataggio salvataggio;
        bool chiusa;
        bool registrata; // the change is in the table afterwards
    };
    const Case cases[] = {
        {"nothing pending closes unasked", false, "", Riesce, true, false},
        {"Sì stores and closes", true, "Sì", Riesce, true, true},
        {"Sì whose save fails stays", true, "Sì", Fallisce, false, false},
        {"No drops the change and closes", true, "No", Riesce, true, false},
        {"Annulla stays with the change", true, "Annulla", Riesce, false, false},
    };
    for (const Tipo tipo : {Archivio, Editor})
        for (const Via via : {F10, CloseBox})
            for (const Case &c : cases) {
                SCOPED_TRACE(QString("%1, %2, %3")
                                 .arg(tipo == Archivio ? "athletes" : "programme editor")
                                 .arg(via == F10 ? "F10" : "close box")
                                 .arg(c.name)
                                 .toStdString());
                std::unique_ptr<Finestra> f;
                if (tipo == Archivio)
                    f = std::make_unique<Atleti>();
                else
                    f = std::make_unique<Programmi>();
                const QString prima = f->registrato();
                f->entra();
                if (c.inSospeso)
                    f->cambia();
                const qint16 modo = f->modo();
                const QString digitato = f->campo();
                QWidget *fuoco = QApplication::focusWidget();
                if (c.salvataggio == Fallisce) {
                    ASSERT_TRUE(f->stato().db.exec(kGuasto.arg(f->tabella())));
                }

                QStringList attese;
                QStringList risposte;
                if (!c.risposta.isEmpty()) {
                    attese << kDomanda;
                    risposte << c.risposta;
                }
                if (c.risposta == "Sì") {
                    for (const QString &d : f->domandeSalvataggio()) {
                        attese << d;
                        risposte << "No";
                    }
                    if (c.salvataggio == Fallisce) {
                        attese << kMessaggioGuasto;
                        risposte << "Ok";
                    }
                }
                MessageAnswers boxes(risposte);
                reactivate(f->finestra());
                if (via == F10)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
                else
                    f->finestra().windowHandle()->close(); // what the close box and Alt+F4 ask
                settle();

                EXPECT_EQ(boxes.messages, attese);
                EXPECT_EQ(f->finestra().isVisible(), !c.chiusa);
                EXPECT_EQ(f->registrato(), c.registrata ? f->cambiato() : prima);
                if (!c.chiusa) {
                    EXPECT_EQ(f->modo(), modo) << "the window stays as it was";
                    EXPECT_EQ(f->campo(), digitato);
                    EXPECT_EQ(QApplication::focusWidget(), fuoco) << "the focus stays where it was";
                }
            }
}
