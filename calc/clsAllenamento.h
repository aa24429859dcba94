#pragma once
// One workout: its exercise rows in insertion order, each reachable by position (from 1) or by its
// key ("01" to "20" by convention). Rows are copies: changing a row given to AddRow changes nothing here.
#include "calc/clsRecord.h"

#include <QString>
#include <memory>
#include <vector>

class clsAllenamento
{
public:
    using RowPtr = std::shared_ptr<clsRecord>;

    clsRecord &Add(qint16 numEse, const QString &desEse, qint16 numAtt, const QString &desAtt, qint16 numMod,
                   const QString &desMod, qint16 numImp, const QString &desImp, const QString &UM,
                   const QString &Carico, qint16 numQua, const QString &desQua, const QString &sKey = QString());
    clsRecord &AddRow(const clsRecord &objEse, const QString &sKey = QString());
    // Replaces the row under sKey1 by a copy of objEse stored at the end under sKey2.
    clsRecord &ModifyRow(const clsRecord &objEse, const QString &sKey1, const QString &sKey2);

    // The row itself (not a copy) at a position from 1, or under a key; a missing one is a run-time failure.
    clsRecord &Item(int position);
    clsRecord &Item(const QString &key);
    bool contains(const QString &key) const;

    qint32 Count() const { return qint32(m_rows.size()); }
    void Remove(int position);
    void Remove(const QString &key);
    void Clear() { m_rows.clear(); }

    // Rows in insertion order.
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

private:
    struct Entry
    {
        QString key;
        RowPtr row;
    };
    clsRecord &append(const clsRecord &row, const QString &key);
    std::vector<Entry>::iterator find(const QString &key);

    std::vector<Entry> m_rows;
};
