// The linear viewer's behaviour: opening, activation, computing and showing a training, stepping,
// the period series, the confirmation, the picture animation and closing.
#include "training/frmShowAll.h"

#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/BilanciaSerie.h"
#include "calc/Periodizzazione.h"
#include "calc/PreparaVisione.h"
#include "calc/StatoVisione.h"
#include "calc/VisioneLineare.h"
#include "core/clsMsgBox.h"
#include "data/CatalogueLookups.h"
#include "data/De01.h"
#include "data/clsUltimaSeduta.h"
#include "data/clsVSKORM01.h"
#include "forms/ControlArray.h"
#include "forms/DataGrid.h"
#include "forms/FocusPassOn.h"
#include "forms/PictureBox.h"
#include "forms/WholeLabel.h"
#include "output/StampaAllenamento.h"
#include "output/frmGrpCarico.h"
#include "output/frmGrpPeriod.h"
#include "output/frmGrpQualita.h"
#include "output/frmPrintAll.h"
#include "output/modStampa.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Val.h"
#include "training/frmGetSeduta.h"
#include "training/frmTappeto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// This is the shared expanded-training state. Whatever the viewer writes here is seen by every
// other code that reads modKorlib::AllenamentoEspanso.
modKorlib::tAllenamentoEspanso &ae()
{
    return modKorlib::AllenamentoEspanso;
}

// A number of the editor's fields: plain digits, or the locale's form; 0 when it reads as none.
qint32 numeroCampo(const QString &text)
{
    // Only runtime::RuntimeError becomes 0; any other exception reaches the caller.
    try {
        return runtime::CLng(modStd::NumeroDaTesto(text));
    } catch (const runtime::RuntimeError &) {
        return 0;
    }
}

// A runtime error's own description is preferred to what().
QString testoErrore(const std::exception &e)
{
    if (const auto *r = dynamic_cast<const runtime::RuntimeError *>(&e))
        return r->description();
    return QString::fromUtf8(e.what());
}

// The number a picture name begins with, as its frame files are named ("12a.jpg" gives 12).
QString numeroImmagine(const QString &img)
{
    // When the name cannot be read as a number, "0" is returned, so the frames are looked up as
    // "0A.jpg", "0B.jpg" and so on.
    try {
        return QString::number(runtime::Val(img));
    } catch (const runtime::RuntimeError &) {
        return QStringLiteral("0");
    }
}

// The grid column holding the picture name. It is hidden after each binding and read by
// AnimaImmagine.
constexpr int kColonnaImmagine = 13;
// QChar(64 + frame) gives 'A' for frame 1 and 'Z' for frame 26.
constexpr qint16 kUltimoFotogramma = 26; // frame "Z"

} // namespace

// ---- opening and activation ---------------------------------------------------------------

void frmShowAll::Form_Load()
{
    // Runs once, from the constructor. Failures of the periodization lookup are only stored in
    // m_erroreApertura, because the window is not up yet; PrimaAttivazione shows them and closes.
    // The record objects report failures through onError into m_erroreRecord, not through
    // exceptions.
    pbPeriod->hide();
    bCorsa = false;
    iFotogramma = 1;
    bAttivato = false;
    objVSKORM01 = std::make_unique<clsVSKORM01>();
    objVSKORM01->setActiveConnection(De01::instance().Cn01());
    connect(objVSKORM01.get(), &clsVSKORM01::onError, this, &frmShowAll::objVSKORM01_onError);
    objUltSed = std::make_unique<clsUltimaSeduta>();
    objUltSed->setActiveConnection(De01::instance().Cn01());
    connect(objUltSed.get(), &clsUltimaSeduta::onError, this, &frmShowAll::objUltSed_onError);
    try {
        const std::optional<int> code = CatalogueLookups::PeriodizationCode(m_programma.Periodizzazione);
        // The code must lie between 1 and kUltimoCodice. An unknown periodization, or a code
        // outside that range, leaves the shared code unchanged and records the message.
        if (code && *code >= 1 && *code <= modKorlib::kUltimoCodice)
            ae().CodicePeriodizzazione = qint16(*code);
        else
            m_erroreApertura = QString("La periodizzazione \"%1\" non è in archivio: impossibile calcolare "
                                       "gli allenamenti.").arg(m_programma.Periodizzazione.trimmed());
    } catch (const std::exception &e) {
        m_erroreApertura = testoErrore(e);
    }
    StatoVisione::sModoVisione = QStringLiteral("Lineare");
}

