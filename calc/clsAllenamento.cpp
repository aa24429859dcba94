/*
 * Keeps a workout's rows as a vector of key and heap-held row pairs. Every way of adding a row
 * goes through append, every key lookup through find and every position through indexOf, so the
 * key and range rules live in those three helpers. Position p is vector index p - 1, and removing
 * a row shifts the positions of all rows after it.
 */
#include "calc/clsAllenamento.h"

#include "calc/modKorlibErrors.h"

#include <algorithm>

clsAllenamento::clsAllenamento(const clsAllenamento &other)
{
    // Each row is copied into a new heap object, so the two workouts share no row.
    m_rows.reserve(other.m_rows.size());
    for (const Entry &e : other.m_rows)
        m_rows.push_back({e.key, std::make_unique<clsRecord>(*e.row)});
}

clsAllenamento &clsAllenamento::operator=(const clsAllenamento &other)
{
    if (this != &other) {
        // Copying first and then moving the vector in leaves this workout unchanged if a row copy
        // throws.
        clsAllenamento copy(other);
        m_rows = std::move(copy.m_rows);
    }
    return *this;
}

clsRecord &clsAllenamento::append(const clsRecord &row, const QString &key)
{
    // An empty key never counts as in use, so any number of rows can be added without a key. A
    // taken key fails with 457 before anything is added.
    if (contains(key))
        throw modKorlib::KeyInUse();
    m_rows.push_back({key, std::make_unique<clsRecord>(row)});
    return *m_rows.back().row;
}

std::vector<clsAllenamento::Entry>::const_iterator clsAllenamento::find(const QString &key) const
{
    // Empty keys match nothing, so Item, Remove and ModifyRow with an empty key fail as a missing
    // key.
    if (key.isEmpty())
        return m_rows.cend();
    return std::find_if(m_rows.cbegin(), m_rows.cend(), [&](const Entry &e) { return e.key == key; });
}

std::size_t clsAllenamento::indexOf(int position) const
{
    // With three rows, position 3 gives index 2, while 0 or 4 fail with 9.
    if (position < 1 || position > Count())
        throw modKorlib::SubscriptOutOfRange();
    return std::size_t(position - 1);
}

clsRecord &clsAllenamento::Add(qint16 numEse, const QString &desEse, qint16 numAtt, const QString &desAtt,
                               qint16 numMod, const QString &desMod, qint16 numImp, const QString &desImp,
                               const QString &UM, const QString &Carico, qint16 numQua, const QString &desQua,
                               const QString &sKey)
{
    clsRecord r;
    r.setnumEse(numEse);
    r.setdesEse(desEse);
    r.setnumAtt(numAtt);
    r.setdesAtt(desAtt);
    r.setnumMod(numMod);
    r.setdesMod(desMod);
    r.setnumImp(numImp);
    r.setdesImp(desImp);
    r.setUM(UM);
    r.setCarico(Carico);
    r.setnumQua(numQua);
    r.setdesQua(desQua);
    return append(r, sKey);
}

clsRecord &clsAllenamento::AddRow(const clsRecord &objEse, const QString &sKey)
{
    return append(objEse, sKey);
}

clsRecord &clsAllenamento::ModifyRow(const clsRecord &objEse, const QString &sKey1, const QString &sKey2)
{
    // The replaced row leaves its place and the new one goes last: with rows under 01, 02 and 03,
    // modifying 01 orders them 02, 03, 01.
    const auto old = find(sKey1);
    if (old == m_rows.cend())
        throw runtime::RuntimeError::invalidCall();
    if (sKey2 != sKey1 && contains(sKey2))
        throw modKorlib::KeyInUse();
    const clsRecord copy = objEse; // objEse may be the very row being removed
    m_rows.erase(old);
    return append(copy, sKey2);
}

clsRecord &clsAllenamento::Item(int position) { return *m_rows[indexOf(position)].row; }

const clsRecord &clsAllenamento::Item(int position) const { return *m_rows[indexOf(position)].row; }

clsRecord &clsAllenamento::Item(const QString &key)
{
    return const_cast<clsRecord &>(std::as_const(*this).Item(key));
}

const clsRecord &clsAllenamento::Item(const QString &key) const
{
    const auto it = find(key);
    if (it == m_rows.cend())
        throw runtime::RuntimeError::invalidCall();
    return *it->row;
}

bool clsAllenamento::contains(const QString &key) const { return find(key) != m_rows.cend(); }

// The reference points into the vector, so it lasts only until the next add or remove.
const QString &clsAllenamento::keyAt(int position) const { return m_rows[indexOf(position)].key; }

void clsAllenamento::Remove(int position) { m_rows.erase(m_rows.begin() + std::ptrdiff_t(indexOf(position))); }

void clsAllenamento::Remove(const QString &key)
{
    const auto it = find(key);
    if (it == m_rows.cend())
        throw runtime::RuntimeError::invalidCall();
    m_rows.erase(it);
}
