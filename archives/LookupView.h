#pragma once
// A lookup view: the small modal list in which a search's rows are shown and one is picked. The
// opening window runs its catalogue command first; the view shows that command's recordset (it runs
// no query itself), and a pick (double click or Enter on a row) places the recordset on the chosen
// row, hands the values of the configured fields of that row, read by name, to the opener's writer,
// sets modStd::bSelezionato and closes. "Stampa" prints the rows and keeps the view open; closing the
// view otherwise writes nothing.
//
// Typical use by a window's search:
//     modStd::bSelezionato = false;
//     De01::instance().run("cmd_viewAttrezzi", text, {pattern});
//     LookupView::choose(*lookup::find("viewAttrezzi"), this,
//                        [this](const QStringList &v) { obj->setAtNum(v[0]); });
//     if (modStd::bSelezionato) ... // the command's recordset stands on the chosen row
#include "forms/GridLayout.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

class DataGrid;
class QToolButton;

struct LookupConfig
{
    QString name;    // the view's name, e.g. "viewAttrezzi"
    QString caption; // window title
    int width = 0;   // twips
    int height = 0;  // twips
    QString command; // the catalogue command whose recordset the grid shows
    GridLayout columns;     // the columns shown; the default when a layout file is loaded instead
    QStringList pickFields; // the fields a pick reads from the chosen row, by name, in this order
    // Where a pick goes when the opener gives no writer (the units view writes modStd::sCodUM).
    std::function<void(const QStringList &values)> defaultWriter;
};

namespace lookup {

// The nine views of the archives, by name ("viewAnagrafica", "viewEsercizi", "viewAttrezzi",
// "viewQualita", "viewTabelle", "viewSpecialita", "viewUM", "ViewFormule", "viewEsFiltro").
const QList<LookupConfig> &views();
// A view by name (exact case); null when unknown.
const LookupConfig *find(const QString &name);

} // namespace lookup

class LookupView : public QDialog
{
    Q_OBJECT
public:
    using Writer = std::function<void(const QStringList &values)>;

    explicit LookupView(const LookupConfig &config, QWidget *parent = nullptr);

    // Loads the columns from a layout file; the configured columns when the file cannot be used
    // (false then).
    bool loadLayout(const QString &path);
    // Shows the catalogue command's recordset as it stands (open it first).
    void bind();
    // Where a pick goes; without one the configuration's default writer is used.
    void setWriter(Writer writer) { m_writer = std::move(writer); }

    // The usual exchange: binds the view to the command's recordset (with the layout file when a
    // path is given) and, only when it holds rows, shows it modally. Returns whether a row was
    // picked (modStd::bSelezionato is set to the same).
    static bool choose(const LookupConfig &config, QWidget *owner, Writer writer,
                       const QString &layoutPath = QString());
    // Runs the bound view until it is closed or a row is chosen. Tests put their own answer here;
    // the program runs the view modally.
    static inline std::function<void(LookupView &view)> MostraVista;

    const LookupConfig &config() const { return m_config; }

    std::array<QToolButton *, 2> ssCmd{}; // 0 prints the list, 1 closes the view
    DataGrid *dbgVisione;

private slots:
    void ssCmd_Click(int index);
    void dbgVisione_RowChosen(int row);

private:
    void showError(const QString &description) const;

    LookupConfig m_config;
    Writer m_writer;
};
