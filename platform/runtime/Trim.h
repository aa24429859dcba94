#pragma once
// The language's Trim of a text: leading and trailing spaces go, while tabs and every other white
// space character stay, since archive texts may hold them as content.
#include <QString>

namespace runtime {

QString Trim(const QString &s);

} // namespace runtime
