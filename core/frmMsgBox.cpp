#include "core/frmMsgBox.h"

#include "core/TestoMessaggio.h"
#include "forms/FixedWindow.h"
#include "forms/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

namespace {

// The design places, in twips: the window, the message, the picture and the buttons of a pair, of
// three and the single one.
QSize disegno() { return {twips(4005), twips(2205)}; }
QRect postoMessaggio() { return twipsRect(780, 60, 3195, 1635); }
QRect postoFigura() { return twipsRect(0, 600, 540, 540); }
QRect postoPulsante(int set, int i)
{
    if (set == 3)
        return twipsRect(780 + 1080 * i, 1740, 1035, 435);
    const QRect coppia[3] = {twipsRect(780, 1740, 1560, 435), twipsRect(2400, 1740, 1560, 435),
                             twipsRect(780, 1740, 3195, 435)};
    return coppia[i];
}

// What a window needs around its contents on a desktop: the title bar and a border a side.
QSize cornice()
{
    const int bordo = 4;
    return {2 * bordo, titleBarHeight() + 2 * bordo};
}

} // namespace

frmMsgBox::frmMsgBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("frmMsgBox");
    setModal(true);
    setFixedWindowSize(this, disegno());

    m_testo = new TestoMessaggio(this);
    lblMessage = m_testo;
    lblMessage->setObjectName("lblMessage");
    lblMessage->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblMessage->setMargin(4);

    // Only a message taller than the screen scrolls; the label moves in here then.
    m_scorrimento = new QScrollArea(this);
    m_scorrimento->setObjectName("scorrimentoMessaggio");
    m_scorrimento->setFrameShape(QFrame::NoFrame);
    m_scorrimento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scorrimento->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scorrimento->hide();

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setAlignment(Qt::AlignCenter);

    for (int i = 0; i < 3; ++i) {
        cmbButt[i] = new QPushButton(this);
        cmbButt[i]->setObjectName(QString("cmbButt%1").arg(i));
        cmbButt[i]->setAutoDefault(true);
        connect(cmbButt[i], &QPushButton::clicked, this, [this, i] { cmbButt_Click(i); });
    }
    cmbButt[2]->setText("Ok");
    disponi();
}

void frmMsgBox::setMessage(const QString &text)
{
    m_message = text;
    m_message.replace("\r\n", "\n");
    lblMessage->setText(m_message);
    disponi();
}

QString frmMsgBox::message() const
{
    return m_message;
}

bool frmMsgBox::scorre() const
{
    return m_scorrimento->widget() == lblMessage;
}

// The room the box may take: the screen of the window it opens over, less a window's frame.
QSize frmMsgBox::spazioSulloSchermo() const
{
    QScreen *schermo = parentWidget() ? parentWidget()->screen() : screen();
    if (!schermo)
        schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return disegno();
    return schermo->availableGeometry().size() - cornice();
}

// The message's size: at its design width while its lines fit half the screen's height, wider
// (up to the screen's width) for a message that would be taller, and up to the whole height after
// that. A message that the whole screen cannot hold scrolls.
frmMsgBox::Misura frmMsgBox::misura() const
{
    const QRect posto = postoMessaggio();
    const QSize intorno = disegno() - posto.size();
    const QSize schermo = spazioSulloSchermo();
    const int larga = std::max(posto.width(), schermo.width() - intorno.width());
    const int alta = std::max(posto.height(), schermo.height() - intorno.height());
    const auto altezza = [&](int larghezza) { return std::max(posto.height(), m_testo->heightForWidth(larghezza)); };
    // The narrowest width at which the message is no taller than `limite`; 0 when none is.
    const auto minima = [&](int limite) {
        if (altezza(larga) > limite)
            return 0;
        int no = posto.width() - 1, si = larga;
        while (si - no > 1) {
            const int prova = no + (si - no) / 2;
            if (altezza(prova) <= limite)
                si = prova;
            else
                no = prova;
        }
        return si;
    };
    for (const int limite : {std::max(posto.height(), alta / 2), alta})
        if (const int larghezza = minima(limite))
            return {QSize(larghezza, altezza(larghezza)), false};
    return {QSize(larga, alta), true};
}

