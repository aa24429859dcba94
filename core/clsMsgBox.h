#pragma once
// Shows a message in the program's message box and returns the button pressed:
// 1 the first of a pair ("Sì", "Conferma"), 2 the second ("No", "Annulla"), 3 "Ok" (or the third
// button, "Annulla", of the question about pending changes); with "Apri"/"Ok", 1 "Apri" and 2 "Ok".
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class frmMsgBox;

class clsMsgBox
{
public:
    // Pulsanti: 1 "Ok", 2 "Sì"/"No", 3 "Conferma"/"Annulla", 4 "Sì"/"No"/"Annulla", 5 "Apri"/"Ok".
    // Immagine: 1 error, 2 question, 3 missing data. PulsantePredefinito: the focused button, 0 or 1 of a pair, 2 for "Ok".
    qint32 Show(const QString &Messaggio, qint32 Immagine, qint32 Pulsanti, qint32 PulsantePredefinito,
                const QString &Titolo);

    // Runs the prepared box (message, picture, buttons shown) until a button is pressed. Tests put
    // their own answer here, which presses a button of the box; the program runs the box modally.
    static inline std::function<void(frmMsgBox &box)> MostraMessaggio;

    // The question asked before what was typed and not stored is saved or dropped.
    static const QString &DomandaModifiche();
};

namespace modStd {
// The program's message box, made at start-up and released at its end.
extern std::unique_ptr<clsMsgBox> objMsgBox;

// A field's check that refuses what it holds says why in one line and keeps the focus on it
// (Cancel set); with no refusal nothing is shown and false comes back.
bool RifiutaCampo(const std::optional<QString> &motivo, bool &Cancel);
} // namespace modStd
