#pragma once
// kxTBox: the typed single-line input field of the program's windows. Its whole area is one inner
// line edit, Text1; the field kind (FieldType) adds as-you-type filtering and formatting for
// currency, quantity, percentage, integer, date, time and masked text, focus, negative and disabled
// colours, the change flags Dirty and Checked, and one event for the function keys F1 to F10.

#include "kxFont.h"
#include "kxInputEngine.h"
#include "kxPropertyBag.h"
#include "kxTextBoxGlobal.h"
#include "kxTypes.h"

#include <QWidget>
#include <optional>

class kxLineEdit;
struct kxKeyOutcome;
struct kxNumberField;
class QKeyEvent;
class QMouseEvent;

class KXTEXTBOX_EXPORT kxTBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Validable READ Validable WRITE setValidable)
    Q_PROPERTY(QString Value READ Value WRITE setValue)
    Q_PROPERTY(QString Text READ Text)
    Q_PROPERTY(qint16 MaxLength READ MaxLength WRITE setMaxLength)
    Q_PROPERTY(QString Mask READ Mask WRITE setMask)
    Q_PROPERTY(quint32 ForeColorOnFocus READ ForeColorOnFocus WRITE setForeColorOnFocus)
    Q_PROPERTY(quint32 ForeColorIfNegative READ ForeColorIfNegative WRITE setForeColorIfNegative)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(kxFont *Font READ Font)
    Q_PROPERTY(qint32 FieldType READ FieldType WRITE setFieldType)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(quint32 BackColorOnFocus READ BackColorOnFocus WRITE setBackColorOnFocus)
    Q_PROPERTY(quint32 BackColorIfDisabled READ BackColorIfDisabled WRITE setBackColorIfDisabled)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(qint16 Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(qint16 KeyPressed READ KeyPressed WRITE setKeyPressed)
    Q_PROPERTY(qint32 SelLength READ SelLength WRITE setSelLength)
    Q_PROPERTY(qint32 SelStart READ SelStart WRITE setSelStart)
    Q_PROPERTY(QString SelText READ SelText WRITE setSelText)

public:
    explicit kxTBox(QWidget *parent = nullptr);
    ~kxTBox() override;

    // Properties. A put that fails returns false and leaves its error number in lastError().
    bool Validable() const { return m_Validable; }
    bool setValidable(bool v);
    QString Value() const;
    bool setValue(const QString &v);
    QString Text() const;
    // The number a number field holds as it shows it once left: in its usual form, without the places
    // a deletion kept while the user edits it ("00,50" is 0,50). What a message quotes of the field.
    QString usualNumberText() const;
    qint16 MaxLength() const { return m_MaxLength; }
    bool setMaxLength(qint16 v);
    QString Mask() const { return m_Mask; }
    bool setMask(const QString &m);
    kxOleColor ForeColorOnFocus() const { return m_ForeColorOnFocus; }
    bool setForeColorOnFocus(kxOleColor c);
    kxOleColor ForeColorIfNegative() const { return m_ForeColorIfNegative; }
    bool setForeColorIfNegative(kxOleColor c);
    kxOleColor ForeColor() const { return m_ForeColor; }
    bool setForeColor(kxOleColor c);
    kxFont *Font() const { return m_Font; }
    bool setFont(const kxFont *f);
    bool setFont(const QFont &f);
    qint32 FieldType() const { return m_FieldType; }
    bool setFieldType(qint32 k);
    bool Enabled() const;
    bool setEnabled(bool v);
    bool Dirty() const { return m_Dirty; }
    bool setDirty(bool v);
    bool Checked() const { return m_Checked; }
    bool setChecked(bool v);
    kxOleColor BackColorOnFocus() const { return m_BackColorOnFocus; }
    bool setBackColorOnFocus(kxOleColor c);
    kxOleColor BackColorIfDisabled() const { return m_BackColorIfDisabled; }
    bool setBackColorIfDisabled(kxOleColor c);
    kxOleColor BackColor() const { return m_BackColor; }
    bool setBackColor(kxOleColor c);
    qint16 Alignment() const { return m_Alignment; }
    bool setAlignment(qint16 a);
    qint16 KeyPressed() const { return m_KeyPressed; }
    bool setKeyPressed(qint16 v); // always fails: the key code is the control's own
    qint32 SelLength() const;
    bool setSelLength(qint32 v);
    qint32 SelStart() const;
    bool setSelStart(qint32 v);
    QString SelText() const;
    bool setSelText(const QString &v);

    // Properties by member number (kxMember::Base + n), for hosts that address them so; the result
    // is a run-time error number, 0 when the call succeeded.
    int getProperty(qint32 member, QVariant &value) const;
    int putProperty(qint32 member, const QVariant &value);
    int lastError() const { return m_lastError; }

    // Design properties: defaults of a new instance, load from and save to a property bag.
    void InitProperties();
    void ReadProperties(const kxPropertyBag &bag);
    void WriteProperties(kxPropertyBag &bag) const;

    // Selects the text as the focus arriving in the field does, so that what is typed next replaces
    // it (for a host that puts a value back into the field being edited).
    void selectEntry();
    // For a host that lays anew, for the user, the number mask being edited (a load written again
    // for another unit): that text is no value the user chose, so it is selected and the first
    // character typed or text pasted takes the place of all of it, wherever the caret was put
    // meanwhile, as in a cleared field. Leaving it untouched keeps it.
    void holdForEntry();

    // For a host that stands the field in for a plain edit box of its own look: the alignment and
    // the colours set so far stay, showing the field does not give it its kind's alignment and the
    // focus leaving it brings these colours back rather than those of creation.
    void keepLook();
    // For a host whose masked field holds a number (a load): its places take digits only, typed or
    // pasted, and a decimal separator puts what follows into the decimals of a decimal mask
    // (NumberMaskInsert); any other character is refused, and a pasted text holding one leaves the
    // field as it was. A deletion keeps the point the text shows (NumberMaskChange), and the value is
    // the number the text shows, read by NumberMaskDigits.
    void setNumberMask(bool on) { m_numberMask = on; }
    bool NumberMask() const { return m_numberMask; }

    // Inner state, read-only, for hosts and tests.
    QString AllowedChars() const { return m_AllowedChars; }
    qint16 DecimalCount() const { return m_DecimalCount; }
    bool ReformatEnabled() const { return m_ReformatEnabled; }
    bool IsNegative() const { return m_IsNegative; }
    QString LastValue() const { return m_LastValue; }
    bool PointLocale() const { return m_PointLocale; }
    // The OLE colour as painted on screen.
    static QColor toQColor(kxOleColor c);

signals:
    void Change();
    void Click();
    void DblClick();
    void KeyDown(qint16 &KeyCode, qint16 &Shift);
    void KeyFunctionPress(qint16 &KeyCode);
    void KeyPress(qint16 &KeyAscii);
    void MouseDown(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void MouseMove(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void MouseUp(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void Validate(bool &Cancel); // declared for hosts; never raised
    // A property changed, by name (as a designer would be told).
    void PropertyChanged(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class kxLineEdit;

    bool fail(int error);
    bool ok();
    void Show();
    void setUpKeyFilter();
    void applyColours();
    void applyAlignment();
    void writeText(const QString &text);
    void putText(const QString &text);
    bool handleChange(const kxNumberDeletion *deletion = nullptr);
    bool runChangeHandler(const QString &previousText, const kxNumberDeletion *deletion);
    void onUserEdit();
    void noteEditPlace();
    void dropHeldText();
    std::optional<QString> insertion() const;
    // What a paste read by the field's own rule leaves for the change that follows it: the text and
    // caret to lay as they are (digits typed into a date or time) with the places they leave, and the
    // text and caret the same digits typed into a number leave.
    struct PasteRead {
        std::optional<kxNumberDeletion> laid;
        QString datePlaces;
        std::optional<kxEdit> typed;
    };
    bool readPaste(QString &inserted, PasteRead &read);
    bool takeNumberEdit();
    bool keepToLimit();
    std::optional<kxNumberDeletion> ownDeletion(const QString &before, const QString &edited) const;
    void markClearedAgain(const QString &edited, const std::optional<kxNumberDeletion> &deletion);
    void markCleared(bool cleared);
    void layUsualForm();
    void layDateLeft();
    void noteNumberShown();
    void showSign();
    void forgetEdits();
    void setNegative(bool negative);
    kxNumberField numberField() const;

    // Notifications of Text1 (kxTBoxInput.cpp).
    void onKeyPress(QKeyEvent *event);
    qint16 runKeyFilter(qint16 keyAscii);
    qint16 applyKeyOutcome(const kxKeyOutcome &outcome);
    void enterOverHeldText();
    void insertTyped(const QString &typed);
    void onFocusIn();
    void onFocusOut();
    void onMouse(QMouseEvent *event, int which);
    void onClick(bool dbl);

    kxLineEdit *Text1 = nullptr;
    kxFont *m_Font = nullptr;
    kxOleColor m_BackColor = kxColor::SystemWindow;
    kxOleColor m_ForeColor = kxColor::SystemWindowText;
    kxOleColor m_BackColorIfDisabled = 0;
    kxOleColor m_BackColorOnFocus = 0;
    kxOleColor m_ForeColorIfNegative = 0;
    kxOleColor m_ForeColorOnFocus = 0;
    kxOleColor m_NormalBackColor = kxColor::SystemWindow;
    kxOleColor m_NormalForeColor = kxColor::SystemWindowText;
    bool m_Checked = false;
    bool m_Dirty = false;
    bool m_Validable = false;
    qint32 m_FieldType = 0;
    QString m_Mask;
    QString m_LastValue;
    qint16 m_KeyPressed = 0;
    qint16 m_MaxLength = 0;
    qint16 m_Alignment = 0;
    QString m_AllowedChars;
    qint16 m_DecimalCount = 0;
    bool m_ReformatEnabled = false;
    bool m_IsNegative = false;
    bool m_CaretInDecimals = false;
    bool m_PointLocale = false;
    QString m_FormatValuta, m_FormatQuantita, m_FormatPercentuale, m_FormatIntero;

    QString m_lastText;     // the text as the change handling last saw it
    bool m_inWrite = false; // the control itself is writing the text
    int m_editStart = 0;    // caret and selection where the next edit of the line edit takes place
    int m_editLength = 0;
    bool m_focused = false; // between focus gained and focus lost
    // What the user's edits and the last Value put left in the field, which the next key, paste,
    // deletion or leaving the field reads: one home, forgotten (but the cleared text) with the text it
    // belongs to.
    struct Entry {
        // The text is the lone blank a Value put wrote (a cleared field): it shows nothing, and what
        // the user enters takes its place instead of going beside it.
        bool heldBlank = false;
        // The number is the zero a Value put wrote for a cleared or zero value (or the kind's first
        // zero), or the zero left when the user deleted the number: the first digit typed or number
        // pasted takes its place, wherever the caret stands in its whole part. In a number mask, the
        // text a host laid anew (holdForEntry): the first character typed or text pasted takes the
        // place of all of it.
        bool heldZero = false;
        // The blank or zero the last Value put held; brought back by other means than typing or
        // pasting (an undo, deleting back to it) it is held again. Null when that put held neither.
        QString clearedText;
        // Cleared by a deletion among the decimals: the caret place where a digit goes back into them.
        int zeroDecimalsAt = -1;
        // The caret place a deletion that kept the number left: the digit typed there takes the
        // deleted one's place, the field full or not, as long as the number fits its length.
        int roomAt = -1;
        // The user's edits left the number showing other than its usual form (the places a deletion
        // kept, zeros in front of its whole part, kxNumberDeletion; a sign on a zero), which it takes
        // when the field is left.
        bool keptPlaces = false;
        // In a date or time field, the places a deletion emptied that are not typed back yet
        // (DatePlacesDeleted): left so, the field shows and holds zeros in them. Null for none.
        QString datePlaces;

        // What belongs to the text the edits were made in; the cleared text belongs to the Value put.
        void forgetEdits()
        {
            heldBlank = heldZero = keptPlaces = false;
            zeroDecimalsAt = roomAt = -1;
            datePlaces.clear();
        }
    } m_entry;
    bool m_keepLook = false; // keepLook(): the host's alignment and colours stay
    bool m_numberMask = false; // setNumberMask(): the mask lays out a number
    int m_lastError = 0;
};

// Creates the control for a host that knows it by its program id "kxTextBox.kxTBox"; null for any
// other id.
extern "C" KXTEXTBOX_EXPORT QWidget *kxTextBox_CreateControl(const char *progId, QWidget *parent);
