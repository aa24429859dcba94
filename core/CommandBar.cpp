#include "core/CommandBar.h"

#include "forms/FocusValidator.h"
#include "forms/Twips.h"

#include <QEvent>
#include <QStyle>
#include <QToolButton>

namespace {

const char *const kTips[CommandBar::kButtons] = {
    "Nuovo", "Modifica", "Annulla", "Ricerca", "Salva",  "Visione", "Stampa",     "Grafico",  "Taglia",
    "Copia", "Incolla",  "Elimina", "Esci",    nullptr,  "Primo",   "Precedente", "Seguente", "Ultimo"};

// Left edges in twips, by index: the moving buttons 14-17 sit between "Grafico" and "Taglia".
const int kLeft[CommandBar::kButtons] = {60,   480,  900,  1440, 1860, 2400, 2820, 3240, 5580,
                                         6000, 6420, 6960, 7500, -1,   3780, 4200, 4620, 5040};

const QStyle::StandardPixmap kPictures[CommandBar::kButtons] = {
    QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogDiscardButton,
    QStyle::SP_FileDialogContentsView, QStyle::SP_DialogSaveButton, QStyle::SP_FileDialogInfoView,
    QStyle::SP_DriveFDIcon, QStyle::SP_FileDialogListView, QStyle::SP_TrashIcon, QStyle::SP_FileLinkIcon,
    QStyle::SP_DialogOpenButton, QStyle::SP_DialogNoButton, QStyle::SP_DialogCloseButton, QStyle::SP_CustomBase,
    QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward, QStyle::SP_MediaSeekForward,
    QStyle::SP_MediaSkipForward};

bool valid(int index)
{
    return index >= 0 && index < CommandBar::kButtons && kTips[index];
}

} // namespace

const char *CommandBar::tooltip(int index)
{
    return valid(index) ? kTips[index] : nullptr;
}

QIcon CommandBar::picture(int index, const QStyle *style)
{
    return valid(index) ? style->standardIcon(kPictures[index]) : QIcon();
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
    window->installEventFilter(this);
    for (int i = 0; i < kButtons; ++i) {
        if (!valid(i))
            continue;
        auto *b = new QToolButton(this);
        b->setObjectName(QString("ssCmd%1").arg(i));
        b->setGeometry(twipsRect(kLeft[i], 30, i == 12 ? exitWidth : 375, 375));
        b->setToolTip(kTips[i]);
        b->setIcon(picture(i, style()));
        b->setFocusPolicy(Qt::ClickFocus);
        connect(b, &QToolButton::clicked, this, [this, i] { emit clicked(i); });
        ssCmd[i] = b;
    }
}

void CommandBar::setEnabled(int index, bool on)
{
    if (valid(index))
        ssCmd[index]->setEnabled(on);
}

bool CommandBar::isEnabled(int index) const
{
    return valid(index) && ssCmd[index]->isEnabled();
}

void CommandBar::markNavigation(FocusValidator &validator) const
{
    for (int i = 14; i <= 17; ++i)
        validator.setCausesValidation(ssCmd[i], false);
}

// The panel keeps the window's full width.
bool CommandBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        resize(parentWidget()->width(), height());
    return QFrame::eventFilter(watched, event);
}
