#include "calc/clsAllenamento.h"

#include "runtime/RuntimeError.h"

#include <algorithm>

namespace {
runtime::RuntimeError keyInUse() { return {457, "Questa chiave è già associata ad un elemento dell'insieme"}; }
} // namespace

clsRecord &clsAllenamento::append(const clsRecord &row, const QString &key)
{
    if (!key.isEmpty() && find(key) != m_rows.end())
        throw keyInUse();
    m_rows.push_back({key, std::make_shared<clsRecord>(row)});
    return *m_rows.back().row;
}

std::vector<clsAllenamento::Entry>::iterator clsAllenamento::find(const QString &key)
{
    return std::find_if(m_rows.begin(), m_rows.end(), [&](const Entry &e) { return !key.isEmpty() && e.key == key; });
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
    const clsRecord copy = objEse; // objEse may be the very row being removed
    Remove(sKey1);
    return append(copy, sKey2);
}

clsRecord &clsAllenamento::Item(int position)
{
    if (position < 1 || position > Count())
        throw runtime::RuntimeError::invalidCall();
    return *m_rows[position - 1].row;
}

clsRecord &clsAllenamento::Item(const QString &key)
{
    auto it = find(key);
    if (it == m_rows.end())
        throw runtime::RuntimeError::invalidCall();
    return *it->row;
}

bool clsAllenamento::contains(const QString &key) const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [&](const Entry &e) { return !key.isEmpty() && e.key == key; });
}

void clsAllenamento::Remove(int position)
{
    if (position < 1 || position > Count())
        throw runtime::RuntimeError::invalidCall();
    m_rows.erase(m_rows.begin() + (position - 1));
}

void clsAllenamento::Remove(const QString &key)
{
    auto it = find(key);
    if (it == m_rows.end())
        throw runtime::RuntimeError::invalidCall();
    m_rows.erase(it);
}