// The first show runs Form_Activate directly, which starts the first activation.
void frmShowAll::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmShowAll::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Activation changes count only after the first activation. Form_Unload clears bAttivato
    // again, so changes of focus while the window closes are ignored.
    if (event->type() != QEvent::ActivationChange || !bAttivato)
        return;
    if (isActiveWindow())
        Form_Activate();
    else
        Form_Deactivate();
}

// Each activation restarts the animation timer. The heart-rate text is the editor's label after
// its first ": ". For example, "…: 185" becomes "F.C. Max T. :  185"; a label without ": " is
// shown whole.
void frmShowAll::Form_Activate()
{
    // On the first activation bCorsa is still false; PrimaAttivazione calls abilitaCorsa again
    // once the expansion has set it.
    abilitaCorsa();
    TimerVS->start(700);
    if (!bAttivato)
        PrimaAttivazione();
    const int p = m_programma.lblFC.indexOf(QStringLiteral(": "));
    // Whole, as the editor shows it: a missing birth date is a note longer than the design caption.
    showWholeText(lblFC, "F.C. Max T. : " + (p < 0 ? m_programma.lblFC : m_programma.lblFC.mid(p + 1)));
}

void frmShowAll::PrimaAttivazione()
{
    // The flag is set first, so a failure that closes the window cannot start this method a second
    // time.
    bAttivato = true;
    if (!m_erroreApertura.isEmpty()) {
        chiudiConMessaggio(m_erroreApertura);
        return;
    }
    auto &a = ae();
    // Slot 0 of the shared per-workout arrays gets the editor's values. The unloading percentage
    // is clamped to the qint16 range, so 40000 becomes 32767.
    m_n = 1;
    a.AllenamentoCorrente = 1;
    a.Passo = 1;
    a.PercentualeScarico[0] = qint16(std::clamp(numeroCampo(m_programma.PercentualeScarico), -32768, 32767));
    a.CaricoLimite[0] = numeroCampo(m_programma.CaricoLimite);
    a.CaricoMinimo[0] = numeroCampo(m_programma.CaricoMinimo);
    a.CaricoMassimo[0] = numeroCampo(m_programma.CaricoMassimo);
    try {
        m_job.emplace(De01::instance(), modKorlib::ComputationJob::Sessione{});
        // The linear expansion returns whether the workout is a running one. Its callback balances
        // the series from first to last; the copy of `last` that BilanciaSerie may change is
        // discarded.
        bCorsa = modKorlib::EspandiLineare(m_programma.NumeroAllenamento, De01::instance().Cn01(),
                                           m_job->equipment(), [](int first, int last) {
                                               qint16 ultimo = qint16(last);
                                               modKorlib::BilanciaSerie(qint16(first), ultimo);
                                           });
    } catch (const std::exception &e) {
        m_job.reset(); // nothing of the programme to compute
        chiudiConMessaggio(testoErrore(e));
        return;
    }
    abilitaCorsa();
    const qint16 totale = VisioneLineare::NumeroAllenamenti();
    // With no trainings in the cycle, the window closes with a message.
    if (totale <= 0) {
        chiudiConMessaggio(QStringLiteral("Nessun allenamento da visualizzare"));
        return;
    }
    // The training to start on comes from the last confirmed one. That is nullopt when none is
    // recorded, or when reading it failed and a message was shown.
    m_n = VisioneLineare::SedutaDiRipresa(ultimaConfermata(), m_programma.Periodizzazione, totale);
    MostraAllenamento();
    aggiornaTitolo();
}

