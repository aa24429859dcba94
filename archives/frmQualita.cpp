/*
 * Sets up the qualities window as 29 fields in three framed bands: identity, the progression of
 * loads and repetitions, and a seven-step pyramid with its speed and recovery. The helper field
 * gives each field its layout, mask, numeric conversion and clear value from its kind. The
 * repetitions reached (index 8) is computed as repetitions from plus three increments, kept
 * disabled and never stored. The unit field picks from the units lookup instead of searching.
 * Saving is refused when repetitions or series are zero, and printing passes the shown texts of
 * all fields.
 */
#include "archives/frmQualita.h"

#include "archives/LookupView.h"
#include "archives/SchedeRecord.h"
#include "archives/frmUM.h"
#include "base/modStd.h"
#include "data/De01.h"
#include "forms/Twips.h"
#include "kxTBox.h"
#include "kxTypes.h"
#include "system/FolderFile.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>

namespace {

constexpr int kRepsTo = 8;   // the repetitions reached: shown, never stored
constexpr int kUnit = 3;
// Indices into the field list, not database columns: index 7 holds column 7, index 9 column 8 and
// index 10 column 9.
constexpr int kReps = 7, kIncrement = 9, kSeries = 10;

// The three bands under the toolbar: frame top and height, caption row, field row (twips).
struct Band { int top, height, labels, fields; };
constexpr Band kIdentity{495, 705, 570, 840};
constexpr Band kProgression{1260, 975, 1590, 1860};
constexpr Band kPyramid{2295, 705, 2370, 2640};
constexpr int kHeadings = 1335; // "Carico" and "Ripetizioni" over their columns
// Progression fields are kColumn - 60 = 1200 wide, so neighbouring columns keep a 60-twip gap.
constexpr int kColumn = 1260;   // a progression column with its gap
constexpr int kLeft = 150;

// Caption and field share left and width; the caption sits on the band's label row and the field
// on its field row.
MaintenanceWindow::Field field(const char *label, int column, qint32 kind, qint16 maxLength, const Band &band,
                               int left, int width)
{
    MaintenanceWindow::Field f(QString::fromUtf8(label), column, width, maxLength);
    f.kind = kind;
    f.top = band.fields;
    f.left = left;
    f.labelTop = band.labels;
    f.labelLeft = left;
    f.labelWidth = width;
    f.labelAlignment = Qt::AlignCenter;
    f.f6 = false;
    f.f6Marks = true;
    switch (kind) {
    case Ora: f.mask = "hh.mm"; break;
    case Percentuale: f.mask = "###0.00"; break;
    case Intero: f.mask = "#,##0"; break;
    default: break;
    }
    // Times and text get no Number conversion.
    if (kind == Percentuale || kind == Intero)
        f.conversion = MaintenanceWindow::Conversion::Number;
    // Non-text fields clear to "0"; text fields keep the configuration's clear value.
    if (kind != Testo)
        f.clearValue = QStringLiteral("0");
    return f;
}

MaintenanceWindow::Config qualita()
{
    using F4 = MaintenanceWindow::F4;
    MaintenanceWindow::Config c;
    c.name = "frmQualita";
    c.caption = "Qualità";
    c.width = 10410;
    c.height = 3255;
    c.fields = {field(" Numero ", 0, Testo, 3, kIdentity, 120, 900),
                field(" Descrizione ", 1, Testo, 30, kIdentity, 1080, 4335),
                field(" Mnemonico ", 2, Testo, 11, kIdentity, 5475, 1800),
                field("UM", 3, Testo, 2, kIdentity, 7335, 600),
                field(" Pausa ", 4, Ora, 5, kIdentity, 7995, 900)};
    // Left edges run kLeft + k * kColumn: 150 for k = 0, 3930 for k = 3. The repetitions reached
    // has column -1.
    const struct { const char *label; int column; qint32 kind; qint16 length; } progression[8] = {
        {"Da", 5, Percentuale, 8}, {"A", 6, Percentuale, 8}, {"Da", 7, Intero, 3}, {"A", -1, Intero, 3},
        {"Incremento", 8, Intero, 3}, {"Serie", 9, Intero, 3}, {"Velocità", 10, Testo, 1}, {"Recupero", 11, Ora, 5}};
    for (int k = 0; k < 8; ++k) {
        const auto &p = progression[k];
        c.fields << field(p.label, p.column, p.kind, p.length, kProgression, kLeft + k * kColumn, kColumn - 60);
    }
    // Each step puts %C at its left, 690 wide, and Rip. 750 further right, 450 wide; step 6 starts
    // at 150 + 6 * 1260 = 7710.
    for (int step = 0; step < 7; ++step) {
        const int left = kLeft + step * kColumn;
        c.fields << field("%C", 19 + step, Percentuale, 8, kPyramid, left, 690)
                 << field("Rip.", 26 + step, Intero, 3, kPyramid, left + 750, 450);
    }
    // Speed and recovery fill an eighth column at 8970; Rec, at 9420 and 690 wide, ends at 10110,
    // inside the 10350 frame edge.
    c.fields << field("V", 33, Testo, 1, kPyramid, kLeft + 7 * kColumn, 390)
             << field("Rec", 34, Ora, 5, kPyramid, kLeft + 7 * kColumn + 450, 690);
    // Identity captions, the unit excepted, are left-aligned.
    for (int i : {0, 1, 2, 4})
        c.fields[i].labelAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Only the first three fields get back the restoring F6 that the helper turned off.
    c.fields[0].f4 = c.fields[1].f4 = F4::Search;
    c.fields[2].f4 = F4::OfferSave;
    c.fields[0].f6 = c.fields[1].f6 = c.fields[2].f6 = true;
    c.fields[1].greenLabel = true;
    c.stampaMask = MaintenanceWindow::Shown;
    c.command = "cmd_viewQualita";
    c.lookupView = "viewQualita";
    c.searches = {{0, "SELECT * FROM TabQualita WHERE Q_NUMB LIKE ? ORDER BY VAL(Q_NUMB)"},
                  {1, "SELECT * FROM TabQualita WHERE Q_NAME LIKE ? ORDER BY Q_NAME"}};
    return c;
}

QLabel *heading(QWidget *parent, const QString &text, int left, int width)
{
    auto *label = new QLabel(text, parent);
    // Row 1335 lies between the progression frame's top (1260) and its caption row (1590).
    label->setGeometry(twipsRect(left, kHeadings, width, 255));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    label->setStyleSheet("background-color: #E0E0E0;");
    return label;
}

} // namespace

