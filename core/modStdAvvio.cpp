#include "core/modStdAvvio.h"
#include "core/modStdPrint.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/clsAllenamento.h"
#include "calc/clsRecord.h"
#include "calc/modStdSedute.h"
#include "core/CoreWindows.h"
#include "core/clsMsgBox.h"
#include "core/frmMain.h"
#include "data/ArchiveFile.h"
#include "data/De01.h"
#include "forms/FontSetup.h"
#include "forms/StartupWorker.h"
#include "print/Printers.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPluginLoader>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <QStandardPaths>
#include <future>
#include <pwd.h>
#include <unistd.h>

namespace modStd {

namespace {

std::unique_ptr<frmMain> g_main;
std::function<void()> g_registrazioni; // the windows above the core, handed over by the program

ProcessStarter &starter()
{
    static ProcessStarter s = [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    };
    return s;
}

struct PathSetting
{
    const char *key;
    QString *variable;
    QString defaultValue;
};

QString folderDefault(const char *name)
{
    // Folders are stored with their closing separator, as every reader expects.
    return QDir(DefaultDataFolder()).filePath(name) + QDir::separator();
}

QList<PathSetting> pathSettings()
{
    return {{"dbPath", &sDbPath, QDir(DefaultDataFolder()).filePath("Dati/Zandrivo.db")},
            {"imgPath", &sImgPath, folderDefault("Immagini")},
            {"lyoPath", &sLyoPath, folderDefault("Layouts")},
            {"excelPath", &sExcelPath, folderDefault("Fogli")},
            {"htmlPath", &sHtmlPath, folderDefault("HTML")}};
}

// Reads a path setting; an empty one takes its default, which is written back at once.
QString readPath(QSettings &settings, const PathSetting &p)
{
    const QString stored = settings.value(p.key).toString();
    if (!stored.isEmpty())
        return stored;
    settings.setValue(p.key, p.defaultValue);
    return p.defaultValue;
}

void createSharedObjects()
{
    objAllenamentoCopiato = std::make_unique<clsAllenamento>();
    objRigaCopiata = std::make_unique<clsRecord>();
    for (auto &w : objSedute)
        w = std::make_unique<clsAllenamento>();
    objRiga = std::make_unique<clsRecord>();
}

// The plugin files of these kinds where the application looks for plugins.
QStringList pluginFiles(const QStringList &kinds)
{
    QStringList files;
    for (const QString &kind : kinds) {
        for (const QString &folder : QCoreApplication::libraryPaths()) {
            const QDir dir(folder + '/' + kind);
            for (const QString &file : dir.entryList(QDir::Files)) {
                if (QLibrary::isLibrary(file))
                    files << dir.filePath(file);
            }
        }
    }
    return files;
}

// On its way to the main window start-up needs the picture format plugins (the logo, the menu
// bar's icon) and the print system (the current printer), whose libraries cost tens of milliseconds
// to load. They load on a worker thread while the main thread opens the database and builds the
// window. The print system's loading holds the process's library lock throughout, which a picture
// format plugin needs when it loads and when its decoder first runs on a thread: so the worker makes
// the format plugins and reads the logo first, and the main thread reads no picture file while the
// print system loads.
// The printer is asked for on the main thread, where Qt finds the plugin already in place. The
// returned future waits for the worker when it goes.
std::future<void> loadBeside(const QString &logoFile, std::promise<QImage> logo)
{
    const QStringList plugins = pluginFiles({"printsupport"});
    return forms::StartBeside([logoFile, plugins, logo = std::move(logo)]() mutable {
        QImageReader::supportedImageFormats(); // makes every format plugin, as the menu bar's icon does
        logo.set_value(QImage(logoFile));
        for (const QString &file : plugins)
            QPluginLoader(file).load(); // the library stays loaded when the loader goes
    });
}

} // namespace

QString DefaultDataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::home().filePath(".local/share");
    return QDir(base).filePath("Zandrivo");
}

void setProcessStarter(ProcessStarter s)
{
    starter() = std::move(s);
}

bool startProcess(const QString &program, const QStringList &arguments)
{
    return starter()(program, arguments);
}

QString UserNameFrom(const QString &loginName)
{
    const QString name = loginName.trimmed();
    return name.size() > 20 ? QStringLiteral("User") : name;
}

QString GetWinUserName()
{
    QString login;
    if (const passwd *pw = getpwuid(geteuid()))
        login = QString::fromLocal8Bit(pw->pw_name);
    if (login.isEmpty())
        login = qEnvironmentVariable("USER");
    return UserNameFrom(login);
}

