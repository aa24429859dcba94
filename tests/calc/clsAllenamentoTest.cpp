// The workout as a keyed collection of copied rows: keys, positions, the re-append of ModifyRow,
// copies that never share rows, and the failures of a missing or repeated key.
#include "QStringPrinter.h"
#include "calc/TestoEsercizi.h"
#include "calc/clsAllenamento.h"
#include "runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace {

// Builds a row with only the exercise number and its description set; every other field keeps the
// zero or empty default that NewRowHoldsZerosAndEmptyTexts checks.
clsRecord rowOf(qint16 numEse, const QString &desEse = QString())
{
    clsRecord r;
    r.setnumEse(numEse);
    r.setdesEse(desEse);
    return r;
}

// Twenty rows under "01" to "20", row k holding exercise k.
clsAllenamento twentyRows()
{
    clsAllenamento w;
    // Each row is keyed by ChiaveRiga(k), which these tests expect to give two digits ("01" for 1,
    // "20" for 20), so key and position match until a row is moved or removed.
    for (int k = 1; k <= 20; ++k)
        w.AddRow(rowOf(qint16(k)), modKorlib::ChiaveRiga(k));
    return w;
}

// Returns the number of the RuntimeError the call throws, or 0 when it returns normally; an
// exception of any other type is not caught here.
int failureOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const runtime::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(clsRecord, NewRowHoldsZerosAndEmptyTexts)
{
    const clsRecord r;
    EXPECT_EQ(r.numEse(), 0);
    EXPECT_EQ(r.numAtt(), 0);
    EXPECT_EQ(r.numMod(), 0);
    EXPECT_EQ(r.numImp(), 0);
    EXPECT_EQ(r.numQua(), 0);
    for (const QString &t : {r.desEse(), r.desAtt(), r.desMod(), r.desImp(), r.UM(), r.Carico(), r.desQua()})
        EXPECT_TRUE(t.isEmpty());
}

TEST(clsAllenamento, AddRowStoresACopy)
{
    clsAllenamento w;
    clsRecord r = rowOf(12, "Squat");
    // AddRow keeps a copy and hands back a reference to that copy, so the later changes to r must
    // not reach the workout.
    clsRecord &stored = w.AddRow(r, "03");
    r.setdesEse("Panca");
    r.setnumEse(4);
    EXPECT_EQ(w.Item("03").desEse(), "Squat");
    EXPECT_EQ(w.Item("03").numEse(), 12);
    EXPECT_EQ(&w.Item("03"), &stored); // Item gives the stored row itself
    // In a one-row workout, key "03" and position 1 reach the same stored row, so a change made
    // through one is seen through the other.
    w.Item("03").setCarico("012000");
    EXPECT_EQ(w.Item(1).Carico(), "012000");
}

TEST(clsAllenamento, AddHoldsTheTwelveValues)
{
    clsAllenamento w;
    const clsRecord &r = w.Add(12, "Squat", 4, "BIL", 5, "m100", 6, "PRE", "KG", "012000", 3, "FOR", "01");
    EXPECT_EQ(r.numEse(), 12);
    EXPECT_EQ(r.desEse(), "Squat");
    EXPECT_EQ(r.numAtt(), 4);
    EXPECT_EQ(r.desAtt(), "BIL");
    EXPECT_EQ(r.numMod(), 5);
    EXPECT_EQ(r.desMod(), "m100");
    EXPECT_EQ(r.numImp(), 6);
    EXPECT_EQ(r.desImp(), "PRE");
    EXPECT_EQ(r.UM(), "KG");
    EXPECT_EQ(r.Carico(), "012000");
    EXPECT_EQ(r.numQua(), 3);
    EXPECT_EQ(r.desQua(), "FOR");
}

TEST(clsAllenamento, ModifyRowReplacesByKeyAndMovesTheRowToTheEnd)
{
    clsAllenamento w = twentyRows();
    ASSERT_EQ(w.Count(), 20);
    EXPECT_EQ(w.Item(1).numEse(), 1);
    EXPECT_EQ(&w.Item(1), &w.Item("01"));

    // The row under "01" is replaced and filed again under "01", and it goes to the end. Every
    // other row moves one position forward, so the new row sits at position 20.
    clsRecord &copy = w.ModifyRow(rowOf(99, "Corsa"), "01", "01");
    EXPECT_EQ(w.Count(), 20);
    EXPECT_EQ(w.Item("01").numEse(), 99);
    EXPECT_EQ(&w.Item(20), &copy);
    EXPECT_EQ(&w.Item("01"), &copy);
    // Position 1 now holds the row keyed "02", whose exercise number is 2.
    EXPECT_EQ(w.Item(1).numEse(), 2); // the row under "02"
    EXPECT_EQ(w.keyAt(20), "01");
}

