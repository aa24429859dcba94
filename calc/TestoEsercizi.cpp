#include "calc/TestoEsercizi.h"

#include "data/De01.h"
#include "data/modStdLoad.h"
#include "runtime/Dates.h"
#include "runtime/NumberText.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Trim.h"
#include "runtime/Val.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>

namespace modKorlib {

namespace {

using RigheEsercizi::kCampoVuoto;
using RigheEsercizi::kFineCampo;
using RigheEsercizi::kFineRiga;
const QString kMascheraDefault = QStringLiteral("###.##");
const QString kSegnaposto = QStringLiteral("099999");

// ---- writing -----------------------------------------------------------------------------

// The text of one workout as it is written: characters go straight into a buffer that grows a row
// at a time, without the checks of an append for each character.
class Scrittura
{
public:
    explicit Scrittura(tFormaNumeri forma) : m_forma(forma) { m_testo.resize(kRighePerTesto * 96); }

    // One row; false, with nothing more written, when one of its texts holds a separator.
    bool riga(const clsRecord &r)
    {
        if (r.numEse() == 0) {
            spazio(2 * kCampiPerRiga + 1);
            for (int f = 0; f < kCampiPerRiga; ++f)
                m_p[m_usati++] = kCampoVuoto, m_p[m_usati++] = kFineCampo;
            m_p[m_usati++] = kFineRiga;
            return true;
        }
        const QString &desEse = r.desEse(), &desAtt = r.desAtt(), &desMod = r.desMod(), &desImp = r.desImp(),
                      &um = r.UM(), &carico = r.Carico(), &desQua = r.desQua();
        // Five numbers of at most seven characters, seven texts, twelve field ends and the row end.
        spazio(5 * 7 + desEse.size() + desAtt.size() + desMod.size() + desImp.size() + um.size() + carico.size()
               + desQua.size() + kCampiPerRiga + 1);
        const bool scrivibile = numero(r.numEse()) && testo(desEse) && numero(r.numAtt()) && testo(desAtt)
            && numero(r.numMod()) && testo(desMod) && numero(r.numImp()) && testo(desImp) && testo(um)
            && testo(carico) && numero(r.numQua()) && testo(desQua);
        if (scrivibile)
            m_p[m_usati++] = kFineRiga;
        return scrivibile;
    }

    QString testoScritto()
    {
        m_testo.truncate(m_usati);
        return std::move(m_testo);
    }

private:
    void spazio(qsizetype n)
    {
        if (m_usati + n > m_testo.size())
            m_testo.resize(std::max(2 * m_testo.size(), m_usati + n));
        m_p = m_testo.data();
    }

    bool testo(const QString &t)
    {
        const bool scrivibile =
            copiaScrivibile(reinterpret_cast<const char16_t *>(t.constData()),
                            reinterpret_cast<char16_t *>(m_p + m_usati), t.size());
        m_usati += t.size();
        m_p[m_usati++] = kFineCampo;
        return scrivibile;
    }

    // Copies a text whole, looking it over on the way (in one pass the compiler turns into vector
    // steps): false when it holds a separator, which refuses the row.
    static bool copiaScrivibile(const char16_t *__restrict da, char16_t *__restrict a, qsizetype n)
    {
        unsigned separatori = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = da[i];
            separatori |= unsigned(c == u'#') | unsigned(c == u'^');
            a[i] = c;
        }
        return separatori == 0;
    }

