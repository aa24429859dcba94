#pragma once
// Programme 1 of the editor's fixture shown with row 01 of its first workout stored: what the tests
// of a cell left, or of the editor closed, over a stored row start from and read back.
#include "GridFixture.h"
#include "PersistenzaFixture.h"
#include "calc/OperazioniRighe.h"

#include <functional>

namespace {

// Row 01 of the first workout of programme 1, as stored: Panca piana on the barbell, 60 kg; `completa`
// gives it more before it is stored.
inline void registraRiga(EditorFixture &e, const std::function<void(clsRecord &)> &completa = {})
{
    clsAllenamento seduta;
    modKorlib::AzzeraAllenamento(seduta);
    clsRecord &r = seduta.Item(modKorlib::ChiaveRiga(1));
    r.setnumEse(1);
    r.setdesEse("Panca piana");
    r.setnumAtt(1);
    r.setdesAtt("BIL");
    r.setUM("KG");
    r.setCarico("006000");
    r.setnumQua(3);
    r.setdesQua("IPERT");
    if (completa)
        completa(r);
    const QString testo = *modKorlib::EserciziInTesto(seduta, modKorlib::tFormaNumeri::Allenamento);
    ASSERT_TRUE(e.state.db.exec(QString("UPDATE DettaglioAllenamenti SET Esercizi = CAST(X'%1' AS TEXT) "
                                        "WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'")
                                    .arg(QString::fromLatin1(testo.toUtf8().toHex()))));
}

// The stored row 01 of the first workout of programme 1, its fields in order.
inline QStringList rigaRegistrata(EditorFixture &e)
{
    return e.state.db
        .scalar("SELECT Esercizi FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'")
        .split('^')
        .value(0)
        .split('#');
}

// Programme 1 found as stored and shown, row 01 of its first workout on screen.
inline void cercaProgramma(GridFixture &e)
{
    e.w->ssCmb[0]->setValue("00001");
    e.search(0);
    ASSERT_EQ(e.w->lNumeroAllenamento, 1);
    ASSERT_EQ(e.cell(1, GrigliaAllenamento::Carico)->Text(), "060.00");
}

// Programme 1 shown, row 01 of its first workout on screen.
inline void mostraProgramma(GridFixture &e)
{
    registraRiga(e);
    cercaProgramma(e);
}

} // namespace
