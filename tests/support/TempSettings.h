#pragma once
// A settings store and a data folder of the test's own: QSettings and XDG_DATA_HOME point into a
// temporary folder for the object's lifetime.
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

class TempSettings
{
public:
    TempSettings()
        : m_oldData(qgetenv("XDG_DATA_HOME"))
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("config"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("config"));
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
        clear();
    }
    ~TempSettings()
    {
        clear();
        if (m_oldData.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_oldData);
    }

    // The program's store: application Pentavo, group Setting.
    static void clear()
    {
        QSettings s("Pentavo", "Pentavo");
        s.clear();
    }
    static QString value(const QString &key)
    {
        QSettings s("Pentavo", "Pentavo");
        return s.value("Setting/" + key).toString();
    }
    static bool contains(const QString &key)
    {
        QSettings s("Pentavo", "Pentavo");
        return s.contains("Setting/" + key);
    }
    static void setValue(const QString &key, const QString &value)
    {
        QSettings s("Pentavo", "Pentavo");
        s.setValue("Setting/" + key, value);
    }

    QString path() const { return m_dir.path(); }
    QString dataFolder() const { return m_dir.filePath("data/Zandrivo"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldData;
};
