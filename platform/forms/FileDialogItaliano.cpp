#include "forms/FileDialogItaliano.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QLocale>
#include <QScrollBar>
#include <QTreeView>

namespace forms {

namespace {

// The columns of Qt's file list: name, size, kind, date of change.
constexpr int ColonnaDimensione = 1;
constexpr int ColonnaTipo = 2;
constexpr int ColonnaData = 3;

// Qt formats the size and the date by the machine's locale, and names a folder's kind in English
// whatever the locale (a file's kind comes from the desktop's type names, in the program's
// language); the program's locale is the default one.
class ColonneItaliane : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *file = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !file || !index.isValid()
            || (index.column() != ColonnaDimensione && index.column() != ColonnaData
                && index.column() != ColonnaTipo))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex voce = mapToSource(index);
        if (index.column() == ColonnaData)
            return QLocale().toString(file->lastModified(voce), QLocale::ShortFormat);
        if (index.column() == ColonnaTipo) {
            if (!file->isDir(voce))
                return QIdentityProxyModel::data(index, role);
            return file->fileInfo(voce).isRoot() ? QStringLiteral("Unità") : QStringLiteral("Cartella");
        }
        if (file->isDir(voce))
            return QString();
        return QLocale().formattedDataSize(file->size(voce));
    }
};

// The dialog widens when shown so that every column shows beside the folders' panel, not only by
// scrolling: only a shown dialog has laid out its list, and the panel may take a share of what the
// dialog gains, hence a few rounds.
class AllargaAlleColonne : public QObject
{
public:
    AllargaAlleColonne(QTreeView *elenco, QObject *parent) : QObject(parent), m_elenco(elenco) {}

    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        auto *dialogo = qobject_cast<QWidget *>(oggetto);
        if (evento->type() != QEvent::Show || !dialogo || !m_elenco)
            return false;
        for (int giro = 0; giro < 4; ++giro) {
            if (QLayout *disposizione = dialogo->layout())
                disposizione->activate();
            const int manca = m_elenco->header()->length() + m_elenco->verticalScrollBar()->sizeHint().width()
                              + 2 * m_elenco->frameWidth() - m_elenco->width();
            if (manca <= 0)
                break;
            dialogo->resize(dialogo->width() + manca, dialogo->height());
        }
        return false;
    }

private:
    QPointer<QTreeView> m_elenco;
};

} // namespace

void FileDialogItaliano(QFileDialog &dialog)
{
    dialog.setProxyModel(new ColonneItaliane(&dialog));
    auto *elenco = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!elenco)
        return;
    const QLocale locale;
    const QFontMetrics metrica = elenco->fontMetrics();
    // The widest texts these columns usually hold (the kind: the pictures and pages the program asks
    // for), with the room the list leaves around a cell.
    const int margine = metrica.horizontalAdvance(QStringLiteral("MM"));
    const QString testoTipico[] = {
        QString(), locale.formattedDataSize(qint64(999) * 1024 * 1024 + 999 * 1024),
        QStringLiteral("Immagine JPEG"),
        locale.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat)};
    QHeaderView *intestazione = elenco->header();
    for (int c = 0; c < intestazione->count(); ++c) {
        int larghezza = qMax(intestazione->sectionSize(c), intestazione->sectionSizeHint(c));
        if (c < int(std::size(testoTipico)) && !testoTipico[c].isEmpty())
            larghezza = qMax(larghezza, metrica.horizontalAdvance(testoTipico[c]) + margine);
        intestazione->resizeSection(c, larghezza);
    }
    dialog.installEventFilter(new AllargaAlleColonne(elenco, &dialog));
}

} // namespace forms

