/*
 * Keeps a control's properties as key and value pairs in write order, with keys matched ignoring
 * case. Each write drops any earlier entry first, so a rewritten key moves to the end; reads scan
 * the list in order.
 */
#include "kxPropertyBag.h"

#include <QStringList>

kxPropertyBag::kxPropertyBag(std::initializer_list<QPair<QString, QVariant>> entries)
{
    for (const auto &e : entries)
        WriteProperty(e.first, e.second);
}

void kxPropertyBag::WriteProperty(const QString &key, const QVariant &value, const QVariant &defaultValue)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first.compare(key, Qt::CaseInsensitive) == 0) {
            m_entries.removeAt(i);
            break;
        }
    }
    // Writing the default deletes the key; an invalid default, taken when none is given, stores
    // every value.
    if (defaultValue.isValid() && value == defaultValue)
        return;
    m_entries.append({key, value});
}

QVariant kxPropertyBag::ReadProperty(const QString &key, const QVariant &defaultValue) const
{
    for (const auto &e : m_entries)
        if (e.first.compare(key, Qt::CaseInsensitive) == 0)
            return e.second;
    return defaultValue;
}

bool kxPropertyBag::contains(const QString &key) const
{
    for (const auto &e : m_entries)
        if (e.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList kxPropertyBag::keys() const
{
    QStringList k;
    for (const auto &e : m_entries)
        k << e.first;
    return k;
}
