#pragma once
// The font of the printer object: a name as the caller gave it, a size in points and the bold flag.

#include <QFont>
#include <QString>

struct PrintFont
{
    QString name = QStringLiteral("Arial");
    double size = 10.0; // points, whatever scale the printer uses
    bool bold = false;

    // The installed family that stands for the name: the metric-compatible Liberation fonts replace
    // Arial, Times New Roman and Courier, so printed columns keep the widths they were laid out for.
    static QString resolvedFamily(const QString &name);

    // A QFont for drawing and measuring at the size in points.
    QFont toQFont() const;

    bool operator==(const PrintFont &) const = default;
};
