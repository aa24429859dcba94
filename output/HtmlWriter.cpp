#include "output/HtmlWriter.h"

#include <QUrl>

namespace {
constexpr qsizetype kPezzo = 64 * 1024; // characters gathered before they go to the file
} // namespace

HtmlWriter::HtmlWriter(const QString &path)
    : m_file(path)
{
    if (path.trimmed().isEmpty()) {
        fail(QStringLiteral("nessun file HTML indicato"));
        return;
    }
    // Unbuffered: the writer gathers its own chunks, and each write meets the disk at once, so a
    // full disk is reported with the system's reason rather than found later by the close.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(os::fileFailureReason(m_file));
    m_buffer.reserve(kPezzo + 1024);
}

HtmlWriter::~HtmlWriter()
{
    discard();
}

void HtmlWriter::fail(const QString &motivo)
{
    if (m_errore.isEmpty())
        m_errore = QStringLiteral("Impossibile scrivere la pagina HTML %1: %2").arg(m_file.fileName(), motivo);
    m_buffer.clear();
}

void HtmlWriter::put(QStringView text)
{
    if (!ok())
        return;
    m_buffer.append(text);
    if (m_buffer.size() >= kPezzo)
        flush();
}

void HtmlWriter::putEscaped(QStringView text)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QStringView entity;
        switch (text[i].unicode()) {
        case u'<': entity = u"&lt;"; break;
        case u'>': entity = u"&gt;"; break;
        case u'&': entity = u"&amp;"; break;
        case u'"': entity = u"&quot;"; break;
        default: continue;
        }
        put(text.sliced(from, i - from));
        put(entity);
        from = i + 1;
    }
    put(text.sliced(from));
}

void HtmlWriter::openHtml()
{
    if (m_html)
        return;
    m_html = true;
    line(u"<html>");
}

void HtmlWriter::openBody()
{
    if (m_body)
        return;
    openHtml();
    m_body = true;
    line(u"<body>");
}

void HtmlWriter::flush()
{
    if (m_buffer.isEmpty() || !ok())
        return;
    // Both buffers keep their room from one chunk to the next.
    m_utf8.resize(m_encoder.requiredSpace(m_buffer.size()));
    char *end = m_encoder.appendToBuffer(m_utf8.data(), m_buffer);
    m_utf8.resize(end - m_utf8.data());
    m_buffer.resize(0);
    // The save file tries a short write again for the rest, where the system tells its reason.
    for (qint64 done = 0; done < m_utf8.size();) {
        const qint64 n = m_file.write(m_utf8.constData() + done, m_utf8.size() - done);
        if (n <= 0) {
            fail(os::fileFailureReason(m_file));
            return;
        }
        done += n;
    }
}

bool HtmlWriter::commit()
{
    if (m_done)
        return false;
    if (m_body)
        line(u"</body>");
    if (m_html)
        line(u"</html>");
    flush();
    if (!ok()) {
        discard();
        return false;
    }
    m_done = true;
    if (!m_file.commit()) {
        fail(os::fileFailureReason(m_file));
        return false;
    }
    return true;
}

void HtmlWriter::discard()
{
    if (m_done)
        return;
    m_done = true;
    m_buffer.clear();
    // A cancelled save file removes its temporary file and leaves the old page alone.
    m_file.discard();
}

namespace modHTMLTesto {

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

QString indirizzoImmagine(const QString &path)
{
    QString file = path;
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return esc(QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded()));
}

} // namespace modHTMLTesto
