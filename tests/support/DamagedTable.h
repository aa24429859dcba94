#pragma once
// Overwrites the first page of a table with bytes that are no page: the file still opens, and a read
// of the table fails as the engine reports a damaged file.
#include "TempDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

inline void damageTable(TempDatabase &db, const char *table)
{
    const int root = db.scalar(QString("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table)).toInt();
    const int pageSize = db.scalar("PRAGMA page_size").toInt();
    QFile f(db.path());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(qint64(root - 1) * pageSize);
    f.write(QByteArray(pageSize, '\x5a'));
}
