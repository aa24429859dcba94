#pragma once
// The program's one modeless window: menus and a list bar from which every archive window, the
// training editor, the printer choice and the parameters are opened modally.
#include <QImage>
#include <QMainWindow>
#include <QMap>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class ListBar;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    // Opens a window modally and returns when it closes.
    using WindowOpener = std::function<void(QWidget *owner)>;

    // Windows by command key: "K11" athletes ... "K29" exercise filters, "Stampante", "Parametri".
    // A command whose window is not registered stays disabled.
    static void registerWindow(const QString &key, WindowOpener opener);
    static void unregisterWindow(const QString &key);

    // The logo's file in the pictures folder.
    static QString LogoFile();
    // Shows the logo given (start-up reads it beside the building of the window), or reads it.
    explicit frmMain(QWidget *parent = nullptr, std::optional<QImage> logo = std::nullopt);

    void setPrinterCaption(const QString &printerName);
    void BuildListBar(qint16 group);
    void OpenByKey(const QString &key);
    void ShowAbout(QWidget *window);

    ListBar *lbMenu;
    QLabel *Label1;
    QLabel *Image1;
    QAction *action(const QString &caption) const;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void Form_Activate();
    void lbMenu_DisplayToggle();

private:
    void buildMenus();
    QAction *addCommand(QMenu *menu, const QString &caption, const QString &key);
    void updateCommands();

    QMap<QString, QAction *> m_actions; // by caption
    QMap<QAction *, QString> m_keys;     // command key of each action
};