// Places the message, the picture and the buttons for the message's size: the window grows by what
// the message takes beyond its design size, the picture stays in the middle of the message's
// height, and the buttons keep their design size, under the message and in its middle.
void frmMsgBox::disponi()
{
    const Misura m = misura();
    const QRect posto = postoMessaggio();
    const QSize crescita = m.messaggio - posto.size();
    setFixedWindowSize(this, disegno() + crescita);
    // A title wider than the window has widened it, its contents kept in the middle.
    const QPoint spostamento((width() - disegno().width() - crescita.width()) / 2, 0);
    const QRect messaggio = QRect(posto.topLeft(), m.messaggio).translated(spostamento);
    Picture1->setGeometry(postoFigura().translated(spostamento + QPoint(0, crescita.height() / 2)));
    const int set = iMessageType == 4 ? 3 : 2;
    for (int i = 0; i < 3; ++i)
        cmbButt[i]->setGeometry(
            postoPulsante(set, i).translated(spostamento + QPoint(crescita.width() / 2, crescita.height())));
    if (m.scorre) {
        if (!scorre())
            m_scorrimento->setWidget(lblMessage);
        m_scorrimento->setGeometry(messaggio);
        const int dentro = messaggio.width() - m_scorrimento->verticalScrollBar()->sizeHint().width();
        lblMessage->resize(dentro, std::max(messaggio.height(), m_testo->heightForWidth(dentro)));
        m_scorrimento->show();
        return;
    }
    if (scorre()) {
        m_scorrimento->takeWidget();
        lblMessage->setParent(this);
        lblMessage->show();
    }
    m_scorrimento->hide();
    lblMessage->setGeometry(messaggio);
}

void frmMsgBox::preparaPulsanti()
{
    // Type 4 asks about pending changes: "Sì" saves, "No" drops them, "Annulla" (answer 3) stays.
    const bool three = iMessageType == 4;
    const bool open = iMessageType == 5; // a written file: "Apri" opens it, "Ok" goes on
    const bool pair = iMessageType == 2 || iMessageType == 3 || three || open;
    cmbButt[0]->setText(iMessageType == 3 ? "Conferma" : open ? "Apri" : "Sì");
    cmbButt[1]->setText(iMessageType == 3 ? "Annulla" : open ? "Ok" : "No");
    cmbButt[2]->setText(three ? "Annulla" : "Ok");
    disponi();
    cmbButt[0]->setVisible(pair);
    cmbButt[1]->setVisible(pair);
    cmbButt[2]->setVisible(iMessageType == 1 || three);
    Picture1->setPixmap(picture(iPictureIndex));
}

void frmMsgBox::showEvent(QShowEvent *event)
{
    preparaPulsanti();
    const bool pair = !cmbButt[0]->isHidden();
    // An empty title stays empty: the window system would otherwise show the program's name.
    if (windowTitle().isEmpty() && windowHandle())
        windowHandle()->setTitle(QStringLiteral(" "));
    QDialog::showEvent(event);
    const int focused = qBound(0, int(iDefButton), 2);
    QPushButton *button = cmbButt[focused]->isVisible() ? cmbButt[focused] : cmbButt[pair ? 0 : 2];
    button->setDefault(true);
    button->setFocus(Qt::OtherFocusReason);
    activateWindow();
}

void frmMsgBox::keyPressEvent(QKeyEvent *event)
{
    // Esc does not close the box: only a button does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMsgBox::closeEvent(QCloseEvent *event)
{
    if (RetVal == 0)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmMsgBox::cmbButt_Click(int index)
{
    RetVal = index + 1;
    done(int(RetVal));
}

QPixmap frmMsgBox::picture(int index)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(22);
    p.setFont(font);
    switch (index) {
    case 1: // error or refusal: a red disc with a cross
        p.setBrush(QColor(200, 30, 30));
        p.setPen(Qt::NoPen);
        p.drawEllipse(1, 1, 30, 30);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(10, 10, 22, 22);
        p.drawLine(22, 10, 10, 22);
        break;
    case 2: // question: a blue disc with a question mark
        p.setBrush(QColor(30, 80, 190));
        p.setPen(Qt::NoPen);
        p.drawEllipse(1, 1, 30, 30);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, "?");
        break;
    default: { // missing or invalid data: a yellow triangle with an exclamation mark
        QPainterPath triangle;
        triangle.moveTo(16, 1);
        triangle.lineTo(31, 30);
        triangle.lineTo(1, 30);
        triangle.closeSubpath();
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(250, 200, 30));
        p.drawPath(triangle);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 6, 32, 26), Qt::AlignCenter, "!");
        break;
    }
    }
    return pixmap;
}
