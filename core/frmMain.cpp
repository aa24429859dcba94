/*
 * Builds the program's main window. Menu actions and list-bar items both pass a command key to
 * OpenByKey, which runs the opener stored for that key in a static registry filled by
 * registerWindow. updateCommands enables each keyed action and bar item when an opener is
 * registered; "K13" follows instead whether the test program was found. The bar starts with the
 * first group, and Form_Activate adds the archive group on the first activation. Closing puts back
 * the starting printer and releases the shared objects.
 */
#include "core/frmMain.h"

#include "base/modStd.h"
#include "core/modStdAvvio.h"
#include "forms/FixedWindow.h"
#include "forms/ListBar.h"
#include "forms/ReturnToOpener.h"
#include "forms/Twips.h"
#include "print/Printers.h"
#include "system/FolderFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QPainter>

namespace {

// A function-local static is built on its first call, so registerWindow works whenever it is
// called, even during another file's static initialisation.
QMap<QString, frmMain::WindowOpener> &openers()
{
    static QMap<QString, frmMain::WindowOpener> map;
    return map;
}

// The pictures of the list bar and of the "?" menu, drawn here: the desktop's icon theme is not
// needed, and reading it at start-up costs more than drawing.
QIcon drawnIcon(int kind)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 110), 2));
    // Kinds 0 and 1 go to the list bar and 2 to the help topics; any other value draws the
    // information picture.
    switch (kind) {
    case 0: // people and programmes: a figure
        p.setBrush(QColor(90, 140, 210));
        p.drawEllipse(QPointF(16, 9), 5, 5);
        p.drawRoundedRect(QRectF(8, 16, 16, 13), 5, 5);
        break;
    case 1: // archives: a drawer
        p.setBrush(QColor(220, 180, 90));
        p.drawRect(QRectF(5, 8, 22, 18));
        p.drawLine(QPointF(5, 17), QPointF(27, 17));
        p.drawLine(QPointF(13, 12), QPointF(19, 12));
        p.drawLine(QPointF(13, 21), QPointF(19, 21));
        break;
    case 2: // help topics: a page
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 4, 16, 24));
        for (int y = 10; y <= 22; y += 4)
            p.drawLine(QPointF(11, y), QPointF(21, y));
        break;
    default: // information: an "i" in a circle
        p.setBrush(QColor(30, 80, 190));
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(QPointF(16, 9));
        p.drawLine(QPointF(16, 14), QPointF(16, 23));
        break;
    }
    return QIcon(pixmap);
}

// A caption and command key pair, used for the archive tables of the menu and of the list bar.
struct Command
{
    const char *caption;
    const char *key;
};

} // namespace

void frmMain::registerWindow(const QString &key, WindowOpener opener)
{
    // Inserting under a key already present replaces its opener. Enabled states are refreshed only
    // by updateCommands, so an opener registered after the window is built shows only after the
    // next refresh.
    openers().insert(key, std::move(opener));
}

void frmMain::unregisterWindow(const QString &key)
{
    openers().remove(key);
}

QString frmMain::LogoFile()
{
    return os::fileInFolder(modStd::sImgPath, QStringLiteral("Logo.jpg"));
}

