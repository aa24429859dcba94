#pragma once
// The ways a coach changes a row's unit in a row editor, named for the failure messages, and the
// picker answer that chooses a unit by its code.
#include "core/frmVisione.h"
#include "DialogAnswers.h"

#include <QLineEdit>
#include <functional>

enum class UnitVia { Tab, Enter, Click, F4, Paste, Exercise };

inline const char *unitViaName(UnitVia v)
{
    switch (v) {
    case UnitVia::Tab: return "typed, Tab";
    case UnitVia::Enter: return "typed, Enter";
    case UnitVia::Click: return "typed between clicks";
    case UnitVia::F4: return "picked with F4";
    case UnitVia::Paste: return "pasted";
    case UnitVia::Exercise: return "given by the exercise";
    }
    return "";
}

// A field's inner text box, where clicks go.
template <class Field> QLineEdit *innerEdit(Field *f)
{
    return f->template findChild<QLineEdit *>(QStringLiteral("Text1"));
}

// While it lives, the unit picker chooses the row of `unit`.
struct UnitPick
{
    dialogs::Scoped<std::function<void(frmVisione &)>> scoped;
    explicit UnitPick(const QString &unit)
        : scoped(frmVisione::MostraVisione, [unit](frmVisione &p) {
              for (int i = 0; i < p.ssDbgVisione->Rows(); ++i)
                  if (p.ssDbgVisione->cellText(i, 0).trimmed() == unit)
                      dialogs::choose(*p.ssDbgVisione, i);
          })
    {
    }
};
