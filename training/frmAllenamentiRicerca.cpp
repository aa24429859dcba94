// The programme editor's search: the programmes of the chosen athlete (all of them with none) listed
// in "Visione Allenamenti", the chosen one loaded, and the first/previous/next/last steps through the
// list found.
#include "training/frmAllenamenti.h"

#include "archives/LookupView.h"
#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"
#include "data/clsRecordBase.h"
#include "data/clsTestataAllenamenti.h"
#include "forms/DataCombo.h"
#include "kxTBox.h"
#include "runtime/Val.h"

namespace {

// The same name is the catalogue key that CercaAllenamenti runs the search statement under and the
// command handed to the lookup's configuration. The lookup therefore lists the recordset that the
// search has just filled.
const QString kComando = QStringLiteral("cmd_viewAllenamenti");

// The function-local static builds the configuration once, on the first call. Each column entry
// gives the field, its header, a width in twips and an alignment. CercaAllenamenti reads the first
// value that the chosen row hands back as the programme number.
const LookupConfig &viewAllenamenti()
{
    static const LookupConfig config{
        "viewAllenamenti",
        "Visione Allenamenti",
        8400,
        4800,
        kComando,
        {{"CodiceSoggetto", "Codice", 900, Qt::AlignLeft},
         {"RagioneSociale", "Cognome e Nome", 3000, Qt::AlignLeft},
         {"IDAllenamento", "Allenamento", 1100, Qt::AlignLeft},
         {"sData", "Data", 1200, Qt::AlignLeft},
         {"NumeroAllenamento", "NumeroAllenamento", 1700, Qt::AlignRight}},
        {"NumeroAllenamento"},
        {},
    };
    return config;
}

} // namespace

// The message comes only when the shared message box exists; otherwise the failure passes
// silently. clsRecordBase::readableFailure turns the exception into text, using the catalogue's
// connection.
void frmAllenamenti::MostraErroreLettura(const QString &cosa, const std::exception &errore)
{
    if (modStd::objMsgBox)
        modStd::objMsgBox->Show(QStringLiteral("Impossibile leggere %1: %2")
                                    .arg(cosa, clsRecordBase::readableFailure(De01::instance().Cn01().get(), errore)),
                                1, 1, 2, modStd::sTitolo);
}

void frmAllenamenti::CercaAllenamenti()
{
    // The flag is cleared before every search, whatever the outcome.
    modStd::bSelezionato = false;
    De01 &catalogo = De01::instance();
    const db::RecordsetPtr rs = catalogo.recordset(kComando);
    // The athlete's code is a pattern bound to the statement, never part of its text.
    const QString pattern = ssCmb[0]->Value().trimmed() + "%";
    // The recordset still open under this command from an earlier search is closed before the
    // statement runs again.
    try {
        modStd::CloseRecordset(rs);
        // The stored statement at the command's position runs with the pattern as its only
        // parameter. For example, a code "  R12 " becomes "R12%", and an empty combo becomes "%",
        // which lists every athlete's programmes.
        catalogo.run(kComando, catalogo.storedText(catalogo.position(kComando)), {pattern});
    } catch (const std::exception &e) {
        MostraErroreLettura(QStringLiteral("l'elenco degli allenamenti"), e);
        return;
    }
    // choose reports whether a row was taken. The callback sets the header's programme number from
    // the row's first value, parsed with runtime::Val.
    const bool scelto = LookupView::choose(viewAllenamenti(), this, [this](const QStringList &values) {
        objTestataAllenamenti->setNumeroAllenamento(qint32(runtime::Val(values.value(0))));
    });
    if (scelto) {
        // The list found, standing on the chosen programme, for the moving buttons.
        modStd::rsNavigazione = rs->Clone();
        // The clone has its own position. Copying the bookmark puts it on the chosen row, so that
        // MoveRecord steps from there.
        modStd::rsNavigazione->setBookmark(rs->Bookmark());
        // GetData loads the header by the number the callback set. When nothing is found, the form
        // keeps its previous content.
        objTestataAllenamenti->GetData();
        if (objTestataAllenamenti->pFound) {
            modStd::iPosizione = 1;
            CaricaAllenamenti();
            iModo = Visualizzato;
            Form_Activate();
        }
    }
    // The search recordset is closed whether or not a programme was chosen; the navigation clone
    // stays open.
    modStd::CloseRecordset(rs);
    AbilitaPulsanti();
}

// MoveRecord moves the shared navigation recordset by `direzione`. A programme is loaded only when
// the recordset is open and stands on a row, neither before the first nor past the last. In every
// other case only the buttons are refreshed.
void frmAllenamenti::SpostaAllenamenti(qint16 direzione)
{
    modStd::MoveRecord(direzione);
    const db::RecordsetPtr &rs = modStd::rsNavigazione;
    if (rs && rs->isOpen() && !rs->Eof() && !rs->Bof()) {
        objTestataAllenamenti->setNumeroAllenamento(qint32(runtime::Val(rs->value("NumeroAllenamento").toString())));
        objTestataAllenamenti->GetData();
        if (objTestataAllenamenti->pFound) {
            CaricaAllenamenti();
            iModo = Visualizzato;
        }
    }
    AbilitaPulsanti();
}

// The loaded header's values are copied into the same control slots that costruisciCampiProgramma
// created. An invalid date leaves the date field blank instead of showing malformed text.
void frmAllenamenti::MostraTestata()
{
    const clsTestataAllenamenti &h = *objTestataAllenamenti;
    ssCmb[0]->setValue(h.CodiceSoggetto());
    MostraFCMax(h.CodiceSoggetto());
    medField[0]->setValue(h.IDAllenamento());
    const QDate data = h.DataAllenamento();
    medField[1]->setValue(data.isValid() ? data.toString("dd/MM/yyyy") : QString());
    ssCmb[1]->setValue(h.Qualifica());
    ssCmb[2]->setValue(h.Ciclicita());
    ssCmb[3]->setValue(h.Periodizzazione());
    lNumeroAllenamento = h.NumeroAllenamento();
}
