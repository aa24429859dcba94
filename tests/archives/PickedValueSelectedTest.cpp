// A value picked with F4 is written into the field the list was opened from and selected there, as
// entering the field selects it: the next key typed replaces it. The list only took the focus for a
// while, so giving it back does not select the value; the window does.
#include "ArchiveWindowFixture.h"
#include "DialogAnswers.h"
#include "Settle.h"
#include "SpecialitaFixture.h"
#include "archives/frmEsFiltro.h"
#include "archives/frmQualita.h"
#include "archives/frmSpecialita.h"

#include <QLineEdit>
#include <functional>

namespace {

struct Harness
{
    ProgramState state;
    MessageAnswers boxes;
    PickAnswers picks;
    std::unique_ptr<MaintenanceWindow> w;

    template <typename Window>
    Window &open()
    {
        auto window = std::make_unique<Window>();
        Window &shown = *window;
        w = std::move(window);
        showActive(shown);
        return shown;
    }
};

struct Case
{
    const char *name;
    std::function<kxTBox *(Harness &)> pick; // the field reached, F4 pressed and a row picked
    QString picked;
};

const Case kCases[] = {
    {"Filtri Esercizi, the exercise of a new filter",
     [](Harness &h) {
         MaintenanceWindow &w = h.open<frmEsFiltro>();
         click(w, 0); // "Nuovo"
         w.fields[0]->setFocus(Qt::MouseFocusReason);
         h.picks.picks << 2;
         press(w, Qt::Key_F4);
         return w.fields[0];
     },
     "003"},
    {"Qualità, the unit of the quality shown",
     [](Harness &h) {
         MaintenanceWindow &w = h.open<frmQualita>();
         h.picks.picks << 0;
         click(w, 3); // "Ricerca", the first row
         w.fields[3]->setFocus(Qt::MouseFocusReason);
         h.picks.picks << 3;
         press(w, Qt::Key_F4);
         return w.fields[3];
     },
     "MT"},
    {"Specialità, the exercise of an empty row in the row editor",
     [](Harness &h) {
         frmSpecialita &w = h.open<frmSpecialita>();
         h.picks.picks << 0;
         click(w, 3); // "Ricerca", the sample template
         clickRow(w, 6);
         focusEditor(w, 1);
         h.picks.picks << 1;
         key(w, Qt::Key_F4);
         return w.mdFld[1];
     },
     "002"},
};

} // namespace

TEST(PickedValue, IsSelectedInTheFieldForTheNextKey)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Harness h;
        kxTBox *field = c.pick(h);
        settle();
        ASSERT_TRUE(h.picks.picks.isEmpty()) << "the list was answered";
        auto *edit = field->findChild<QLineEdit *>(QStringLiteral("Text1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
        EXPECT_EQ(field->Value().toStdString(), c.picked.toStdString());
        EXPECT_EQ(edit->selectedText().toStdString(), edit->text().toStdString());
    }
}