frmMain::frmMain(QWidget *parent, std::optional<QImage> logo)
    : QMainWindow(parent)
{
    setObjectName("frmMain");
    // Closing hides the window without deleting it; the object stays for whoever created it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // No maximise button: the window keeps the fixed design size set below.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // Every window of the program opens from this one, directly or through others: each, once
    // closed, gives the keys back to the window it came from.
    forms::returnToOpenerOnClose(this);
    buildMenus();

    auto *central = new QWidget(this);
    setCentralWidget(central);
    const int menuHeight = menuBar()->sizeHint().height();
    // The menu bar's height is added so the central area keeps the full 8310-twip design height
    // below it.
    setFixedWindowSize(this, QSize(twips(12000), twips(8310) + menuHeight));

    lbMenu = new ListBar(central);
    lbMenu->setObjectName("lbMenu");
    lbMenu->setGeometry(twipsRect(0, 0, 1275, 8295));
    lbMenu->setPictures({drawnIcon(0), drawnIcon(1)});
    connect(lbMenu, &ListBar::itemChosen, this, &frmMain::OpenByKey);
    connect(lbMenu, &ListBar::displayToggleRequested, this, &frmMain::lbMenu_DisplayToggle);

    auto *SSPanel1 = new QFrame(central);
    SSPanel1->setObjectName("SSPanel1");
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setGeometry(twipsRect(1320, 0, 10635, 8295));

    Image1 = new QLabel(SSPanel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(twipsRect(3000, 1800, 5220, 3960));
    Image1->setScaledContents(true);
    // A given logo is used as is; otherwise the file is read, and a missing file gives a null
    // image and an empty label.
    Image1->setPixmap(QPixmap::fromImage(logo ? *logo : QImage(LogoFile())));

    Label1 = new QLabel(SSPanel1);
    Label1->setObjectName("Label1");
    Label1->setGeometry(twipsRect(120, 7680, 10215, 375));
    Label1->setAlignment(Qt::AlignCenter);
    QFont holderFont = Label1->font();
    holderFont.setPointSizeF(13.5);
    Label1->setFont(holderFont);
    Label1->setStyleSheet("color: #000080; background: transparent;");

    // Load.
    modStd::bTestPresente = modStd::FindTestProgram();
    Label1->setText(modStd::sIntestatario);
    BuildListBar(0);
    updateCommands();

    // Centres on the primary screen using the size already fixed above; with no screen the window
    // stays where it was placed.
    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmMain::buildMenus()
{
    QMenu *anagrafiche = menuBar()->addMenu("Anagrafiche");
    addCommand(anagrafiche, "Atleti", "K11");
    addCommand(anagrafiche, "Allenamenti", "K12");
    anagrafiche->addSeparator();
    addCommand(anagrafiche, "Test", "K13");
    anagrafiche->addSeparator();
    addCommand(anagrafiche, "Scelta Stampante", "Stampante");
    anagrafiche->addSeparator();
    // No key: the action stays out of m_keys, so updateCommands never disables it, and it closes
    // the window.
    QAction *exit = addCommand(anagrafiche, "Uscita", QString());
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu *archivi = menuBar()->addMenu("Archivi");
    // These captions differ from the list bar's for K28 and K29, but the keys are shared, so both
    // get the same enabled state.
    const Command archives[] = {{"Attrezzi", "K21"}, {"Esercizi", "K22"}, {"Qualità", "K23"},
                                {"Tipologie", "K24"}, {"Qualifiche", "K25"}, {"Specialità", "K26"},
                                {"Unità di Misura", "K27"}, {"Formula", "K28"}, {"Filtri", "K29"}};
    for (const Command &c : archives)
        addCommand(archivi, c.caption, c.key);

    QMenu *help = menuBar()->addMenu("?");
    // Keyless and disabled here, these items are skipped by updateCommands and stay disabled.
    for (const char *caption : {"Sommario", "Indice", "Trova"}) {
        QAction *a = addCommand(help, caption, QString());
        a->setIcon(drawnIcon(2));
        a->setEnabled(false);
    }
    help->addSeparator();
    QAction *about = addCommand(help, "Informazioni", QString());
    about->setIcon(drawnIcon(3));
    connect(about, &QAction::triggered, this, [this] { ShowAbout(this); });
    help->addSeparator();
    addCommand(help, "Parametri", "Parametri");
}

QAction *frmMain::addCommand(QMenu *menu, const QString &caption, const QString &key)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(caption);
    m_actions.insert(caption, a);
    if (!key.isEmpty()) {
        m_keys.insert(a, key);
        // The key is captured by value, so each action keeps its own key after this call returns.
        connect(a, &QAction::triggered, this, [this, key] { OpenByKey(key); });
    }
    return a;
}

QAction *frmMain::action(const QString &caption) const
{
    return m_actions.value(caption);
}

void frmMain::updateCommands()
{
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        const QString &key = it.value();
        // For example, "K22" is enabled only when an opener is registered under "K22", while "K13"
        // needs no opener.
        const bool enabled = key == "K13" ? modStd::bTestPresente : openers().contains(key);
        it.key()->setEnabled(enabled);
        lbMenu->setItemEnabled(key, enabled);
    }
}