frmQualita::frmQualita(QWidget *parent)
    : MaintenanceWindow(qualita(), parent)
{
    buildBands();
    Form_Load();
    std::copy(fields.begin(), fields.end(), medField.begin());
    // Disabled so the computed value cannot be typed over.
    medField[kRepsTo]->setEnabled(false);
    for (int i : {kReps, kIncrement})
        connect(medField[i], &kxTBox::Change, this, &frmQualita::RipetizioniA);
    connect(medField[kUnit], &kxTBox::DblClick, this, &frmQualita::pickUnit);
    // F4 on the unit picks from the units list, without offering to save.
    connect(medField[kUnit], &kxTBox::KeyFunctionPress, this, [this](qint16 &n) {
        if (n == 4)
            pickUnit();
    });
}

// The frames and the two headings stand under the fields, which are made afterwards.
void frmQualita::buildBands()
{
    for (const Band &b : {kIdentity, kProgression, kPyramid}) {
        auto *frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        // Each frame spans the window width less 60 twips on each side.
        frame->setGeometry(twipsRect(60, b.top, config().width - 120, b.height));
    }
    // "Carico" covers the two percentage columns (2460 wide); "Ripetizioni" covers the next three,
    // from 2670 and 3720 wide.
    heading(this, QStringLiteral("Carico"), kLeft, 2 * kColumn - 60);
    heading(this, QStringLiteral("Ripetizioni"), kLeft + 2 * kColumn, 3 * kColumn - 60);
}

double frmQualita::number(int index) const
{
    // Parsed in the current locale. Empty or unparsable text gives 0, which the save check counts
    // as zero.
    return QLocale().toDouble(medField[index]->Value());
}

// An emptied increment is left alone: the field writes 0 at once, and that change recomputes.
void frmQualita::RipetizioniA()
{
    if (medField[kIncrement]->Value().isEmpty())
        return;
    // Repetitions from 8 and increment 2 give 8 + 3 * 2 = 14.
    medField[kRepsTo]->setValue(modStd::NumeroInLocale(number(kReps) + 3 * number(kIncrement)));
}

void frmQualita::showExtra()
{
    // Built from the record's QCORR1 and QCORR2, not from the fields' text.
    medField[kRepsTo]->setValue(modStd::NumeroInLocale(objQualita()->QCORR1() + 3 * objQualita()->QCORR2()));
}

// A picked unit is typed for the user: a shown quality becomes modified when the unit differs.
void frmQualita::pickUnit()
{
    // The unit is read from modStd::sCodUM once ScegliUM reports a choice; the same unit leaves
    // the field untouched.
    if (!ScegliUM() || medField[kUnit]->Value() == modStd::sCodUM)
        return;
    medField[kUnit]->setValue(modStd::sCodUM);
    medField[kUnit]->setDirty(true);
    // Selected as entering the field selects it: what is typed next replaces it.
    medField[kUnit]->selectEntry();
}

bool frmQualita::ScegliUM()
{
    const MaintenanceWindow::Config units = frmUM::umConfig();
    De01 &catalogue = De01::instance();
    const db::RecordsetPtr rs = catalogue.recordset(units.command);
    bool chosen = false;
    modStd::bSelezionato = false;
    try {
        // The recordset is closed before the units query and again afterwards, whether the picker
        // succeeded or threw.
        modStd::CloseRecordset(rs);
        catalogue.run(units.command, QStringLiteral("SELECT * FROM TabUnitaMisura"), {});
        chosen = LookupView::choose(*lookup::find(units.lookupView), this, {}, os::fileInFolder(modStd::sLyoPath, units.lookupLayout));
        activateLater();
    } catch (const std::exception &e) {
        // An exception becomes a message and chosen stays false, so no unit is written.
        showMessage(QString::fromStdString(e.what()), 1);
    }
    modStd::CloseRecordset(rs);
    return chosen;
}

// A quality without repetitions or series is refused: nothing is copied or written, and the window
// keeps what was typed.
MaintenanceWindow::SaveResult frmQualita::saveRecord()
{
    // Checked before anything is written; "0", an empty field and unparsable text are all refused.
    if (number(kReps) == 0 || number(kSeries) == 0) {
        showMessage(QStringLiteral("Il record non può essere salvato:\r\nRipetizioni o Serie = 0!!"), 3);
        return SaveResult::Refused;
    }
    return MaintenanceWindow::saveRecord();
}

void frmQualita::Stampa()
{
    QStringList values;
    // Shown texts in field order, the computed repetitions reached included.
    for (const kxTBox *f : medField)
        values << f->Text();
    StampaQualita(values);
}
