#include "runtime/Trim.h"

namespace runtime {

QString Trim(const QString &s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s[from] == u' ')
        ++from;
    while (to > from && s[to - 1] == u' ')
        --to;
    return s.mid(from, to - from);
}

} // namespace runtime
