#pragma once
// A field's own menu, used as a coach uses it: a right click on the field, then a click on one of its
// entries. The menu is the line edit's standard one; an entry is named by the line edit's own text
// for it, found in whatever language the menu is shown ("Elimina", "Taglia", "Incolla" in Italian).
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

// The menu the right click opened, or null when none is open.
inline QMenu *openFieldMenu(QLineEdit *edit)
{
    const QPoint at(edit->width() / 2, edit->height() / 2);
    // The press that opens the menu goes through the window, as the window system delivers it: the
    // window turns it into the menu's request.
    QTest::mousePress(edit->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      edit->mapTo(edit->window(), at));
    (void)QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }, 5000);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu)
        QTest::mouseRelease(edit->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                            edit->mapTo(edit->window(), at));
    return menu;
}

// The entries of the menu, by the line edit's own texts.
inline const char *const kMenuUndo = "&Undo";
inline const char *const kMenuCut = "Cu&t";
inline const char *const kMenuCopy = "&Copy";
inline const char *const kMenuPaste = "&Paste";
inline const char *const kMenuDelete = "Delete";
inline const char *const kMenuSelectAll = "Select All";

// Right click on the field, then a click on the entry `entry` (one of the above); false (and a test
// failure) when the menu does not open or the entry is missing or greyed.
inline bool chooseFromFieldMenu(QLineEdit *edit, const char *entry)
{
    const QString name = QCoreApplication::translate("QLineEdit", entry);
    QMenu *menu = openFieldMenu(edit);
    if (!menu) {
        ADD_FAILURE() << "no menu opened on the field";
        return false;
    }
    QAction *found = nullptr;
    for (QAction *a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == name)
            found = a;
    if (!found || !found->isEnabled()) {
        ADD_FAILURE() << "the field's menu has no enabled entry " << name.toStdString();
        menu->close();
        (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000);
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(found).center());
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000)) {
        ADD_FAILURE() << "the field's menu stayed open";
        return false;
    }
    return true;
}

// The offscreen platform notes, each time a menu opens, that it can neither raise a window nor grab
// the keyboard or the mouse. A test that opens many menus mutes those notes, and only those, while it
// runs.
class OffscreenMenuNotesMuted
{
public:
    OffscreenMenuNotesMuted() { previous() = qInstallMessageHandler(&pass); }
    ~OffscreenMenuNotesMuted() { qInstallMessageHandler(previous()); }
    OffscreenMenuNotesMuted(const OffscreenMenuNotesMuted &) = delete;
    OffscreenMenuNotesMuted &operator=(const OffscreenMenuNotesMuted &) = delete;

private:
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void pass(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        static const QLatin1String notes[] = {QLatin1String("This plugin does not support raise()"),
                                              QLatin1String("This plugin does not support grabbing the keyboard"),
                                              QLatin1String("This plugin does not support grabbing the mouse")};
        for (const QLatin1String &note : notes)
            if (message == note)
                return;
        if (previous())
            previous()(type, context, message);
    }
};