std::optional<qint32> frmShowAll::ultimaConfermata()
{
    // Clearing the error first means only this read's failure is reported.
    m_erroreRecord.clear();
    objUltSed->setNumeroAllenamento(m_programma.NumeroAllenamento);
    objUltSed->GetData();
    if (!m_erroreRecord.isEmpty())
        messaggio(m_erroreRecord);
    return objUltSed->pFound ? std::optional<qint32>(objUltSed->UltimaSeduta()) : std::nullopt;
}

// The window cannot show the programme: the message comes once the window is up, then it closes.
void frmShowAll::chiudiConMessaggio(const QString &testo)
{
    // A zero-delay shot defers the message until the event loop runs, after the window has
    // appeared, and only then closes it with reject.
    QTimer::singleShot(0, this, [this, testo] {
        messaggio(testo);
        reject();
    });
}

void frmShowAll::abilitaCorsa()
{
    // The running-figure labels and the treadmill button follow bCorsa.
    for (QLabel *l : lblKCal)
        l->setVisible(bCorsa);
    forms::setEnabled(cmdCarpet, bCorsa);
}

void frmShowAll::Form_Deactivate()
{
    TimerVS->stop();
}

// ---- one training -------------------------------------------------------------------------

bool frmShowAll::MostraAllenamento()
{
    // When training n fails after training 5 was shown, m_n goes back to 5 and 5 is computed
    // again, so the shared state matches the grid that still shows it. If no training has ever
    // been computed, the stored lines are deleted and the grid is rebound to the empty table.
    if (!calcola(m_n)) {
        // Stay on the last training computed without a fault, with the shared state matching it.
        if (m_ultimoBuono > 0 && m_ultimoBuono != m_n) {
            m_n = m_ultimoBuono;
            calcola(m_n);
        } else if (m_ultimoBuono == 0) {
            SvuotaVisione();
            collegaGriglia();
        }
        return false;
    }
    // Totals and running figures read the shared state that calcola has just produced. The lines
    // are written before the grid is bound, so the grid shows them.
    m_ultimoBuono = m_n;
    mostraTotali();
    riempiVisione();
    mostraFigureCorsa();
    collegaGriglia();
    return true;
}

bool frmShowAll::calcola(qint16 n)
{
    // Without a job, or with n outside 1 to NumeroAllenamenti, the method returns false without a
    // message.
    if (!m_job || n < 1 || n > VisioneLineare::NumeroAllenamenti())
        return false;
    try {
        VisioneLineare::CalcolaAllenamento(n, *m_job);
        return true;
    } catch (const std::exception &e) {
        messaggio(QString("Impossibile calcolare l'allenamento %1: %2").arg(n).arg(testoErrore(e)));
        return false;
    }
}

void frmShowAll::mostraTotali()
{
    const VisioneLineare::TestiTotali t = VisioneLineare::Totali();
    Label1[0]->setText(t.carico);
    Label1[1]->setText(t.metri);
    Label1[2]->setText(t.tempo);
}

void frmShowAll::mostraFigureCorsa()
{
    // Visibility is set here too, so the figures follow bCorsa even when abilitaCorsa has not run
    // since it changed.
    for (QLabel *l : lblKCal)
        l->setVisible(bCorsa);
    if (!bCorsa)
        return;
    const VisioneLineare::FigureCorsa f = VisioneLineare::FigureDiCorsa();
    // The odd slots hold the values under the headings.
    lblKCal[1]->setText(f.kcal);
    lblKCal[3]->setText(f.grassi);
    lblKCal[5]->setText(f.vo2);
}

