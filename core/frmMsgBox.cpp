#include "core/frmMsgBox.h"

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
#include <QWindow>

frmMsgBox::frmMsgBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("frmMsgBox");
    setModal(true);
    setFixedWindowSize(this, QSize(twips(4005), twips(2205)));

    lblMessage = new QLabel(this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setGeometry(twipsRect(780, 60, 3195, 1635));
    lblMessage->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setMargin(4);

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(twipsRect(0, 600, 540, 540));
    Picture1->setAlignment(Qt::AlignCenter);

    const QRect places[3] = {twipsRect(780, 1740, 1560, 435), twipsRect(2400, 1740, 1560, 435),
                             twipsRect(780, 1740, 3195, 435)};
    for (int i = 0; i < 3; ++i) {
        cmbButt[i] = new QPushButton(this);
        cmbButt[i]->setObjectName(QString("cmbButt%1").arg(i));
        cmbButt[i]->setGeometry(places[i]);
        cmbButt[i]->setAutoDefault(true);
        connect(cmbButt[i], &QPushButton::clicked, this, [this, i] { cmbButt_Click(i); });
    }
    cmbButt[2]->setText("Ok");
}

namespace {

// A word wider than the label (a file's path) may break after its separators instead of being cut.
QString breakable(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList words = text.split(QLatin1Char(' '));
    for (QString &word : words) {
        if (metrics.horizontalAdvance(word) <= width)
            continue;
        for (qsizetype i = word.size() - 1; i > 0; --i)
            if (QStringLiteral("/\\_-.").contains(word.at(i - 1)))
                word.insert(i, QChar(0x200B));
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

void frmMsgBox::setMessage(const QString &text)
{
    m_message = text;
    m_message.replace("\r\n", "\n");
    const int width = lblMessage->contentsRect().width() - 2 * lblMessage->margin();
    QStringList lines = m_message.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = breakable(line, lblMessage->fontMetrics(), width);
    lblMessage->setText(lines.join(QLatin1Char('\n')));
}

QString frmMsgBox::message() const
{
    return m_message;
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
    if (three) {
        for (int i = 0; i < 3; ++i)
            cmbButt[i]->setGeometry(twipsRect(780 + 1080 * i, 1740, 1035, 435));
    } else {
        cmbButt[0]->setGeometry(twipsRect(780, 1740, 1560, 435));
        cmbButt[1]->setGeometry(twipsRect(2400, 1740, 1560, 435));
        cmbButt[2]->setGeometry(twipsRect(780, 1740, 3195, 435));
    }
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