void frmMain::setPrinterCaption(const QString &printerName)
{
    setWindowTitle("Pentavo - Gestione Allenamenti (Stampante: " + printerName + " )");
}

void frmMain::BuildListBar(qint16 group)
{
    // Groups 0 and 1 set the first group, 2 adds the archive group, and any other value only
    // refreshes the commands.
    if (group < 2) {
        lbMenu->setGroup(1, "K1", "Anagrafiche");
        lbMenu->addItem("K1", 1, "K11", "Atleti", 1);
        lbMenu->addItem("K1", 2, "K12", "Allenamenti", 1);
        if (modStd::bTestPresente)
            lbMenu->addItem("K1", 3, "K13", "Test", 1);
    } else if (group == 2) {
        lbMenu->addGroup(2, "K2", "Archivi");
        const Command items[] = {{"Attrezzi", "K21"}, {"Esercizi", "K22"}, {"Qualità", "K23"},
                                 {"Tipologie", "K24"}, {"Qualifiche", "K25"}, {"Specialità", "K26"},
                                 {"Unità di Misura", "K27"}, {"Formule", "K28"}, {"Filtro Esercizi", "K29"}};
        // Items take positions 1 to 9 in table order.
        int position = 1;
        for (const Command &c : items)
            lbMenu->addItem("K2", position++, c.key, c.caption, 2);
    }
    // Refreshes after adding items, so new bar items get the same enabled state as their menu
    // actions.
    updateCommands();
}

void frmMain::OpenByKey(const QString &key)
{
    // "K13" starts an external program instead of a window; the main window minimises only when
    // the start succeeds.
    if (key == "K13") {
        if (modStd::bTestPresente && modStd::startProcess(modStd::sTestPath, {}))
            showMinimized();
        return;
    }
    // The shared table code is set before the opener runs, so the window opened can read it.
    if (key == "K24")
        modStd::sIDTabella = "001";
    else if (key == "K25")
        modStd::sIDTabella = "002";
    // An unregistered key gives an empty function, so the command then does nothing.
    const auto opener = openers().value(key);
    if (opener)
        opener(this);
}

void frmMain::ShowAbout(QWidget *window)
{
    QMessageBox::about(window, "Informazioni su Pentavo",
                       "<b>Pentavo</b><br>Gestione Allenamenti<br><br>"
                       "Programmi di allenamento per allenatori e preparatori atletici.");
}

void frmMain::changeEvent(QEvent *event)
{
    // Runs on every activation, including when a modal child window closes and focus comes back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QMainWindow::changeEvent(event);
}

void frmMain::Form_Activate()
{
    // Only the first activation finds a single group; after that the archive group is already
    // there.
    if (lbMenu->groupCount() == 1)
        BuildListBar(2);
    if (QAction *test = action("Test"))
        test->setEnabled(modStd::bTestPresente);
}

void frmMain::lbMenu_DisplayToggle()
{
    // Style 1 becomes 0 and any other style becomes 1.
    lbMenu->setDisplayStyle(lbMenu->displayStyle() == 1 ? 0 : 1);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    Printers &printers = Printers::instance();
    // Restores the printer current at start-up when it is still listed; otherwise the current
    // printer is left as it is.
    for (const QString &name : printers.names()) {
        if (name == modStd::sStampanteIniziale) {
            printers.setCurrent(name);
            modStd::sStampante = name;
            break;
        }
    }
    // The close is always accepted once the shared objects are released.
    modStd::ReleaseSharedObjects();
    event->accept();
}
