/*
 * Builds the raised command panel across a window's top, with one tool button for each index that
 * has a tooltip. Buttons are placed from twip tables and given theme pictures that carry a faded
 * disabled form. A click emits clicked with its index; for Annulla, the validator linked by
 * markNotValidating first drops its pending check. An event filter on the window keeps the panel
 * as wide as the window.
 */
#include "core/CommandBar.h"

#include "forms/FocusPassOn.h"
#include "forms/FocusValidator.h"
#include "forms/Twips.h"

#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

namespace {

// Index 13 has no tip, picture or edge: valid rejects it, so no button exists there and every
// lookup for it gives null, an empty icon or -1.
const char *const kTips[CommandBar::kButtons] = {
    "Nuovo", "Modifica", "Annulla", "Ricerca", "Salva",  "Visione", "Stampa",     "Grafico",  "Taglia",
    "Copia", "Incolla",  "Elimina", "Esci",    nullptr,  "Primo",   "Precedente", "Seguente", "Ultimo"};

// Left edges in twips, by index: the moving buttons 14-17 sit between "Grafico" and "Taglia".
const int kLeft[CommandBar::kButtons] = {60,   480,  900,  1440, 1860, 2400, 2820, 3240, 5580,
                                         6000, 6420, 6960, 7500, -1,   3780, 4200, 4620, 5040};

const char *const kPictures[CommandBar::kButtons] = {
    "document-new", "document-edit", "edit-undo",        "edit-find", "document-save", "document-preview",
    "document-print", "office-chart-line", "edit-cut",   "edit-copy", "edit-paste",    "edit-delete",
    "application-exit", nullptr,          "go-first",   "go-previous", "go-next",      "go-last"};

// Grey, and half as strong: a disabled button must read as one at a glance, not as a paler picture.
QPixmap faded(const QPixmap &picture)
{
    // Converting to ARGB32 lets each scan line be read as QRgb values, whatever the source format.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Grey runs from 128 to 255: black becomes 128 and white stays 255. Alpha drops to two
            // fifths, so 255 becomes 102.
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
    }
    return QPixmap::fromImage(image);
}

constexpr int kAnnulla = 2;

bool valid(int index)
{
    return index >= 0 && index < CommandBar::kButtons && kTips[index];
}

} // namespace

const char *CommandBar::tooltip(int index)
{
    return valid(index) ? kTips[index] : nullptr;
}

QIcon CommandBar::picture(int index, const QStyle *)
{
    return valid(index) ? themePicture(QString::fromLatin1(kPictures[index])) : QIcon();
}

// Each picture is read and faded once: every window's bar and dialog shares it.
QIcon CommandBar::themePicture(const QString &name)
{
    // Kept to the end of the process: no picture outlives the application object it was made under.
    static auto *made = new QHash<QString, QIcon>;
    // The entry is created before loading, so a name with no pictures is kept as an empty icon and
    // never searched again.
    if (const auto known = made->constFind(name); known != made->cend())
        return *known;
    QIcon &icon = (*made)[name];
    // Sizes with no file in the resources are skipped, leaving the icon with the sizes that exist.
    for (int size : {16, 22, 32}) {
        const QPixmap picture(QStringLiteral(":/icons/%1/%2.png").arg(size).arg(name));
        if (picture.isNull())
            continue;
        icon.addPixmap(picture, QIcon::Normal);
        icon.addPixmap(faded(picture), QIcon::Disabled);
    }
    return icon;
}

int CommandBar::leftEdge(int index)
{
    return valid(index) ? kLeft[index] : -1;
}

CommandBar::CommandBar(QWidget *window, int exitWidth)
    : QFrame(window)
{
    setObjectName("SSPanel1");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setGeometry(0, 0, window->width(), twips(435));
    // The window's resize events reach eventFilter below.
    window->installEventFilter(this);
    for (int i = 0; i < kButtons; ++i) {
        if (!valid(i))
            continue;
        auto *b = new QToolButton(this);
        b->setObjectName(QString("ssCmd%1").arg(i));
        // Every button is 375 twips square at top 30, except Esci (index 12), whose width comes
        // from the caller.
        b->setGeometry(twipsRect(kLeft[i], 30, i == 12 ? exitWidth : 375, 375));
        b->setToolTip(kTips[i]);
        b->setIcon(picture(i, style()));
        // Click focus keeps the buttons out of the tab order.
        b->setFocusPolicy(Qt::ClickFocus);
        // For Annulla, the pending check is dropped before any handler of clicked runs.
        connect(b, &QToolButton::clicked, this, [this, i] {
            if (i == kAnnulla && m_validator)
                m_validator->forgetPending();
            emit clicked(i);
        });
        ssCmd[i] = b;
    }
}

void CommandBar::setEnabled(int index, bool on)
{
    // An invalid index, 13 included, is ignored.
    if (valid(index))
        forms::setEnabled(ssCmd[index], on);
}

bool CommandBar::isEnabled(int index) const
{
    return valid(index) && ssCmd[index]->isEnabled();
}

// Navigation (14 to 17) and Annulla no longer trigger validation. The bar keeps only a pointer, so
// the validator must outlive any later click on Annulla.
void CommandBar::markNotValidating(FocusValidator &validator)
{
    for (int i = 14; i <= 17; ++i)
        validator.setCausesValidation(ssCmd[i], false);
    validator.setCausesValidation(ssCmd[kAnnulla], false);
    m_validator = &validator;
}

// The panel keeps the window's full width.
bool CommandBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only the parent's resize is handled; every event still passes on to the base filter.
    if (watched == parent() && event->type() == QEvent::Resize)
        resize(parentWidget()->width(), height());
    return QFrame::eventFilter(watched, event);
}
