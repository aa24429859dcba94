// The viewers show their texts whole: the linear viewer's captions and cells within their columns,
// the pyramidal blocks' headings and boxes within their places, for the sample running programme and
// the reviewed pyramidal one; a pyramid description wider than any the archive holds shows its
// beginning and its tooltip.
#include "ShowAllFixture.h"
#include "Settle.h"
#include "TextFit.h"
#include "training/frmShowPir.h"

#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

TEST(WholeTexts, TheLinearViewerShowsEveryCaptionAndCellWhole)
{
    ShowAllFixture fx;
    // The sample running programme (long exercise names, time loads, "Esecuzione") and the first
    // weights programme.
    for (const int numero : {20, 1}) {
        SCOPED_TRACE(numero);
        auto f = fx.apri(numero);
        settle();
        ASSERT_GT(f->DBGrid1->Rows(), 0);
        const QStringList faults = textfit::gridCells(*f->DBGrid1, "DBGrid1");
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        // The last column can be scrolled fully into view.
        QScrollBar *bar = f->DBGrid1->horizontalScrollBar();
        bar->setValue(bar->maximum());
        const int last = f->DBGrid1->model()->columnCount() - 1;
        EXPECT_LE(f->DBGrid1->visualRect(f->DBGrid1->model()->index(0, last)).right(),
                  f->DBGrid1->viewport()->width());
        f->close();
    }
}

namespace {

QStringList pyramidFaults(const frmShowPir &w)
{
    QStringList faults;
    for (std::size_t i = 0; i < w.Text1.size(); ++i)
        if (w.Text1[i])
            textfit::lineEdit(faults, *w.Text1[i], QString("Text1(%1)").arg(i));
    for (std::size_t i = 0; i < w.Label1.size(); ++i)
        textfit::label(faults, *w.Label1[i], QString("Label1(%1)").arg(i));
    for (QLabel *l : w.Label2)
        textfit::label(faults, *l, l->objectName());
    return faults;
}

} // namespace

TEST(WholeTexts, ThePyramidBlocksShowEveryHeadingAndBoxWhole)
{
    ProgramState state(TempDatabase::SchemaOnly);
    ProgrammaFixture::caricaProgrammiGolden(state.db);
    const QString trenta = QStringLiteral("Corsa lenta su tapis roulant in salita").left(30);
    const QString troppo = QString(30, QChar(u'W'));
    struct Case
    {
        QString descrizione; // of exercise 99, the third line
        bool intera;
    } cases[] = {{QStringLiteral("Corsa su tapis roulant"), true}, {trenta, true}, {troppo, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.descrizione.toStdString());
        ASSERT_TRUE(state.db.exec(QString("UPDATE TabEsercizi SET EsDescrizione = '%1' WHERE EsNum = '99'")
                                      .arg(c.descrizione)));
        frmShowPir w(ProgrammaFixture::daArchivio(state.db, 114));
        w.show();
        settle();
        QLineEdit *esercizio = w.Text1[3 * 100];
        ASSERT_EQ(esercizio->text(), "99 - " + c.descrizione);
        if (c.intera) {
            for (const int inizio : {1, 2}) {
                w.VScroll1->setValue(inizio);
                const QStringList faults = pyramidFaults(w);
                EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
            }
            EXPECT_TRUE(esercizio->toolTip().isEmpty());
        } else {
            EXPECT_EQ(esercizio->toolTip(), esercizio->text()) << "a text cut by its box is shown whole on hover";
            EXPECT_EQ(esercizio->cursorPosition(), 0) << "its beginning in view";
        }
        w.close();
    }
}
