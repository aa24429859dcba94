#pragma once
// Window geometry is designed in twips (1/1440 inch); on screen 15 twips make one pixel.
#include <QRect>
#include <QtMath>

inline int twips(int value)
{
    return qRound(value / 15.0);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}
