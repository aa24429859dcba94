// What the recording printer keeps of a small sheet, beyond the drawn texts: every Print call with
// its line end (the empty one after a running programme's totals, the totals line continued piece
// by piece with ";"), the file each picture was read from, and the print date from the set clock.
#include "SchedaFixture.h"
#include "output/StampaScheda.h"
#include "print/PrintClock.h"

#include <QRegularExpression>
#include <algorithm>

namespace sheets {
namespace {

class RegistrataTest : public SchedaTest
{
protected:
    void SetUp() override
    {
        SchedaTest::SetUp();
        modKorlib::AllenamentoEspanso.CodicePeriodizzazione = 1;
        modKorlib::AllenamentoEspanso.NumSedute = 1;
        modStampa::iDaSeduta = 1;
        modStampa::iASeduta = 1;
        modStampa::bStampaLegenda = true; // the fixture's clock says 9 March 2026
    }
    std::vector<Op> prints() { return device().ops(Kind::Print); }
};

TEST_F(RegistrataTest, PrintCallsLineEndsPictureNamesAndTheSetDate)
{
    workout(0, 2, QStringLiteral("MT")); // running: a kilocalorie line after an empty Print
    picture(QStringLiteral("11a.jpg"));  // 12a.jpg and the plate are missing: frames only
    modStampa::StampaSchedaAllenamento();

    const std::vector<Op> calls = prints();
    ASSERT_FALSE(calls.empty());
    // The date comes from the clock, on the paper and in the Print call that wrote it.
    const QString date = QStringLiteral("Data di stampa: 09/03/2026");
    EXPECT_NE(trova(date), nullptr);
    const auto dateCall = std::find_if(calls.begin(), calls.end(), [&](const Op &o) { return o.text == date; });
    ASSERT_NE(dateCall, calls.end());
    EXPECT_FALSE(dateCall->endsLine) << "the totals line goes on after the date";
    // The totals pieces follow one another on the line, each continued with ";".
    const QStringList log = device().prints();
    const qsizetype at = log.indexOf(QRegularExpression(".*'" + QRegularExpression::escape(date) + "' ;$"));
    ASSERT_GE(at, 1) << log.join('\n').toStdString();
    EXPECT_TRUE(log[at - 1].endsWith(QStringLiteral("'                    ' ;"))) << log[at - 1].toStdString();
    // The empty Print that ends the totals line is recorded though it draws nothing.
    const auto empty = std::find_if(dateCall, calls.end(), [](const Op &o) { return o.text.isEmpty(); });
    ASSERT_NE(empty, calls.end());
    EXPECT_TRUE(empty->endsLine);
    EXPECT_TRUE(log.contains(QStringLiteral("print %1,%2 ''")
                                 .arg(QString::number(empty->rect.left(), 'g', 10),
                                      QString::number(empty->rect.top(), 'g', 10))))
        << log.join('\n').toStdString();
    // The empty call drew no text of its own: the texts drawn are the non-empty calls' lines.
    const auto drawn = texts();
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](const Op &o) { return o.text.isEmpty(); }), 0);

    // The picture found is recorded with its file name; the missing ones are frames, not pictures.
    const std::vector<Op> images = device().ops(Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].file, QStringLiteral("11a.jpg"));
    EXPECT_EQ(images[0].text, QStringLiteral("40x50"));
    EXPECT_TRUE(device().log().filter(QStringLiteral("image ")).constFirst().endsWith(QStringLiteral(" 40x50 '11a.jpg'")));
    // The drawn log keeps its form: no Print lines unless asked for.
    EXPECT_TRUE(device().log().filter(QRegularExpression("^print ")).isEmpty());
    EXPECT_EQ(device().log(RecordingBackend::Calls::With).size(), device().log().size() + log.size());
}

TEST_F(RegistrataTest, AnUnsetClockPrintsToday)
{
    PrintClock::set(nullptr);
    workout(0, 1);
    modStampa::bStampaLegenda = false;
    const QDate before = QDate::currentDate();
    modStampa::StampaSchedaAllenamento();
    const QDate after = QDate::currentDate();
    const bool found = trova(QStringLiteral("Data di stampa: ") + before.toString("dd/MM/yyyy"))
                       || trova(QStringLiteral("Data di stampa: ") + after.toString("dd/MM/yyyy"));
    EXPECT_TRUE(found);
}

} // namespace
} // namespace sheets
