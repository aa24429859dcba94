// Whichever way a window is closed and whatever the coach answered, the window that opened it takes
// the keys again: the main window after an archive window or the programme editor, opened from its
// list bar and closed by F10, the close box (or Alt+F4) or "Esci", with nothing changed or with a
// change answered "Sì", "No" or "Annulla" (which keeps the window, and the keys in it). Checked as
// the window system reports it: the active window, and the next key going where the focus window
// sends it.
#include "DialogAnswers.h"
#include "ModalAnswerer.h"
#include "Settle.h"
#include "StartedProgram.h"
#include "archives/MaintenanceWindow.h"
#include "core/CommandBar.h"
#include "forms/DataCombo.h"
#include "forms/ListBar.h"
#include "kxTBox.h"
#include "training/frmAllenamenti.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>

namespace {

// One window of the list bar: the item that opens it, a change as the coach types it, the answers
// its own save asks for after "Sì", and its "Esci".
struct Finestra
{
    const char *name;
    const char *voce;
    const char *gruppo; // the list bar's group
    std::function<void(QWidget &)> cambia;
    QStringList domandeSalvataggio;
    std::function<QAbstractButton *(QWidget &)> esci;
};

// The focus where it is; the key goes where the window system sends it.
void premi(Qt::Key key)
{
    QWidget *fuoco = QApplication::focusWidget();
    if (!fuoco) {
        ADD_FAILURE() << "no control takes the keys";
        return;
    }
    QTest::keyClick(fuoco, key);
    settle();
}

// An archive window: its first record found with "Ricerca" and the list's first row, then typed
// over in the field the search leaves the focus in.
void cambiaArchivio(QWidget &w)
{
    PickAnswers scelta({0});
    static_cast<MaintenanceWindow &>(w).bar->ssCmd[3]->click();
    settle();
    QTest::keyClicks(QApplication::focusWidget(), "X");
    settle();
}

QAbstractButton *esciArchivio(QWidget &w)
{
    return static_cast<MaintenanceWindow &>(w).bar->ssCmd[12];
}

// The programme editor: the athlete's first programme found, its first workout's minimum load typed.
void cambiaProgramma(QWidget &w)
{
    auto &e = static_cast<frmAllenamenti &>(w);
    e.ssCmb[0]->setValue("00001");
    {
        PickAnswers scelta({0});
        e.SSPanel1->ssCmd[3]->click();
        settle();
    }
    e.medField[2]->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "25");
    settle();
}

const Finestra kFinestre[] = {
    {"athletes", "K11", "K1", cambiaArchivio, {}, esciArchivio},
    {"programme editor", "K12", "K1", cambiaProgramma, {"Salvataggio in data odierna?"},
     [](QWidget &w) -> QAbstractButton * { return static_cast<frmAllenamenti &>(w).SSPanel1->ssCmd[12]; }},
    {"equipment", "K21", "K2", cambiaArchivio, {}, esciArchivio},
    {"exercises", "K22", "K2", cambiaArchivio, {}, esciArchivio},
    {"qualities", "K23", "K2", cambiaArchivio, {}, esciArchivio},
    {"typologies", "K24", "K2", cambiaArchivio, {}, esciArchivio},
    {"qualifications", "K25", "K2", cambiaArchivio, {}, esciArchivio},
    {"units", "K27", "K2", cambiaArchivio, {}, esciArchivio},
};

enum class Via { F10, CloseBox, Esci };

QString nome(Via via)
{
    switch (via) {
    case Via::F10: return "F10";
    case Via::CloseBox: return "the close box or Alt+F4";
    case Via::Esci: return "Esci";
    }
    return {};
}

// Closes the window the coach's way; false when that way is not offered as the window stands ("Esci"
// greyed while a change is pending).
bool chiudi(QWidget &w, const Finestra &f, Via via)
{
    switch (via) {
    case Via::F10: premi(Qt::Key_F10); return true;
    case Via::CloseBox:
        w.windowHandle()->close(); // what the close box and Alt+F4 ask
        settle();
        return true;
    case Via::Esci: {
        QAbstractButton *b = f.esci(w);
        if (!b->isEnabled())
            return false;
        b->click();
        settle();
        return true;
    }
    }
    return false;
}

