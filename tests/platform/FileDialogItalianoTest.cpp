// The file dialog's list reads in Italian on a machine of another language (the tests run in the
// C locale): dates and sizes by the Italian locale, a folder's kind, and no column narrower than its
// caption.
#include "forms/FileDialogItaliano.h"
#include "forms/QtTranslations.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// The row of the named entry in the dialog's list, once the folder has been read; -1 when absent.
int rigaDi(QTreeView &elenco, const QString &nome)
{
    int trovata = -1;
    const bool letta = QTest::qWaitFor([&] {
        const QAbstractItemModel *m = elenco.model();
        for (int r = 0; r < m->rowCount(elenco.rootIndex()); ++r)
            if (m->index(r, 0, elenco.rootIndex()).data().toString() == nome)
                trovata = r;
        return trovata >= 0;
    });
    return letta ? trovata : -1;
}

} // namespace

TEST(FileDialogItaliano, DatesSizesAndCaptionsReadInItalianWhateverTheMachine)
{
    ASSERT_NE(QLocale::system().language(), QLocale::Italian) << "the case is a machine of another language";
    const auto testiItaliani = forms::InstallQtTranslations(); // the longer captions, where installed
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString percorso = cartella.filePath("scheda.html");
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1536, 'x'));
    }
    ASSERT_TRUE(QDir(cartella.path()).mkdir("Fogli"));

    QFileDialog dialogo(nullptr, "Scelta File", cartella.path());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    forms::FileDialogItaliano(dialogo);
    dialogo.show();
    auto *elenco = dialogo.findChild<QTreeView *>("treeView");
    ASSERT_NE(elenco, nullptr);

    const int file = rigaDi(*elenco, "scheda.html");
    ASSERT_GE(file, 0);
    const QAbstractItemModel *m = elenco->model();
    const QModelIndex radice = elenco->rootIndex();
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    EXPECT_EQ(m->index(file, 1, radice).data().toString().toStdString(),
              italiano.formattedDataSize(1536).toStdString()); // "1,50 KiB"
    EXPECT_EQ(m->index(file, 3, radice).data().toString().toStdString(),
              italiano.toString(QFileInfo(percorso).lastModified(), QLocale::ShortFormat).toStdString());
    const int sottocartella = rigaDi(*elenco, "Fogli");
    ASSERT_GE(sottocartella, 0);
    EXPECT_TRUE(m->index(sottocartella, 1, radice).data().toString().isEmpty()); // a folder has no size
    EXPECT_EQ(m->index(sottocartella, 2, radice).data().toString().toStdString(), "Cartella");
    EXPECT_NE(m->index(file, 2, radice).data().toString().toStdString(), "Cartella"); // a file keeps its kind

    QHeaderView *intestazione = elenco->header();
    for (int c = 0; c < intestazione->count(); ++c)
        EXPECT_GE(intestazione->sectionSize(c), intestazione->sectionSizeHint(c))
            << "column " << c << " cuts its caption '"
            << m->headerData(c, Qt::Horizontal).toString().toStdString() << "'";
    const QString data = m->index(file, 3, radice).data().toString();
    EXPECT_GE(intestazione->sectionSize(3), elenco->fontMetrics().horizontalAdvance(data));
    EXPECT_LE(intestazione->length(), elenco->viewport()->width()) << "some column shows only by scrolling";
}
