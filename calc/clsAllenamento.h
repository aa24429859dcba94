#pragma once
// One workout: its exercise rows in insertion order, each reachable by position (from 1) or by its
// key ("01" to "20" by convention). Rows are copies: changing a row given to AddRow changes nothing
// here, and copying a workout copies its rows (a pasted workout never shares rows with its source).
#include "calc/clsRecord.h"

#include <QString>
#include <memory>
#include <vector>

class clsAllenamento
{
    struct Entry
    {
        QString key;
        std::unique_ptr<clsRecord> row; // held apart so references from Item stay valid while rows come and go
    };

public:
    clsAllenamento() = default;
    clsAllenamento(const clsAllenamento &other);
    clsAllenamento &operator=(const clsAllenamento &other);
    clsAllenamento(clsAllenamento &&) noexcept = default;
    clsAllenamento &operator=(clsAllenamento &&) noexcept = default;

    clsRecord &Add(qint16 numEse, const QString &desEse, qint16 numAtt, const QString &desAtt, qint16 numMod,
                   const QString &desMod, qint16 numImp, const QString &desImp, const QString &UM,
                   const QString &Carico, qint16 numQua, const QString &desQua, const QString &sKey = QString());
    clsRecord &AddRow(const clsRecord &objEse, const QString &sKey = QString());
    // Replaces the row under sKey1 by a copy of objEse stored at the end under sKey2. A missing sKey1
    // or an sKey2 held by another row fails before anything changes.
    clsRecord &ModifyRow(const clsRecord &objEse, const QString &sKey1, const QString &sKey2);

    // The row itself (not a copy) at a position from 1, or under a key. A missing position is run-time
    // failure 9, a missing key failure 5, as the collection always reported them.
    clsRecord &Item(int position);
    const clsRecord &Item(int position) const;
    clsRecord &Item(const QString &key);
    const clsRecord &Item(const QString &key) const;
    bool contains(const QString &key) const;
    // The key of the row at a position from 1 (empty for a row added without one).
    const QString &keyAt(int position) const;

    qint32 Count() const { return qint32(m_rows.size()); }
    void Remove(int position);
    void Remove(const QString &key);
    void Clear() { m_rows.clear(); }

    // NewEnum: the rows in insertion order.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = clsRecord;
        using difference_type = std::ptrdiff_t;
        using pointer = const clsRecord *;
        using reference = const clsRecord &;
        const_iterator() = default;
        explicit const_iterator(std::vector<Entry>::const_iterator it) : m_it(it) {}
        reference operator*() const { return *m_it->row; }
        pointer operator->() const { return m_it->row.get(); }
        const_iterator &operator++() { ++m_it; return *this; }
        const_iterator operator++(int) { auto old = *this; ++m_it; return old; }
        bool operator==(const const_iterator &o) const { return m_it == o.m_it; }
    private:
        std::vector<Entry>::const_iterator m_it;
    };
    const_iterator begin() const { return const_iterator(m_rows.cbegin()); }
    const_iterator end() const { return const_iterator(m_rows.cend()); }

private:
    clsRecord &append(const clsRecord &row, const QString &key);
    std::vector<Entry>::const_iterator find(const QString &key) const;
    std::size_t indexOf(int position) const;

    std::vector<Entry> m_rows;
};
