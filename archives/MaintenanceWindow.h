#pragma once
// The base of the archive windows: a command bar over a column of input fields, each bound to one
// column of the window's record object; a mode (1 idle, 2 shown, 4 new, 8 modify) that decides the
// enabled buttons and whether the key can be typed; a search through a lookup view whose rows the
// navigation buttons step through; saving, cancelling and deleting as the archive allows.
//
// A window is a configuration (Config: caption, size, fields, searches, lookup view, button rules)
// plus the record object it creates; hooks cover what some windows add: a code proposed on "Nuovo",
// a save of their own (guards, cascades), the delete, "Stampa", and extra controls (notes, picture,
// grid) that are shown, read and cleared with the fields and count as changes (call extraChanged()).
#include "data/clsRecordBase.h"
#include "forms/FormActivation.h"

#include <QDialog>
#include <QVector>
#include <memory>
#include <optional>

class CommandBar;
class FocusValidator;
class QLabel;
class kxTBox;

class MaintenanceWindow : public QDialog
{
    Q_OBJECT
public:
    enum Mode { Idle = 1, Shown = 2, New = 4, Modify = 8 };
    enum class Conversion { Text, Number, Date, Integer }; // between the field's text and the column
    enum class F4 { None, Search, OfferSave };             // what F4 does in a field
    enum class SaveResult { Saved, Refused, Failed };
    enum class Pending { None, Saved, Declined, Refused, Failed }; // outcome of ConfermaModifiche

    struct Field
    {
        Field(const QString &label, int column, int width, qint16 maxLength, F4 f4 = F4::None)
            : label(label), column(column), width(width), maxLength(maxLength), f4(f4)
        {
        }
        QString label;   // caption of Label1 at its left; empty for none
        int column;      // the record column bound; -1 for a field the window fills itself
        int width;       // twips
        qint16 maxLength;
        F4 f4 = F4::None;
        bool f6 = true;  // F6 puts back the record object's value
        bool f6Marks = false; // F6 on a field with no value to put back still marks it changed
        Conversion conversion = Conversion::Text;
        qint32 kind = 0; // kxTBox field kind (Testo)
        QString mask;
        bool validable = false;
        bool greenLabel = false; // the description's light green caption
        int top = -1, left = 2040; // twips; top -1: one row every 360 from 480
        int labelLeft = 0, labelWidth = -1; // twips; width -1: the window's labelWidth
        int labelTop = -1; // twips; -1: beside the field, a caption above it stands at labelTop
        Qt::Alignment labelAlignment = Qt::AlignRight | Qt::AlignVCenter;
        std::optional<QString> clearValue; // what clearing writes, when not the window's clearValue
    };

    // A table that refers to the window's records by code: a record it uses is never deleted.
    struct Use
    {
        QString one, many; // what uses it, said of one row and of several ("modello di specialità")
        // Counts the rows using the record; ?1, ?2... are the record's key columns in key order.
        QString count;
    };

    struct Config
    {
        QString name, caption;
        int width, height;  // twips
        QVector<Field> fields;
        QVector<int> keyFields{0}; // the fields that hold the key; the first gets the focus
        int firstEdit = 1;         // the field that gets the focus when a record is shown or changed
        bool keyDisabledInNew = false;
        QString command;    // catalogue command of the search
        QString lookupView; // the view the search shows
        QString lookupLayout; // a layout file in the layouts folder for the view; empty for none
        // The search statement by field index (one "?" for the pattern); fields without one do not search.
        QMap<int, QString> searches;
        QVariantList searchValues; // bound before the pattern (a statement without its "?" lists regardless)
        bool audit = true;  // the table has UserName and DataMod
        QString clearValue = QStringLiteral(" ");
        int nuovoMask = 0, stampaMask = 0, eliminaMask = 0; // modes enabling buttons 0, 6, 11
        int exitWidth = 1215;
        int labelWidth = 1980; // twips; the captions stand at the left edge
        bool sizable = false; // the user may resize the window
        int searchAlways = -1; // a search from any field runs this field's statement; -1 by the field
        QVector<Use> uses;     // checked before a delete
    };

    MaintenanceWindow(Config config, QWidget *parent);
    ~MaintenanceWindow() override;

    qint16 iModo() const { return qint16(m_mode); }
    const Config &config() const { return m_config; }
    clsRecordBase *record() const { return m_record.get(); }

