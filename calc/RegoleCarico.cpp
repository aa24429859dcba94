#include "calc/RegoleCarico.h"

#include "calc/TestoEsercizi.h"
#include "calc/clsRecord.h"
#include "data/clsUM.h"
#include "data/modStdLoad.h"
#include "runtime/Val.h"

namespace {

// The placeholder as a coach types it, and as a template keeps it where its unit's form cannot.
const QString kSegnaposto = QStringLiteral("99999");

} // namespace

RegoleCarico::RegoleCarico(clsUM &unita, bool segnaposto, bool caricoNelFormato)
    : m_unita(unita), m_segnaposto(segnaposto), m_caricoNelFormato(caricoNelFormato)
{
}

bool RegoleCarico::caricoMostratoEsatto(const QString &carico, const QString &unita)
{
    return caricoDelCampo(carico, unita).has_value();
}

std::optional<QString> RegoleCarico::caricoDelCampo(const QString &carico, const QString &unita)
{
    // Read back through the very step a typed load takes (as edited, so that no load is kept for
    // being shown as the row holds it).
    clsRecord letto;
    if (applicaCarico(letto, cifreCampoCarico(carico, unita), unita, true))
        return std::nullopt;
    if (runtime::Val(modStd::StripSeparators(letto.Carico())) != runtime::Val(modStd::StripSeparators(carico)))
        return std::nullopt;
    return letto.Carico();
}

bool RegoleCarico::segnapostoCalcolato(const QString &unita)
{
    const QString codice = unita.trimmed().toUpper();
    return codice == QLatin1String("FC") || codice == QLatin1String("KG");
}

std::optional<QString> RegoleCarico::applicaCarico(clsRecord &riga, const QString &valore, const QString &unita,
                                                   bool editato)
{
    const QString codice = unita.trimmed();
    if (m_segnaposto && caricoSegnaposto(valore)) {
        // A placeholder already there stays as written, whatever its unit: a stored template keeps
        // it byte for byte.
        if (caricoSegnaposto(riga.Carico()))
            return std::nullopt;
        // Only a heart rate and a body-weight load are worked out for the athlete: under any other
        // unit the placeholder would be left empty for everyone.
        if (!segnapostoCalcolato(codice))
            return (codice.isEmpty() ? QStringLiteral("Senza unità di misura") : QStringLiteral("Con l'unità ") + codice)
                   + QStringLiteral(" il carico %1 non si calcola per l'atleta: il carico resta com'era.\n"
                                    "Con %1 il carico si calcola per l'atleta solo con le unità FC e KG.")
                         .arg(kSegnaposto);
        // A new one takes the unit's form when that still reads as the placeholder ("999.99"),
        // else the five nines themselves.
        const QString nelFormato = caricoDaMemorizzare(valore, unita);
        riga.setCarico(caricoSegnaposto(nelFormato) ? nelFormato : kSegnaposto);
        return std::nullopt;
    }
    const QString maschera = mascheraCampoCarico(unita);
    // A cell with fewer places than the row's load (080.55 stored before its unit's mask became
    // "###.#") shows it cut: left untouched, the row keeps the load it had rather than the shorter
    // one. Once the coach edited the cell, the number it shows is the load.
    if (!editato && modStd::MascheraDecimale(maschera) && !modStd::MascheraCanonica(maschera) && !valore.isEmpty()
        && modStd::StripSeparators(valore) == cifreCampoCarico(riga.Carico(), unita))
        return std::nullopt;
    const QString carico = caricoDaMemorizzare(valore, unita);
    // The stored load holds three whole digits and two decimals, and the display form keeps the
    // unit's last digits only: a larger load, or a finer one, would be stored as another number.
    const std::optional<QString> memorizzabile = modStd::CaricoDaCella(valore, maschera);
    if (!memorizzabile
        || (m_caricoNelFormato
            && runtime::Val(modStd::StripSeparators(carico)) != runtime::Val(modStd::StripSeparators(*memorizzabile)))) {
        const QString cifre = modStd::MascheraDecimale(maschera)
                                  ? QStringLiteral("3 cifre intere e 2 decimali")
                                  : QStringLiteral("%1 cifre").arg(modStd::CifreTenute(unita, mascheraCarico(unita)));
        QString testo = QStringLiteral("L'unità %1 tiene un carico di al massimo %2: il carico resta com'era.")
                            .arg(codice, cifre);
        if (m_segnaposto && segnapostoCalcolato(codice))
            testo += QStringLiteral("\nCon %1 il carico si calcola per l'atleta quando si applica la specialità.")
                         .arg(kSegnaposto);
        return testo;
    }
    riga.setCarico(carico);
    return std::nullopt;
}

