#pragma once
// The date the sheets print as "Data di stampa": today's, from one clock that a test can set.
#include <QDate>
#include <functional>

namespace PrintClock {

using Clock = std::function<QDate()>;

inline Clock &clock()
{
    static Clock c;
    return c;
}

// Today, or what the clock set says.
inline QDate today()
{
    return clock() ? clock()() : QDate::currentDate();
}

// Sets the clock; an empty one gives today back.
inline void set(Clock c)
{
    clock() = std::move(c);
}

} // namespace PrintClock
