// Every test program starts here: a QApplication on the offscreen platform with the Italian locale,
// so windows can be driven without a display and numbers format as the program formats them.
#include "UnexpectedBoxes.h"
#include "app/WindowRegistration.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication app(argc, argv);
    // Start-up run by a test registers the same windows as the program.
    handWindowRegistrationToStartUp();
    // A real message box that no test answers fails that test instead of hanging it.
    UnexpectedBoxGuard boxes;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
