#pragma once
// The database file held by another program, as a backup or a second copy of the program holds it:
// an exclusive transaction open on the test's own handle on the file. While it is held, every read
// and write of the program's connection fails at once as the engine reports a locked file, instead
// of waiting for it; freed when asked, and in any case when the holder goes.
#include "TempDatabase.h"
#include "data/De01.h"

#include <gtest/gtest.h>

class HeldArchive
{
public:
    explicit HeldArchive(TempDatabase &db) : m_db(db) {}
    ~HeldArchive() { free(); }
    HeldArchive(const HeldArchive &) = delete;
    HeldArchive &operator=(const HeldArchive &) = delete;

    void hold()
    {
        if (m_held)
            return;
        m_waited = De01::instance().Cn01()->busyTimeout();
        De01::instance().Cn01()->setBusyTimeout(0);
        m_held = m_db.exec("BEGIN EXCLUSIVE");
        EXPECT_TRUE(m_held) << "the file could not be held: " << m_db.lastError().toStdString();
        if (!m_held)
            De01::instance().Cn01()->setBusyTimeout(m_waited);
    }

    void free()
    {
        if (!m_held)
            return;
        EXPECT_TRUE(m_db.exec("ROLLBACK")) << m_db.lastError().toStdString();
        De01::instance().Cn01()->setBusyTimeout(m_waited);
        m_held = false;
    }

private:
    TempDatabase &m_db;
    bool m_held = false;
    int m_waited = 0;
};
