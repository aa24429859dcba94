#pragma once
// Windows keep their controls of one kind in fixed arrays indexed as designed (some indexes may be
// unused and stay null); a handler shared by the array finds the index of the control that spoke.
#include <QObject>
#include <array>
#include <cstddef>

template <class T, std::size_t N>
int indexOf(const std::array<T *, N> &controls, const QObject *control)
{
    for (std::size_t i = 0; i < N; ++i)
        if (control && controls[i] == control)
            return int(i);
    return -1;
}
