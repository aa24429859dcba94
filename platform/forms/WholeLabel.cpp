#include "forms/WholeLabel.h"

#include <QLabel>
#include <algorithm>

void showWholeText(QLabel *label, const QString &text)
{
    label->setText(text);
    const int margini = 2 * label->margin() + label->contentsMargins().left() + label->contentsMargins().right() + 4;
    const int serve = label->fontMetrics().horizontalAdvance(text) + margini;
    const int spazio = label->parentWidget() ? label->parentWidget()->width() - label->x() : serve;
    if (serve > label->width())
        label->resize(std::min(serve, std::max(spazio, label->width())), label->height());
    if (serve <= label->width())
        return;
    // Wider than the room to the right: on as many lines as it takes, at the width it has.
    label->setWordWrap(true);
    const int alta = label->heightForWidth(label->width());
    if (alta > label->height())
        label->resize(label->width(), alta);
}
