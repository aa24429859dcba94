/*
 * Describes a programme header keyed by NumeroAllenamento. Its hand-written Update leaves Stampato
 * and UltimoAllenamento untouched, and AggiornaStampato writes Stampato alone. NewCodice and NewId
 * read the largest number already used and return the next one, putting pFound back as it was.
 */
#include "data/clsTestataAllenamenti.h"

#include "base/modStd.h"
#include "runtime/RuntimeError.h"

using data::Kind;

namespace {
const data::Descriptor kTestata{
    "TestataAllenamenti",
    {{"NumeroAllenamento", Kind::Long}, {"CodiceSoggetto", Kind::Text, 5}, {"IDAllenamento", Kind::Text, 2},
     {"DataAllenamento", Kind::Date}, {"Qualifica", Kind::Text, 5}, {"Ciclicita", Kind::Text, 1},
     {"Periodizzazione", Kind::Text, 5}, {"Stampato", Kind::Text, 1}, {"UltimoAllenamento", Kind::Long},
     {"UserName", Kind::Text, 20}, {"DataMod", Kind::Date}},
    {0},
    "clsTestataAllenamenti"};

// There are eight SET columns, then the key. Update must pass its parameters in exactly this
// order.
const char *kUpdate = "UPDATE TestataAllenamenti SET CodiceSoggetto = ?,IDAllenamento = ?,DataAllenamento = ?,"
                      "Qualifica = ?,Ciclicita = ?,Periodizzazione = ?,UserName = ?,DataMod = ? "
                      "WHERE (NumeroAllenamento = ? )";
} // namespace

clsTestataAllenamenti::clsTestataAllenamenti(QObject *parent)
    : clsRecordBase(kTestata, parent)
{
}

void clsTestataAllenamenti::Update()
{
    if (attempt("Update", false, [&] {
            // The indexes 1–6, 9 and 10 follow the SET list in kUpdate; the key goes last with the
            // " " suffix.
            execute(kUpdate, "TestataAllenamenti_upd",
                    {parameter(1), parameter(2), parameter(3), parameter(4), parameter(5), parameter(6),
                     parameter(9), parameter(10), parameter(0, " ")});
        }))
        pDirty = false;
}

void clsTestataAllenamenti::AggiornaStampato(const QString &flag)
{
    // The held flag is set first so that parameter(7) carries it. pDirty is left unchanged here.
    setStampato(flag);
    attempt("Update", false, [&] {
        execute("UPDATE TestataAllenamenti SET Stampato = ? WHERE (NumeroAllenamento = ? )",
                "TestataAllenamenti_stampato", {parameter(7), parameter(0, " ")});
    });
}

QString clsTestataAllenamenti::NewCodice()
{
    // pFound is saved and restored below, so a query or a failure here leaves the flag as the last
    // read set it.
    const bool found = pFound;
    QString result;
    attempt("GetNewCode", false, [&] {
        const db::RecordsetPtr rs =
            query("SELECT MAX(NumeroAllenamento) AS MaxCod FROM TestataAllenamenti", "TestataAllenamenti_newcod", {});
        if (rs->RecordCount() == 0)
            return;
        const qint64 largest = modStd::FieldValue(rs->Fields("MaxCod")).toString().trimmed().toLongLong();
        // A Long column is sent as adInteger. A next number above 2147483647 would not fit in it,
        // so overflow is raised instead.
        if (largest >= 2147483647)
            throw runtime::RuntimeError::overflow();
        // A null or non-numeric MAX reads as 0 and gives "1". A MAX of 41 gives "42".
        result = QString::number(largest > 0 ? largest + 1 : 1);
    });
    pFound = found;
    return result;
}

QString clsTestataAllenamenti::NewId(const QString &sCode)
{
    const bool found = pFound;
    QString result;
    attempt("GetNewID", false, [&] {
        const db::RecordsetPtr rs =
            query("SELECT MAX(CAST(IDAllenamento AS INTEGER)) AS MaxCod FROM TestataAllenamenti"
                  " WHERE CodiceSoggetto = ? AND IDAllenamento <> '' AND IDAllenamento NOT GLOB '*[^0-9]*'",
                  "TestataAllenamenti_newID",
                  {db::Parameter{"@CodiceSoggetto", db::adVarChar, db::adParamInput, 5, sCode}});
        if (rs->RecordCount() == 0)
            return;
        const qint64 largest = modStd::FieldValue(rs->Fields("MaxCod")).toString().trimmed().toLongLong();
        // Two digits end at 99: no identifier is left for the athlete's next programme, and the
        // coach reads why none is proposed.
        if (largest >= 99)
            throw runtime::RuntimeError(6, QStringLiteral("l'atleta ha già un allenamento con ID 99, il più alto "
                                                          "possibile: non se ne possono assegnare altri"));
        // The result is zero-padded to two digits: a largest of 7 gives "08", and a null MAX gives
        // "01".
        result = QString("%1").arg(largest + 1, 2, 10, QChar('0'));
    });
    pFound = found;
    return result;
}
