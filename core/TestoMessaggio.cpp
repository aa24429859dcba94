#include "core/TestoMessaggio.h"

#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Where a word without blanks (a path, a file name) is best broken: after one of these.
bool separatore(QChar c)
{
    return QStringLiteral("/\\_-.").contains(c);
}

// A word too wide for a line, in pieces that each end after a separator (the last one at its end).
QStringList pezzi(const QString &parola)
{
    QStringList out;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i + 1 < parola.size(); ++i)
        if (separatore(parola.at(i))) {
            out << parola.mid(inizio, i + 1 - inizio);
            inizio = i + 1;
        }
    out << parola.mid(inizio);
    return out;
}

// The lines of one paragraph of the message (no line break in it), filled word by word.
class Riempitore
{
public:
    Riempitore(const QFontMetrics &metrica, int larghezza, QStringList &righe)
        : m_metrica(metrica), m_larghezza(larghezza), m_righe(righe)
    {
    }

    void paragrafo(const QString &testo)
    {
        const QStringList parole = testo.split(QLatin1Char(' '));
        for (qsizetype n = 0; n < parole.size(); ++n)
            parola(parole.at(n), n == 0);
        m_righe << m_riga;
        m_riga.clear();
    }

private:
    bool entra(const QString &testo) const { return m_metrica.horizontalAdvance(testo) <= m_larghezza; }

    // The blank before a word stays where the word follows on the same line; where the line breaks
    // instead, it goes.
    void parola(const QString &parola, bool prima)
    {
        const QString seguito = prima ? parola : m_riga + QLatin1Char(' ') + parola;
        if (entra(seguito)) {
            m_riga = seguito;
            return;
        }
        chiudi();
        if (entra(parola)) {
            m_riga = parola;
            return;
        }
        for (const QString &pezzo : pezzi(parola))
            aggiungi(pezzo);
    }

    // A piece of a word too wide for a line: on the line while it fits, else on the next; a piece
    // too wide for a line of its own is broken between its characters (whole characters: a letter
    // and its accents, or an emoji, stay together).
    void aggiungi(const QString &pezzo)
    {
        if (entra(m_riga + pezzo)) {
            m_riga += pezzo;
            return;
        }
        if (entra(pezzo)) {
            chiudi();
            m_riga = pezzo;
            return;
        }
        QTextBoundaryFinder caratteri(QTextBoundaryFinder::Grapheme, pezzo);
        qsizetype inizio = 0;
        for (qsizetype fine = caratteri.toNextBoundary(); fine > 0; fine = caratteri.toNextBoundary()) {
            const QString carattere = pezzo.mid(inizio, fine - inizio);
            inizio = fine;
            if (!entra(m_riga + carattere))
                chiudi();
            m_riga += carattere; // a character wider than the whole room still shows, alone
        }
    }

    void chiudi()
    {
        if (!m_riga.isEmpty())
            m_righe << m_riga;
        m_riga.clear();
    }

    const QFontMetrics &m_metrica;
    int m_larghezza;
    QStringList &m_righe;
    QString m_riga;
};

} // namespace

TestoMessaggio::TestoMessaggio(QWidget *parent) : QLabel(parent) {}

QStringList TestoMessaggio::righe(int larghezza) const
{
    QStringList out;
    const QFontMetrics metrica = fontMetrics();
    Riempitore riempi(metrica, std::max(1, larghezza), out);
    QString testo = text();
    testo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    testo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &paragrafo : testo.split(QLatin1Char('\n')))
        riempi.paragrafo(paragrafo);
    return out;
}

int TestoMessaggio::spazio(int larghezza) const
{
    return larghezza - (width() - contentsRect().width()) - 2 * margin();
}

int TestoMessaggio::heightForWidth(int larghezza) const
{
    const int cornice = height() - contentsRect().height() + 2 * margin();
    return int(righe(spazio(larghezza)).size()) * fontMetrics().lineSpacing() + cornice;
}

void TestoMessaggio::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect stanza = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QStringList linee = righe(stanza.width());
    const int passo = fontMetrics().lineSpacing();
    // The lines stand in the middle of the room, as one block; a block taller than the room starts
    // at its top (the box then scrolls, see frmMsgBox).
    int y = stanza.top() + std::max(0, (stanza.height() - int(linee.size()) * passo) / 2);
    for (const QString &linea : linee) {
        style()->drawItemText(&painter, QRect(stanza.left(), y, stanza.width(), passo),
                              Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, palette(), isEnabled(), linea,
                              foregroundRole());
        y += passo;
    }
}
