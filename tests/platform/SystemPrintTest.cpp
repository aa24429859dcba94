// A system printer that isn't there: the job fails with the printer's name and leaves no document.
#include "print/Printer.h"
#include "print/SystemPrintBackend.h"

#include <QPrinterInfo>
#include <gtest/gtest.h>

namespace {

TEST(SystemPrintTest, AMissingPrinterFailsTheJobAndLeavesNoDocument)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers; the job could reach one of them";
    Printer printer(std::make_unique<SystemPrintBackend>("Stampante sparita"));
    EXPECT_GT(printer.ScaleWidth(), 0); // measures work without a document
    EXPECT_GT(printer.TextWidth("A"), 0);
    try {
        printer.Print("mai stampato");
        FAIL() << "the job should fail";
    } catch (const PrintError &error) {
        EXPECT_TRUE(error.message().contains("Stampante sparita")) << error.message().toStdString();
    }
    EXPECT_FALSE(printer.DocumentOpen());
}

} // namespace
