// A field of an archive window and the ways the focus comes into it (FocusWays.h), in each of the
// window's modes: entered by the keys or the mouse it selects its whole entry; given the focus back
// by its menu closed or by another program's window, in every mode, it keeps the selection the coach
// made and its focus colour, and so it does after a window of the program (another window, a dialog,
// the close question answered "Annulla") while a record is being changed. A window of the program
// taking over runs the window's activation: in the idle mode it puts the focus on the key to be
// typed, showing a record on its first field.
#include "FieldMenu.h"
#include "FocusWays.h"
#include "SpecialitaFixture.h"
#include "archives/frmAnagrafica.h"

#include <QLineEdit>

namespace {

constexpr int kCognomeNome = 1, kPeso = 17;

QLineEdit *textOf(kxTBox *box)
{
    return qobject_cast<QLineEdit *>(box->focusProxy());
}

FieldUnderTest fieldOf(kxTBox *box, int partLength, const QString &afterDelete, QWidget *activationFocus,
                       bool asksOnClose)
{
    QLineEdit *edit = textOf(box);
    return {box, edit, [edit] { return openFieldMenu(edit); }, partLength, afterDelete, activationFocus,
            asksOnClose};
}

} // namespace

TEST(FocusReasons, AnArchiveWindowsFieldIsEnteredOnlyWhenTheFocusComesIn)
{
    OffscreenMenuNotesMuted quiet;
    struct Host
    {
        const char *name;
        // Opens the window in its mode and gives the field the coach works in.
        std::function<FieldUnderTest(std::unique_ptr<MaintenanceWindow> &, Answers &)> open;
    };
    // "Atleti": the first athlete found by "Ricerca", the focus on the weight, 78,500, perhaps typed
    // anew.
    const auto peso = [](bool modifica) {
        return [modifica](std::unique_ptr<MaintenanceWindow> &w, Answers &a) {
            w = std::make_unique<frmAnagrafica>();
            showActive(*w);
            a.picks << 0;
            click(*w, 3);
            w->fields[kPeso]->setFocus(Qt::OtherFocusReason);
            if (modifica)
                type(*w, "78,5");
            EXPECT_EQ(w->fields[kPeso]->Text(), "78,500");
            EXPECT_EQ(w->iModo(), modifica ? MaintenanceWindow::Modify : MaintenanceWindow::Shown);
            return fieldOf(w->fields[kPeso], 4, QStringLiteral("78,000"),
                           modifica ? nullptr : w->fields[kCognomeNome], modifica);
        };
    };
    // "Specialità": the sample template found, row 03's load 045.00 in the row editor; a change typed
    // into the template's name makes it one being changed.
    const auto caricoModello = [](bool modifica) {
        return [modifica](std::unique_ptr<MaintenanceWindow> &w, Answers &a) {
            auto *s = new frmSpecialita;
            w.reset(s);
            showActive(*s);
            showTemplate(*s, a);
            if (modifica) {
                s->medField[1]->setFocus(Qt::MouseFocusReason);
                press(*s, Qt::Key_End);
                type(*s, "X");
                EXPECT_EQ(s->iModo(), MaintenanceWindow::Modify);
            }
            clickRow(*s, 2);
            focusEditor(*s, frmSpecialita::kCarico);
            kxTBox *box = editor(*s, frmSpecialita::kCarico);
            EXPECT_EQ(box->Text(), "045.00");
            FieldUnderTest f = fieldOf(box, 3, QStringLiteral("045."), modifica ? nullptr : s->medField[1], modifica);
            QLineEdit *edit = f.edit;
            f.openMenu = [s, edit] {
                QTest::mousePress(edit, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
                return s->mnuGridMenu;
            };
            return f;
        };
    };
    const Host hosts[] = {
        {"Atleti, a surname typed to search", [](std::unique_ptr<MaintenanceWindow> &w, Answers &) {
             w = std::make_unique<frmAnagrafica>();
             showActive(*w);
             w->fields[kCognomeNome]->setFocus(Qt::OtherFocusReason);
             type(*w, "Bianchi");
             return fieldOf(w->fields[kCognomeNome], 2, QStringLiteral("Bianc"), w->fields[0], false);
         }},
        {"Atleti, an athlete shown", peso(false)},
        {"Atleti, an athlete being changed", peso(true)},
        {"Specialità, a template shown", caricoModello(false)},
        {"Specialità, a template being changed", caricoModello(true)},
    };
    for (const Host &host : hosts)
        for (const FocusWay &way : kFocusWays) {
            SCOPED_TRACE(QString("%1, %2").arg(host.name, way.name).toStdString());
            ProgramState state;
            ASSERT_TRUE(state.db.exec("UPDATE Anagrafica SET Peso = 78.5 WHERE CodiceSoggetto = '00001'"));
            Answers answers;
            std::unique_ptr<MaintenanceWindow> w;
            FieldUnderTest field = host.open(w, answers);
            walkFocusWay(field, way);
        }
}
