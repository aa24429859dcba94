// After a document goes to the "PDF" printer the coach is told which file was written, and "Apri"
// hands that file to the desktop's viewer; a failed document or a system printer says nothing.
#include "ModalAnswerer.h"
#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "core/frmMsgBox.h"
#include "core/modStdPrint.h"
#include "print/PdfPrintBackend.h"
#include "print/Printer.h"
#include "print/RecordingBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct Told
{
    QString message;
    QStringList buttons;
};

// The shared message box and a recording opener for the time of a test.
struct MessageFixture
{
    QList<QUrl> opened;
    bool openerWorks = true;

    MessageFixture()
    {
        modStd::objMsgBox = std::make_unique<clsMsgBox>();
        modStd::setFileOpener([this](const QUrl &file) {
            opened << file;
            return openerWorks;
        });
    }
    ~MessageFixture()
    {
        modStd::objMsgBox.reset();
        modStd::setFileOpener([](const QUrl &) { return false; });
    }
};

// Answers the box with the button of that text, after noting what it showed.
ModalAnswerer *pressing(const QString &button, Told &told)
{
    return new ModalAnswerer([button, &told](QWidget *modal) {
        auto *box = qobject_cast<frmMsgBox *>(modal);
        told.message = box->message();
        for (QPushButton *b : box->cmbButt)
            if (b->isVisible())
                told.buttons << b->text();
        for (QPushButton *b : box->cmbButt)
            if (b->isVisible() && b->text() == button) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
    }, "frmMsgBox");
}

} // namespace

TEST(PrintFileMessage, NamesTheWrittenFileAndOpensItOnRequest)
{
    for (const QString button : {"Apri", "Ok"}) {
        SCOPED_TRACE(button.toStdString());
        MessageFixture f;
        QTemporaryDir dir;
        Printer printer(std::make_unique<PdfPrintBackend>(dir.path()));
        modStd::AvvisaStampeSuFile(printer);
        printer.setJobName("Scheda atleta Rossi");
        printer.Print("Rossi Mario");
        Told told;
        std::unique_ptr<ModalAnswerer> answer(pressing(button, told));
        printer.EndDoc();
        ASSERT_TRUE(answer->answered());

        const QStringList written = QDir(dir.path()).entryList({"*.pdf"}, QDir::Files);
        ASSERT_EQ(written.size(), 1);
        const QString path = QDir(dir.path()).filePath(written.first());
        EXPECT_TRUE(written.first().startsWith("Scheda atleta Rossi_")) << written.first().toStdString();
        EXPECT_TRUE(told.message.contains(QDir::toNativeSeparators(path))) << told.message.toStdString();
        EXPECT_EQ(told.buttons, QStringList({"Apri", "Ok"}));
        if (button == "Apri")
            EXPECT_EQ(f.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        else
            EXPECT_TRUE(f.opened.isEmpty());
    }
}

TEST(PrintFileMessage, AViewerThatDoesNotStartIsReported)
{
    MessageFixture f;
    f.openerWorks = false;
    QTemporaryDir dir;
    Printer printer(std::make_unique<PdfPrintBackend>(dir.path()));
    modStd::AvvisaStampeSuFile(printer);
    printer.Print("Elenco");
    Told told, failure;
    std::unique_ptr<ModalAnswerer> second;
    ModalAnswerer first([&](QWidget *modal) {
        auto *box = qobject_cast<frmMsgBox *>(modal);
        told.message = box->message();
        QTest::mouseClick(box->cmbButt[0], Qt::LeftButton); // "Apri"
        second.reset(pressing("Ok", failure));
    }, "frmMsgBox");
    printer.EndDoc();
    ASSERT_TRUE(first.answered());
    ASSERT_TRUE(second && second->answered());
    EXPECT_TRUE(failure.message.startsWith("Impossibile aprire il file")) << failure.message.toStdString();
    EXPECT_EQ(f.opened.size(), 1);
}

TEST(PrintFileMessage, NoMessageWithoutAWrittenFile)
{
    MessageFixture f;
    Printer printer(std::make_unique<RecordingBackend>());
    modStd::AvvisaStampeSuFile(printer);
    printer.Print("Carta");
    // A box would hold EndDoc until answered: answered or not is known when EndDoc returns.
    ModalAnswerer watch([](QWidget *modal) { QTest::keyClick(modal->focusWidget(), Qt::Key_Space); }, "frmMsgBox");
    printer.EndDoc();
    EXPECT_FALSE(watch.answered());
}
