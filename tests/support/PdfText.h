#pragma once
// Reads a PDF back as text, one entry per page, with pdftotext (poppler-utils).

#include <QStringList>

// Page texts in order; an empty list when the file can't be read.
QStringList pdfPageTexts(const QString &pdfFile);
// The names of the fonts the file uses, as pdffonts lists them.
QString pdfFontList(const QString &pdfFile);
