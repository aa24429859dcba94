/*
 * Turns a PrintFont into the QFont that draws and measures it, replacing a few common family names
 * with installed metric-compatible families.
 */
#include "print/PrintFont.h"

QString PrintFont::resolvedFamily(const QString &name)
{
    // Matching ignores case and surrounding blanks, so " ARIAL " maps like "Arial"; any other name
    // comes back trimmed, with its case kept.
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("arial") || key == QLatin1String("helvetica"))
        return QStringLiteral("Liberation Sans");
    if (key == QLatin1String("times new roman") || key == QLatin1String("times"))
        return QStringLiteral("Liberation Serif");
    if (key == QLatin1String("courier") || key == QLatin1String("courier new"))
        return QStringLiteral("Liberation Mono");
    return name.trimmed();
}

QFont PrintFont::toQFont() const
{
    QFont font(resolvedFamily(name));
    // A size of zero or below becomes one point, so the QFont always gets a positive size.
    font.setPointSizeF(size > 0 ? size : 1.0);
    font.setBold(bold);
    // Unhinted outlines scale linearly, so what is measured is what the page shows at any resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}
