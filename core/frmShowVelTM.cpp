/*
 * Builds a fixed-size modal dialog whose single stretched picture box covers the whole window and
 * shows the treadmill picture from the pictures folder.
 */
#include "core/frmShowVelTM.h"

#include "base/modStd.h"
#include "forms/FixedWindow.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"

namespace {

constexpr int kLarghezza = 11055; // twips
constexpr int kAltezza = 6960;

} // namespace

frmShowVelTM::frmShowVelTM(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmShowVelTM");
    setModal(true);
    setWindowTitle(QStringLiteral("Rapporto Velocità/Tempo Metro"));
    setFixedWindowSize(this, QSize(twips(kLarghezza), twips(kAltezza)));

    Image1 = new PictureBox(this);
    Image1->setObjectName("Image1");
    // Uses the client area after the fixed size is set; the box is never resized again, so it
    // matches the window only because that size cannot change.
    Image1->setGeometry(rect());
    Image1->setStretch(true);
    // A missing or unreadable picture leaves a line of text in its place rather than an empty window.
    const QString path = PictureBox::resolve(modStd::sImgPath, QStringLiteral("trasformazione.jpg"));
    if (path.isEmpty() || !Image1->LoadPicture(path))
        Image1->setText(QStringLiteral("Immagine non disponibile"));
}
