#pragma once
// The design properties of a control as a window definition stores them: named values in the order
// they were written. A value equal to its default is not written; a missing key reads as its default.

#include "kxTextBoxGlobal.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <initializer_list>

class KXTEXTBOX_EXPORT kxPropertyBag
{
public:
    kxPropertyBag() = default;
    kxPropertyBag(std::initializer_list<QPair<QString, QVariant>> entries);

    // Writes the value under key (replacing an earlier one) unless it equals the default.
    void WriteProperty(const QString &key, const QVariant &value, const QVariant &defaultValue = {});
    QVariant ReadProperty(const QString &key, const QVariant &defaultValue = {}) const;

    bool contains(const QString &key) const;
    QStringList keys() const;
    int size() const { return int(m_entries.size()); }

private:
    QList<QPair<QString, QVariant>> m_entries;
};
