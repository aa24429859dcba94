#pragma once
// The language's Trim of a text: leading and trailing spaces go, while tabs and every other white
// space character stay, since archive texts may hold them as content.
#include <QString>
#include <QStringView>

namespace runtime {

QString Trim(const QString &s);
// The same rule on a view, for readers that look at a text without copying it.
QStringView Trim(QStringView s);

} // namespace runtime
