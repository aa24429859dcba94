// kxTBox: change handling, keys, focus and mouse of the inner text box.
#include "kxTBox.h"

#include "kxDateInput.h"
#include "kxKeyMap.h"
#include "kxLineEdit.h"
#include "kxMaskInput.h"
#include "kxNumberDeletion.h"
#include "kxNumberInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <optional>
#include <utility>

// ---- change of the text ----

// Every write of the text is a change, also when the text stays the same. A write leaves the caret
// at 0 with nothing selected, as the edit box does; the change handlers keep the caret they find.
void kxTBox::writeText(const QString &text)
{
    putText(text);
    handleChange();
}

// The text put in unseen: no change of the user's, and the line edit's undo steps dropped with the
// text they were made in.
void kxTBox::putText(const QString &text)
{
    m_inWrite = true;
    Text1->setText(text);
    Text1->setCursorPosition(0);
    m_inWrite = false;
}

// Where the next edit of the line edit takes place: the caret and selection it finds. The line edit
// reports a new caret only after the change of the text, so at a change these still hold the place.
void kxTBox::noteEditPlace()
{
    m_editStart = SelStart();
    m_editLength = SelLength();
}

// A change the line edit made itself (typing, Backspace, Delete, paste, cut, undo, drop). The
// length limit is kept here for what is inserted, so that a longer text written by the program is
// never cut, and an insertion into it keeps to the limit as into any other text.
void kxTBox::onUserEdit()
{
    if (m_inWrite)
        return;
    const QString placesBefore = m_entry.datePlaces;
    std::optional<QString> inserted = insertion();
    PasteRead pasted;
    if (inserted && !inserted->isEmpty() && !readPaste(*inserted, pasted))
        return;
    const bool entered = inserted && !inserted->isEmpty();
    dropHeldText();
    if (m_numberMask && m_FieldType == 7 && !takeNumberEdit())
        return;
    // A number pasted was measured in its usual form (NumericPaste), the one the change handler lays:
    // the zeros a deletion kept in front give way to its digits instead of taking their room.
    const bool numberLaid = entered && m_FieldType >= 1 && m_FieldType <= 4 && m_ReformatEnabled;
    if (m_MaxLength > 0 && Text1->text().size() > m_MaxLength && !numberLaid && !keepToLimit())
        return;
    const QString before = m_lastText, edited = Text1->text();
    const std::optional<kxNumberDeletion> deletion = entered ? pasted.laid : ownDeletion(before, edited);
    // Digits put in beside the places a deletion kept: those zeros give way as the number takes its
    // usual form, and the caret stays after the digits put in, with as many digits after it as before.
    const bool pastedBesideKept = numberLaid && m_entry.keptPlaces;
    const int editedCaret = Text1->cursorPosition();
    const bool laid = handleChange(deletion ? &*deletion : nullptr); // the change handler laid the deletion
    if (pastedBesideKept)
        Text1->setCursorPosition(CaretKeepingDigitsAfter(numberField(), edited, editedCaret, Text1->text()));
    // Digits pasted leave the caret after the last of them, where typing them leaves it.
    if (pasted.typed && Text1->text() == pasted.typed->text)
        Text1->setCursorPosition(pasted.typed->selStart);
    if (!entered)
        markClearedAgain(edited, laid ? deletion : std::nullopt);
    // A date or time keeps the places its deletions emptied, while it shows what they left.
    if (laid && m_FieldType >= 5 && m_FieldType <= 6 && Text1->text() == deletion->text)
        m_entry.datePlaces = entered ? pasted.datePlaces
                                     : DatePlacesDeleted(m_FieldType, placesBefore, before, editedCaret,
                                                         int(before.size() - edited.size()));
    // The digit deleted may go back in, the field full or not, where the deletion left room.
    if (laid && m_FieldType <= 4 && Text1->text() == deletion->text)
        m_entry.roomAt = deletion->roomAt;
    noteNumberShown();
}

