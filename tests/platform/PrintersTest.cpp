// The list of printers with the system's printers faked: order, start-up choice, choosing by exact
// name, and the device each name gets.
#include "print/PdfPrintBackend.h"
#include "print/Printers.h"
#include "print/RecordingBackend.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One faked system setting and what the list must then show: the names in order, and the printer
// chosen at start-up, which is also the current one until another is chosen.
struct SystemCase
{
    QStringList system;
    QString systemDefault;
    QStringList names;
    QString startup;
};

class PrintersTest : public ::testing::Test
{
protected:
    // The lambdas capture the list and the default by value, so they stay valid after the
    // arguments are gone.
    void fake(const QStringList &system, const QString &systemDefault)
    {
        printers.setSystemPrinters([system] { return system; }, [systemDefault] { return systemDefault; });
    }

    void recordDevices()
    {
        // Each device asked for is logged under its printer name and made as a RecordingBackend,
        // so a test sees how many devices were made and for which names.
        printers.setBackendFactory([this](const QString &name) {
            devicesMade << name;
            return std::make_unique<RecordingBackend>();
        });
    }

    Printers printers;
    QStringList devicesMade;
};

TEST_F(PrintersTest, ListsSystemPrintersThenPdfAndStartsOnTheSystemDefault)
{
    // Traced: with no system printers only PDF is listed and chosen. A default that is empty or
    // not in the list ("Sparita") falls back to the first name, "Laser". The built-in PDF follows
    // the system printers unless the system already has one.
    const SystemCase cases[] = {
        {{}, "", {"PDF"}, "PDF"},
        {{"Laser", "Ufficio"}, "Ufficio", {"Laser", "Ufficio", "PDF"}, "Ufficio"},
        {{"Laser", "Ufficio"}, "", {"Laser", "Ufficio", "PDF"}, "Laser"},
        {{"Laser", "Ufficio"}, "Sparita", {"Laser", "Ufficio", "PDF"}, "Laser"},
        {{"PDF", "Laser"}, "Laser", {"PDF", "Laser"}, "Laser"}, // a system "PDF" is listed once
    };
    for (const SystemCase &c : cases) {
        Printers list;
        list.setSystemPrinters([&] { return c.system; }, [&] { return c.systemDefault; });
        EXPECT_EQ(list.names(), c.names);
        EXPECT_EQ(list.startupName(), c.startup);
        EXPECT_EQ(list.currentName(), c.startup);
    }
}

TEST_F(PrintersTest, ChoosingAPrinterNeedsItsExactName)
{
    fake({"Laser", "Ufficio"}, "Ufficio");
    recordDevices();
    // Only the current printer's device is made on first use, so "Ufficio" is the only name
    // logged.
    Printer &printer = printers.printer();
    EXPECT_EQ(devicesMade, QStringList({"Ufficio"}));

    // "laser" differs from "Laser" only in case and is still refused, and a refused name leaves
    // the current printer as it was.
    EXPECT_FALSE(printers.setCurrent("laser"));
    EXPECT_FALSE(printers.setCurrent("Nessuna"));
    EXPECT_EQ(printers.currentName(), "Ufficio");
    EXPECT_TRUE(printers.setCurrent("PDF"));
    EXPECT_EQ(printers.currentName(), "PDF");
    EXPECT_TRUE(printers.setCurrent("PDF")); // the same printer again: the device stays
    // Switching swaps the device inside the same Printer object, so a reference taken earlier
    // still points at the printer in use.
    EXPECT_EQ(&printers.printer(), &printer);
    EXPECT_EQ(devicesMade, QStringList({"Ufficio", "PDF"}));
    EXPECT_EQ(printers.startupName(), "Ufficio"); // restoring at the end goes back here
}

TEST_F(PrintersTest, ChangingPrinterDropsAnOpenDocumentAndKeepsTheScale)
{
    fake({"Laser"}, "Laser");
    recordDevices();
    Printer &printer = printers.printer();
    printer.setScaleWidth(6000);
    printer.Print("a");
    auto &first = dynamic_cast<RecordingBackend &>(printer.backend());
    EXPECT_TRUE(printer.DocumentOpen());
    // The switch closes the document left open, puts a new device in place and keeps the scale
    // width set before it.
    ASSERT_TRUE(printers.setCurrent("PDF"));
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_NE(&printer.backend(), &first);
    EXPECT_DOUBLE_EQ(printer.ScaleWidth(), 6000);
}

TEST_F(PrintersTest, BuiltInPdfWritesIntoTheChosenFolder)
{
    fake({}, "");
    QTemporaryDir data;
    printers.setPdfFolder(data.filePath("Stampe"));
    auto *pdf = dynamic_cast<PdfPrintBackend *>(&printers.printer().backend());
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->folder(), data.filePath("Stampe"));
    // A later folder change reaches the PDF device already made.
    printers.setPdfFolder(data.filePath("Altre"));
    EXPECT_EQ(pdf->folder(), data.filePath("Altre"));
}

} // namespace
