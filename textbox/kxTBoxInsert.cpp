// kxTBox: what the line edit puts into the field itself (a paste, a drop, a key it handles itself),
// read by the field's kind before it counts as a change, and the length limit kept for it.
#include "kxTBox.h"

#include "kxDateInput.h"
#include "kxLineEdit.h"
#include "kxMaskInput.h"
#include "kxNumberInput.h"

#include <optional>
#include <utility>

// What the line edit put in place of the selection it found (a paste, a drop, a key it handled
// itself), possibly nothing; none when the change is no such insertion (an undo, a deletion).
std::optional<QString> kxTBox::insertion() const
{
    const QString now = Text1->text(), old = m_lastText;
    const int start = m_editStart, removed = m_editLength;
    const int tail = int(old.size()) - start - removed;
    const int length = int(now.size()) - start - tail;
    if (tail < 0 || length < 0 || !now.startsWith(old.left(start)) || !now.endsWith(old.right(tail)))
        return std::nullopt;
    return now.mid(start, length);
}

// A number, date or time field reads what is pasted or dropped into it by its own rule before the
// text counts as changed (a text field takes it as it is). Refused, the text and the selection are
// put back and nothing changes; otherwise the text becomes what the rule read, digits going in at
// the caret (blanks only: none, deleting the selection) or the whole new text, which `inserted`
// becomes. Digits pasted into a date or time go in as the same digits typed (DateDigitsTyped): the
// text, caret and places they leave are laid as they are. Digits pasted into a number leave the
// caret where typing them leaves it, when typing leaves the same number. Returns whether the change
// goes on.
bool kxTBox::readPaste(QString &inserted, PasteRead &read)
{
    if (m_FieldType < 1 || m_FieldType > 6)
        return true;
    const kxEdit before{m_lastText, m_editStart, m_editLength};
    kxPasteOutcome p = m_FieldType <= 4
                           ? NumericPaste(numberField(), before, inserted, m_entry.heldZero, m_entry.zeroDecimalsAt)
                           : DatePaste(m_FieldType, inserted);
    std::optional<kxDateTyping> dateTyped;
    if (p.kind == kxPasteOutcome::AtCaret && m_FieldType >= 5) {
        dateTyped = DateDigitsTyped(m_FieldType, before, m_MaxLength, m_entry.datePlaces, p.text);
        if (dateTyped->taken == 0)
            p.kind = kxPasteOutcome::Refused; // none fits: a paste never empties the field
    } else if (p.kind == kxPasteOutcome::AtCaret && !p.text.isEmpty()) {
        read.typed = NumberDigitsTyped(numberField(), before, m_IsNegative, m_entry.heldZero, m_entry.zeroDecimalsAt,
                                  m_entry.roomAt, p.text);
    }
    m_inWrite = true;
    switch (p.kind) {
    case kxPasteOutcome::Refused:
        Text1->setText(before.text);
        if (before.selLength > 0)
            Text1->setSelection(before.selStart, before.selLength);
        else
            Text1->setCursorPosition(before.selStart);
        break;
    case kxPasteOutcome::AtCaret: {
        if (dateTyped) {
            Text1->setText(dateTyped->edit.text);
            Text1->setCursorPosition(dateTyped->edit.selStart);
            read.laid = kxNumberDeletion{};
            read.laid->text = dateTyped->edit.text;
            read.laid->caret = dateTyped->edit.selStart;
            read.datePlaces = dateTyped->places;
            p.deletedFirst = true; // typing lays the whole text again, the selection deleted first
            break;
        }
        const kxEdit &into = p.deletedFirst ? p.deleted : before;
        Text1->setText(into.text.left(into.selStart) + p.text + into.text.mid(into.selStart + into.selLength));
        Text1->setCursorPosition(into.selStart + int(p.text.size()));
        if (p.deletedFirst)
            m_entry.keptPlaces = into.text != UsualNumberText(numberField(), into.text); // as the deletion left it
        break;
    }
    case kxPasteOutcome::Whole:
        Text1->setText(p.text);
        Text1->setCursorPosition(int(p.text.size()));
        if (m_FieldType <= 4) {
            setNegative(p.isNegative);
            m_entry.keptPlaces = false; // the number replaced, the places a deletion kept with it
        }
        break;
    }
    m_inWrite = false;
    inserted = p.text;
    // The edit counts as made where it was, over the whole text when it replaced it (or when the
    // selection was deleted first).
    const bool whole = p.kind == kxPasteOutcome::Whole || p.deletedFirst;
    m_editStart = whole ? 0 : before.selStart;
    m_editLength = whole ? int(before.text.size()) : before.selLength;
    return p.kind != kxPasteOutcome::Refused;
}

