// The nine lookup views of the archives: caption, size, command, columns (key column first) and the
// fields a pick reads.
#include "archives/LookupView.h"

#include "base/modStd.h"

namespace {

// Short names for the column alignments used in the table below.
constexpr Qt::Alignment L = Qt::AlignLeft;
constexpr Qt::Alignment R = Qt::AlignRight;

QList<LookupConfig> buildViews()
{
    // Each entry holds the name, caption, width and height in twips, and the catalogue command. It
    // then holds the columns as {field, heading, width, alignment}, the pick fields in the order
    // the writer receives them, and the default writer. Only viewUM has a default writer. It
    // stores the first picked value in modStd::sCodUM, and QStringList::value gives an empty
    // string when no value was read.
    return {
        {"viewAnagrafica", "Visione Anagrafica", 7890, 3435, "cmd_viewAnagrafica",
         {{"CodiceSoggetto", "Codice", 1000, L}, {"RagioneSociale", "Cognome e Nome", 3300, L},
          {"Telefono", "Telefono", 1500, L}, {"TelefonoMobile", "Telefono Mobile", 1500, L}},
         {"CodiceSoggetto"}, {}},
        {"viewEsercizi", "Visione Esercizi", 7890, 4350, "cmd_viewEsercizi",
         {{"EsNum", "Es.", 600, R}, {"EsDescrizione", "Descrizione", 4300, L}, {"EsStretch", "Stretch", 900, L},
          {"EsPerM", "% M", 800, R}, {"EsPerF", "% F", 800, R}},
         {"EsNum"}, {}},
        {"viewAttrezzi", "Visione Attrezzi", 6225, 4335, "cmd_viewAttrezzi",
         {{"AtNum", "Att.", 600, R}, {"AtDescrizione", "Descrizione", 3500, L}, {"AtMnemo", "Mnemonico", 1400, L}},
         {"AtNum"}, {}},
        {"viewQualita", "Qualità", 7905, 4335, "cmd_viewQualita",
         {{"Q_NUMB", "Num.", 700, R}, {"Q_NAME", "Qualità", 4300, L}, {"Q_MNEM", "Mnem.", 1200, L},
          {"Q_PAUS", "Pausa", 1000, R}},
         {"Q_NUMB"}, {}},
        {"viewTabelle", "Visione Tabelle", 7905, 4350, "cmd_viewTabelle",
         {{"Codice", "Codice", 1000, L}, {"Descrizione", "Descrizione", 5800, L}},
         {"Codice"}, {}},
        {"viewSpecialita", "Visione Specialità", 7890, 4875, "cmd_viewSpecialita",
         {{"CodTipologia", "Tipologia ", 900, L}, {"Descrizione", "Descrizione Tipologia", 2300, L},
          {"CodElemento", "Codice", 900, L}, {"DesElemento", "Descrizione", 2400, L}, {"Codice", "Codice", 700, L}},
         {"CodTipologia", "CodElemento"}, {}},
        {"viewUM", "Visione Unità di Misura", 7920, 4335, "cmdViewUM",
         {{"CODUM", "Codice", 900, L}, {"DESUM", "Descrizione", 3600, L},
          {"ARROTONDAMENTO", "Arrotondamento", 1400, R}, {"MASKUM", "Maschera", 1300, L}},
         {"CODUM"}, [](const QStringList &values) { modStd::sCodUM = values.value(0); }},
        {"ViewFormule", "Visione Formule", 6225, 4380, "cmd_viewFormule",
         {{"Id", "Id", 500, L}, {"FQta", "Quantità", 1300, L}, {"FInt", "Intensità", 1300, L},
          {"TotQta", "Totale Quantità", 1300, L}, {"TotInt", "Totale Intesità", 1300, L}},
         {"Id"}, {}},
        {"viewEsFiltro", "Filtro Esercizi", 6240, 4350, "cmd_viewEsFiltro",
         {{"EsNum", "Es.", 500, R}, {"EsDescrizione", "Descrizione", 2300, L}, {"DaAt", "Att.", 500, R},
          {"AdAt", "Att.", 500, R}, {"DaMd", "Mod.", 500, R}, {"AdMd", "Mod.", 500, R}, {"Um", "Um", 500, L}},
         {"EsNum", "DaAt"}, {}},
    };
}

} // namespace

namespace lookup {

const QList<LookupConfig> &views()
{
    // Built once, on the first call. The list then lives until the program ends, so pointers
    // returned by find() stay valid.
    static const QList<LookupConfig> all = buildViews();
    return all;
}

const LookupConfig *find(const QString &name)
{
    // Linear scan with an exact, case-sensitive comparison. "ViewFormule" is therefore found only
    // under that spelling, not as "viewFormule".
    for (const LookupConfig &v : views())
        if (v.name == name)
            return &v;
    return nullptr;
}

} // namespace lookup
