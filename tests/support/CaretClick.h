#pragma once
// A click that puts the caret of a line edit at a given place of its text, as a coach clicks between
// two characters: the point is found on the edit as it draws its text (alignment and font included).
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The first point of the edit, on its middle line, where a click puts the caret at `place` (or, where
// none does, at the nearest place after it); never beyond the edit's last column.
inline QPoint pointAtPlace(QLineEdit *edit, int place)
{
    const int y = edit->height() / 2;
    int x = 0;
    while (x < edit->width() - 1 && edit->cursorPositionAt(QPoint(x, y)) < place)
        ++x;
    return {x, y};
}

inline void clickAtPlace(QLineEdit *edit, int place)
{
    const QPoint point = pointAtPlace(edit, place);
    ASSERT_EQ(edit->cursorPositionAt(point), place) << "no click puts the caret at " << place;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, point);
    ASSERT_EQ(edit->cursorPosition(), place);
}