// Text put in beside the held blank (a paste, a drop, a key the line edit handles itself) takes the
// blank's place, as if the field had been empty: wherever the caret stood, before or after the blank.
// Put into a number mask's held text, it takes the place of all of it.
void kxTBox::dropHeldText()
{
    if (m_entry.heldZero && m_FieldType == 7 && m_numberMask) {
        const std::optional<QString> inserted = insertion();
        if (!inserted || inserted->isEmpty())
            return;
        m_inWrite = true;
        Text1->setText(*inserted);
        Text1->setCursorPosition(int(inserted->size()));
        m_inWrite = false;
        m_editStart = 0;
        m_editLength = int(m_lastText.size());
        return;
    }
    if (!std::exchange(m_entry.heldBlank, false) || m_lastText != QLatin1String(" ") || m_editLength != 0)
        return;
    const QString now = Text1->text();
    int blank = -1;
    if (m_editStart == 1 && now.startsWith(u' '))
        blank = 0;
    else if (m_editStart == 0 && now.endsWith(u' '))
        blank = int(now.size()) - 1;
    if (now.size() < 2 || blank < 0)
        return;
    m_inWrite = true;
    Text1->setText(QString(now).remove(blank, 1));
    Text1->setCursorPosition(int(now.size()) - 1);
    m_inWrite = false;
    // From here on the edit counts as made over the blank selected, the length limit included.
    m_editStart = 0;
    m_editLength = 1;
}

// A text the line edit put into a number mask itself (a paste, a drop) is laid in by the number
// rules, or refused whole (one the places have no room for is never cut to fit), the text, caret and
// selection staying as they were. False when refused: no change took place.
bool kxTBox::takeNumberEdit()
{
    const QString now = Text1->text(), old = m_lastText;
    const int start = m_editStart, removed = m_editLength;
    const int tail = int(old.size()) - start - removed;
    const int insertedLength = int(now.size()) - start - tail;
    if (tail < 0 || insertedLength <= 0 || !now.startsWith(old.left(start)) || !now.endsWith(old.right(tail)))
        return true; // a deletion, or not an insertion at the caret (an undo restores a text that was there)
    const QString inserted = now.mid(start, insertedLength);
    const std::optional<kxEdit> laid = NumberMaskInsert(m_Mask, {old, start, removed}, inserted);
    m_inWrite = true;
    if (laid) {
        Text1->setText(laid->text);
        Text1->setCursorPosition(laid->selStart);
    } else {
        Text1->setText(old);
        if (removed > 0)
            Text1->setSelection(start, removed);
        else
            Text1->setCursorPosition(start);
    }
    m_inWrite = false;
    return laid.has_value();
}

// An insertion beyond the limit keeps, in place of the selection, only the first characters that
// fit, with the caret after them; when none fits and nothing was selected, the text and the caret
// stay as they were and no change is reported. Returns whether the text changed.
bool kxTBox::keepToLimit()
{
    const std::optional<QString> insertedText = insertion();
    if (!insertedText)
        return true; // not an insertion at the caret (an undo restores a text that was there)
    const QString old = m_lastText, inserted = *insertedText;
    const int start = m_editStart, removed = m_editLength;
    const int tail = int(old.size()) - start - removed;
    const int room = qMax(0, m_MaxLength - (int(old.size()) - removed));
    QString kept = inserted.left(room);
    // A character of two UTF-16 units that does not fit is left out whole, never cut in half.
    if (kept.size() < inserted.size() && !kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    m_inWrite = true;
    Text1->setText(old.left(start) + kept + old.right(tail));
    Text1->setCursorPosition(start + int(kept.size()));
    m_inWrite = false;
    return !(kept.isEmpty() && removed == 0);
}