// A change of a number, date or time field, or of a number mask, that took one run of characters out
// of its text, with the caret where they were: what that deletion leaves, by the field's own rule
// (the one a digit typed or digits pasted over a selection take it by first). None for any other
// change (an undo that brings back a text).
std::optional<kxNumberDeletion> kxTBox::ownDeletion(const QString &before, const QString &edited) const
{
    const int removed = int(before.size() - edited.size());
    const bool numberMask = m_FieldType == 7 && m_numberMask;
    if (((m_FieldType < 1 || m_FieldType > 6) && !numberMask) || removed <= 0)
        return std::nullopt;
    const auto takenOutAt = [&](int from) {
        return from >= 0 && from <= edited.size() && before.left(from) == edited.left(from)
            && before.mid(from + removed) == edited.mid(from);
    };
    const int from = Text1->cursorPosition();
    if (!takenOutAt(from))
        return std::nullopt;
    if (numberMask || m_FieldType >= 5) {
        // Only the text and the caret: no sign, no cleared zero, no room to keep.
        const kxEdit laid = numberMask ? NumberMaskDeleted(m_Mask, before, from, removed)
                                       : DateDeletion(m_FieldType, before, from, removed);
        kxNumberDeletion d;
        d.text = laid.text;
        d.caret = laid.selStart;
        return d;
    }
    const kxDeletionBy by = m_editLength > 0                    ? kxDeletionBy::Selection
                            : m_editStart == from + removed ? kxDeletionBy::Backspace
                                                            : kxDeletionBy::Delete;
    return NumberDeletion(numberField(), before, from, removed, by);
}

// What the user's edits left belongs to the text they were made in: any other text, or a Value put,
// starts without it (a Value put marks what it holds again once its write is done).
void kxTBox::forgetEdits()
{
    m_entry.forgetEdits();
}

// The one place the sign state is written.
void kxTBox::setNegative(bool negative)
{
    m_IsNegative = negative;
}

// A change of the text: `deletion` is what a deletion the user made leaves, which the change handler
// lays in place of the usual reformatting. Returns whether it did.
bool kxTBox::handleChange(const kxNumberDeletion *deletion)
{
    forgetEdits();
    const QString previous = m_lastText, changed = Text1->text();
    m_lastText = changed;
    m_Dirty = true;
    m_Checked = false;
    emit PropertyChanged(QStringLiteral("Checked"));
    emit PropertyChanged(QStringLiteral("Dirty"));
    emit Change();
    // A host's Change that wrote another text has had that text handled already.
    return runChangeHandler(previous, Text1->text() == changed ? deletion : nullptr);
}

// A change that entered nothing (Backspace, Delete, a cut, an empty paste, an undo). In a number
// field a deletion was laid by its own rule (NumberDeletion): it clears the field, or keeps the
// places of the digits the user left. Any other such change that leaves a number field at zero
// clears it, as a cleared value does. The blank the last Value put held, brought back, is held
// again. A number mask's held text is held again only when the edit itself brought it back (an
// undo): a digit deleted that the mask's layout fills again (a zero in front of the whole part) is an
// edit of the load shown, and the digit typed next goes in its place. `edited` is the text as the
// edit left it, before it was formatted again.
void kxTBox::markClearedAgain(const QString &edited, const std::optional<kxNumberDeletion> &deletion)
{
    const bool number = m_FieldType >= 1 && m_FieldType <= 4;
    const bool laidAgain = m_FieldType == 7 && m_numberMask && edited != m_entry.clearedText;
    if (number && deletion) {
        if (deletion->cleared) {
            markCleared(true);
            m_entry.zeroDecimalsAt = deletion->decimalsAt;
        }
    } else if (number && ShowsZero(Text1->text())) {
        markCleared(true);
    } else if (!m_entry.clearedText.isNull() && Text1->text() == m_entry.clearedText && !laidAgain) {
        markCleared(true);
    }
}

void kxTBox::markCleared(bool cleared)
{
    const bool number = (m_FieldType >= 1 && m_FieldType <= 4) || (m_FieldType == 7 && m_numberMask);
    m_entry.heldZero = cleared && number;
    m_entry.heldBlank = cleared && !number && Text1->text() == QLatin1String(" ");
}