void UnpackImages()
{
    QSettings settings("Pentavo", "Pentavo");
    QString folder = settings.value("Setting/imgPath").toString();
    if (folder.isEmpty())
        folder = folderDefault("Immagini");
    const QDir dir(folder);
    if (dir.entryList({"1a.jpg"}, QDir::Files, QDir::Name).contains("1a.jpg"))
        return;
    // Extract the picture archives of the folder into the folder itself, with the system's
    // extractor and no shell in between; without archives or extractor there is nothing to do.
    const QStringList archives = dir.entryList({"*.rar"}, QDir::Files, QDir::Name);
    const QString extractor = QStandardPaths::findExecutable("unrar");
    if (archives.isEmpty() || extractor.isEmpty())
        return;
    QStringList arguments{"e", "-o-", "-y"};
    for (const QString &archive : archives)
        arguments << dir.filePath(archive);
    arguments << dir.absolutePath() + QDir::separator();
    startProcess(extractor, arguments);
}

bool FindTestProgram()
{
    QSettings settings("Pentavo", "Pentavo");
    QString dbPath = settings.value("Setting/dbPath").toString();
    if (dbPath.isEmpty())
        dbPath = QDir(DefaultDataFolder()).filePath("Dati/Zandrivo.db");
    QDir above = QFileInfo(dbPath).absoluteDir();
    if (!above.cdUp())
        return false;
    const QFileInfo candidate(above.filePath("Quenti"));
    if (!candidate.isFile() || !candidate.isExecutable())
        return false;
    sTestPath = candidate.absoluteFilePath();
    return true;
}

void ReleaseSharedObjects()
{
    objMsgBox.reset();
    objAllenamentoCopiato.reset();
    objRigaCopiata.reset();
    for (auto &w : objSedute)
        w.reset();
    objRiga.reset();
}

void setWindowRegistration(std::function<void()> registra)
{
    g_registrazioni = std::move(registra);
}

QString StartUp()
{
    forms::ContinueFontSetup();
    createSharedObjects();

    QSettings settings("Pentavo", "Pentavo");
    settings.beginGroup("Setting");
    sIntestatario = settings.value("Owner").toString().trimmed();
    for (const PathSetting &p : pathSettings())
        *p.variable = readPath(settings, p);
    settings.endGroup();
    settings.sync();

    UnpackImages();
    // Not before: the pictures folder's name filter above takes the library lock the first time it
    // runs on a thread, and the worker would be holding it.
    std::promise<QImage> readLogo;
    std::future<QImage> logo = readLogo.get_future();
    std::future<void> plugins = loadBeside(frmMain::LogoFile(), std::move(readLogo));

    try {
        ArchiveFile::open(*De01::instance().Cn01(), sDbPath);
    } catch (const db::DbError &e) {
        forms::WaitFontSetup(); // the worker uses the application object, which goes next
        return e.description();
    }

    sUserName = GetWinUserName();
    sTitolo = "Pentavo: Gestione Allenamenti";
    objMsgBox = std::make_unique<clsMsgBox>();
    iCampoCorrente = 0;
    modKorlib::InizializzaPeriodizzazioni();

    // PDF output goes to Stampe beside the database's folder (the data folder).
    QDir data = QFileInfo(sDbPath).absoluteDir();
    data.cdUp();
    Printers &printers = Printers::instance();
    QDir().mkpath(data.filePath("Stampe"));
    printers.setPdfFolder(data.filePath("Stampe"));

    // Before the main window, whose commands enable by what is registered.
    registerCoreWindows();
    if (g_registrazioni)
        g_registrazioni();
    forms::WaitFontSetup();
    g_main = std::make_unique<frmMain>(nullptr, logo.get());
    g_main->show();
    // The window is shown first and takes the printer's name in its caption straight after.
    plugins.wait();
    sStampante = printers.currentName();
    sStampanteIniziale = sStampante;
    g_main->setPrinterCaption(sStampante);
    return QString();
}

frmMain *mainWindow()
{
    return g_main.get();
}

void EndRun()
{
    g_main.reset();
    ReleaseSharedObjects();
}

int Main(QApplication &app)
{
    const QString failure = StartUp();
    if (!failure.isEmpty()) {
        QMessageBox::critical(nullptr, "Pentavo", failure, QMessageBox::Ok);
        return 1;
    }
    // The coach is told where each document of the "PDF" printer went.
    AvvisaStampeSuFile(Printers::instance().printer());
    // For timing the start-up: leave as soon as the main window is shown and the loop is idle.
    if (qEnvironmentVariableIsSet("LUMARO_EXIT_WHEN_IDLE"))
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    // For looking at a window: LUMARO_APRI=<command key> opens it once the main window shows.
    const QString apri = qEnvironmentVariable("LUMARO_APRI");
    if (!apri.isEmpty())
        QTimer::singleShot(0, g_main.get(), [apri] { g_main->OpenByKey(apri); });
    const int code = app.exec();
    EndRun();
    Printers::instance().shutDown();
    return code;
}

} // namespace modStd