QString RegoleCarico::mascheraCarico(const QString &unita)
{
    if (unita.left(1).toUpper() == QLatin1String("T"))
        return QStringLiteral("#.##.##.#");
    const QString chiave = unita.trimmed().toUpper();
    if (m_inRidisegno && m_maschere.contains(chiave))
        return m_maschere.value(chiave);
    QString maschera = QStringLiteral("###.##");
    if (!chiave.isEmpty()) {
        clsUM &um = m_unita;
        um.setCODUM(chiave);
        um.GetData();
        if (um.pFound && cifreMaschera(um.MASKUM().trimmed()) > 0)
            maschera = um.MASKUM().trimmed();
    }
    if (m_inRidisegno)
        m_maschere.insert(chiave, maschera);
    return maschera;
}

int RegoleCarico::cifreMaschera(const QString &maschera)
{
    return int(modStd::StripSeparators(maschera).size());
}

QString RegoleCarico::cifreCarico(const QString &carico, const QString &maschera)
{
    const QString cifre = modStd::StripSeparators(carico);
    if (runtime::Val(cifre) == 0)
        return QString();
    if (modStd::MascheraDecimale(maschera))
        return modStd::CaricoNellaCella(cifre, maschera);
    const int n = cifreMaschera(maschera);
    return cifre.size() >= n ? cifre.right(n) : QString(n - cifre.size(), u'0') + cifre;
}

// The grid keeps the digits as typed; the template keeps the unit's display form, laid by the same
// mask the cell shows (no digits, no load). Under a mask with a point the cell's digits are first
// read as the stored five ("###.##").
QString RegoleCarico::caricoDaMemorizzare(const QString &valore, const QString &unita)
{
    const QString memorizzabile = modStd::CaricoDaCella(valore, mascheraCampoCarico(unita)).value_or(valore);
    if (!m_caricoNelFormato)
        return memorizzabile;
    const QString cifre = modStd::StripSeparators(memorizzabile);
    return cifre.isEmpty() ? QString() : modStd::FormatByUMMask(cifre, unita, mascheraCarico(unita));
}

QString RegoleCarico::mascheraCampoCarico(const QString &unita)
{
    const QString maschera = mascheraCarico(unita);
    const int mancanti = int(kSegnaposto.size()) - cifreMaschera(maschera);
    return m_segnaposto && mancanti > 0 ? QString(mancanti, u'#') + maschera : maschera;
}

QString RegoleCarico::cifreCampoCarico(const QString &carico, const QString &unita)
{
    const QString maschera = mascheraCampoCarico(unita);
    if (modStd::MascheraDecimale(maschera) && !(m_segnaposto && caricoSegnaposto(carico)))
        return cifreCarico(carico, maschera); // the stored load read into the field's own places
    QString cifre = m_segnaposto && caricoSegnaposto(carico) ? kSegnaposto : cifreCarico(carico, mascheraCarico(unita));
    const int n = cifreMaschera(maschera);
    if (!cifre.isEmpty() && n != maschera.size() && cifre.size() < n)
        cifre.prepend(QString(n - cifre.size(), u'0'));
    return cifre;
}

bool RegoleCarico::caricoSegnaposto(const QString &carico)
{
    return modKorlib::CaricoSegnaposto(modKorlib::CaricoSeiCifre(modStd::StripSeparators(carico)));
}

RegoleCarico::Ridisegno::Ridisegno(RegoleCarico &regole)
    : m_regole(regole), m_era(regole.m_inRidisegno)
{
    if (!m_era)
        m_regole.m_maschere.clear();
    m_regole.m_inRidisegno = true;
}

RegoleCarico::Ridisegno::~Ridisegno()
{
    m_regole.m_inRidisegno = m_era;
}
