// What the equipment window never reaches, on a small window over the units of measure whose key
// is typed: creating, the blank key, the check of a typed key, deleting, and the offer to save a
// new record.
#include "ArchiveWindowFixture.h"
#include "Settle.h"
#include "data/clsUM.h"

#include <functional>

namespace {

// UnitsWindow is a MaintenanceWindow built from the Config below with no parent. Because it calls
// Form_Load in its constructor, each case gets a window whose fields already exist, which the
// length test also relies on.
class UnitsWindow : public MaintenanceWindow
{
public:
    UnitsWindow() : MaintenanceWindow(config(), nullptr) { Form_Load(); }

    static Config config()
    {
        Config c;
        c.name = "UnitsWindow";
        c.caption = "Prova";
        c.width = 8745;
        c.height = 1980;
        // Four fields, of which only the code and the description carry F4::Search. The widths 5
        // and 40 asked here are not what the fields end up allowing, as the length test below
        // checks.
        c.fields = {{"Codice ", 0, 555, 5, F4::Search}, {"Descrizione ", 1, 4000, 40, F4::Search},
                    {"Arrotondamento ", 2, 1000, 10}, {"Maschera ", 3, 1500, 9}};
        c.fields[0].validable = true;
        c.fields[2].conversion = Conversion::Number;
        c.audit = false;
        c.nuovoMask = 3;
        c.eliminaMask = 2;
        c.command = "cmdViewUM";
        c.lookupView = "viewUM";
        // Only field 0 has a search statement, and its LIKE pattern is bound through the "?"
        // placeholder.
        c.searches = {{0, "SELECT * FROM TabUnitaMisura WHERE CODUM LIKE ? ORDER BY CODUM"}};
        return c;
    }

protected:
    // Each record the base window asks for is a fresh clsUM, handed over as a unique_ptr.
    std::unique_ptr<clsRecordBase> createRecord() override { return std::make_unique<clsUM>(); }
};

using Act = std::function<void(UnitsWindow &, Answers &)>;

// Cleared fields hold one blank; what is typed into them replaces it ("Prova", untouched fields " ").

const QString kNew = "00101000000000000";
const QString kShown = "11110000000111111";
const QString kShownNoList = "11110000000110000";
const QString kIdle = "10010000000010000";
const QString kIdleWithList = "10010000000011111";

// "Nuovo", the key typed, then Return to leave the key field. The "stored key refused" case
// expects its message to appear already at this Return, before any "Salva".
void newCode(UnitsWindow &w, const QString &code)
{
    click(w, 0);
    type(w, code);
    press(w, Qt::Key_Return);
}

// The pick is queued before the click because the list opens during "Ricerca" (button 3). Index 1
// picks the second row of the list ordered by code.
void pickKg(UnitsWindow &w, Answers &a)
{
    a.picks << 1; // FC, KG, MT, ...
    click(w, 3);
}

// mode is the expected iModo(), focus is a field index (-1 where the window is expected closed),
// values are the field texts in order, and messages are the boxes answered, in order.
struct Case
{
    const char *name;
    Act act;
    int mode;
    QString buttons;
    int focus;
    QStringList values;
    QStringList messages;
    QString units; // the codes stored afterwards
    bool closed = false;
};

const QString kAll = "FC KG MT T UN WT";

const Case kCases[] = {
    {"Nuovo", [](UnitsWindow &w, Answers &) { click(w, 0); }, 4, kNew, 0, {" ", " ", " ", " "}, {}, kAll},
    {"a blank key is not saved", [](UnitsWindow &w, Answers &a) {
         click(w, 0);
         a.buttons << "Ok";
         click(w, 4);
     }, 4, kNew, 0, {" ", " ", " ", " "}, {"Il codice è obbligatorio!"}, kAll},
    {"a new key keeps what was typed and saves", [](UnitsWindow &w, Answers &) {
         newCode(w, "ZZ");
         type(w, "Prova");
         press(w, Qt::Key_Return);
         type(w, "2,5");
         click(w, 4);
     }, 2, kShownNoList, 1, {"ZZ", "Prova", "2,5", " "}, {}, "FC KG MT T UN WT ZZ"},
    {"a stored key typed in a new record is refused", [](UnitsWindow &w, Answers &a) {
         a.buttons << "Ok";
         newCode(w, "KG");
     },
     4, kNew, 0, {"KG", " ", " ", " "}, {"Il Codice digitato è già presente in archivio!"}, kAll},
    {"Elimina answered No keeps the record shown", [](UnitsWindow &w, Answers &a) {
         pickKg(w, a);
         a.buttons << "No";
         click(w, 11);
     }, 2, kShown, 1, {"KG", "Chilogrammi", "2,5", "###.##"}, {"Confermi la cancellazione?"}, kAll},
    {"Elimina answered Sì deletes", [](UnitsWindow &w, Answers &a) {
         pickKg(w, a);
         a.buttons << "Sì";
         click(w, 11);
     }, 1, kIdleWithList, 0, {" ", " ", " ", " "}, {"Confermi la cancellazione?"}, "FC MT T UN WT"},
    {"F10 in a new record offers to save it", [](UnitsWindow &w, Answers &a) {
         newCode(w, "ZZ");
         type(w, "Prova");
         a.buttons << "Sì";
         press(w, Qt::Key_F10);
     }, 2, kShownNoList, -1, {"ZZ", "Prova", " ", " "},
     {"Alcuni dati sono stati modificati! Vuoi confermare le modifiche effettuate?"}, "FC KG MT T UN WT ZZ", true},
    {"F4 in a new record that cannot be saved does not search", [](UnitsWindow &w, Answers &a) {
         click(w, 0);
         press(w, Qt::Key_Return);
         type(w, "Prova");
         // Two answers are queued: F4 first offers to save, and saving with the blank key then
         // brings the mandatory-code box. No pick is queued, because no list is expected.
         a.buttons << "Sì" << "Ok";
         press(w, Qt::Key_F4);
     }, 4, kNew, 0, {" ", "Prova", " ", " "},
     {"Alcuni dati sono stati modificati! Vuoi confermare le modifiche effettuate?", "Il codice è obbligatorio!"}, kAll},
};

} // namespace

// Each case builds its own ProgramState, Answers and window, so no data or queued answer carries
// over. settle() runs the pending events before anything is checked.
TEST(TypedKeyWindow, CreatingCheckingAndDeleting)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        Answers answers;
        UnitsWindow w;
        showActive(w);
        c.act(w, answers);
        settle();
        expectWindow(w, c.mode, c.buttons, c.focus, c.values, c.closed);
        EXPECT_EQ(answers.messages.join('|').toStdString(), c.messages.join('|').toStdString());
        // group_concat over the ordered subquery gives the codes space-separated in code order.
        // For example, after KG is deleted the result is "FC MT T UN WT".
        EXPECT_EQ(state.db.scalar("SELECT group_concat(CODUM, ' ') FROM (SELECT CODUM FROM TabUnitaMisura ORDER BY CODUM)"),
                  c.units);
    }
}

TEST(TypedKeyWindow, FieldsAreNeverLongerThanTheirColumns)
{
    ProgramState state;
    UnitsWindow w;
    // The config asks for 5 and 40 on the first two fields, yet 2 and 30 are expected there. The
    // other two keep the config's 10 and 9.
    const qint16 expected[] = {2, 30, 10, 9}; // the code's and the description's columns are shorter
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.fields[i]->MaxLength(), expected[i]) << i;
}
