/*
 * Trims only U+0020 spaces from both ends; the QString overload works through the view overload.
 */
#include "runtime/Trim.h"

namespace runtime {

QStringView Trim(QStringView s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s[from] == u' ')
        ++from;
    while (to > from && s[to - 1] == u' ')
        --to;
    return s.sliced(from, to - from);
}

QString Trim(const QString &s)
{
    const QStringView trimmed = Trim(QStringView(s));
    // When nothing was trimmed, s comes back without a copy.
    return trimmed.size() == s.size() ? s : trimmed.toString();
}

} // namespace runtime
