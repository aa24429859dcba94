// The stored texts of the catalogue's 31 commands, in catalogue order. Texts keep their line
// breaks; "||" joins with IFNULL so that a missing value joins as empty text; lists without an
// order of their own come in key order (numbers by their value), so that every reader sees the
// same rows in the same order.
#include "data/De01Texts.h"

namespace {

// The label "identifier - dd/mm/yyyy - name (cyclicity - periodisation )" of a programme.
#define LUMARO_PROGRAMME_LABEL                                                                         \
    "SELECT IFNULL(TestataAllenamenti.IDAllenamento,'') || ' - ' || "                                  \
    "IFNULL(FORMAT(TestataAllenamenti.DataAllenamento,'dd/mm/yyyy'),'') || ' - ' || "                  \
    "IFNULL(Anagrafica.RagioneSociale,'') || ' (' || IFNULL(ListaCiclicita.Descrizione,'') || ' - ' || " \
    "IFNULL(ListaPeriodizzazioni.Descrizione,'') || ' )' AS Allenamento, "                             \
    "TestataAllenamenti.NumeroAllenamento, TestataAllenamenti.Stampato, TestataAllenamenti.IDAllenamento, " \
    "TestataAllenamenti.DataAllenamento, Anagrafica.RagioneSociale\r\n"

// The joins are LEFT JOINs, so a programme whose athlete, cyclicity or periodisation code matches
// no row still gives a row, with those parts of the label empty. The text ends in a blank so that
// the next piece can follow it directly.
#define LUMARO_PROGRAMME_JOINS                                                                         \
    "LEFT JOIN Anagrafica ON TestataAllenamenti.CodiceSoggetto = Anagrafica.CodiceSoggetto "           \
    "LEFT JOIN ListaCiclicita ON TestataAllenamenti.Ciclicita = ListaCiclicita.Codice "                \
    "LEFT JOIN ListaPeriodizzazioni ON TestataAllenamenti.Periodizzazione = ListaPeriodizzazioni.Codice "

// There is no trailing blank or semicolon here, because each user appends
// ",<table>.NumeroAllenamento;\r\n". Programmes equal in name, identifier and date then come by
// programme number.
#define LUMARO_PROGRAMME_ORDER                                                                         \
    "ORDER BY Anagrafica.RagioneSociale,TestataAllenamenti.IDAllenamento,TestataAllenamenti.DataAllenamento"

// The argument must be a string literal, since it is pasted in by joining adjacent literals. The
// queue table drives the FROM, so a queued number with no programme header still lists, with empty
// label parts. For example, LUMARO_QUEUE("GraficoAllenamenti") gives "... FROM GraficoAllenamenti
// LEFT JOIN TestataAllenamenti ON GraficoAllenamenti.NumeroAllenamento = ...", ending "ORDER BY
// ...,GraficoAllenamenti.NumeroAllenamento;".
#define LUMARO_QUEUE(table)                                                                            \
    LUMARO_PROGRAMME_LABEL                                                                             \
    "FROM " table " LEFT JOIN TestataAllenamenti ON " table                                            \
    ".NumeroAllenamento = TestataAllenamenti.NumeroAllenamento " LUMARO_PROGRAMME_JOINS                \
    LUMARO_PROGRAMME_ORDER "," table ".NumeroAllenamento;\r\n"

// The pattern is pasted in as SQL text, not as a value. "?" makes it a bound parameter, as
// cmd_viewSpecialita does with pCT, and "'%'" matches every typology. The inner join with table
// '001' of TabVarie keeps only specialities whose typology is listed there.
#define LUMARO_SPECIALITIES(pattern)                                                                   \
    "SELECT CodTipologia, CodElemento, Codice, Descrizione, DesElemento FROM Specialita, TabVarie\r\n"   \
    "WHERE TabVarie.IDTabella='001' AND TabVarie.Codice=Specialita.CodTipologia AND "                  \
    "Specialita.CodTipologia LIKE " pattern " ORDER BY CodTipologia, CodElemento;"

// Entry n is read by De01Texts::at(n) as index n-1, so moving an entry changes which command a
// position names. Each entry with a parameter name holds exactly one "?". "ORDER BY VAL(x), x"
// puts numeric codes in order of value, so "4" comes before "12", and lets the text itself settle
// codes of equal value such as "5" and "005". The two DELETE texts set returnsRows to false.
const CatalogueText kTexts[De01Texts::kCount] = {
    {"cmd_viewAnagrafica", "p1",
     "SELECT CodiceSoggetto,RagioneSociale,Telefono,TelefonoMobile  FROM Anagrafica WHERE CodiceSoggetto LIKE ?"
     " ORDER BY CodiceSoggetto"},
    {"cmd_viewEsercizi", "p1", "SELECT * FROM TabEsercizi WHERE EsNum LIKE ? ORDER BY VAL(EsNum), EsNum"},
    {"cmd_viewAttrezzi", "p1", "SELECT * FROM TabAttrezzi WHERE AtNum LIKE ? ORDER BY VAL(AtNum), AtNum"},
    {"cmd_viewQualita", "p1", "SELECT * FROM TabQualita WHERE Q_NUMB LIKE ? ORDER BY VAL(Q_NUMB), Q_NUMB"},
    {"cmd_viewTabelle", nullptr, "SELECT * FROM TabVarie ORDER BY IDTabella, Codice"},
    {"cmd_LstAnagrafica", nullptr,
     "SELECT CodiceSoggetto,RagioneSociale,Telefono,TelefonoMobile  FROM Anagrafica ORDER BY RagioneSociale,"
     " CodiceSoggetto"},
    {"cmd_LstQualifiche", nullptr, "SELECT * FROM TabVarie WHERE IDTabella = '002' ORDER BY Codice"},
    {"cmd_LstPeriodizzazioni", nullptr, "SELECT * FROM TabVarie WHERE IDTabella = '003' ORDER BY Codice"},
    {"cmd_LstTipologie", nullptr, "SELECT * FROM TabVarie WHERE IDTabella = '001' ORDER BY Codice"},
    {"cmd_LstCiclicita", nullptr, "SELECT * FROM TabVarie WHERE IDTabella = '004' ORDER BY Codice"},
    {"cmd_viewSpecialita", "pCT", LUMARO_SPECIALITIES("?") "\r\n"},
    {"cmd_viewAllenamenti", "pCS",
     "SELECT NumeroAllenamento, TestataAllenamenti.CodiceSoggetto, IDAllenamento, "
     "FORMAT(DataAllenamento,'dd/mm/yyyy') AS sData, RagioneSociale\r\n"
     "FROM TestataAllenamenti, Anagrafica\r\n"
     "WHERE (TestataAllenamenti.CodiceSoggetto LIKE ?) AND  "
     "(TestataAllenamenti.CodiceSoggetto=Anagrafica.CodiceSoggetto)\r\n"
     "ORDER BY TestataAllenamenti.CodiceSoggetto, IDAllenamento, DataAllenamento, NumeroAllenamento;\r\n"},
    {"cmd_LSTSpecialita", nullptr, LUMARO_SPECIALITIES("'%'")},
    {"cmd_LstQualita", nullptr, "SELECT * FROM TabQualita ORDER BY Q_NUMB;"},
    {"cmd_LstEsercizi", nullptr, "SELECT * FROM TabEsercizi ORDER BY VAL(EsNum);"},
    {"cmd_LstVSKORM01", nullptr, "SELECT * FROM VSKORM01 ORDER BY rowid;"},
    {"cmd_LstAttrezzi", nullptr, "SELECT * FROM TabAttrezzi ORDER BY VAL(AtNum);"},
    {"cmd_LstPerAll", "pD", "SELECT * FROM TabVarie WHERE IDTabella = '003' AND Descrizione = ? ORDER BY Codice"},
    {"cmdViewEsercizi", nullptr, "SELECT TabEsercizi.* FROM TabEsercizi ORDER BY VAL(EsNum), EsNum;"},
    {"cmdViewAttrezzi", nullptr, "SELECT TabAttrezzi.* FROM TabAttrezzi ORDER BY VAL(AtNum), AtNum;"},
    {"cmdViewQualita", nullptr, "SELECT * FROM TabQualita ORDER BY VAL(Q_NUMB), Q_NUMB;"},
    {"cmdViewUnitaMisura", nullptr, "SELECT * FROM TabUnitaMisura ORDER BY CodUM;"},
    {"cmdViewUM", nullptr, "SELECT * FROM TabUnitaMisura ORDER BY CODUM;"},
    {"cmdTab01", nullptr,
     LUMARO_PROGRAMME_LABEL "FROM TestataAllenamenti " LUMARO_PROGRAMME_JOINS
     "LEFT JOIN ListaQualifiche ON TestataAllenamenti.Qualifica = ListaQualifiche.Codice " LUMARO_PROGRAMME_ORDER
     ",TestataAllenamenti.NumeroAllenamento;\r\n"},
    {"cmdTab02", nullptr, LUMARO_QUEUE("ElencoAllenamenti")},
    {"cmdDelTab02", nullptr, "DELETE FROM ElencoAllenamenti", false},
    {"cmd_viewFormule", nullptr, "SELECT * FROM Formule ORDER BY Id;"},
    {"cmd_viewEsFiltro", "pEN",
     "SELECT EsFiltro.*, TabEsercizi.EsDescrizione FROM EsFiltro LEFT JOIN TabEsercizi ON EsFiltro.EsNum = "
     "TabEsercizi.EsNum WHERE EsFiltro.EsNum LIKE ? ORDER BY VAL(EsFiltro.EsNum), EsFiltro.EsNum, "
     "VAL(EsFiltro.DaAt), EsFiltro.DaAt"},
    {"cmdTab03", nullptr, LUMARO_QUEUE("GraficoAllenamenti")},
    {"cmdDelTab03", nullptr, "DELETE FROM GraficoAllenamenti", false},
    {"cmdSearch", nullptr,
     "SELECT TabEsercizi.EsDescrizione, TabEsercizi.EsNum\r\nFROM TabEsercizi ORDER BY VAL(EsNum), EsNum;"},
};

} // namespace

// The position must lie between 1 and kCount; it is not checked here.
const CatalogueText &De01Texts::at(int position)
{
    // Position 1 gives kTexts[0], "cmd_viewAnagrafica"; position 31 gives kTexts[30], "cmdSearch".
    return kTexts[position - 1];
}
