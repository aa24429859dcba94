/*
 * Supplies the default archive look-ups and two heart-rate helpers. Athletes and units are read
 * through their record classes and checked with checkRead; exercise coefficients come from a
 * direct parameterised query. RicercheSuConnessione wraps each reader in a lambda that holds the
 * connection, and completate fills only the look-ups a caller left empty.
 */
#include "calc/RicercheArchivi.h"

#include "data/ReadFailure.h"
#include "data/clsAnagrafica.h"
#include "data/clsUM.h"
#include "db/Command.h"
#include "runtime/Dates.h"

namespace modKorlib {

namespace {

std::optional<tDatiAtleta> leggiAtleta(const db::ConnectionPtr &cn, const QString &codice)
{
    clsAnagrafica atleta;
    atleta.setActiveConnection(cn);
    atleta.setCodiceSoggetto(codice);
    atleta.GetData();
    // checkRead runs before pFound is tested, naming the trimmed athlete code.
    checkRead(atleta, QStringLiteral("l'atleta %1").arg(codice.trimmed()));
    if (!atleta.pFound)
        return std::nullopt;
    return tDatiAtleta{atleta.Sesso(), atleta.DataNascita(), atleta.Peso()};
}

// The exercise table is read directly: only its two coefficients are needed here.
std::optional<tCoefficientiEsercizio> leggiEsercizio(const db::ConnectionPtr &cn, const QString &esNum)
{
    try {
        db::Command cmd;
        cmd.ActiveConnection = cn;
        cmd.Name = QStringLiteral("CoefficientiEsercizio");
        cmd.CommandText = QStringLiteral("SELECT EsPerM, EsPerF FROM TabEsercizi WHERE EsNum = ?");
        // The exercise number is bound as varchar text of length 3, as in "12".
        cmd.append(QStringLiteral("@EsNum"), db::adVarChar, 3, esNum);
        const db::RecordsetPtr rs = cmd.Execute();
        // No row means no exercise; only the first row is read.
        if (rs->RecordCount() == 0)
            return std::nullopt;
        rs->MoveFirst();
        return tCoefficientiEsercizio{rs->value(0).toDouble(), rs->value(1).toDouble()};
    } catch (const std::exception &) {
        rethrowDuringJob(QStringLiteral("l'esercizio %1").arg(esNum));
        return std::nullopt; // out of a job an unreadable archive counts as a missing exercise
    }
}

std::optional<QString> leggiMaschera(const db::ConnectionPtr &cn, const QString &codUM)
{
    // An empty code reads nothing and counts as a missing unit.
    if (codUM.isEmpty())
        return std::nullopt;
    clsUM um;
    um.setActiveConnection(cn);
    um.setCODUM(codUM);
    um.GetData();
    checkRead(um, QStringLiteral("l'unità di misura %1").arg(codUM.trimmed()));
    if (!um.pFound)
        return std::nullopt;
    return um.MASKUM();
}

} // namespace

std::optional<int> EtaAtleta(const QDate &nascita, const QDate &oggi)
{
    // The archive's zero date means no birth date, so no age.
    if (!nascita.isValid() || nascita == runtime::ZeroDate())
        return std::nullopt;
    // Only the years are subtracted: someone born in December is already 1 on the next 1 January.
    return oggi.year() - nascita.year();
}

std::optional<int> FCMassimaTeorica(bool femmina, const QDate &nascita, const QDate &oggi)
{
    const std::optional<int> eta = EtaAtleta(nascita, oggi);
    if (!eta)
        return std::nullopt;
    // For age 30 this gives 190, or 180 for a woman.
    return (femmina ? 210 : 220) - *eta;
}

tRicercheArchivi RicercheSuConnessione(const db::ConnectionPtr &cn)
{
    tRicercheArchivi r;
    // Each lambda captures the connection pointer by value, so the look-ups can outlive the
    // caller's copy.
    r.atleta = [cn](const QString &codice) { return leggiAtleta(cn, codice); };
    r.esercizio = [cn](const QString &esNum) { return leggiEsercizio(cn, esNum); };
    r.maschera = [cn](const QString &codUM) { return leggiMaschera(cn, codUM); };
    return r;
}

tRicercheArchivi tRicercheArchivi::completate(const db::ConnectionPtr &cn) const
{
    tRicercheArchivi r = *this;
    // The defaults are built only when some look-up is missing, and each missing one is filled
    // separately.
    if (!r.atleta || !r.esercizio || !r.maschera) {
        const tRicercheArchivi defaults = RicercheSuConnessione(cn);
        if (!r.atleta)
            r.atleta = defaults.atleta;
        if (!r.esercizio)
            r.esercizio = defaults.esercizio;
        if (!r.maschera)
            r.maschera = defaults.maschera;
    }
    return r;
}

} // namespace modKorlib