// The lines go in as one transaction: one write to the file instead of one per line.
bool frmShowAll::riempiVisione()
{
    const db::ConnectionPtr &cn = De01::instance().Cn01();
    m_erroreRecord.clear();
    // The method begins its own transaction only when none is open, and commits only one it began
    // itself. If the transaction cannot begin, that failure is swallowed and the lines are written
    // without one.
    bool transazione = false;
    try {
        if (!cn->inTransaction()) {
            cn->BeginTrans();
            transazione = true;
        }
    } catch (const std::exception &) {
    }
    // The previous training's lines are removed, then lines PrimaLinea to UltimaLinea are composed
    // and inserted one by one. Failures arrive through onError.
    objVSKORM01->Delete();
    for (int L = VisioneLineare::PrimaLinea(); L <= VisioneLineare::UltimaLinea(); ++L) {
        VisioneLineare::ComponiRiga(L, *objVSKORM01);
        objVSKORM01->Insert();
    }
    try {
        if (transazione)
            cn->CommitTrans();
    } catch (const std::exception &e) {
        if (m_erroreRecord.isEmpty())
            m_erroreRecord = testoErrore(e);
        try {
            cn->RollbackTrans();
        } catch (const std::exception &) {
        }
    }
    if (m_erroreRecord.isEmpty())
        return true;
    messaggio("Le righe dell'allenamento non sono state registrate: " + m_erroreRecord);
    return false;
}

void frmShowAll::SvuotaVisione()
{
    objVSKORM01->Delete();
}

void frmShowAll::collegaGriglia()
{
    De01 &catalogo = De01::instance();
    try {
        // The recordset is closed before the list statement runs again. Repainting is held off
        // while the grid is bound and the picture column hidden, and that column is hidden again
        // on every binding.
        const db::RecordsetPtr rs = catalogo.recordset("cmd_LstVSKORM01");
        modStd::CloseRecordset(rs);
        catalogo.run("cmd_LstVSKORM01");
        DBGrid1->setUpdatesEnabled(false);
        DBGrid1->setRecordset(rs);
        DBGrid1->setColumnHidden(kColonnaImmagine, true);
        DBGrid1->setUpdatesEnabled(true);
    } catch (const std::exception &e) {
        // After a failure the grid is unbound and repainting is turned back on, so the grid is not
        // left frozen.
        DBGrid1->setRecordset(nullptr);
        DBGrid1->setUpdatesEnabled(true);
        messaggio(testoErrore(e));
    }
}

void frmShowAll::aggiornaTitolo()
{
    const auto &a = ae();
    // The title is built from the shared state: trainings for the code, session count, current
    // session, the shown training and the athlete's name.
    setWindowTitle(modKorlib::TitoloVisione(a.AllenamentiPerCodice[a.CodicePeriodizzazione], a.NumSedute,
                                            a.SedutaCorrente, m_n, m_programma.RagioneSociale));
}

// ---- commands -----------------------------------------------------------------------------

template <class F>
void frmShowAll::modale(F apertura)
{
    Form_Deactivate();
    apertura();
    if (isVisible())
        Form_Activate();
}

void frmShowAll::Command1_Click()
{
    // A sender that is not one of the seven buttons falls to default and does nothing.
    const int index = indexOf(Command1, sender());
    const qint16 totale = VisioneLineare::NumeroAllenamenti();
    switch (index) {
    case 0:
        // Stepping happens only above training 1 going back and below the total going forward, so
        // at either end nothing moves.
        if (m_n > 1) {
            --m_n;
            MostraAllenamento();
        }
        break;
    case 1:
        // The prompt accepts only 1 to the total. Choosing the training already shown computes
        // nothing.
        modale([&] {
            frmGetSeduta prompt(totale, this);
            if (prompt.exec() == QDialog::Accepted && prompt.seduta() != m_n) {
                m_n = prompt.seduta();
                MostraAllenamento();
            }
        });
        break;
    case 2:
        if (m_n < totale) {
            ++m_n;
            MostraAllenamento();
        }
        break;
    case 3:
        // The period chart draws the series once they are filled.
        if (SeriePeriodo())
            modale([&] { frmGrpPeriod(m_programma, this).exec(); });
        return;
    case 4:
        modale([&] { frmGrpCarico(m_programma, this).exec(); });
        return;
    case 5:
        modale([&] { frmGrpQualita(m_programma, this).exec(); });
        return;
    case 6:
        Stampa();
        return;
    default:
        return;
    }
    // Reached only for the three stepping buttons, whether or not the training changed.
    aggiornaTitolo();
    mostraTotali();
}