// The number the field shows in its usual form, without the places a deletion kept.
QString kxTBox::usualNumberText() const
{
    return UsualNumberText(numberField(), Text1->text());
}

// After each edit the user made in a number field: its sign is the one it shows, in the colour of
// that sign, and whether it shows other than the usual form of its number (the places a deletion
// kept, "000"; a sign typed on a zero, "-0,00"), which it takes when it is left.
void kxTBox::noteNumberShown()
{
    if (m_FieldType < 1 || m_FieldType > 4)
        return;
    m_entry.keptPlaces = Text1->text() != usualNumberText();
    showSign();
}

// A number field's sign is the one it shows, and while it has the focus so is its colour.
void kxTBox::showSign()
{
    setNegative(Text1->text().startsWith(u'-'));
    if (m_focused) {
        m_ForeColor = m_IsNegative ? m_ForeColorIfNegative : m_ForeColorOnFocus;
        applyColours();
    }
}

// What the user's edits left is the user's while the field has the focus: leaving it, the number
// takes its usual form ("000" is 0, "050" is 50, "-000" is 0), the one its value is read in, and its
// sign is the one that form shows. Left at zero, it is held as a zero a Value put gave.
void kxTBox::layUsualForm()
{
    if (m_FieldType == 5 || m_FieldType == 6) {
        layDateLeft();
        return;
    }
    if (!m_entry.keptPlaces)
        return;
    const QString usual = usualNumberText();
    const bool guard = std::exchange(m_ReformatEnabled, false);
    writeText(usual);
    setNegative(usual.startsWith(u'-'));
    markCleared(ShowsZero(usual));
    m_ReformatEnabled = guard;
}

// A date or time left before the digits a deletion took are all typed back shows, and holds, zeros
// in their places: the digits it showed stand where they stood (02.30 without "02" is 00.30, not the
// 30 it showed, which reads as another time).
void kxTBox::layDateLeft()
{
    const QString left = DateTextLeft(m_FieldType, m_entry.datePlaces, Text1->text());
    if (left.isNull())
        return;
    const bool guard = std::exchange(m_ReformatEnabled, false);
    writeText(left);
    m_ReformatEnabled = guard;
}

kxNumberField kxTBox::numberField() const
{
    kxNumberField f;
    f.kind = m_FieldType;
    f.mask = m_Mask;
    f.decimalCount = m_DecimalCount;
    f.maxLength = m_MaxLength;
    f.pointLocale = m_PointLocale;
    f.allowedChars = m_AllowedChars;
    return f;
}

// The change handler of the kind rewrites the text only while the guard is set, and clears it while
// it writes, so that its own write (a change like any other) returns at once. A deletion is laid as
// its rule left it. Returns whether it was laid.
bool kxTBox::runChangeHandler(const QString &previousText, const kxNumberDeletion *deletion)
{
    if (m_FieldType < 1 || m_FieldType > 7 || !m_ReformatEnabled)
        return false;
    m_ReformatEnabled = false;
    const kxEdit edit{Text1->text(), SelStart(), SelLength()};
    kxChangeOutcome o;
    const bool layDeletion = deletion != nullptr;
    if (layDeletion) {
        o.write = true;
        o.text = deletion->text;
        o.caret = deletion->caret;
        o.isNegative = deletion->isNegative;
        if (m_FieldType <= 4)
            setNegative(o.isNegative);
    } else if (m_FieldType <= 4) {
        o = ReformatNumber(numberField(), edit, previousText);
        setNegative(o.isNegative);
    } else if (m_FieldType <= 6) {
        o = DateChange(m_FieldType, edit);
    } else {
        o = m_numberMask ? NumberMaskChange(m_Mask, edit) : MaskChange(m_Mask, edit);
    }
    if (o.write)
        writeText(o.text);
    if (o.caret >= 0)
        Text1->setCursorPosition(o.caret);
    m_ReformatEnabled = true;
    return layDeletion;
}

// ---- keys ----

