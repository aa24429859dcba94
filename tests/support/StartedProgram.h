#pragma once
// The program started on a database of the test's own (the sample data unless given), with the
// settings of the test, outside programs never run and one system printer: the main window and the
// windows registered at start-up are there as a coach finds them. Ended with the object.
#include "TempDatabase.h"
#include "TempSettings.h"
#include "base/modStd.h"
#include "core/frmMain.h"
#include "core/modStdAvvio.h"
#include "print/Printers.h"

#include <gtest/gtest.h>

struct StartedProgram
{
    TempSettings settings;
    TempDatabase db;

    explicit StartedProgram(TempDatabase::Contents contents = TempDatabase::WithSampleData)
        : db(contents)
    {
    }
    // Starts the program; EXPECTs a start without failure. Call once the database holds its rows.
    void start()
    {
        TempSettings::setValue("dbPath", db.path());
        modStd::setProcessStarter([](const QString &, const QStringList &) { return true; });
        Printers::instance().setSystemPrinters([] { return QStringList{"Laser"}; }, [] { return QString("Laser"); });
        EXPECT_EQ(modStd::StartUp(), "");
        m_started = true;
    }
    ~StartedProgram()
    {
        if (m_started)
            modStd::EndRun();
    }
    frmMain &window() { return *modStd::mainWindow(); }

private:
    bool m_started = false;
};