    // At least three digits ("007", "-012") in a workout; as Str writes it in a template.
    bool numero(qint16 n)
    {
        if (m_forma == tFormaNumeri::Modello) {
            for (const QChar c : runtime::Str(int(n)))
                m_p[m_usati++] = c;
            m_p[m_usati++] = kFineCampo;
            return true;
        }
        int value = n; // -32768 has no 16-bit opposite
        if (value < 0) {
            m_p[m_usati++] = u'-';
            value = -value;
        }
        char16_t cifre[5];
        int count = 0;
        do {
            cifre[count++] = char16_t(u'0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count < 3)
            cifre[count++] = u'0';
        while (count > 0)
            m_p[m_usati++] = QChar(cifre[--count]);
        m_p[m_usati++] = kFineCampo;
        return true;
    }

    const tFormaNumeri m_forma;
    QString m_testo;
    QChar *m_p = nullptr;
    qsizetype m_usati = 0;
};

// The row stored under the key of row r: usually the one at position r, else wherever it is.
const clsRecord &rigaDelTesto(const clsAllenamento &seduta, int r)
{
    if (r <= seduta.Count()) {
        const QString &chiave = seduta.keyAt(r);
        if (chiave.size() == 2 && chiave[0] == QChar(char16_t(u'0' + r / 10)) && chiave[1] == QChar(char16_t(u'0' + r % 10)))
            return seduta.Item(r);
    }
    return seduta.Item(ChiaveRiga(r));
}

// ---- reading -----------------------------------------------------------------------------

// Old quality names of templates written before qualities had numbers.
struct QualitaAntica
{
    qint16 numero;
    const char16_t *nuovoNome; // nullptr: the name stays
};

const QHash<QString, QualitaAntica> &qualitaAntiche()
{
    static const QHash<QString, QualitaAntica> table = {
        {QStringLiteral("ENDURANCE"), {1, u"25-35% End"}},
        {QStringLiteral("RESISTENZA"), {2, u"35-50% Res1"}},
        {QStringLiteral("FORZA RES."), {3, u"45-55% Res2"}},
        {QStringLiteral("FORZA RESIS"), {3, u"45-55% Res2"}},
        {QStringLiteral("F. RES.PAR"), {4, u"45-60% Res3"}},
        {QStringLiteral("F. RES.GLO"), {5, nullptr}},
        {QStringLiteral("VELOCITA"), {6, u"60-70% Vel1"}},
        {QStringLiteral("F.  VELOCE"), {7, u"65-75% Vel2"}},
        {QStringLiteral("FORZA VELOC"), {7, u"65-75% Vel2"}},
        {QStringLiteral("F. VEL.PAR"), {8, nullptr}},
        {QStringLiteral("F. VEL.GLO"), {9, u"45-65% Vel4"}},
        {QStringLiteral("VEL. RES."), {10, u"55-65% V-R"}},
        {QStringLiteral("POTENZA"), {11, u"65-80% Pot"}},
        {QStringLiteral("F. ESPLOS."), {12, u"80-92% F.Es"}},
        {QStringLiteral("FOR. MAX."), {13, nullptr}},
        {QStringLiteral("BODY BUILD"), {14, u"60-80%B.B."}},
        {QStringLiteral("MASSA"), {15, u"65-85%Massa"}},
    };
    return table;
}

void traduciQualita(clsRecord &r)
{
    if (r.numQua() != 0)
        return;
    const auto it = qualitaAntiche().constFind(r.desQua());
    if (it == qualitaAntiche().cend())
        return;
    r.setnumQua(it->numero);
    if (it->nuovoNome)
        r.setdesQua(QString::fromUtf16(it->nuovoNome));
}

// What the athlete gives the placeholders of one reading.
struct Atleta
{
    bool femmina = false;
    std::optional<int> fc; // none without a birth date
    double peso = 0;
};

class Lettore
{
public:
    Lettore(tOpzioniLettura &opzioni)
        : m_op(opzioni), m_ricerche(opzioni.ricerche.completate(De01::instance().Cn01()))
    {
        m_op.righeSenzaCarico.clear();
        if (m_op.applica)
            cercaAtleta();
    }

    // Row n (1 to 20) of the text.
    void leggiRiga(int n, const tCampiRiga &c, clsRecord &r)
    {
        m_riga = n;
        r.setnumEse(NumeroDaCampo(c[0]));
        r.setdesEse(c[1]);
        r.setnumAtt(NumeroDaCampo(c[2]));
        r.setdesAtt(c[3]);
        r.setnumMod(NumeroDaCampo(c[4]));
        r.setdesMod(c[5]);
        r.setnumImp(NumeroDaCampo(c[6]));
        r.setdesImp(c[7]);
        r.setUM(c[RigheEsercizi::kCampoUM]);
        if (!c[RigheEsercizi::kCampoUM].isEmpty())
            m_unita = c[RigheEsercizi::kCampoUM];
        r.setCarico(carico(c[9], r));
        r.setnumQua(NumeroDaCampo(c[10]));
        r.setdesQua(c[11]);
        if (m_op.traduciQualita)
            traduciQualita(r);
    }

private:
    void cercaAtleta()
    {
        const bool scelto = !m_op.codiceAtleta.trimmed().isEmpty();
        const std::optional<tDatiAtleta> dati = scelto ? m_ricerche.atleta(m_op.codiceAtleta) : std::nullopt;
        if (!dati) {
            m_op.applica = false;
            m_atletaAssente = scelto ? tCaricoVuoto::AtletaMancante : tCaricoVuoto::SenzaAtleta;
            return;
        }
        const QDate oggi = m_op.oggi.isValid() ? m_op.oggi : QDate::currentDate();
        const bool femmina = runtime::Trim(dati->Sesso) == u"F";
        m_atleta = {femmina, FCMassimaTeorica(femmina, dati->DataNascita, oggi), dati->Peso};
    }

    QString maschera(const QString &unita) const
    {
        return m_ricerche.maschera(unita).value_or(kMascheraDefault);
    }

    QString carico(const QString &campo, const clsRecord &r)
    {
        if (campo.isEmpty())
            return QString();
        QString sei = CaricoSeiCifre(campo);
        if (m_op.segnapostoComeScritto && CaricoSegnaposto(sei))
            return campo;
        if (m_op.carichi == tFormaCarico::PerUnita)
            return modStd::FormatByUMMask(sei, m_unita, maschera(m_unita));
        if ((m_op.applica || m_atletaAssente) && CaricoSegnaposto(sei))
            return caricoPerAtleta(r);
        return m_op.carichi == tFormaCarico::ComeScritto ? campo : sei;
    }

    // A placeholder nothing can be worked out for: left empty, its row told.
    QString vuoto(tCaricoVuoto motivo)
    {
        m_op.righeSenzaCarico.append({m_riga, motivo});
        return QString();
    }

    // The placeholder worked out for the athlete, laid into the row's own unit mask: a heart rate
    // from the age, a body-weight load from the weight and the exercise's percentage of it; else,
    // or when that load does not fit the mask whole, nothing.
    QString caricoPerAtleta(const clsRecord &r)
    {
        const QString unita = r.UM().toUpper();
        if (unita != u"FC" && unita != u"KG")
            return vuoto(tCaricoVuoto::UnitaNonCalcolata);
        if (m_atletaAssente)
            return vuoto(*m_atletaAssente);
        const QString mask = maschera(r.UM());
        qint64 valore = 0;
        if (unita == u"FC") {
            if (!m_atleta.fc)
                return vuoto(tCaricoVuoto::SenzaNascita);
            valore = *m_atleta.fc;
            if (modStd::StripSeparators(mask) != mask)
                valore *= 100;
        } else {
            // The exercise's want first: a weight typed later would not fill it.
            const std::optional<tCoefficientiEsercizio> es = m_ricerche.esercizio(QString::number(r.numEse()));
            const double coeff = !es ? 0 : (m_atleta.femmina ? es->EsPerF : es->EsPerM);
            if (!(coeff > 0) || !std::isfinite(coeff))
                return vuoto(tCaricoVuoto::SenzaPercentuale);
            if (!(m_atleta.peso > 0) || !std::isfinite(m_atleta.peso))
                return vuoto(tCaricoVuoto::SenzaPeso);
            // A percentage of the body weight: the load in hundredths, to the nearest hundredth.
            const double centesimi = runtime::RoundHalfEven(m_atleta.peso * coeff);
            if (!(centesimi < 1e15))
                return vuoto(tCaricoVuoto::FuoriCampo);
            valore = qint64(centesimi);
        }
        QString cifre = QString::number(valore);
        if (valore <= 0 || cifre.size() > modStd::StripSeparators(mask).size())
            return vuoto(tCaricoVuoto::FuoriCampo);
        return modStd::FormatByMask(cifre, mask);
    }

    tOpzioniLettura &m_op;
    tRicercheArchivi m_ricerche;
    Atleta m_atleta;
    QString m_unita; // the last unit met, for rows without one
    int m_riga = 0;
    // Placeholders were to be worked out, but for no athlete of the archive.
    std::optional<tCaricoVuoto> m_atletaAssente;
};

} // namespace

bool CampoScrivibile(const QString &testo)
{
    for (const QChar c : testo)
        if (c == kFineCampo || c == kFineRiga)
            return false;
    return true;
}

QString ChiaveRiga(int r)
{
    // Asked for at every row read or written: made once, and shared by the rows that hold them.
    static const std::array<QString, 100> chiavi = [] {
        std::array<QString, 100> fatte;
        for (int k = 0; k < 100; ++k) {
            const QChar cifre[2] = {QChar(char16_t(u'0' + k / 10)), QChar(char16_t(u'0' + k % 10))};
            fatte[k] = QString(cifre, 2);
        }
        return fatte;
    }();
    if (r < 0 || r > 99)
        return QStringLiteral("%1").arg(r, 2, 10, QChar(u'0'));
    return chiavi[r];
}

std::optional<QString> EserciziInTesto(const clsAllenamento &seduta, tFormaNumeri forma, int *rigaRifiutata)
{
    Scrittura out(forma);
    for (int r = 1; r <= kRighePerTesto; ++r) {
        if (!out.riga(rigaDelTesto(seduta, r))) {
            if (rigaRifiutata)
                *rigaRifiutata = r;
            return std::nullopt;
        }
    }
    return out.testoScritto();
}

std::array<QString, kRighePerTesto> RigheDelTesto(const QString &testo)
{
    std::array<QString, kRighePerTesto> righe;
    const auto viste = RigheEsercizi::VisteRighe(testo);
    for (int r = 0; r < kRighePerTesto; ++r)
        righe[r] = viste[r].toString();
    return righe;
}

tCampiRiga CampiDellaRiga(const QString &riga)
{
    tCampiRiga campi;
    const auto viste = RigheEsercizi::VisteCampi(riga);
    for (int f = 0; f < kCampiPerRiga; ++f)
        campi[f] = viste[f].toString();
    return campi;
}

qint16 NumeroDaCampo(const QString &campo)
{
    try {
        return runtime::CInt(runtime::Val(campo));
    } catch (const runtime::RuntimeError &) {
        return 0; // no 16-bit number: the row keeps none rather than failing the whole workout
    }
}

QString CaricoSeiCifre(const QString &campo)
{
    if (campo.isEmpty())
        return QString();
    QString cifre = campo;
    cifre.remove(u':').remove(u'.');
    return (QStringLiteral("000000") + cifre).right(6);
}

bool CaricoSegnaposto(const QString &seiCifre) { return seiCifre == kSegnaposto; }

void EserciziDaTesto(clsAllenamento &seduta, const QString &testo, tOpzioniLettura &opzioni, clsRecord *rigaLavoro)
{
    Lettore lettore(opzioni);
    const auto righe = RigheDelTesto(testo);
    seduta.Clear();
    clsRecord locale;
    clsRecord &riga = rigaLavoro ? *rigaLavoro : locale;
    for (int r = 1; r <= kRighePerTesto; ++r) {
        lettore.leggiRiga(r, CampiDellaRiga(righe[r - 1]), riga);
        seduta.AddRow(riga, ChiaveRiga(r));
    }
}

} // namespace modKorlib
