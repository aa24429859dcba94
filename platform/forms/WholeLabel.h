#pragma once
// A caption whose text changes at run time (a note, a figure) and must never show cut.
#include <QString>

class QLabel;

// Sets the label's text and shows it whole: the label grows to the right as far as its parent
// allows (nothing stands to its right), and a text still too wide for that runs on over further
// lines below. It never shrinks, so the design size stays the least it takes.
void showWholeText(QLabel *label, const QString &text);