bool frmShowAll::SeriePeriodo()
{
    // Computes every training from 1 to count through the job, so the shared state ends on the
    // last training computed. `tenuto` then brings the shown training back, and MostraAllenamento
    // recomputes it. The bar moves at most once every 16 ms.
    if (!m_job)
        return false; // the programme could not be expanded: the window is closing
    const qint16 count = VisioneLineare::NumeroAllenamenti();
    pbPeriod->setRange(0, count);
    pbPeriod->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const qint16 tenuto = m_n;
    pbPeriod->show();
    pbPeriod->raise();
    bool riuscita = true;
    qint16 corrente = 0;
    // The bar repaints itself at once on every new value, which costs far more than computing a
    // training: it moves at most once a screen frame, so a short cycle is not slowed by its own bar.
    QElapsedTimer ultimoAvanzamento;
    ultimoAvanzamento.start();
    try {
        VisioneLineare::SeriePeriodo(count, [&](qint16 i) {
            corrente = i;
            if (ultimoAvanzamento.elapsed() >= 16) {
                pbPeriod->setValue(i);
                ultimoAvanzamento.restart();
            }
            VisioneLineare::CalcolaAllenamento(i, *m_job);
        });
    } catch (const std::exception &e) {
        // The wait cursor is lifted while the error message shows, then set again, so the single
        // restore below balances the single set.
        riuscita = false;
        QApplication::restoreOverrideCursor();
        messaggio(QString("Impossibile calcolare l'allenamento %1: %2").arg(corrente).arg(testoErrore(e)));
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    pbPeriod->lower();
    pbPeriod->hide();
    QApplication::restoreOverrideCursor();
    m_n = tenuto;
    MostraAllenamento();
    return riuscita;
}

void frmShowAll::PreparaOpzioniStampa()
{
    // The print range is the whole cycle, from 1 to the total. bStampaConfermata is cleared, so
    // only a confirmation in the print dialog can start the job.
    modStampa::iDaSeduta = 1;
    modStampa::iASeduta = VisioneLineare::NumeroAllenamenti();
    modStampa::bStampaConfermata = false;
    modStampa::bStampaFincature = false;
    modStampa::bStampaLegenda = false;
    modStampa::sFileHTML.clear();
}

void frmShowAll::Stampa()
{
    PreparaOpzioniStampa();
    modale([&] { frmPrintAll(m_programma, VisioneLineare::NumeroAllenamenti(), this).exec(); });
    if (!modStampa::bStampaConfermata)
        return;
    modStampa::StampaAllenamento(m_programma.NumeroAllenamento, 0);
    // The job expanded the programme again for its own range: the viewer's training comes back.
    MostraAllenamento();
}

void frmShowAll::cmdCarpet_Click()
{
    // The treadmill run comes first; its end asks for the confirmation.
    modale([this] {
        frmTappeto tappeto(this);
        tappeto.exec();
    });
    ConfermaAllenamento();
}

void frmShowAll::ConfermaAllenamento()
{
    // Only answer 1 records the training; any other answer leaves the record unchanged.
    qint32 risposta = 0;
    modale([&] { risposta = modStd::objMsgBox->Show("Confermi l'allenamento ?", 2, 2, 0, modStd::sTitolo); });
    if (risposta != 1)
        return;
    // The record is read first to choose Update or Insert. If the read fails, nothing is written,
    // and either failure is reported once.
    m_erroreRecord.clear();
    objUltSed->setNumeroAllenamento(m_programma.NumeroAllenamento);
    objUltSed->GetData();
    if (m_erroreRecord.isEmpty()) {
        const bool trovata = objUltSed->pFound;
        objUltSed->setUltimaSeduta(m_n);
        if (trovata)
            objUltSed->Update();
        else
            objUltSed->Insert();
    }
    if (!m_erroreRecord.isEmpty())
        messaggio("L'allenamento non è stato registrato: " + m_erroreRecord);
}

void frmShowAll::Command2_Click()
{
    reject();
}

// ---- picture animation --------------------------------------------------------------------

void frmShowAll::AnimaImmagine(qint16 &k)
{
    const int row = DBGrid1->currentRow();
    if (row < 0) {
        Image1->hide();
        return;
    }
    const qint32 id = DBGrid1->cellValue(row, 0).toInt();
    const QString att = DBGrid1->cellValue(row, 2).toString().trimmed();
    const QString img = DBGrid1->cellValue(row, kColonnaImmagine).toString();
    // Treadmill and bike lines show the picture of the equipment they use, the same on every frame.
    const bool attrezzo = !att.isEmpty() && (id == 99 || id == 100);
    const auto nome = [&](qint16 frame) {
        return attrezzo ? att + ".jpg" : numeroImmagine(img) + QChar(64 + frame) + ".jpg";
    };
    QString file = PictureBox::resolve(modStd::sImgPath, nome(k));
    if (file.isEmpty()) {
        iFotogramma = 1;
        file = PictureBox::resolve(modStd::sImgPath, nome(1));
    } else if (++iFotogramma > kUltimoFotogramma) {
        iFotogramma = 1;
    }
    // A missing file, an empty file or a failed load hides the picture.
    if (!file.isEmpty() && QFileInfo(file).size() != 0 && Image1->LoadPicture(file))
        Image1->show();
    else
        Image1->hide();
}

void frmShowAll::TimerVS_Timer()
{
    AnimaImmagine(iFotogramma);
}

// A row change shows frame 1 of the new line at once, through a local counter.
void frmShowAll::DBGrid1_RowColChange()
{
    qint16 primo = 1;
    AnimaImmagine(primo);
}

// ---- record failures and messages -----------------------------------------------------------

void frmShowAll::objVSKORM01_onError(clsError &oErr)
{
    // Only the first failure is kept, until the next operation clears it.
    if (m_erroreRecord.isEmpty())
        m_erroreRecord = oErr.Description();
}

void frmShowAll::objUltSed_onError(clsError &oErr)
{
    if (m_erroreRecord.isEmpty())
        m_erroreRecord = oErr.Description();
}

void frmShowAll::messaggio(const QString &testo)
{
    // Without a shared message box the text is dropped. Otherwise it shows with the animation
    // paused.
    if (modStd::objMsgBox)
        modale([&] { modStd::objMsgBox->Show(testo, 1, 1, 2, modStd::sTitolo); });
}

// ---- closing ------------------------------------------------------------------------------

void frmShowAll::done(int result)
{
    // Every close goes through done: Chiudi, Esc and chiudiConMessaggio alike. Form_Unload
    // therefore runs on each of them.
    Form_Unload();
    QDialog::done(result);
}

void frmShowAll::Form_Unload()
{
    // The grid is unbound before its recordset is closed.
    bAttivato = false;
    TimerVS->stop();
    DBGrid1->setRecordset(nullptr);
    modStd::CloseRecordset(De01::instance().recordset("cmd_LstVSKORM01"));
    auto &perCodice = ae().AllenamentiPerCodice;
    // Entries 15 to 17 of the shared table get the fixed values 3, 4 and 5 on every close,
    // whatever the viewer computed.
    perCodice[15] = 3;
    perCodice[16] = 4;
    perCodice[17] = 5;
}
