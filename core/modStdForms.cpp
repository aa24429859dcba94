/*
 * Picks the field to navigate from: the one given, else the focused widget, else the active
 * window's focus widget. It then hands that field and KeyCode on.
 */
#include "core/modStdForms.h"

#include "forms/FieldNavigate.h"

#include <QApplication>
#include <QWidget>

namespace modStd {

void FieldNavigate(qint16 &KeyCode, QWidget *field)
{
    if (!field)
        field = QApplication::focusWidget();
    if (!field) {
        if (QWidget *active = QApplication::activeWindow())
            field = active->focusWidget();
    }
    forms::FieldNavigate(field, KeyCode);
}

} // namespace modStd