// The window the keys go to: the active one, as the window system made it.
bool attiva(QWidget &w)
{
    return QTest::qWaitFor([&] {
        return QApplication::activeWindow() == &w && QGuiApplication::focusWindow() == w.windowHandle();
    }, 2000);
}

QListWidget *lista(frmMain &main, const char *gruppo)
{
    return main.lbMenu->findChild<QListWidget *>(QLatin1String(gruppo));
}

// Clicks the group's header and then the item, as the coach opens a window from the list bar.
void apri(frmMain &main, const Finestra &f)
{
    for (QPushButton *header : main.lbMenu->findChildren<QPushButton *>())
        if (header->text() == (QString(f.gruppo) == "K1" ? "Anagrafiche" : "Archivi"))
            QTest::mouseClick(header, Qt::LeftButton);
    settle();
    QListWidget *l = lista(main, f.gruppo);
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->data(Qt::UserRole + 1).toString() == f.voce) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
            return;
        }
    ADD_FAILURE() << "no item " << f.voce;
}

} // namespace

TEST(ReturnToOpener, TheMainWindowTakesTheKeysAfterAWindowItOpenedCloses)
{
    const QStringList risposte = {"", "Sì", "No", "Annulla"}; // "": nothing changed, no question
    StartedProgram program;
    program.start();
    frmMain &main = program.window();
    main.activateWindow();
    ASSERT_TRUE(attiva(main));
    settle();
    for (const Finestra &f : kFinestre)
        for (const Via via : {Via::F10, Via::CloseBox, Via::Esci})
            for (const QString &risposta : risposte) {
                SCOPED_TRACE(QString("%1, %2, %3").arg(f.name, nome(via), risposta.isEmpty() ? "nothing changed" : risposta)
                                 .toStdString());
                bool offerta = true;
                ModalAnswerer finestra([&](QWidget *w) {
                    ASSERT_TRUE(attiva(*w));
                    if (!risposta.isEmpty())
                        f.cambia(*w);
                    QStringList risposteAttese;
                    if (!risposta.isEmpty())
                        risposteAttese << risposta;
                    if (risposta == "Sì")
                        risposteAttese << QStringList(f.domandeSalvataggio.size(), "No");
                    {
                        RealMessageAnswers boxes(risposteAttese);
                        offerta = chiudi(*w, f, via);
                        if (!offerta)
                            boxes.allowUnusedAnswers();
                    }
                    if (offerta && risposta != "Annulla")
                        return;
                    // The window stays, and so do the keys.
                    EXPECT_TRUE(w->isVisible());
                    if (!attiva(*w)) {
                        ADD_FAILURE() << "the window kept after the question does not take the keys";
                        w->activateWindow(); // so that the table goes on
                        attiva(*w);
                    }
                    RealMessageAnswers drop({"No"});
                    premi(Qt::Key_F10);
                }, nullptr);
                apri(main, f);
                settle();
                ASSERT_TRUE(finestra.answered());
                if (!offerta)
                    continue;
                EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window closed";
                EXPECT_TRUE(attiva(main)) << "active: "
                                          << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                                           : QString("none"))
                                                 .toStdString();
                // The next key moves in the list bar the window was opened from.
                QListWidget *l = lista(main, f.gruppo);
                const int riga = l->currentRow();
                const bool ultima = riga + 1 == l->count();
                if (QWindow *tasti = QGuiApplication::focusWindow()) {
                    QTest::keyClick(tasti, ultima ? Qt::Key_Up : Qt::Key_Down);
                    settle();
                }
                EXPECT_EQ(l->currentRow(), ultima ? riga - 1 : riga + 1) << "the list bar took the key";
            }
}