TEST(clsAllenamento, ModifyRowWithItsOwnRowKeepsTheValues)
{
    clsAllenamento w = twentyRows();
    // The row passed in is a reference to the very row being replaced, yet its values must survive
    // the call.
    w.ModifyRow(w.Item("05"), "05", "05");
    EXPECT_EQ(w.Item("05").numEse(), 5);
}

TEST(clsAllenamento, RowWithoutKeyIsReachedByPositionOnly)
{
    clsAllenamento w;
    w.AddRow(rowOf(1), "01");
    w.Add(2, "", 0, "", 0, "", 0, "", "", "", 0, "");
    // A row added without a key is reached only by position; the empty string is not held as a
    // key, so Item("") fails with 5.
    w.AddRow(rowOf(3));
    EXPECT_EQ(w.Count(), 3);
    EXPECT_EQ(w.Item(2).numEse(), 2);
    EXPECT_EQ(w.Item(3).numEse(), 3);
    EXPECT_FALSE(w.contains(""));
    EXPECT_EQ(failureOf([&] { w.Item(""); }), 5);
    w.AddRow(rowOf(4)); // several rows may go without a key
    EXPECT_EQ(w.Count(), 4);
}

TEST(clsAllenamento, CollectionFailuresAreRunTimeErrors)
{
    clsAllenamento w = twentyRows();
    const struct
    {
        const char *what;
        std::function<void()> call;
        int number;
    } cases[] = {
        {"repeated key", [&] { w.AddRow(rowOf(1), "07"); }, 457},
        {"missing key", [&] { w.Item("21"); }, 5},
        {"position 0", [&] { w.Item(0); }, 9},
        {"position past the end", [&] { w.Item(21); }, 9},
        {"remove missing key", [&] { w.Remove("00"); }, 5},
        {"remove missing position", [&] { w.Remove(21); }, 9},
        {"modify missing key", [&] { w.ModifyRow(rowOf(1), "21", "21"); }, 5},
        {"modify onto a held key", [&] { w.ModifyRow(rowOf(1), "01", "02"); }, 457},
    };
    // Every case runs against the same workout, so a failure that changed it would show in the
    // later cases and in the checks below. Here 457 marks a repeated key, 5 a missing key and 9 a
    // position out of range.
    for (const auto &c : cases)
        EXPECT_EQ(failureOf(c.call), c.number) << c.what;
    // None of the failures changed the workout.
    ASSERT_EQ(w.Count(), 20);
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(w.keyAt(k), modKorlib::ChiaveRiga(k));
        EXPECT_EQ(w.Item(k).numEse(), k);
    }
}

TEST(clsAllenamento, RemoveAndClear)
{
    clsAllenamento w = twentyRows();
    w.Remove("05");
    // Position 1 still holds the row keyed "01" after "05" is gone; removing it leaves 18 rows
    // with exercise 2 first.
    w.Remove(1);
    EXPECT_EQ(w.Count(), 18);
    EXPECT_FALSE(w.contains("05"));
    EXPECT_EQ(w.Item(1).numEse(), 2);
    // A key freed by Remove can be added again without the repeated-key failure 457.
    w.AddRow(rowOf(5), "05"); // the key is free again
    w.Clear();
    EXPECT_EQ(w.Count(), 0);
    w.AddRow(rowOf(1), "01");
    EXPECT_EQ(w.Count(), 1);
}

TEST(clsAllenamento, EnumerationFollowsInsertionOrder)
{
    clsAllenamento w = twentyRows();
    // The row under "03" is replaced by exercise 30 and moved to the end, so the loop sees 1, 2, 4
    // to 20, then 30.
    w.ModifyRow(rowOf(30), "03", "03");
    QList<int> seen;
    for (const clsRecord &r : w)
        seen << r.numEse();
    QList<int> expected;
    for (int k = 1; k <= 20; ++k)
        if (k != 3)
            expected << k;
    expected << 30;
    EXPECT_EQ(seen, expected);
}

TEST(clsAllenamento, CopiesNeverShareRows)
{
    const clsAllenamento original = twentyRows();
    // Both copy construction and assignment give rows of their own: writes through the copy or the
    // assigned workout leave the original unchanged, and the key order comes across as well.
    clsAllenamento copy = original;
    copy.Item("01").setdesEse("changed");
    EXPECT_TRUE(original.Item("01").desEse().isEmpty());
    clsAllenamento assigned;
    assigned = original;
    assigned.Item(2).setnumEse(77);
    EXPECT_EQ(original.Item(2).numEse(), 2);
    EXPECT_EQ(assigned.Count(), 20);
    EXPECT_EQ(assigned.keyAt(20), "20");
}