    QVector<kxTBox *> fields;  // medField, by index
    QVector<QLabel *> labels;  // Label1, by field index (null without caption)
    CommandBar *bar;

protected:
    // Creates the window's record object (called at every load).
    virtual std::unique_ptr<clsRecordBase> createRecord() = 0;
    // Builds the controls and loads; call at the end of the derived constructor.
    void Form_Load();

    // Hooks.
    virtual void proposeCode() {}                   // after "Nuovo" cleared the window
    virtual SaveResult saveRecord();                // the save of mode 4 or 8
    virtual bool deleteRecord();                    // EliminaRecord; true when it succeeded
    virtual void Stampa() {}
    virtual void showExtra() {}                     // with MostraDati
    virtual void readExtra() {}                     // with LeggiDati
    virtual void clearExtra() {}                    // with PulisciMaschera
    virtual bool extraDirty() const { return false; }
    // Before the window asks about closing: an extra control edited in place hands what it still
    // holds to the record, as leaving it does; false when that is refused (the window stays open).
    virtual bool commitExtra() { return true; }
    virtual QWidget *keyCombo() const { return nullptr; } // a combo that is part of the key
    virtual bool canDelete() const { return true; } // "Elimina" also needs this, beyond its modes
    virtual void medField_Validate(int index, bool &Cancel);
    // A control of the window's own besides the fields (a row editor) whose leaving is checked as a
    // field's is: extraField_Validate may refuse it, and the focus then goes back to it.
    void validateOnLeaving(QWidget *control);
    virtual void extraField_Validate(QWidget *, bool &) {}
    void reselectFocusedKey(const kxTBox *checked);
    virtual void writePick(const QStringList &values); // the lookup view's pick: the key columns
    // The pattern of a search from a field: by default the field's text; a window searching by
    // another control (a combo) gives that control's value.
    virtual QString searchPattern(int index) const { return fieldText(index); }
    // The key control that gets the focus when the key is to be typed (the first key field).
    virtual void focusKey() { focusField(m_config.keyFields.first()); }
    // Before a new record is saved: true (after the message, with the focus on it) when a part of
    // the key is missing.
    virtual bool keyMissing();
    // A function key (1 to 10) of the window's own on a field; true when it was handled.
    virtual bool fieldFunctionKey(int, qint16) { return false; }
    virtual void medField_DblClick(int) {}
    virtual void medField_LostFocus(int) {} // the focus left the field for another control

    // An extra control changed by the user: a shown record becomes modified.
    void extraChanged();
    void setMode(Mode mode);
    void AbilitaPulsanti();
    Pending ConfermaModifiche();
    bool offerSave();
    // Something typed in a new or changed record (fields or extra controls) is not stored.
    bool pendingChanges() const;
    void MostraDati();
    void LeggiDati();
    void AggiornaRecord();
    void InserisciRecord();
    void PulisciMaschera();
    void SpostaRecord(int direction);
    bool ValidaCampi();
    void CercaRecord(int index);
    // A message box with the program's title; the answer (1 the first button).
    int showMessage(const QString &text, int picture, int buttons = 1, int focused = 2);
    // The window's own close ("Esci", F10), also for F10 in an extra control: asks first when
    // something typed is pending, as every close does.
    void closeWindow();
    void activateLater();
    void focusField(int index);
    QString fieldText(int index) const;

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void ssCmd_Click(int index);
    void medField_Change(int index);
    void medField_KeyFunctionPress(int index, qint16 keyNumber);
    void objRecord_onError(clsError &oErr);

private:
    void buildFields();
    void Form_Activate();
    void Salva();
    void Annulla();
    void Elimina();
    Pending savePending(); // the save offered for pending changes
    // True, after a message naming what uses it, when the shown record may not be deleted.
    bool inUse();
    bool keyBlank() const;
    int columnIndex(const char *name) const; // -1 when the table has no such column
    bool isKey(int index) const { return m_config.keyFields.contains(index); }
    QVariant fieldValue(int index) const;
    void showField(int index);
    void writeFields(const std::function<void()> &write); // the window's own writes: no change

    Config m_config;
    std::unique_ptr<clsRecordBase> m_record;
    FocusValidator *m_validator = nullptr;
    Mode m_mode = Idle;
    forms::FormActivation m_activation;
    int m_searched = -1; // the field of a search that found nothing: the focus goes back there
    bool m_writing = false;
};
