#pragma once
// How a line's unit code decides the kind of its load: a time in seconds (first letter T), metres
// (first letter M; "MT" a distance run at a pace), counted units ("UN") or kilograms (any other).
#include <QString>

namespace modKorlib {

inline bool isTimeUnit(const QString &um) { return um.startsWith(u'T', Qt::CaseInsensitive); }
inline bool isMetreUnit(const QString &um) { return um.startsWith(u'M', Qt::CaseInsensitive); }
inline bool isPacedRun(const QString &um) { return um.compare(u"MT", Qt::CaseInsensitive) == 0; }
inline bool isCountUnit(const QString &um) { return um.compare(u"UN", Qt::CaseInsensitive) == 0; }

} // namespace modKorlib
