/*
 * Prints or exports one training programme. StampaAllenamento runs the job inside one JobReads
 * scope. Esegui reads the header, athlete and periodisation, sets the names the sheet shows, then
 * prepares the expanded training through CalcoloScheda and hands it to the pyramidal or the normal
 * sheet. Every failure becomes a message box and a false result; whether the message speaks of
 * printing or of the HTML page depends on whether sFileHTML is set.
 */
#include "output/StampaAllenamento.h"

#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "core/clsMsgBox.h"
#include "data/CatalogueLookups.h"
#include "data/De01.h"
#include "data/ReadFailure.h"
#include "data/clsAnagrafica.h"
#include "data/clsTabVarie.h"
#include "data/clsTestataAllenamenti.h"
#include "output/FormuleAllenamento.h"
#include "output/SchedaCalcolo.h"
#include "output/SchedaStampa.h"
#include "output/StampaPiramidale.h"
#include "output/StampaScheda.h"
#include "output/modStampa.h"
#include "print/PrintError.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"

namespace modStampa {

namespace {

void Avviso(const QString &messaggio)
{
    // Without objMsgBox nothing is shown, but the caller still gets false.
    if (modStd::objMsgBox)
        modStd::objMsgBox->Show(messaggio, 1, 1, 2, modStd::sTitolo);
}

QString Fallimento(const QString &dettaglio)
{
    const QString cosa = sFileHTML.isEmpty() ? QStringLiteral("La stampa dell'allenamento non è riuscita.")
                                             : QStringLiteral("La scrittura della pagina HTML non è riuscita.");
    // A detail goes on its own line after the general sentence; without a detail only the sentence
    // remains.
    return dettaglio.isEmpty() ? cosa : cosa + QStringLiteral("\r\n") + dettaglio;
}

void Esegui(qint32 numero, qint16 tutto)
{
    const db::ConnectionPtr cn = De01::instance().Cn01();
    clsTestataAllenamenti testata;
    clsAnagrafica atleta;
    clsTabVarie periodo;
    testata.setActiveConnection(cn);
    atleta.setActiveConnection(cn);
    periodo.setActiveConnection(cn);

    testata.setNumeroAllenamento(numero);
    testata.GetData();
    checkRead(testata, QStringLiteral("l'intestazione dell'allenamento %1").arg(numero));
    // A header that is not found ends the job with nothing printed, yet StampaAllenamento still
    // returns true; the same holds for a missing periodisation record.
    if (!testata.pFound)
        return;
    atleta.setCodiceSoggetto(testata.CodiceSoggetto());
    atleta.GetData();
    checkRead(atleta, QStringLiteral("l'atleta %1").arg(testata.CodiceSoggetto().trimmed()));
    modStd::sAtletaStampa = atleta.pFound ? atleta.RagioneSociale() : QString();
    // The athlete and programme names are set before the sheet is prepared, so StampanteScheda's
    // job name names this programme.
    ProgrammaScheda(testata.IDAllenamento());

    periodo.setIDTabella(QStringLiteral("003"));
    periodo.setCodice(testata.Periodizzazione());
    periodo.GetData();
    checkRead(periodo, QStringLiteral("la periodizzazione %1").arg(testata.Periodizzazione().trimmed()));
    if (!periodo.pFound)
        return;
    const std::optional<int> codice = jobRead(QStringLiteral("l'elenco delle periodizzazioni"),
                                              [&] { return CatalogueLookups::PeriodizationCode(periodo.Descrizione()); });
    // Unlike a missing periodisation record, an unknown description stops the job with a message
    // naming it.
    if (!codice)
        throw ErroreScheda(QStringLiteral("La periodizzazione \"%1\" non si trova nell'elenco delle "
                                          "periodizzazioni: l'allenamento non viene stampato.")
                               .arg(periodo.Descrizione().trimmed()));
    modKorlib::AllenamentoEspanso.CodicePeriodizzazione = qint16(*codice);

    // A whole-cycle print covers trainings 1 to the periodisation's Numero and never prints the
    // legend. Otherwise the range and the legend flag stay as the dialog set them.
    if (tutto != 0) {
        iDaSeduta = 1;
        iASeduta = runtime::CInt(periodo.Numero());
        bStampaLegenda = false;
    }
    tCalcoloScheda &calcolo = CalcoloScheda();
    if (*codice == 14) {
        // Servizio throws ErroreScheda when the entry is empty; otherwise the call is made on the
        // returned function.
        Servizio(calcolo.PreparaStampaPiramidale, "PreparaStampaPiramidale")(numero);
        StampaPiramidale();
    } else {
        // Only the normal sheet uses the line formulas, so they are set just before it is
        // prepared; the pyramidal path skips them.
        ImpostaFormuleRiga();
        Servizio(calcolo.PreparaStampa, "PreparaStampa")(numero, tutto);
        StampaSchedaAllenamento();
    }
}

} // namespace

bool StampaAllenamento(qint32 lNumeroAllenamento, qint16 bTuttoCiclo)
{
    try {
        // The JobReads lives for the whole job, through Esegui and the sheet it prints.
        const JobReads job;
        Esegui(lNumeroAllenamento, bTuttoCiclo);
        return true;
    } catch (const ErroreScheda &e) {
        Avviso(e.message());
    } catch (const ReadFailure &e) {
        Avviso(Fallimento(e.message()));
    } catch (const PrintError &e) {
        Avviso(Fallimento(e.message()));
    } catch (const runtime::RuntimeError &e) {
        Avviso(Fallimento(e.description()));
    } catch (const std::exception &e) {
        Avviso(Fallimento(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        Avviso(Fallimento(QString()));
    }
    return false;
}

} // namespace modStampa
