#pragma once
// A coach's hand on a load field under "###.##" that holds 045.00 when the focus arrives (all of it
// selected): what is typed, the keys that move the caret or select, what is pasted from the clipboard
// (Shift+Insert: Ctrl+V pastes a workout in the windows that hold one), and the load the field shows
// once left. The programme grid and the template's row editor walk the same table: a second decimal
// separator never sends decimals into the whole part, and a paste the field has no room for leaves it
// as it was.
#include <QApplication>
#include <QClipboard>
#include <QString>

#include <vector>

struct LoadStep
{
    enum Kind { Type, Key, Paste } kind;
    QString text; // typed or pasted
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

inline LoadStep typing(const QString &text)
{
    return {LoadStep::Type, text};
}

inline LoadStep pressing(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {LoadStep::Key, {}, key, modifiers};
}

inline LoadStep pasting(const QString &text)
{
    return {LoadStep::Paste, text};
}

struct LoadEntryCase
{
    const char *what;
    std::vector<LoadStep> steps;
    QString shown; // by the field once left
    double load;   // as a programme reads it
};

inline const std::vector<LoadEntryCase> &loadEntryCases()
{
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    static const std::vector<LoadEntryCase> cases = {
        {"a separator after the decimals", {typing("80,5,")}, "080.50", 80.5},
        {"a separator twice", {typing("80,,5")}, "080.50", 80.5},
        {"two separators first", {typing(",,5")}, "000.50", 0.5},
        {"a point then a comma", {typing("80.,5")}, "080.50", 80.5},
        {"a separator between each digit", {typing("1,2,3")}, "001.23", 1.23},
        {"a separator with the caret in the whole part",
         {typing("80,5"), pressing(Qt::Key_Home), typing(",7")}, "080.70", 80.7},
        {"a separator with the caret in the decimals",
         {typing("80,5"), pressing(Qt::Key_Left), typing(",9")}, "080.90", 80.9},
        {"a separator over a selected decimal",
         {typing("80,5"), pressing(Qt::Key_Right, shift), typing(",9")}, "080.59", 80.59},
        {"a separator over selected whole digits",
         {typing("80,5"), pressing(Qt::Key_Home), pressing(Qt::Key_Right, shift), pressing(Qt::Key_Right, shift),
          typing(",7")},
         "080.70", 80.7},
        {"a separator over the whole text", {typing("80,5"), pressing(Qt::Key_Home), pressing(Qt::Key_End, shift),
                                             typing(",5")},
         "000.50", 0.5},
        {"a paste of six digits", {pasting("123456")}, "045.00", 45},
        {"a paste of a hundred thousand", {pasting("100000")}, "045.00", 45},
        {"a paste of six digits among blanks", {pasting(" 123456 ")}, "045.00", 45},
        {"a paste of four whole digits", {pasting("1234,5")}, "045.00", 45},
        {"a paste of three decimals", {pasting("80,555")}, "045.00", 45},
        {"a paste among blanks", {pasting("  80,5  ")}, "080.50", 80.5},
        {"a paste of five digits", {pasting("12345")}, "123.45", 123.45},
        {"a paste with a separator after the decimals", {typing("1,2"), pasting(",3")}, "001.20", 1.2},
        {"a paste over the selected decimals",
         {typing("80,5"), pressing(Qt::Key_End), pressing(Qt::Key_Left, shift), pressing(Qt::Key_Left, shift),
          pasting("123")},
         "080.50", 80.5},
        {"a paste with a separator over a selected decimal",
         {typing("80,5"), pressing(Qt::Key_Left, shift), pasting("5,5")}, "080.50", 80.5},
    };
    return cases;
}

// A coach's corrections of a load under "###.##" holding 045.00 (all of it selected when the focus
// arrives): a digit deleted by BackSpace or Delete, a selection deleted, a digit or a separator typed
// into the shortened text. A text that shows its point is read by it, so the field shows once left
// the number it showed while edited; the two editors walk the same table.
inline const std::vector<LoadEntryCase> &loadCorrectionCases()
{
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    static const std::vector<LoadEntryCase> cases = {
        {"the last decimal deleted", {typing("80,5"), pressing(Qt::Key_Backspace)}, "080.00", 80},
        {"a typo in the last decimal deleted", {typing("80,55"), pressing(Qt::Key_Backspace)}, "080.50", 80.5},
        {"both decimals deleted",
         {typing("80,5"), pressing(Qt::Key_End), pressing(Qt::Key_Backspace), pressing(Qt::Key_Backspace)},
         "080.00", 80},
        {"the held load's last decimal deleted", {pressing(Qt::Key_End), pressing(Qt::Key_Backspace)}, "045.00", 45},
        {"the held load's last decimal typed again",
         {pressing(Qt::Key_End), pressing(Qt::Key_Backspace), typing("5")}, "045.05", 45.05},
        {"the leading zero deleted", {pressing(Qt::Key_Home), pressing(Qt::Key_Delete)}, "045.00", 45},
        {"a whole digit deleted",
         {typing("80,5"), pressing(Qt::Key_Home), pressing(Qt::Key_Right), pressing(Qt::Key_Delete)}, "000.50", 0.5},
        {"a selected decimal deleted",
         {typing("80,5"), pressing(Qt::Key_End), pressing(Qt::Key_Left, shift), pressing(Qt::Key_Delete)}, "080.50",
         80.5},
        {"a separator after a deleted decimal",
         {typing("80,5"), pressing(Qt::Key_End), pressing(Qt::Key_Backspace), typing(",")}, "080.50", 80.5},
        {"a separator before the point of a shortened text",
         {typing("80,55"), pressing(Qt::Key_Backspace), pressing(Qt::Key_Home), typing(",7")}, "080.75", 80.75},
        {"a digit typed into the whole part of a shortened text",
         {typing("80,55"), pressing(Qt::Key_Backspace), pressing(Qt::Key_Home), pressing(Qt::Key_Right),
          typing("1")},
         "180.50", 180.5},
        {"a whole digit typed over in a shortened text",
         {typing("80,5"), pressing(Qt::Key_Backspace), pressing(Qt::Key_Home), pressing(Qt::Key_Right),
          pressing(Qt::Key_Right, shift), typing("7")},
         "070.00", 70},
        {"a digit pasted into a shortened text",
         {pressing(Qt::Key_End), pressing(Qt::Key_Backspace), pasting("3")}, "045.03", 45.03},
        {"a separator pasted into a shortened text",
         {pressing(Qt::Key_End), pressing(Qt::Key_Backspace), pasting(",3")}, "045.00", 45},
        {"the point deleted and digits typed", {pressing(Qt::Key_End), pressing(Qt::Key_Backspace),
                                                pressing(Qt::Key_Backspace), pressing(Qt::Key_Backspace), typing("5")},
         "045.50", 45.5},
        // The point deleted with other digits: the digits left read as in a number field.
        {"the point selected with every decimal and deleted",
         {pressing(Qt::Key_End), pressing(Qt::Key_Left, shift), pressing(Qt::Key_Left, shift),
          pressing(Qt::Key_Left, shift), pressing(Qt::Key_Delete)},
         "045.00", 45},
        {"the point and the decimals of a typed load selected and cut",
         {typing("80,5"), pressing(Qt::Key_End), pressing(Qt::Key_Left, shift), pressing(Qt::Key_Left, shift),
          pressing(Qt::Key_Left, shift), pressing(Qt::Key_X, Qt::ControlModifier)},
         "080.00", 80},
        {"a whole digit and the point selected and deleted",
         {pressing(Qt::Key_Home), pressing(Qt::Key_Right), pressing(Qt::Key_Right), pressing(Qt::Key_Right, shift),
          pressing(Qt::Key_Right, shift), pressing(Qt::Key_Backspace)},
         "004.00", 4},
        {"a digit typed over the point and the decimals",
         {pressing(Qt::Key_End), pressing(Qt::Key_Left, shift), pressing(Qt::Key_Left, shift),
          pressing(Qt::Key_Left, shift), typing("7")},
         "457.00", 457},
    };
    return cases;
}

// A load typed with fewer decimals than its mask keeps (080.5 under "###.##"), the point deleted with
// other characters: the decimals left stay in the places the cell showed them in.
inline const std::vector<LoadEntryCase> &loadShortDecimalsCases()
{
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    static const std::vector<LoadEntryCase> cases = {
        {"the whole part and the point of a shortened text deleted",
         {typing("80,50"), pressing(Qt::Key_Backspace), pressing(Qt::Key_Home), pressing(Qt::Key_Right, shift),
          pressing(Qt::Key_Right, shift), pressing(Qt::Key_Right, shift), pressing(Qt::Key_Right, shift),
          pressing(Qt::Key_Delete)},
         "000.50", 0.5},
        {"a whole digit and the point of a shortened text deleted",
         {typing("80,50"), pressing(Qt::Key_Backspace), pressing(Qt::Key_Home), pressing(Qt::Key_Right),
          pressing(Qt::Key_Right), pressing(Qt::Key_Right, shift), pressing(Qt::Key_Right, shift),
          pressing(Qt::Key_Delete)},
         "008.50", 8.5},
    };
    return cases;
}

// A whole digit deleted (Delete, BackSpace, a selection cut) and another typed at the same place
// replaces it: the digits on either side and the point stay where the coach sees them, in a load
// typed in and in the held 045.00.
inline const std::vector<LoadEntryCase> &loadRetypedCases()
{
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    static const std::vector<LoadEntryCase> cases = {
        {"the tens deleted and typed again",
         {typing("90,"), pressing(Qt::Key_Home), pressing(Qt::Key_Right), pressing(Qt::Key_Delete), typing("8")},
         "080.00", 80},
        {"the units deleted by BackSpace and typed again",
         {typing("80,7"), pressing(Qt::Key_Home), pressing(Qt::Key_Right), pressing(Qt::Key_Right),
          pressing(Qt::Key_Backspace), typing("9")},
         "090.70", 90.7},
        {"the tens of a load with decimals deleted and typed again",
         {typing("95,25"), pressing(Qt::Key_Home), pressing(Qt::Key_Right), pressing(Qt::Key_Delete), typing("8")},
         "085.25", 85.25},
        {"the tens selected, cut and typed again",
         {typing("90,"), pressing(Qt::Key_Home), pressing(Qt::Key_Right), pressing(Qt::Key_Right, shift),
          pressing(Qt::Key_X, Qt::ControlModifier), typing("8")},
         "080.00", 80},
        {"the held load's tens deleted and typed again",
         {pressing(Qt::Key_Home), pressing(Qt::Key_Right), pressing(Qt::Key_Delete), typing("6")}, "065.00", 65},
        {"the held load's tens deleted by BackSpace and typed again",
         {pressing(Qt::Key_Home), pressing(Qt::Key_Right), pressing(Qt::Key_Right), pressing(Qt::Key_Backspace),
          typing("7")},
         "075.00", 75},
        {"the held load's leading zero deleted and typed again",
         {pressing(Qt::Key_Home), pressing(Qt::Key_Delete), typing("1")}, "145.00", 145},
    };
    return cases;
}

// The steps through the fixture's own typing and keys.
template <class Type, class Key>
void playLoadSteps(const std::vector<LoadStep> &steps, Type type, Key key)
{
    for (const LoadStep &s : steps) {
        switch (s.kind) {
        case LoadStep::Type:
            type(s.text);
            break;
        case LoadStep::Key:
            key(s.key, s.modifiers);
            break;
        case LoadStep::Paste:
            QApplication::clipboard()->setText(s.text);
            key(Qt::Key_Insert, Qt::ShiftModifier);
            break;
        }
    }
}
