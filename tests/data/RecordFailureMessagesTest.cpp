// The failures a coach can cause while saving read in Italian after the operation's name, with the
// engine's own text in brackets for diagnosis; other failures keep the engine's text.
#include "DbFixture.h"
#include "data/clsUM.h"

#include <functional>
#include <gtest/gtest.h>

TEST(RecordFailureMessages, SaysInItalianWhatTheUserCanMend)
{
    const struct Case {
        const char *name;
        std::function<void(DbFixture &, clsUM &)> act;
        const char *description; // the start of the message
        const char *engine;      // the engine's text, in brackets at the end
    } cases[] = {
        {"a duplicate key", [](DbFixture &, clsUM &um) { um.setCODUM("KG"); um.Insert(); },
         "Insert : codice già presente in archivio (", "UNIQUE constraint failed"},
        {"a text longer than its column", [](DbFixture &, clsUM &um) {
             um.setCODUM("ZZ");
             um.setDESUM(QString(31, 'a'));
             um.Insert();
         }, "Insert : testo troppo lungo per il campo DESUM, che ne accetta al massimo 30 caratteri (", "CHECK constraint failed"},
        {"a database that may only be read", [](DbFixture &f, clsUM &um) {
             f.cn->execute("PRAGMA query_only = ON");
             um.setCODUM("KG");
             um.setDESUM("Chili");
             um.Update();
         }, "Update : l'archivio è in sola lettura (", "readonly database"},
        {"a database another program is writing", [](DbFixture &f, clsUM &um) {
             f.cn->setBusyTimeout(0);
             ASSERT_TRUE(f.db.exec("BEGIN IMMEDIATE"));
             um.setCODUM("KG");
             um.Delete();
             f.db.exec("ROLLBACK");
         }, "Delete : l'archivio è bloccato da un altro programma (", "database is locked"},
        {"anything else keeps the engine's text", [](DbFixture &f, clsUM &um) {
             ASSERT_TRUE(f.db.exec("DROP TABLE TabUnitaMisura"));
             um.setCODUM("KG");
             um.Delete();
         }, "Delete : no such table", "TabUnitaMisura"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DbFixture f(TempDatabase::WithSampleData);
        clsUM um;
        um.setActiveConnection(f.cn);
        ErrorSpy spy(um);
        c.act(f, um);
        ASSERT_EQ(spy.errors.size(), 1);
        const QString d = spy.errors.first().Description();
        EXPECT_TRUE(d.startsWith(QString::fromUtf8(c.description))) << d.toStdString();
        EXPECT_TRUE(d.contains(c.engine)) << d.toStdString();
        EXPECT_TRUE(um.pErrors);
        EXPECT_EQ(um.lastFailure().contains(c.engine), true) << "the engine's own text stays at hand";
    }
}