void kxTBox::onKeyPress(QKeyEvent *event)
{
    event->accept();
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        m_KeyPressed = kxKey::Tab; // focus moves on; the host learns which key left the field
        event->ignore();
        return;
    }
    const qint16 original = kxKeyMap::keyCode(*event);
    qint16 keyCode = original;
    qint16 shift = kxKeyMap::shiftMask(event->modifiers());
    m_KeyPressed = keyCode;
    if (keyCode >= kxKey::F1 && keyCode <= kxKey::F10 && shift == 0) {
        qint16 number = qint16(keyCode - 111); // a copy: the host cannot change the key
        emit KeyFunctionPress(number);
        return;
    }
    emit KeyDown(keyCode, shift);
    const bool downCancelled = keyCode == 0 && original != 0;

    const qint16 typed = kxKeyMap::keyAscii(*event);
    if (typed == 0) {
        if (!downCancelled)
            Text1->editKey(event);
        return;
    }
    qint16 keyAscii = typed == '\'' ? qint16('`') : typed;
    emit KeyPress(keyAscii);
    if (typed == 13 || typed == 27)
        return; // Enter and Esc reach the host only
    if (keyAscii < 0 || keyAscii >= 32)
        enterOverHeldText();
    keyAscii = runKeyFilter(keyAscii);
    if (keyAscii == 0)
        return;
    if (keyAscii > 0 && keyAscii < 32) {
        if (!downCancelled && keyAscii == typed)
            Text1->baseKeyPress(event); // Backspace and the editing commands
        return;
    }
    // A character beyond the 16-bit codes comes as one key whose text is both halves of the pair.
    const QString text = event->text();
    const bool wholePair = keyAscii == typed && text.size() >= 2 && text[0].isHighSurrogate()
                           && text[1].isLowSurrogate();
    insertTyped(wholePair ? text.left(2) : QString(QChar(quint16(keyAscii))));
}

// A character typed into a cleared field replaces its blank, wherever the caret was put (a click,
// the arrows, Home or End): the field shows nothing, so nothing of it goes before or after the text.
// Typed into a number mask's held text, it replaces all of it, as typed into the field emptied.
void kxTBox::enterOverHeldText()
{
    if (m_entry.heldBlank && Text1->text() == QLatin1String(" ") && SelLength() != 1)
        Text1->setSelection(0, 1);
    if (m_entry.heldZero && m_FieldType == 7 && m_numberMask && SelLength() != Text1->text().size())
        Text1->setSelection(0, int(Text1->text().size()));
}

qint16 kxTBox::runKeyFilter(qint16 keyAscii)
{
    const kxEdit edit{Text1->text(), SelStart(), SelLength()};
    switch (m_FieldType) {
    case 1: case 2: case 3: case 4: {
        const kxKeyOutcome o =
            NumericKeyPress(numberField(), edit, m_IsNegative, keyAscii, m_entry.heldZero, m_entry.zeroDecimalsAt, m_entry.roomAt);
        const qint16 key = applyKeyOutcome(o);
        // A sign typed on the held zero keeps it held, unless the host wrote another text meanwhile.
        if (!o.write || Text1->text() == o.text)
            m_entry.heldZero = o.heldZero;
        if (o.write)
            noteNumberShown();
        return key;
    }
    case 5: case 6: {
        const QString places = m_entry.datePlaces;
        const kxKeyOutcome o = DateKeyPress(m_FieldType, edit, m_MaxLength, keyAscii);
        const qint16 key = applyKeyOutcome(o);
        // The places a deletion emptied, as the digit typed leaves them, unless the host wrote
        // another text meanwhile.
        if (o.write && Text1->text() == o.text)
            m_entry.datePlaces = DatePlacesTyped(m_FieldType, places, edit, o.text);
        return key;
    }
    case 7:
        return applyKeyOutcome(m_numberMask ? NumberMaskKeyPress(m_Mask, edit, m_MaxLength, keyAscii)
                                            : MaskKeyPress(m_Mask, edit, m_MaxLength, keyAscii));
    default:
        return keyAscii;
    }
}

