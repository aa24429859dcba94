#pragma once
// What the tests of the programme editor's storage share: the message boxes answered in turn, the
// stored programmes as text, a composed programme and what the window shows of it.
#include "EditorFixture.h"

#include "calc/TestoEsercizi.h"

#include <sqlite3.h>

// Message boxes shown for real while it lives, answered with the captions given in turn; `messages`
// keeps each text. A box with no caption left fails the test, as does one without the caption's
// button, and so does a caption left unused.
using Boxes = RealMessageAnswers;

// Both tables as text, to tell whether anything changed.
inline QString tables(EditorFixture &e)
{
    return e.state.db.scalar("SELECT (SELECT group_concat(NumeroAllenamento || '|' || CodiceSoggetto || '|' || "
                             "IDAllenamento || '|' || DataAllenamento || '|' || Qualifica || '|' || Ciclicita, ';') "
                             "FROM TestataAllenamenti) || '/' || (SELECT group_concat(NumeroAllenamento || "
                             "FlagAllenamento || Tipologia || CaricoMinimo || Esercizi, ';') FROM "
                             "DettaglioAllenamenti)");
}

inline int count(EditorFixture &e, const QString &sql)
{
    return e.state.db.scalar(sql).toInt();
}

// "Nuovo" and a "Composto" programme of athlete 00001 with workouts 1 to 6 filled in sequence, each
// in its first row (a row after an empty row, or a workout after an empty workout, would be a
// question of its own at "Salva").
inline void compose(EditorFixture &e)
{
    frmAllenamenti &w = *e.w;
    e.nuovo();
    w.ssCmb[0]->setValue("00001");
    w.medField[0]->setValue("05");
    w.medField[1]->setValue("10/03/2026");
    w.ssCmb[1]->setValue("00002");
    w.ssCmb[2]->setValue("2");
    w.ssCmb[3]->setValue("00016");
    for (int t = 0; t < 6; ++t) {
        w.ssCmb[2 * t + 4]->setValue("00001");
        w.ssCmb[2 * t + 5]->setValue("00001");
        w.medField[4 * t + 2]->setValue(QString::number(10 + t));
        w.medField[4 * t + 3]->setValue("100");
        w.medField[4 * t + 4]->setValue("80");
        w.medField[4 * t + 5]->setValue("15");
        clsRecord &r = w.objSeduteMaschera[t].Item("01");
        r.setnumEse(qint16(1 + t));
        r.setdesEse("Panca piana");
        r.setnumAtt(2);
        r.setdesAtt("BIL");
        r.setUM("KG");
        r.setCarico("06000"); // 60 kg, in the text the load cell keeps, as the editor holds a load
        r.setnumQua(3);
        r.setdesQua("IPERT");
    }
}

// What the coach sees of a programme: every combo, field and workout text.
inline QStringList shown(const frmAllenamenti &w)
{
    QStringList out;
    for (const DataCombo *c : w.ssCmb)
        out << c->Value();
    for (const kxTBox *f : w.medField)
        out << f->Value();
    for (const clsAllenamento &s : w.objSeduteMaschera)
        out << modKorlib::EserciziInTesto(s, modKorlib::tFormaNumeri::Allenamento).value_or("#");
    return out;
}


// Every row of the tables a programme lives in, every column, to tell whether anything at all changed.
inline QString instantanea(EditorFixture &e)
{
    QString out;
    for (const char *table : {"TestataAllenamenti", "DettaglioAllenamenti", "UltimaSeduta", "ElencoAllenamenti",
                              "GraficoAllenamenti"}) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(e.state.db.handle(), (QString("SELECT * FROM ") + table + " ORDER BY 1, 2").toUtf8(), -1,
                           &st, nullptr);
        out += QString(table) + ':';
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                out += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c))) + '|';
            out += ';';
        }
        sqlite3_finalize(st);
    }
    return out;
}

// The messages that are not questions: what went wrong, as the coach is told.
inline QStringList avvisi(const QStringList &texts)
{
    QStringList out;
    for (const QString &t : texts)
        if (t != "Salvataggio in data odierna?" && t != "Confermi la cancellazione?")
            out << t;
    return out;
}
