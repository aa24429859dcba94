#pragma once
// One HTML page being written: UTF-8 text with lines ended by CR LF, gathered in memory and passed
// to a save file in large chunks, so that the page replaces the old file only once it is complete.
// The first failure is kept: later writes do nothing and commit() refuses the page.
#include "system/FileFailure.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

class HtmlWriter
{
public:
    explicit HtmlWriter(const QString &path);
    HtmlWriter(const HtmlWriter &) = delete;
    HtmlWriter &operator=(const HtmlWriter &) = delete;
    ~HtmlWriter(); // an uncommitted page is discarded

    bool ok() const { return m_errore.isEmpty(); }
    QString errore() const { return m_errore; }
    void fail(const QString &motivo);

    // A text without a line end, and a whole line.
    void put(QStringView text);
    // A text of the page's content: "<", ">", "&" and double quotes escaped on the way in.
    void putEscaped(QStringView text);
    void line(QStringView text) { put(text); endLine(); }
    void endLine() { put(u"\r\n"); }

    // The page's html and body elements are opened once, before the first content that needs them,
    // and closed once by finish().
    void openHtml();
    void openBody();

    // Closes the open elements, writes the rest and replaces the file; false (the old file kept)
    // when any step of the page failed.
    bool commit();
    void discard();

private:
    void flush();

    os::SaveFile m_file;
    QString m_buffer;
    QByteArray m_utf8;
    QStringEncoder m_encoder{QStringEncoder::Utf8};
    QString m_errore;
    bool m_html = false;
    bool m_body = false;
    bool m_done = false;
};

namespace modHTMLTesto {

// A text as it may appear in the page: "<", ">", "&" and double quotes escaped.
QString esc(const QString &text);

// The address of a picture file for a src attribute: a file URL, percent-encoded, backslashes of
// stored Windows-style paths taken as separators.
QString indirizzoImmagine(const QString &path);

} // namespace modHTMLTesto