qint16 kxTBox::applyKeyOutcome(const kxKeyOutcome &o)
{
    if (o.usedGuard)
        m_ReformatEnabled = false;
    for (int i = 0; i < o.changesBefore; ++i)
        emit Change();
    if (m_FieldType >= 1 && m_FieldType <= 4 && o.usedGuard) {
        setNegative(o.isNegative);
        m_CaretInDecimals = o.caretInDecimals;
    }
    if (o.write)
        writeText(o.text);
    if (o.caret >= 0)
        Text1->setCursorPosition(o.caret);
    if (o.colour != kxKeyOutcome::KeepColour) {
        m_ForeColor = o.colour == kxKeyOutcome::NegativeColour ? m_ForeColorIfNegative : m_ForeColorOnFocus;
        applyColours();
    }
    if (o.usedGuard)
        m_ReformatEnabled = true;
    // Keys typed for the user arrive later, each as an ordinary key press of the focus widget.
    for (QChar c : o.queuedKeys) {
        if (QWidget *target = QApplication::focusWidget()) {
            const auto key = Qt::Key(Qt::Key_0 + c.digitValue());
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c)));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(c)));
        }
    }
    Text1->update();
    return o.keyAscii;
}

// A character the inner text box inserts itself: refused when the field is full. A character of
// two UTF-16 units is refused whole when only one is left; typed as two keys, one half each, the
// first half asks room for both and the second enters only to complete it.
void kxTBox::insertTyped(const QString &typed)
{
    const QString text = Text1->text();
    const int start = SelStart(), selected = SelLength();
    int needed = int(typed.size());
    if (typed.size() == 1 && typed[0].isHighSurrogate())
        needed = 2;
    if (typed.size() == 1 && typed[0].isLowSurrogate()
        && (start == 0 || !text[start - 1].isHighSurrogate()
            || (selected == 0 && start < text.size() && text[start].isLowSurrogate())))
        return;
    const int after = int(text.size()) - selected + needed;
    if (m_MaxLength > 0 && after > m_MaxLength)
        return;
    Text1->insert(typed);
}

// ---- focus and mouse ----

void kxTBox::selectEntry()
{
    Text1->setCursorPosition(0);
    if (m_MaxLength > 0)
        Text1->setSelection(0, qMin(int(m_MaxLength), int(Text1->text().size())));
}

void kxTBox::holdForEntry()
{
    m_entry.clearedText = Text1->text();
    markCleared(true);
    selectEntry();
}

void kxTBox::onFocusIn()
{
    m_KeyPressed = 0;
    m_focused = true;
    selectEntry();
    m_BackColor = m_BackColorOnFocus;
    m_ForeColor = m_ForeColorOnFocus;
    if (m_FieldType >= 1 && m_FieldType <= 4)
        showSign(); // a number the field shows is in its usual form: a sign only on one other than zero
    applyColours();
}

void kxTBox::onFocusOut()
{
    m_focused = false;
    layUsualForm();
    m_BackColor = m_NormalBackColor;
    m_ForeColor = m_NormalForeColor;
    applyColours();
}

void kxTBox::onMouse(QMouseEvent *event, int which)
{
    const Qt::MouseButtons buttons = which == 1 ? event->buttons() : Qt::MouseButtons(event->button());
    qint16 button = 0;
    if (buttons & Qt::LeftButton)
        button |= 1;
    if (buttons & Qt::RightButton)
        button |= 2;
    if (buttons & Qt::MiddleButton)
        button |= 4;
    qint16 shift = kxKeyMap::shiftMask(event->modifiers());
    // Positions in twips, the unit of the windows' geometry (15 to a pixel).
    float x = float(event->position().x() * 15.0);
    float y = float(event->position().y() * 15.0);
    if (which == 0)
        emit MouseDown(button, shift, x, y);
    else if (which == 1)
        emit MouseMove(button, shift, x, y);
    else
        emit MouseUp(button, shift, x, y);
}

void kxTBox::onClick(bool dbl)
{
    m_KeyPressed = 0;
    if (dbl)
        emit DblClick();
    else
        emit Click();
}
