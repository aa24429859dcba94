#pragma once
// A click that puts the caret of a line edit at a given place of its text, as a coach clicks between
// two characters: the point is found on the edit as it draws its text (alignment and font included).
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

inline void clickAtPlace(QLineEdit *edit, int place)
{
    const int y = edit->height() / 2;
    int x = 0;
    while (x < edit->width() && edit->cursorPositionAt(QPoint(x, y)) != place)
        ++x;
    ASSERT_LT(x, edit->width()) << "no click puts the caret at " << place;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    ASSERT_EQ(edit->cursorPosition(), place);
}
