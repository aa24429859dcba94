// The load editor of the speciality window's row editor and the ways the focus comes into it
// (FocusWays.h): entered by the keys or the mouse it selects the whole load; given the focus back by
// the grid's menu closed, by the window active again or by a dialog closed, it keeps the selection
// the coach made and its focus colour.
#include "FieldMenu.h"
#include "FocusWays.h"
#include "SpecialitaFixture.h"

#include <QLineEdit>

TEST(FocusReasons, TheTemplateLoadEditorIsEnteredOnlyWhenTheFocusComesIn)
{
    OffscreenMenuNotesMuted quiet;
    for (const FocusWay &way : kFocusWays) {
        SCOPED_TRACE(way.name);
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        // Being modified: a window only showing its record puts the focus on its first field each time
        // it is active again.
        w.medField[1]->setFocus(Qt::MouseFocusReason);
        press(w, Qt::Key_End);
        type(w, "X");
        ASSERT_EQ(w.iModo(), 8);
        clickRow(w, 2);
        focusEditor(w, frmSpecialita::kCarico);
        kxTBox *box = editor(w, frmSpecialita::kCarico);
        auto *edit = qobject_cast<QLineEdit *>(box->focusProxy());
        ASSERT_TRUE(edit);
        ASSERT_EQ(edit->text().toStdString(), "045.00");
        const auto openMenu = [&] {
            QTest::mousePress(edit, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
            return w.mnuGridMenu;
        };
        FieldUnderTest field{box, edit, openMenu, 3, QStringLiteral("045.")};
        walkFocusWay(field, way);
    }
}
